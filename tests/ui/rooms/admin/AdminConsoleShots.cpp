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

#include "support/NullRoomAdminConsole.h"
#include "support/NullSettingsRepository.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

using brevont::domain::admin::AdminUserInfo;
using brevont::domain::admin::UserInfo;

// Records every request as a line and lets the test set the lists the server would report.
class ShotsAdminConsole : public testsupport::NullRoomAdminConsole
{
public:
    QStringList calls;
    std::vector<AdminUserInfo> adminList;
    std::vector<UserInfo> recentList, bouncedList, bannedList, memberList;
    int maximum = 0;
    bool superAdminsManage = false;
    bool presentationAllowed = true;

    std::vector<AdminUserInfo> admins() const override { return adminList; }
    std::vector<UserInfo> recents() const override { return recentList; }
    std::vector<UserInfo> bounced() const override { return bouncedList; }
    std::vector<UserInfo> banned() const override { return bannedList; }
    std::vector<UserInfo> members() const override { return memberList; }
    int maxBanCount() const override { return maximum; }
    bool superAdminsAllowedToManageAdmins() const override { return superAdminsManage; }
    bool isPresentationModeAllowed() const override { return presentationAllowed; }

    void makeAdmin(const QString& nickname) override { calls << QStringLiteral("makeAdmin(%1)").arg(nickname); }
    void removeAdmin(brevont::domain::UserId id) override { calls << QStringLiteral("removeAdmin(%1)").arg(id); }
    void promoteToSuperAdmin(brevont::domain::UserId id) override { calls << QStringLiteral("promote(%1)").arg(id); }
    void demoteSuperAdmin(brevont::domain::UserId id) override { calls << QStringLiteral("demote(%1)").arg(id); }
    void setSuperAdminsAllowedToManageAdmins(bool on) override { calls << QStringLiteral("superAdmins(%1)").arg(on); }
    void banNickname(const QString& nickname) override { calls << QStringLiteral("ban(%1)").arg(nickname); }
    void unban(brevont::domain::UserId id) override { calls << QStringLiteral("unban(%1)").arg(id); }
    void unbounce(brevont::domain::UserId id) override { calls << QStringLiteral("unbounce(%1)").arg(id); }
    void unbanAll() override { calls << QStringLiteral("unbanAll"); }
    void unbounceAll() override { calls << QStringLiteral("unbounceAll"); }
    void removeRecent(brevont::domain::UserId id) override
    {
        calls << QStringLiteral("removeRecent(%1)").arg(id);
        recentList.erase(std::remove_if(recentList.begin(), recentList.end(),
                             [id](const UserInfo& u) { return u.userId == id; }),
            recentList.end());
        emit changedRecents();
    }
    void clearRecents() override { calls << QStringLiteral("clearRecents"); }
    void enablePresentationMode() override { calls << QStringLiteral("presentationOn"); }
    void disablePresentationMode() override { calls << QStringLiteral("presentationOff"); }
};

class ShotsConsoleFactory : public brevont::domain::RoomAdminConsoleFactory
{
public:
    explicit ShotsConsoleFactory(std::shared_ptr<ShotsAdminConsole> console)
        : console_(std::move(console))
    {
    }
    std::shared_ptr<brevont::domain::RoomAdminConsole> create(const brevont::domain::RoomId&) override
    {
        return console_;
    }

private:
    std::shared_ptr<ShotsAdminConsole> console_;
};

constexpr int kShotsOwnUid = 1002;

class AdminConsoleShots : public ::testing::Test
{
protected:
    QSharedPointer<core::rooms::Session> joinedAsAdmin(int ownerUid)
    {
        core::rooms::SessionServices services;
        services.mediaGateway = media;
        services.audio.ownUserId = [] { return kShotsOwnUid; };
        services.audio.lateReconnectDelayMs = [] { return 1000; };
        services.ownUserId = [] { return kShotsOwnUid; };
        services.isAdministeredRoom = [](int) { return true; };
        services.joinToken = [](int) { return QString(); };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [] { return false; };
        services.adminConsoleFactory = std::make_shared<ShotsConsoleFactory>(console);
        auto info = QSharedPointer<core::rooms::Info>::create(brevont::domain::RoomId::fromTableId(5001));
        auto s = QSharedPointer<core::rooms::Session>::create(
            info, gateway, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
        s->join();
        brevont::domain::RoomJoinData data;
        data.roomId = brevont::domain::RoomId::fromTableId(5001);
        data.roomId.setGroupId(2001);
        data.name = QStringLiteral("Lounge");
        data.audioChannelCount = 2;
        data.isAdmin = true;
        data.ownerId = ownerUid;
        s->onJoined(data);
        return s;
    }

    void setPresentationMode(core::rooms::Session& s, bool on)
    {
        brevont::domain::FeaturedModeChangedData data;
        data.roomId = brevont::domain::RoomId::fromGroupId(2001);
        data.featuredMode = on ? 1 : 0;
        s.onFeaturedModeChanged(data);
    }

    template <typename T> static T* child(QWidget* root, const char* name)
    {
        return root->findChild<T*>(QString::fromLatin1(name));
    }

    static QStringList rowNames(diduda::List* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << static_cast<ui::rooms::ac::BansUserRow*>(list->item(i))->user().nickname;
        return out;
    }

    std::shared_ptr<ShotsAdminConsole> console = std::make_shared<ShotsAdminConsole>();
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    std::shared_ptr<testsupport::RecordingMediaGateway> media = std::make_shared<testsupport::RecordingMediaGateway>();
};

TEST_F(AdminConsoleShots, EveryPage)
{
    testsupport::registerBundledFonts();
    console->adminList = { { 1001, QStringLiteral("alice"), 2 }, { 1004, QStringLiteral("dave"), 1 },
        { 1003, QStringLiteral("carol"), 10 } };
    console->recentList = { { 1102, QStringLiteral("loungebot") }, { 1002, QStringLiteral("bob") } };
    console->bouncedList = { { 1007, QStringLiteral("grace") } };
    console->bannedList = { { 1008, QStringLiteral("mallory") } };
    console->memberList = { { 1002, QStringLiteral("bob") }, { 1005, QStringLiteral("erin") } };
    console->maximum = 2;
    auto session = joinedAsAdmin(kShotsOwnUid);
    ui::rooms::AdminConsoleWidget window(session);
    ui::rooms::YoutubePlaylistWidgetController youtube(nullptr, [] { return nullptr; });
    window.setYoutubePlaylistWidget(youtube.widget());
    window.show();
    QTRY_VERIFY(window.header()->isYouTubeTabVisible());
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
    left->searchEdit()->setFocus();
    QTest::keyClicks(left->searchEdit(), QStringLiteral("e"));
    QTest::qWait(100);
    testsupport::saveShot(&window, QStringLiteral("bans_search"));
    window.header()->selectAdminsTab();
    settle(3);
    testsupport::saveShot(&window, QStringLiteral("admins"));
    emit console->makeAdminFailed(QString());
    QTest::qWait(400);
    testsupport::saveShot(&window, QStringLiteral("admins_notice"));
    window.header()->selectYouTubeTab();
    settle(4);
    youtube.resultsGrid()->addItem(QStringLiteral("v1"), QStringLiteral("A very nice video"), QPixmap());
    youtube.resultsGrid()->addItem(QStringLiteral("v2"), QStringLiteral("Another one"), QPixmap());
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

    SecondSkinSettings settings;
    mutable ui::style::SkinManager skins { nullptr, &settings };
};

TEST_F(AdminConsoleShots, TheHeaderInTheSecondSkin)
{
    testsupport::registerBundledFonts();
    SecondSkinShell shell;
    auto session = joinedAsAdmin(kShotsOwnUid);
    ui::rooms::AdminConsoleWidget window(session);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage header = window.header()->grab().toImage();
    EXPECT_EQ(header.pixelColor(4, 4), QColor(QStringLiteral("#366190")));
    testsupport::saveShot(&window, QStringLiteral("second_skin"));
}

} // namespace
