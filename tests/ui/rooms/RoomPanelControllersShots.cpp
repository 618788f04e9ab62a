// Pictures of what the room window's panel controllers show: the room menu for each kind of user
// and room, the send-gift window, the talking-now strip with rows, and the webcam auto-start card.

#include "core/Core.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "diduda/FlatButton.h"
#include "diduda/menu/Menu.h"
#include "domain/ProfilePictureRepositories.h"
#include "support/FakeAchievementsManager.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"
#include "support/Shots.h"
#include "ui/gifts/GiftStoreController.h"
#include "ui/rooms/RoomWidget.h"
#include "ui/rooms/gifts/SendGiftRoomWidget.h"
#include "ui/rooms/gifts/SendGiftRoomWidgetController.h"
#include "ui/rooms/menus/RoomWidgetContextMenu.h"
#include "ui/rooms/microphone/TalkingNowWidget.h"
#include "ui/rooms/microphone/TalkingNowWidgetController.h"
#include "ui/widgets/DetachedWindow.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QMap>
#include <QScopeGuard>
#include <QTimer>

#include <memory>
#include <optional>

namespace {

using brevont::domain::RoomId;
using core::rooms::Session;

// The group id the answer to a join carries; events sent to the session or the audio side later
// must name the room by it.
constexpr int kShotsGroup = 97;

// A room picture whose corners and top-left quarter stand out, so its mask and the badge over it show.
class ShotsRoomPictures : public brevont::domain::RoomProfilePictureRepository
{
public:
    // Paints the picture at whatever size is asked for, so nothing is scaled and the quarter's
    // edge lies exactly at half the width and height.
    brevont::domain::ProfilePicture profilePicture(const RoomId&, const QSize& size) override
    {
        QPixmap pixmap(size);
        pixmap.fill(QColor(0x2E, 0x8B, 0x57));
        QPainter painter(&pixmap);
        painter.fillRect(QRect(0, 0, size.width() / 2, size.height() / 2), QColor(0xF4, 0xA4, 0x60));
        return { pixmap, false, false };
    }
    // No address, so the painted picture is the one source of the image.
    std::optional<QUrl> profilePictureUrl(const RoomId&) override { return std::nullopt; }
    QColor defaultImageColor(const RoomId&) override { return Qt::gray; }
};

// Supplies the panel tests with a joined room of five members, of whom 10 is the own user. The
// gateway and the media double are kept as members, so a test can send audio signals to the
// session it got.
class RoomPanelControllersShots : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::registerBundledFonts(); }

    // Joins a room and answers for the server. The admin flag and the rating travel in the join
    // answer, and the member list follows it. By default the room is a public one with table id 9
    // and no rating.
    QSharedPointer<Session> shotsRoom(bool admin, RoomId room = RoomId::fromTableId(9), const QString& rating = {})
    {
        core::rooms::SessionServices services;
        services.mediaGateway = media;
        services.audio.ownUserId = [] { return 10; };
        services.audio.lateReconnectDelayMs = [] { return 1000; };
        services.ownUserId = [] { return 10; };
        services.isAdministeredRoom = [](int) { return false; };
        services.joinToken = [](int) { return QString(); };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [] { return false; };
        auto s = QSharedPointer<Session>::create(
            QSharedPointer<core::rooms::Info>::create(room), gateway,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
        s->join();
        // The answer keeps the id the room was asked for, table or private, and adds the group id
        // to it.
        RoomId answered = room;
        answered.setGroupId(kShotsGroup);
        brevont::domain::RoomJoinData data;
        data.roomId = answered;
        data.name = QStringLiteral("Lounge");
        data.audioChannelCount = 4;
        data.isAdmin = admin;
        data.rating = rating;
        s->onJoined(data);
        QVector<brevont::domain::MemberData> members;
        for (auto [uid, name] :
            { std::pair { 10, "carol" }, { 11, "alice" }, { 12, "bob" }, { 13, "dave" }, { 14, "erin" } }) {
            brevont::domain::MemberData m;
            m.uid = uid;
            m.nickname = QString::fromLatin1(name);
            members.append(m);
        }
        s->onMemberListReceived({ answered, members, true });
        return s;
    }

    // "Send Gift" moves to its enabled colours over a transition; a shot waits for its end.
    static bool sendGiftShowsEnabled(QWidget* panel)
    {
        for (auto* b : panel->findChildren<diduda::FlatButton*>()) {
            if (b->text() == QStringLiteral("Send Gift"))
                return b->grab().toImage().pixelColor(6, b->height() / 2) == QColor(QStringLiteral("#5ab9fb"));
        }
        return false;
    }

    // Declared before the media double, whose initialiser takes the address of this gateway's list
    // of calls; members are initialised in the order they are declared.
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
};

// Opens the room menu for four kinds of user and room. The entries are compared as text, while
// enabled and checked states are read from the grey values in the picture.
TEST_F(RoomPanelControllersShots, RoomMenus)
{
    QWidget parent;
    parent.resize(600, 500);
    parent.show();
    ui::rooms::RoomWidgetContextMenu roomMenu;
    // The darkest grey of a row's text, and of its 14 px check column 6 px in.
    const auto darkest = [](const QImage& shot, const QRect& row, int from, int to) {
        // Starts at white, so a stretch without any mark gives 255. The range is cut at the row's
        // right edge, which is why 400 can mean "to the end of the row". Image pixels are taken as
        // widget coordinates, which needs a device pixel ratio of 1.
        int grey = 255;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left() + from; x < std::min(row.left() + to, row.right()); ++x)
                grey = std::min(grey, qGray(shot.pixel(x, y)));
        return grey;
    };
    // Shows the menu for one state and checks it from inside the menu's loop. consoleOn says
    // whether the admin console row must look enabled, which does not follow from admin alone.
    const auto shoot = [&](const QString& name, bool admin, bool staff, bool privateRoom, bool transient,
                           bool consoleOn, const QStringList& items) {
        SCOPED_TRACE(name.toStdString());
        ui::rooms::RoomWidgetContextMenu::MenuState state;
        state.isAdmin = admin;
        state.isServiceStaff = staff;
        state.isPrivateRoom = privateRoom;
        state.isTransientPrivateRoom = transient;
        state.notificationLevel = 1;
        // Set inside the callback, so that a menu that never opened, or a picture that could not
        // be read, does not pass silently.
        bool shot = false;
        // Queued before the menu opens; it fires when the menu's event loop starts, while
        // showBelow is still waiting.
        QTimer::singleShot(0, [&] {
            diduda::menu::Menu* menu = roomMenu.openMenu();
            ASSERT_TRUE(menu);
            QMenu* window = menu->menu();
            // A failed ASSERT returns from this callback early. The guard closes the menu on that
            // way too, otherwise showBelow would keep waiting.
            const auto close = qScopeGuard([window] { window->close(); });
            QStringList texts;
            QMap<QString, QAction*> byText;
            for (QAction* action : window->actions()) {
                // Separators carry no text and stay out of the comparison.
                if (!action->text().isEmpty()) {
                    texts << action->text();
                    byText.insert(action->text(), action);
                }
            }
            EXPECT_EQ(texts, items);
            const QImage picture = testsupport::loadShot(testsupport::saveShot(window, name));
            ASSERT_FALSE(picture.isNull());
            shot = true;
            // The lookup below would give a null action for an unknown text, so the row's presence
            // is settled first.
            ASSERT_TRUE(byText.contains(QStringLiteral("Show Admin Console")));
            // Full-strength row text (0, 0, 0, 153) reads near grey 102, a disabled row near 204.
            const int console = darkest(picture, window->actionGeometry(byText.value("Show Admin Console")), 20, 400);
            if (consoleOn)
                EXPECT_NEAR(console, 102, 15) << "the admin console can be opened";
            else
                EXPECT_NEAR(console, 204, 10) << "the admin console is off";
            // This row is enabled in every state, which makes it the yardstick for full-strength
            // text.
            EXPECT_NEAR(darkest(picture, window->actionGeometry(byText.value("Appearance Settings")), 20, 400), 102, 15);
            // The notification level 1 checks "All Mentions" only.
            EXPECT_LT(darkest(picture, window->actionGeometry(byText.value("All Mentions")), 6, 20), 200);
            // Looks at the check column alone, from 6 to 20 px: 255 means not even a pale mark.
            // The row text starts behind it, so the other reads begin at 20.
            EXPECT_EQ(darkest(picture, window->actionGeometry(byText.value("None (muted)")), 6, 20), 255);
        });
        // Blocks until the callback has closed the menu.
        roomMenu.showBelow(state, QPoint(400, 50), &parent);
        EXPECT_TRUE(shot);
    };
    const QString tail[] = { QStringLiteral("None (muted)"), QStringLiteral("All Mentions") };
    // The two notification entries end the list in all four states, so they are appended here and
    // not repeated in each call.
    const auto with = [&](QStringList items) {
        for (const QString& t : tail)
            items << t;
        return items;
    };
    // An ordinary member sees the console row greyed out and may report the room.
    shoot(QStringLiteral("room_menu_member"), false, false, false, false, false,
        with({ "Show Admin Console", "Appearance Settings", "Copy Room Quick Join Code", "Show Tutorial Videos",
            "Report Room" }));
    // An admin can open the console and has no entry for reporting the room.
    shoot(QStringLiteral("room_menu_admin"), true, false, false, false, true,
        with({ "Show Admin Console", "Appearance Settings", "Copy Room Quick Join Code", "Show Tutorial Videos" }));
    // Staff who are not admins get the additional "Copy GID", but the console stays off for them.
    shoot(QStringLiteral("room_menu_staff"), false, true, false, false, false,
        with({ "Show Admin Console", "Appearance Settings", "Copy GID", "Copy Room Quick Join Code",
            "Show Tutorial Videos", "Report Room" }));
    // Being an admin does not enable the console in a transient private room, and the entries for
    // the join code, the tutorials and reporting are gone.
    shoot(QStringLiteral("room_menu_transient_private"), true, false, true, true, false,
        with({ "Show Admin Console", "Appearance Settings" }));
}

// An adult public room: its picture at 116 x 116 with the 18+ badge, beside the member column.
TEST_F(RoomPanelControllersShots, SendGiftWindow)
{
    core::Core::Services services;
    services.roomProfilePictureRepository = std::make_shared<ShotsRoomPictures>();
    // Published before the controller is made, so that the room picture comes from the painted
    // repository. Declared ahead of the controller, it is also destroyed after it.
    testsupport::PublishedCore published(services);
    QWidget parentWindow;
    auto store = std::make_shared<ui::gifts::GiftStoreController>();
    ui::rooms::SendGiftRoomWidgetController c(
        shotsRoom(false, RoomId::fromTableId(9), QStringLiteral("A")), store, &parentWindow);
    c.show(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window()->window()));
    // Choosing a receiver is what enables "Send Gift"; the picture waits until the button has
    // reached its enabled colour.
    c.panel()->selectUsers({ 12 });
    QTRY_VERIFY(sendGiftShowsEnabled(c.panel()));
    EXPECT_FALSE(testsupport::saveShot(c.window()->window(), QStringLiteral("send_gift_window")).isEmpty());
}

// A private room's panel: the member column alone, 350 wide.
TEST_F(RoomPanelControllersShots, SendGiftWindowOfAPrivateRoom)
{
    // No core is published here, as this panel has no room picture to fetch.
    QWidget parentWindow;
    auto store = std::make_shared<ui::gifts::GiftStoreController>();
    ui::rooms::SendGiftRoomWidgetController c(shotsRoom(false, RoomId::fromPrivateId(8)), store, &parentWindow);
    c.show(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window()->window()));
    EXPECT_EQ(c.panel()->width(), 350);
    // Two receivers this time, so the picture shows more than one member selected.
    c.panel()->selectUsers({ 11, 12 });
    QTRY_VERIFY(sendGiftShowsEnabled(c.panel()));
    EXPECT_FALSE(testsupport::saveShot(c.window()->window(), QStringLiteral("send_gift_window_private")).isEmpty());
}

// Takes the strip before and after the audio connects, then with three people talking at once, of
// whom one is the presenter and one is restricted.
TEST_F(RoomPanelControllersShots, TalkingNowStripWithRows)
{
    auto s = shotsRoom(true);
    ui::rooms::TalkingNowWidgetController c(s);
    ui::rooms::TalkingNowWidget* strip = c.widget();
    strip->resize(260, 200);
    strip->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(strip));
    // Taken before the connected signal is sent, since the connecting state ends with it.
    EXPECT_FALSE(testsupport::saveShot(strip, QStringLiteral("talking_now_connecting")).isEmpty());
    emit media->audioConnected(RoomId::fromGroupId(kShotsGroup));
    brevont::domain::FeaturedModeChangedData mode;
    mode.roomId = RoomId::fromGroupId(kShotsGroup);
    mode.featuredMode = 1;
    // Member 13 becomes the presenter before anyone talks, so the row for 13 is made with that
    // role known.
    mode.presenterId = 13;
    s->onFeaturedModeChanged(mode);
    for (int uid : { 11, 12, 13 })
        emit media->currentTalkerChanged(RoomId::fromGroupId(kShotsGroup), uid, true);
    // Restricts bob, 12, while he is among the talkers, to have that state in the picture as well.
    s->onMemberRestrict({ RoomId::fromGroupId(kShotsGroup), 12 });
    // The strip was sized by hand for the first picture; this fits it to the rows it has now.
    strip->adjustSize();
    QTest::qWait(50);
    EXPECT_FALSE(testsupport::saveShot(strip, QStringLiteral("talking_now_three_rows")).isEmpty());
}

// The card lies over a page of the room, so the standard layout is shown before the card is asked
// for. The six parts are empty widgets, as the picture is of the card alone.
TEST_F(RoomPanelControllersShots, AutostartCardOverTheChatColumn)
{
    ui::rooms::RoomWidget room(new QWidget, new QWidget, new QWidget, new QWidget, new QWidget, new QWidget);
    room.setAdsEnabled(false);
    room.resize(1200, 760);
    room.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&room));
    room.showStandardLayout();
    room.showAutostartWebcamPopup();
    QWidget* card = room.autostartWebcamPopup();
    // Stops the test here if there is no card, because the picture below needs one.
    ASSERT_TRUE(card);
    QTest::qWait(50);
    EXPECT_FALSE(testsupport::saveShot(card, QStringLiteral("autostart_card")).isEmpty());
}

} // namespace
