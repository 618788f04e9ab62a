// "Select a Video" over a room's broadcasters, and a private room's gallery and buttons panel.
#include "ui/rooms/video/PrivateRoomButtonsPanel.h"
#include "ui/rooms/video/SelectUserVideoMenu.h"

#include "core/Core.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Member.h"
#include "core/rooms/Session.h"
#include "diduda/PlainText.h"
#include "support/FakeAchievementsManager.h"
#include "support/OthersText.h"
#include "support/Shots.h"
#include "support/TestRoomsManager.h"
#include "ui/rooms/presenter/SelectMemberMenuParts.h"
#include "ui/rooms/presenter/SelectMemberMenuWidget.h"
#include "ui/video/PrivateRoomGalleryViewArea.h"
#include "ui/widgets/AchievementWidget.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Table id of the one room the video menu tests join. SetUp adds 1000 for the group id, so this
// room is table 5001 and group 6001.
constexpr int menuRoomTable = 5001;

// Joins one room with three members, two of them broadcasting, and publishes the room manager
// through Core, so a menu that is given just a room id has a session to find. Tests then change
// single members to see the menu follow.
class SelectUserVideoMenuTest : public ::testing::Test
{
protected:
    // The order matters: the join has to be started before it can be answered, and the session has
    // to exist before it can take a member list. A failed ASSERT in SetUp keeps the test body from
    // running on a half-built room.
    void SetUp() override
    {
        ASSERT_TRUE(rooms.startJoin(menuRoomTable));
        rooms.answer(menuRoomTable, false);
        brevont::domain::RoomId room = brevont::domain::RoomId::fromTableId(menuRoomTable);
        room.setGroupId(menuRoomTable + 1000);
        QVector<brevont::domain::MemberData> members;
        for (const auto& [uid, name, publishing] : { std::tuple { 2001, "Bob", true }, std::tuple { 2002, "alice", true },
                 std::tuple { 2003, "carol", false } }) {
            brevont::domain::MemberData member;
            member.uid = uid;
            member.nickname = QString::fromLatin1(name);
            member.isPublishing = publishing;
            members.append(member);
        }
        rooms.session(menuRoomTable)->onMemberListReceived({ room, members, true });
    }

    // Returns the concrete member, whose setters the tests call to play the part of the server.
    // The cast gives null for an unknown uid and callers don't check it, so pass 2001, 2002 or
    // 2003. The raw pointer is good only as long as the session keeps the member.
    core::rooms::Member* member(int uid) const
    {
        return dynamic_cast<core::rooms::Member*>(rooms.session(menuRoomTable)->member(uid).data());
    }

    // Has to stay above core_, whose initializer reads rooms.manager. Members are destroyed in
    // reverse, so Core also goes before the manager it points to.
    testsupport::TestRoomsManager rooms;
    testsupport::PublishedCore core_ { [this] {
        core::Core::Services services;
        // The deleter does nothing because rooms.manager remains the owner. With a default deleter
        // the manager would be freed twice, once by Core's services and once by the rooms fixture.
        services.roomManager
            = std::shared_ptr<core::rooms::Manager>(rooms.manager.get(), [](core::rooms::Manager*) {});
        return services;
    }() };
};

TEST_F(SelectUserVideoMenuTest, ListsBroadcastersNotWatchedAndFollowsThemWhileOpen)
{
    QObject opener;
    // Bob is marked as watched before the menu opens, so the first listing already has to leave
    // him out, though he is publishing.
    member(2001)->setViewedNow(true);
    auto* controller = new ui::rooms::SelectUserVideoMenuController(&opener);
    QPointer<ui::rooms::SelectUserVideoMenuController> guarded(controller);
    controller->showForRoom(core::rooms::Id::fromTableId(menuRoomTable));
    auto* menu = qobject_cast<ui::rooms::SelectMemberMenuWidget*>(controller->widget());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->listedUserIds(), QVector<int> { 2002 }) << "Bob is watched already, carol has no camera";

    // From here on no call tells the menu to refresh: the changed member is all it gets. Carol is
    // added and alice drops out, which leaves 2003 as the one to choose below.
    member(2003)->setPublishing(true);
    EXPECT_TRUE(menu->listedUserIds().contains(2003)) << "a camera that goes on while the menu is open";
    member(2002)->setPublishing(false);
    EXPECT_FALSE(menu->listedUserIds().contains(2002));

    // The user id is the signal's second argument, hence at(0).at(1).
    QSignalSpy chosen(controller, &ui::rooms::SelectUserVideoMenuController::userVideoSelected);
    menu->chooseMember(2003);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(1).toInt(), 2003);

    // The menu closes with its opener, and the controller goes with the menu.
    QPointer<QWidget> menuGuard(menu);
    menu->close();
    delete menu;
    // No event loop runs in the test body, so a deleteLater would stay pending. This call delivers
    // the deferred deletes at once, and the QPointer can then tell that the controller is gone
    // without touching freed memory.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarded.isNull());
}

// "Select a Video" with the room's broadcasters, and on its empty page once nobody is left.
class SelectUserVideoMenuShots : public SelectUserVideoMenuTest
{
};

// Takes one menu through both pages. Here nobody is watched, so with carol's camera on all three
// members are listed; switching every camera off then has to empty the same open menu.
TEST_F(SelectUserVideoMenuShots, FullAndEmpty)
{
    testsupport::registerBundledFonts();
    QObject opener;
    member(2003)->setPublishing(true);
    auto* controller = new ui::rooms::SelectUserVideoMenuController(&opener);
    controller->showForRoom(core::rooms::Id::fromTableId(menuRoomTable));
    auto* menu = qobject_cast<ui::rooms::SelectMemberMenuWidget*>(controller->widget());
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->listedUserIds().size(), 3);
    // Its layout requests wait in the queue, as they would for a turn of the event loop.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::sendPostedEvents();
    // The same 211 x 242 is expected for five rows in the member menu test further down, so the
    // size does not follow the number of rows. The expected rectangles of the screen edge test are
    // built on it too.
    EXPECT_EQ(menu->window()->size(), QSize(211, 242));
    testsupport::saveShot(menu->window(), QStringLiteral("select-a-video-full"));
    for (int uid : { 2001, 2002, 2003 })
        member(uid)->setPublishing(false);
    ASSERT_TRUE(menu->listedUserIds().isEmpty());
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::sendPostedEvents();
    testsupport::saveShot(menu->window(), QStringLiteral("select-a-video-empty"));
    menu->close();
}

// Opened from a tile at the screen's right edge, or just under its top: the popup stays on the screen,
// ending at the right edge instead of centring on the anchor, or starting at the top instead of
// ending above the anchor.
TEST_F(SelectUserVideoMenuShots, AtTheScreenEdges)
{
    testsupport::registerBundledFonts();
    member(2003)->setPublishing(true);
    // The available geometry leaves out task bars and docks. The right edge case opens at
    // mid-height and needs 242 px free above it, so the test counts on a screen with at least that
    // much in its upper half.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case
    {
        const char* name;
        QPoint anchor;
        QRect expected; // for the popup's 211 x 242
    };
    // Centring on this anchor would put the popup's right end at anchor + 105, which is 75 px past
    // the screen's last column. It is moved to start at right - 210 instead: 211 columns ending
    // exactly at right, since QRect::right() is the last column inside.
    const QPoint right(available.right() - 30, available.center().y());
    // With 10 px above the anchor a popup of 242 px would start 232 px above the screen, so it
    // starts at the top edge. Across there is room, and it stays centred: 211 / 2 = 105 px to the
    // left of the anchor.
    const QPoint top(available.center().x(), available.top() + 10);
    const QVector<Case> cases {
        { "select-a-video-right-edge", right, QRect(available.right() - 210, right.y() - 242, 211, 242) },
        { "select-a-video-top-edge", top, QRect(top.x() - 105, available.top(), 211, 242) },
    };
    for (const Case& c : cases) {
        // A new opener for each case. The free function hands back nothing that is used here, so
        // the controller is found as the opener's child, and an opener shared by both cases could
        // yield the first case's controller again.
        QObject opener;
        ui::rooms::showSelectUserVideoMenuForRoom({}, core::rooms::Id::fromTableId(menuRoomTable), c.anchor, &opener);
        auto* controller = opener.findChild<ui::rooms::SelectUserVideoMenuController*>();
        ASSERT_TRUE(controller) << c.name;
        QWidget* menu = controller->widget();
        ASSERT_TRUE(menu) << c.name;
        // The geometry is compared only once the window is really on the screen, because a window
        // system may still place or resize it while it is being shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu)) << c.name;
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents();
        EXPECT_EQ(menu->geometry(), c.expected) << c.name;
        EXPECT_TRUE(available.contains(menu->geometry())) << c.name;
        testsupport::saveShot(menu->window(), QString::fromLatin1(c.name));
        if (testsupport::screenShotsAvailable())
            testsupport::saveScreenShot(QString::fromLatin1(c.name) + QStringLiteral("-screen"));
        menu->close();
    }
}

// The menu's rows over members of several levels, crowns and rights.
class SelectMemberMenuRowsTest : public ::testing::Test
{
protected:
    // Feeds the five members through a session as a server list would, then adds them to the menu
    // by uid. The loop below runs from 3001 to 3005, so the rows' uids must stay without gaps.
    void SetUp() override
    {
        ASSERT_TRUE(rooms.startJoin(rowsRoomTable));
        rooms.answer(rowsRoomTable, false);
        brevont::domain::RoomId room = brevont::domain::RoomId::fromTableId(rowsRoomTable);
        room.setGroupId(rowsRoomTable + 1000);
        QVector<brevont::domain::MemberData> members;
        using Level = brevont::domain::SubscriptionLevel;
        struct Row
        {
            int uid;
            const char* name;
            Level level;
            int crown;
            brevont::domain::AdminLevel admin;
        };
        // The rows are picked to make the sort keys disagree. Bob has no crown but the highest
        // level and still comes first; amy and alice tie on level and crown, so the name decides;
        // the long name starts with \"a\" and so precedes zed.
        for (const Row& r : { Row { 3001, "zed", Level::Free, 0, brevont::domain::AdminLevel::Regular },
                 Row { 3002, "Bob", Level::Plus, 0, brevont::domain::AdminLevel::RoomAdmin },
                 Row { 3003, "amy", Level::AdFree, 4, brevont::domain::AdminLevel::Regular },
                 Row { 3004, "alice", Level::AdFree, 4, brevont::domain::AdminLevel::Regular },
                 Row { 3005, "a very long nickname that the row cuts", Level::Free, 0,
                     brevont::domain::AdminLevel::Regular } }) {
            brevont::domain::MemberData member;
            member.uid = r.uid;
            member.nickname = QString::fromLatin1(r.name);
            member.subscriptionLevel = r.level;
            member.achievement = r.crown;
            member.adminLevel = r.admin;
            members.append(member);
        }
        rooms.session(rowsRoomTable)->onMemberListReceived({ room, members, true });
        for (int uid = 3001; uid <= 3005; ++uid)
            menu->addMember(rooms.session(rowsRoomTable)->member(uid));
        menu->show();
    }

    // Finds a row by its member's uid, whatever its place in the list. It returns null when there
    // is none, which the tests don't check, so ask just for uids that SetUp added.
    ui::rooms::SelectMemberMenuItem* row(int uid) const
    {
        for (auto* item : menu->findChildren<ui::rooms::SelectMemberMenuItem*>()) {
            if (item->member()->uid() == uid)
                return item;
        }
        return nullptr;
    }

    static constexpr int rowsRoomTable = 5002;
    testsupport::TestRoomsManager rooms;
    // QPointer does not own the menu. The test ends with a pick that closes and deletes it, and
    // the pointer then turns null by itself, which is what the last expectation reads.
    QPointer<ui::rooms::SelectMemberMenuWidget> menu = new ui::rooms::SelectMemberMenuWidget();
};

TEST_F(SelectMemberMenuRowsTest, OrderBadgesTipsAndPressPicks)
{
    // Level first (Plus, then AdFree, then Free), then the crown, then the lower-cased name.
    EXPECT_EQ(menu->listedUserIds(), (QVector<int> { 3002, 3004, 3003, 3005, 3001 }));
    EXPECT_EQ(menu->size(), QSize(211, 242));
    // An admin's badge tells what the level is; a plain member's row has no badges and no tips.
    auto* admin = row(3002)->findChild<QLabel*>();
    ASSERT_TRUE(admin);
    EXPECT_FALSE(admin->isHidden());
    EXPECT_FALSE(admin->toolTip().isEmpty());
    auto* plain = row(3001);
    EXPECT_TRUE(plain->findChild<QLabel*>()->isHidden());
    EXPECT_TRUE(plain->findChild<ui::widgets::AchievementWidget*>()->isHidden());
    EXPECT_TRUE(plain->findChild<ui::widgets::AchievementWidget*>()->toolTip().isEmpty());
    // A crown that changes while the menu is open shows at once, with its tip.
    auto* zed = dynamic_cast<core::rooms::Member*>(plain->member().data());
    ASSERT_TRUE(zed);
    // Both zed and the long nickname are on the Free level, so crown 3 against crown 0 would now
    // sort zed first of the two. That sets up the repeated addMember below.
    zed->setAchievement(brevont::domain::Achievement(3));
    auto* crown = plain->findChild<ui::widgets::AchievementWidget*>();
    EXPECT_FALSE(crown->isHidden());
    EXPECT_EQ(crown->toolTip(), QStringLiteral("zed has reached achievement level 3!"));
    // Now sorting above a row it is listed below, zed is still not listed twice.
    menu->addMember(plain->member());
    EXPECT_EQ(menu->listedUserIds().count(3001), 1);
    // A long nickname the row cuts carries the whole name as its tip, a short one none.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(row(3005)->findChild<diduda::PlainText*>()->toolTip().isEmpty());
    EXPECT_TRUE(row(3004)->findChild<diduda::PlainText*>()->toolTip().isEmpty());

    // The hover colour while the pointer is over a row, white after it left.
    auto* hovered = row(3004);
    // The Enter and Leave events are sent by hand, so the result does not depend on where the real
    // pointer is. Pixel (2, 2) lies in the row's corner, where the background shows.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(hovered, &enter);
    EXPECT_EQ(hovered->grab().toImage().pixelColor(2, 2), QColor(QStringLiteral("#E4F2F9")));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(hovered, &leave);
    EXPECT_EQ(hovered->grab().toImage().pixelColor(2, 2), QColor(Qt::white));

    // A press below the last row picks nothing; a press on the first row picks it at once.
    auto* list = menu->findChild<ui::rooms::SelectMemberMenuList*>();
    ASSERT_TRUE(list);
    QSignalSpy picked(menu.data(), &ui::rooms::SelectMemberMenuWidget::memberSelected);
    // Three pixels above the list's bottom, below the fifth row. Such a press must neither emit
    // nor close the menu, or the press on the first row would find no menu.
    QTest::mousePress(list, Qt::LeftButton, Qt::NoModifier, QPoint(10, list->height() - 3));
    EXPECT_EQ(picked.count(), 0);
    EXPECT_TRUE(menu);
    QTest::mousePress(list, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(1).toInt(), 3002);
    // Delivers the deferred delete that the pick left behind; without it the menu would still
    // exist at the next line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menu.isNull()) << "closing deletes it";
}

// A row's tips name the member: without controls, and an override kept inside the nickname.
TEST(SelectMemberMenuItemTest, TipsShowTheNicknameWithoutControls)
{
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        brevont::domain::MemberData data;
        data.uid = 3001;
        data.nickname = hostile.text;
        data.achievement = 3;
        // A member can stand without a room: it takes its data and an ignore list, so the row is
        // tested with no session or menu around it.
        auto member = QSharedPointer<core::rooms::Member>::create(
            data, QSharedPointer<core::rooms::IgnoreList>::create(nullptr));
        ui::rooms::SelectMemberMenuItem row(member);
        auto* crown = row.findChild<ui::widgets::AchievementWidget*>();
        ASSERT_TRUE(crown);
        EXPECT_TRUE(testsupport::shownAsOthersText(
            crown->toolTip(), QStringLiteral("%1 has reached achievement level 3!"), hostile.visible));
    }
}

struct GalleryCase
{
    int tiles;
    QSize area;
    // Rectangles of the first tiles, in the order they were added. The list may be empty, as for
    // 13 tiles, when only the check that each tile lies inside the area is wanted; it must not be
    // longer than the tile count.
    QVector<QRect> expected;
};

class PrivateRoomGalleryLayout : public ::testing::TestWithParam<GalleryCase>
{
};

// With three tiles in 500 x 400, tiles are 238 wide and 2 px apart, a pitch of 240. The second
// starts at 11 + 240 = 251, and the third, alone in its row, at 11 + 120 = 131. No events run
// between adding and measuring, so addWidget itself has to place the tiles.
TEST_P(PrivateRoomGalleryLayout, TilesOfOneSizeCentredWithTheLastRowCentred)
{
    const GalleryCase& c = GetParam();
    ui::video::PrivateRoomGalleryViewArea area;
    area.resize(c.area);
    std::vector<std::unique_ptr<QWidget>> owned;
    QVector<QWidget*> tiles;
    for (int i = 0; i < c.tiles; ++i) {
        auto* tile = new QWidget();
        tiles.append(tile);
        area.addWidget(tile);
    }
    for (int i = 0; i < c.expected.size(); ++i)
        EXPECT_EQ(tiles[i]->geometry(), c.expected[i]) << "tile " << i;
    for (QWidget* tile : tiles)
        EXPECT_TRUE(area.rect().contains(tile->geometry())) << "every tile inside";
}

// 500 x 400: free 478 x 376 for one tile, whose block is 478 x 358 at (11, 21).
INSTANTIATE_TEST_SUITE_P(Cases, PrivateRoomGalleryLayout,
    ::testing::Values(GalleryCase { 1, QSize(500, 400), { QRect(11, 21, 478, 358) } },
        // Three: a block of 476 x 357 at (11, 20), the third tile shifted by half a pitch.
        GalleryCase { 3, QSize(500, 400), { QRect(11, 20, 238, 178), QRect(251, 20, 238, 178), QRect(131, 200, 238, 178) } },
        GalleryCase { 13, QSize(640, 700), {} }));

TEST(PrivateRoomGalleryGrid, RowsAndColumnsByCount)
{
    // Each entry is a count with its rows and columns. From five tiles on the table has three
    // columns and as many rows as needed: 10 tiles give 4 rows, 16 give 6. No tiles give an empty
    // grid.
    const std::pair<int, QPair<int, int>> cases[] = { { 0, { 0, 0 } }, { 1, { 1, 1 } }, { 2, { 1, 2 } }, { 4, { 2, 2 } },
        { 5, { 2, 3 } }, { 9, { 3, 3 } }, { 10, { 4, 3 } }, { 12, { 4, 3 } }, { 13, { 5, 3 } }, { 16, { 6, 3 } } };
    for (const auto& [count, grid] : cases)
        EXPECT_EQ(ui::video::PrivateRoomGalleryViewArea::gridFor(count), grid) << count;
}

TEST_F(SelectUserVideoMenuTest, PrivatePanelTellsOfNewMessagesOnlyWhileTheChatIsHidden)
{
    const auto session = rooms.session(menuRoomTable);
    // The controller starts with the chat hidden, so the first message already counts as news.
    ui::rooms::PrivateRoomButtonsPanelController controller(session);
    ui::rooms::PrivateRoomButtonsPanel* panel = controller.widget();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->chatButtonToolTip(), QStringLiteral("Chat is hidden.\nClick to show room chat."));
    QSignalSpy open(&controller, &ui::rooms::PrivateRoomButtonsPanelController::openChatRequested);
    QSignalSpy close(&controller, &ui::rooms::PrivateRoomButtonsPanelController::closeChatRequested);

    emit session->messageReceived();
    EXPECT_TRUE(panel->isChatUnreadDotShown());
    EXPECT_EQ(panel->chatButtonToolTip(),
        QStringLiteral("Chat is hidden. You have new messages.\nClick to show room chat."));
    // The same click signal leads to an open or a close request, depending on what the controller
    // was last told. The test then calls setChatShown itself, in place of the owner that would
    // show the chat.
    emit panel->chatButtonClicked();
    EXPECT_EQ(open.count(), 1);

    controller.setChatShown();
    EXPECT_FALSE(panel->isChatUnreadDotShown());
    EXPECT_EQ(panel->chatButtonToolTip(), QStringLiteral("Chat shown.\nClick to hide room chat."));
    emit session->messageReceived();
    EXPECT_FALSE(panel->isChatUnreadDotShown()) << "nothing while the chat shows";
    emit panel->chatButtonClicked();
    EXPECT_EQ(close.count(), 1);
    // Two messages came in all, one before the chat was shown and one while it was showing.
    // Neither may be left over as news when the chat is hidden again.
    controller.setChatHidden();
    EXPECT_EQ(panel->chatButtonToolTip(), QStringLiteral("Chat is hidden.\nClick to show room chat."))
        << "showing the chat cleared the news";
}

} // namespace
