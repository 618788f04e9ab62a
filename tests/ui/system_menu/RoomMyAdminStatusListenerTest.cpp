// The list of rooms in which the user is an admin, followed through a real rooms manager whose
// joins are answered here as the server would.

#include "ui/system_menu/RoomMyAdminStatusListener.h"
#include "core/rooms/Session.h"
#include "support/TestRoomsManager.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using brevont::domain::RoomId;

class RoomMyAdminStatusListenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        listener_ = std::make_unique<ui::RoomMyAdminStatusListener>(rooms_.manager.get(), nullptr);
        QObject::connect(
            listener_.get(), &ui::RoomMyAdminStatusListener::joinedRoomAsAdmin, [this](const RoomId& id) {
                events_ << QStringLiteral("joinedRoomAsAdmin(%1)").arg(id.tableId());
            });
        QObject::connect(listener_.get(), &ui::RoomMyAdminStatusListener::leftRoomAsAdmin,
            [this] { events_ << QStringLiteral("leftRoomAsAdmin"); });
    }

    void join(int table, bool asAdmin)
    {
        ASSERT_TRUE(rooms_.startJoin(table)) << table;
        rooms_.answer(table, asAdmin);
    }
    void answer(int table, bool asAdmin) { rooms_.answer(table, asAdmin); }
    QSharedPointer<core::rooms::Session> session(int table) { return rooms_.session(table); }

    testsupport::TestRoomsManager rooms_;
    std::unique_ptr<ui::RoomMyAdminStatusListener> listener_;
    QStringList events_;
};

TEST_F(RoomMyAdminStatusListenerTest, AdminRoomsComeAndGoWithTheirSessions)
{
    join(5, true);
    join(6, false);
    join(7, true);
    EXPECT_EQ(events_, QStringList({ "joinedRoomAsAdmin(5)", "joinedRoomAsAdmin(7)" }));
    EXPECT_TRUE(listener_->isAdminIn(RoomId::fromTableId(5)));
    EXPECT_TRUE(listener_->isAdminIn(RoomId::fromGroupId(1007)));
    EXPECT_FALSE(listener_->isAdminIn(RoomId::fromTableId(6)));

    events_.clear();
    session(6)->leave(); // not an admin room: nothing to say
    EXPECT_TRUE(events_.isEmpty());
    session(5)->leave();
    EXPECT_EQ(events_, QStringList({ "leftRoomAsAdmin" }));
    EXPECT_TRUE(listener_->hasAdminRooms());
    EXPECT_FALSE(listener_->isAdminIn(RoomId::fromTableId(5)));
    EXPECT_TRUE(listener_->isAdminIn(RoomId::fromTableId(7)));

    session(7)->close();
    EXPECT_FALSE(listener_->hasAdminRooms());
}

// A room the service puts the user in is announced already joined: an admin room all the same.
TEST_F(RoomMyAdminStatusListenerTest, AnUnrequestedJoinAsAdminIsListed)
{
    answer(8, true);
    answer(9, false);
    EXPECT_EQ(events_, QStringList { "joinedRoomAsAdmin(8)" });
    EXPECT_TRUE(listener_->isAdminIn(RoomId::fromTableId(8)));
    EXPECT_FALSE(listener_->isAdminIn(RoomId::fromTableId(9)));
    session(8)->leave();
    EXPECT_FALSE(listener_->hasAdminRooms());
}

// A join answered twice without a loss in between: leaving once must end the admin state.
TEST_F(RoomMyAdminStatusListenerTest, RepeatedFullJoinIsListedOnce)
{
    join(5, true);
    answer(5, true);
    EXPECT_TRUE(listener_->hasAdminRooms());
    session(5)->leave();
    EXPECT_FALSE(listener_->hasAdminRooms());
    EXPECT_FALSE(listener_->isAdminIn(RoomId::fromTableId(5)));
}

TEST_F(RoomMyAdminStatusListenerTest, RoomRejoinedAfterADroppedConnectionIsReportedAgain)
{
    join(5, true);
    join(6, false);
    events_.clear();

    emit rooms_.sessionState.connectionLost();
    EXPECT_EQ(events_, QStringList({ "leftRoomAsAdmin" }));
    EXPECT_FALSE(listener_->hasAdminRooms());

    const int joinsBefore = rooms_.joinRequests();
    emit rooms_.sessionState.loggedIn(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rooms_.joinRequests() > joinsBefore; }, 2000));
    answer(5, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rooms_.joinRequests() > joinsBefore + 1; }, 2000));
    answer(6, false);
    EXPECT_EQ(events_, QStringList({ "leftRoomAsAdmin", "joinedRoomAsAdmin(5)" }));
    EXPECT_TRUE(listener_->isAdminIn(RoomId::fromTableId(5)));

    // Left for good afterwards: reported once more, then the session is no longer followed.
    session(5)->leave();
    answer(5, true);
    EXPECT_EQ(events_, QStringList({ "leftRoomAsAdmin", "joinedRoomAsAdmin(5)", "leftRoomAsAdmin" }));
    EXPECT_FALSE(listener_->hasAdminRooms());
}

TEST(RoomMyAdminStatusListenerWithoutRoomsTest, KnowsNoAdminRoom)
{
    ui::RoomMyAdminStatusListener listener(nullptr, nullptr);
    EXPECT_FALSE(listener.hasAdminRooms());
    EXPECT_FALSE(listener.isAdminIn(RoomId::fromTableId(1)));
}

} // namespace
