// "Select a Video" over a room's broadcasters, and a private room's gallery and buttons panel.
#include "ui/rooms/video/PrivateRoomButtonsPanel.h"
#include "ui/rooms/video/SelectUserVideoMenu.h"

#include "core/Core.h"
#include "core/rooms/Member.h"
#include "core/rooms/Session.h"
#include "support/FakeAchievementsManager.h"
#include "support/TestRoomsManager.h"
#include "ui/rooms/presenter/SelectMemberMenuWidget.h"
#include "ui/video/PrivateRoomGalleryViewArea.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

constexpr int menuRoomTable = 5001;

class SelectUserVideoMenuTest : public ::testing::Test
{
protected:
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

    core::rooms::Member* member(int uid) const
    {
        return dynamic_cast<core::rooms::Member*>(rooms.session(menuRoomTable)->member(uid).data());
    }

    testsupport::TestRoomsManager rooms;
    testsupport::PublishedCore core_ { [this] {
        core::Core::Services services;
        services.roomManager
            = std::shared_ptr<core::rooms::Manager>(rooms.manager.get(), [](core::rooms::Manager*) {});
        return services;
    }() };
};

TEST_F(SelectUserVideoMenuTest, ListsBroadcastersNotWatchedAndFollowsThemWhileOpen)
{
    QObject opener;
    member(2001)->setViewedNow(true);
    auto* controller = new ui::rooms::SelectUserVideoMenuController(&opener);
    QPointer<ui::rooms::SelectUserVideoMenuController> guarded(controller);
    controller->showForRoom(core::rooms::Id::fromTableId(menuRoomTable));
    auto* menu = qobject_cast<ui::rooms::SelectMemberMenuWidget*>(controller->widget());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->listedUserIds(), QVector<int> { 2002 }) << "Bob is watched already, carol has no camera";

    member(2003)->setPublishing(true);
    EXPECT_TRUE(menu->listedUserIds().contains(2003)) << "a camera that goes on while the menu is open";
    member(2002)->setPublishing(false);
    EXPECT_FALSE(menu->listedUserIds().contains(2002));

    QSignalSpy chosen(controller, &ui::rooms::SelectUserVideoMenuController::userVideoSelected);
    menu->chooseMember(2003);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(1).toInt(), 2003);

    // The menu closes with its opener, and the controller goes with the menu.
    QPointer<QWidget> menuGuard(menu);
    menu->close();
    delete menu;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarded.isNull());
}

struct GalleryCase
{
    int tiles;
    QSize area;
    QVector<QRect> expected;
};

class PrivateRoomGalleryLayout : public ::testing::TestWithParam<GalleryCase>
{
};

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
    const std::pair<int, QPair<int, int>> cases[] = { { 0, { 0, 0 } }, { 1, { 1, 1 } }, { 2, { 1, 2 } }, { 4, { 2, 2 } },
        { 5, { 2, 3 } }, { 9, { 3, 3 } }, { 10, { 4, 3 } }, { 12, { 4, 3 } }, { 13, { 5, 3 } }, { 16, { 6, 3 } } };
    for (const auto& [count, grid] : cases)
        EXPECT_EQ(ui::video::PrivateRoomGalleryViewArea::gridFor(count), grid) << count;
}

TEST_F(SelectUserVideoMenuTest, PrivatePanelTellsOfNewMessagesOnlyWhileTheChatIsHidden)
{
    const auto session = rooms.session(menuRoomTable);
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
    emit panel->chatButtonClicked();
    EXPECT_EQ(open.count(), 1);

    controller.setChatShown();
    EXPECT_FALSE(panel->isChatUnreadDotShown());
    EXPECT_EQ(panel->chatButtonToolTip(), QStringLiteral("Chat shown.\nClick to hide room chat."));
    emit session->messageReceived();
    EXPECT_FALSE(panel->isChatUnreadDotShown()) << "nothing while the chat shows";
    emit panel->chatButtonClicked();
    EXPECT_EQ(close.count(), 1);
    controller.setChatHidden();
    EXPECT_EQ(panel->chatButtonToolTip(), QStringLiteral("Chat is hidden.\nClick to show room chat."))
        << "showing the chat cleared the news";
}

} // namespace
