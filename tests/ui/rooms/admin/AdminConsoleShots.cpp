// Pictures of the public admin console: each page, the Admins notice, the bans sides with the search
// page, the header in the second skin's colour is the skin manager's and is left to the window shots.

#include "ui/rooms/admin/AdminConsoleWidget.h"
#include "ui/rooms/admin/BansBouncesWidgetController.h"
#include "ui/rooms/admin/BansBouncesWidgets.h"
#include "ui/rooms/admin/HeaderWidget.h"
#include "ui/rooms/admin/YoutubePlaylistWidgetController.h"
#include "ui/rooms/admin/YoutubeWidgets.h"
#include "ui/helpers/ApplicationShell.h"
#include "ui/style/SkinManager.h"

#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "diduda/BaseButton.h"
#include "diduda/LineEdit.h"
#include "diduda/List.h"
#include "domain/gateway/GiftRecords.h"

#include "AdminConsoleFixture.h"
#include "support/NullSettingsRepository.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

using admintest::AdminUserInfo;
using admintest::UserInfo;

class AdminConsoleShots : public admintest::AdminConsoleFixture
{
};

// Walks one window through its five pages in index order and saves a picture at each stop. Later
// pictures build on earlier clicks, so the order of the steps matters.
TEST_F(AdminConsoleShots, EveryPage)
{
    testsupport::registerBundledFonts();
    console->adminList = { { 1001, QStringLiteral("alice"), 2 }, { 1004, QStringLiteral("dave"), 1 },
        { 1003, QStringLiteral("carol"), 10 } };
    console->recentList = { { 1102, QStringLiteral("loungebot") }, { 1002, QStringLiteral("bob") } };
    console->bouncedList = { { 1007, QStringLiteral("grace") } };
    console->bannedList = { { 1008, QStringLiteral("mallory") } };
    console->memberList = { { 1002, QStringLiteral("bob") }, { 1005, QStringLiteral("erin") } };
    // One user is banned, so a maximum of 2 leaves room for one more and the bans pages are
    // pictured below the limit.
    console->maximum = 2;
    // The user owns the room here, which leaves the super-admins switch on the Admins page enabled
    // in the picture.
    auto session = joinedAsAdmin(admintest::kOwnUid);
    ui::rooms::AdminConsoleWidget window(session);
    ui::rooms::YoutubePlaylistWidgetController youtube(nullptr, [] { return nullptr; });
    window.setYoutubePlaylistWidget(youtube.widget());
    window.show();
    // The YouTube tab appears some time after the window is built. Without this wait the first
    // pictures could show a header that lacks it.
    QTRY_VERIFY(window.header()->isYouTubeTabVisible());
    // Waits until the wanted page is the current one, then 150 ms more so that the window can
    // finish repainting before it is grabbed.
    const auto settle = [&](int index) { QTRY_COMPARE(window.currentPage(), window.page(index)); QTest::qWait(150); };

    settle(0);
    testsupport::saveShot(&window, QStringLiteral("general"));
    window.header()->selectRoomModeTab();
    settle(1);
    testsupport::saveShot(&window, QStringLiteral("room_mode"));
    window.header()->selectBansTab();
    settle(2);
    testsupport::saveShot(&window, QStringLiteral("bans_recents"));
    auto* left = window.bansController()->leftWidget();
    left->findChild<diduda::BaseButton*>(QStringLiteral("BansLeft_BouncedTab"))->click();
    QTest::qWait(100);
    testsupport::saveShot(&window, QStringLiteral("bans_bounced"));
    // Typing needs the focus in the field first, as the search page is opened from there.
    left->searchEdit()->setFocus();
    QTest::keyClicks(left->searchEdit(), QStringLiteral("e"));
    QTest::qWait(100);
    testsupport::saveShot(&window, QStringLiteral("bans_search"));
    window.header()->selectAdminsTab();
    settle(3);
    testsupport::saveShot(&window, QStringLiteral("admins"));
    // An empty text is the console's answer for an unknown nickname, and the tab puts its own
    // wording into the notice.
    emit console->makeAdminFailed(QString());
    // The notice slides in through an animated stack, so a picture taken at once could catch it
    // half way.
    QTest::qWait(400);
    testsupport::saveShot(&window, QStringLiteral("admins_notice"));
    window.header()->selectYouTubeTab();
    settle(4);
    youtube.resultsGrid()->addItem(QStringLiteral("v1"), QStringLiteral("A very nice video"), QPixmap());
    youtube.resultsGrid()->addItem(QStringLiteral("v2"), QStringLiteral("Another one"), QPixmap());
    // The playing video has the id of the first grid item. Position 42 of 300 puts the progress at
    // 14 %.
    core::youtube::PlaybackState now;
    now.videoId = QStringLiteral("v1");
    now.title = QStringLiteral("A very nice video");
    now.state = core::youtube::PlayerPlay;
    now.duration = 300;
    now.position = 42.0;
    youtube.showNowPlaying(now);
    QTest::qWait(100);
    testsupport::saveShot(&window, QStringLiteral("youtube_now_playing"));
}

// The multi-window skin: a shell whose skin manager reads that mode.
class SecondSkinSettings : public testsupport::NullSettingsRepository
{
public:
    bool multiWindowMode() const override { return true; }
};

// Registers itself as the application's shell for as long as it lives, which is how widgets built
// meanwhile find its skin manager. It must outlive those widgets, and copying is forbidden because
// the registration holds this object's address.
class SecondSkinShell : public ui::helpers::ApplicationShell
{
public:
    SecondSkinShell() { ui::helpers::setApplicationShell(this); }
    ~SecondSkinShell() { ui::helpers::setApplicationShell(nullptr); }
    SecondSkinShell(const SecondSkinShell&) = delete;
    SecondSkinShell& operator=(const SecondSkinShell&) = delete;
    QWidget* mainWindow() const override { return nullptr; }
    ui::style::SkinManager* skinManager() const override { return &skins; }
    bool requestQuit() override { return false; }
    void setLanguage(int) override { }

    // Must stay declared before the skin manager, which is constructed with its address. Members
    // are destroyed in reverse order, so the settings also outlive it.
    SecondSkinSettings settings;
    // Mutable because skinManager() is const yet hands out a non-const pointer.
    mutable ui::style::SkinManager skins { nullptr, &settings };
};

// Checks the header's colour under the multi-window skin by reading one pixel, then saves the
// picture.
TEST_F(AdminConsoleShots, TheHeaderInTheSecondSkin)
{
    testsupport::registerBundledFonts();
    // Created before the window so that the window is built under this skin, and therefore
    // destroyed after it.
    SecondSkinShell shell;
    auto session = joinedAsAdmin(admintest::kOwnUid);
    ui::rooms::AdminConsoleWidget window(session);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage header = window.header()->grab().toImage();
    // The pixel lies 4 px in from the top left corner, and the check relies on the header's plain
    // background being there.
    EXPECT_EQ(header.pixelColor(4, 4), QColor(QStringLiteral("#366190")));
    testsupport::saveShot(&window, QStringLiteral("second_skin"));
}

} // namespace
