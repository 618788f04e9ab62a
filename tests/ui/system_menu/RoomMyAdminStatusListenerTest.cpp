// The list of rooms in which the user is an admin, followed through a real rooms manager whose
// joins are answered here as the server would.

#include "ui/system_menu/RoomMyAdminStatusListener.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/session/SessionState.h"
#include "domain/gateway/RoomJoinRecords.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using brevont::domain::RoomId;

constexpr int kAdminListenerJoinDelayMs = 20;

class RoomMyAdminStatusListenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        core::rooms::ManagerServices services;
        services.timings.delayBetweenRoomJoinsMs = kAdminListenerJoinDelayMs;
        services.timings.delayBeforeFirstRoomJoinAfterReconnectMs = 5;
        services.timings.joinAnswerTimeoutMs = 30000;
        services.roomInfo = [](const RoomId& id) { return QSharedPointer<core::rooms::Info>::create(id); };
        services.session.mediaGateway = media_;
        services.session.audio.ownUserId = [] { return 10; };
        services.session.ownUserId = [] { return 10; };
        services.session.isAdministeredRoom = [](int) { return false; };
        services.session.joinToken = [](int) { return QString(); };
        services.session.muteSpeakerOnRoomJoin = [] { return false; };
        services.session.privateRoomsMuteMic = [] { return false; };
        services.isServiceStaff = [] { return false; };
        services.storedJoinAsInvisible = [] { return std::optional<bool>(); };
        services.storeJoinAsInvisible = [](bool) {};
        manager_ = std::make_unique<core::rooms::Manager>(
            &sessionState_, gateway_, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), services);
        listener_ = std::make_unique<ui::RoomMyAdminStatusListener>(manager_.get(), nullptr);
        QObject::connect(
            listener_.get(), &ui::RoomMyAdminStatusListener::joinedRoomAsAdmin, [this](const RoomId& id) {
                events_ << QStringLiteral("joinedRoomAsAdmin(%1)").arg(id.tableId());
            });
        QObject::connect(listener_.get(), &ui::RoomMyAdminStatusListener::leftRoomAsAdmin,
            [this] { events_ << QStringLiteral("leftRoomAsAdmin"); });
    }

    // Starts the join and answers it once the manager has sent it.
    void join(int table, bool asAdmin)
    {
        const QString request = QStringLiteral("groupJoinByTableID");
        const int before = gateway_->calls.count(request);
        manager_->joinRoom(RoomId::fromTableId(table), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return gateway_->calls.count(request) > before; }, 2000)) << table;
        answer(table, asAdmin);
    }

    void answer(int table, bool asAdmin)
    {
        brevont::domain::RoomJoinData data;
        data.roomId = RoomId::fromTableId(table);
        data.roomId.setGroupId(table + 1000);
        data.name = QStringLiteral("Room %1").arg(table);
        data.audioChannelCount = 2;
        data.isAdmin = asAdmin;
        emit gateway_->joined(data);
    }

    QSharedPointer<core::rooms::Session> session(int table)
    {
        return manager_->findSession(RoomId::fromTableId(table));
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway_
        = std::make_shared<testsupport::RecordingServerGateway>();
    std::shared_ptr<testsupport::RecordingMediaGateway> media_
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway_->calls);
    core::SessionState sessionState_ { nullptr };
    std::unique_ptr<core::rooms::Manager> manager_;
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

    emit sessionState_.connectionLost();
    EXPECT_EQ(events_, QStringList({ "leftRoomAsAdmin" }));
    EXPECT_FALSE(listener_->hasAdminRooms());

    emit sessionState_.loggedIn(true);
    const QString request = QStringLiteral("groupJoinByTableID");
    const int joinsBefore = gateway_->calls.count(request);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gateway_->calls.count(request) > joinsBefore; }, 2000));
    answer(5, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gateway_->calls.count(request) > joinsBefore + 1; }, 2000));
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
