// The developer switch that fails room-message sends, edits and deletes without the server.

#include "data/gateway/BvlibGateway.h"
#include "data/gateway/BvlibProtocolAdjuster.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

using brevont::data::BvlibGateway;
using brevont::data::BvlibProtocolAdjuster;
using brevont::domain::RoomId;

namespace {

constexpr qint64 kDelayMs = 1000;
// Timers may fire a little early on a coarse clock; a failure that fires at once is what this catches.
constexpr qint64 kEarliestMs = kDelayMs - 50;

class SimulatedFailures : public ::testing::Test
{
protected:
    SimulatedFailures()
    {
        adjuster->setSimulateMessageFailures(true);
        gateway.setProtocolAdjuster(adjuster);
    }

    std::vector<std::string> sent;
    std::shared_ptr<BvlibProtocolAdjuster> adjuster = std::make_shared<BvlibProtocolAdjuster>();
    BvlibGateway gateway { [this](const std::string& b) { sent.push_back(b); } };
};

TEST_F(SimulatedFailures, EachOperationFailsAboutASecondLaterWithItsOwnIdsAndText)
{
    QSignalSpy unconfirmed(&gateway, &BvlibGateway::messageUnconfirmed);
    QSignalSpy editFailed(&gateway, &BvlibGateway::editRoomMessageFailed);
    QSignalSpy deleteFailed(&gateway, &BvlibGateway::deleteRoomMessageFailed);
    QSignalSpy editSucceeded(&gateway, &BvlibGateway::editRoomMessageSucceeded);
    QSignalSpy deleteSucceeded(&gateway, &BvlibGateway::deleteRoomMessageSucceeded);
    QSignalSpy confirmed(&gateway, &BvlibGateway::messageConfirmed);

    QElapsedTimer clock;
    clock.start();
    gateway.groupMessage(RoomId::fromGroupId(11), QStringLiteral("hello"), QColor(Qt::red), 101);
    gateway.groupStickerMessage(RoomId::fromGroupId(12), QStringLiteral("3"), QStringLiteral("wave"), 102);
    gateway.editRoomMessage(RoomId::fromGroupId(13), 9007199254740993LL, QStringLiteral("new"));
    gateway.deleteRoomMessage(RoomId::fromGroupId(14), -7);
    EXPECT_TRUE(sent.empty()) << "no request may reach the engine";
    EXPECT_EQ(unconfirmed.count() + editFailed.count() + deleteFailed.count(), 0) << "failures come later";

    while (deleteFailed.isEmpty() && clock.elapsed() < 5000)
        deleteFailed.wait(5000 - int(clock.elapsed()));
    const qint64 elapsed = clock.elapsed();
    EXPECT_GE(elapsed, kEarliestMs);
    EXPECT_LT(elapsed, 4000);

    ASSERT_EQ(unconfirmed.count(), 2);
    EXPECT_EQ(unconfirmed[0][0].value<RoomId>().groupId(), 11);
    EXPECT_EQ(unconfirmed[0][1].value<brevont::domain::ClientMessageId>(), 101u);
    EXPECT_EQ(unconfirmed[0][2].toString(), QStringLiteral("Simulated message send error."));
    EXPECT_EQ(unconfirmed[1][0].value<RoomId>().groupId(), 12);
    EXPECT_EQ(unconfirmed[1][1].value<brevont::domain::ClientMessageId>(), 102u);
    EXPECT_EQ(unconfirmed[1][2].toString(), QStringLiteral("Simulated message send error."));
    ASSERT_EQ(editFailed.count(), 1);
    EXPECT_EQ(editFailed[0][0].value<RoomId>().groupId(), 13);
    EXPECT_EQ(editFailed[0][1].value<brevont::domain::ServerMessageId>(), 9007199254740993LL);
    EXPECT_EQ(editFailed[0][2].toString(), QStringLiteral("Simulated message edit error."));
    ASSERT_EQ(deleteFailed.count(), 1);
    EXPECT_EQ(deleteFailed[0][0].value<RoomId>().groupId(), 14);
    EXPECT_EQ(deleteFailed[0][1].value<brevont::domain::ServerMessageId>(), -7);
    EXPECT_EQ(deleteFailed[0][2].toString(), QStringLiteral("Simulated message delete error."));
    EXPECT_EQ(editSucceeded.count() + deleteSucceeded.count() + confirmed.count(), 0);
    EXPECT_TRUE(sent.empty());
}

TEST_F(SimulatedFailures, SwitchingOffKeepsPendingFailuresAndSendsTheNextCall)
{
    QSignalSpy unconfirmed(&gateway, &BvlibGateway::messageUnconfirmed);
    gateway.groupMessage(RoomId::fromGroupId(1), QStringLiteral("a"), std::nullopt, 1);
    gateway.groupMessage(RoomId::fromGroupId(1), QStringLiteral("b"), std::nullopt, 2);
    gateway.groupMessage(RoomId::fromGroupId(1), QStringLiteral("c"), std::nullopt, 3);
    adjuster->setSimulateMessageFailures(false);

    // Only operations called while the switch is off reach the engine.
    gateway.groupMessage(RoomId::fromGroupId(1), QStringLiteral("d"), std::nullopt, 4);
    gateway.editRoomMessage(RoomId::fromGroupId(1), 5, QStringLiteral("e"));
    gateway.deleteRoomMessage(RoomId::fromGroupId(1), 6);
    gateway.groupStickerMessage(RoomId::fromGroupId(1), QStringLiteral("7"), QStringLiteral("s"), 7);
    EXPECT_EQ(sent.size(), 4u);

    while (unconfirmed.count() < 3 && unconfirmed.wait(5000)) { }
    ASSERT_EQ(unconfirmed.count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(unconfirmed[i][1].value<brevont::domain::ClientMessageId>(), quint64(i + 1))
            << "in call order";
    EXPECT_EQ(sent.size(), 4u);
}

TEST_F(SimulatedFailures, OtherOperationsAreNotAffected)
{
    gateway.groupUserWhisper(RoomId::fromGroupId(1), 2, QStringLiteral("w"));
    gateway.groupStaticMessage(RoomId::fromGroupId(1), QStringLiteral("s"));
    gateway.reportInappropriate(RoomId::fromGroupId(1), 3);
    gateway.sendInstantTextMessage(2, QStringLiteral("im"), std::nullopt, 8u);
    EXPECT_EQ(sent.size(), 4u);
}

TEST(SimulatedFailuresSwitch, WithoutAnAdjusterOperationsSendNormally)
{
    std::vector<std::string> sent;
    BvlibGateway gateway([&sent](const std::string& b) { sent.push_back(b); });
    gateway.groupMessage(RoomId::fromGroupId(1), QStringLiteral("a"), std::nullopt, 1);
    gateway.groupStickerMessage(RoomId::fromGroupId(1), QStringLiteral("2"), QStringLiteral("s"), 2);
    gateway.editRoomMessage(RoomId::fromGroupId(1), 3, QStringLiteral("e"));
    gateway.deleteRoomMessage(RoomId::fromGroupId(1), 4);
    EXPECT_EQ(sent.size(), 4u);
}

} // namespace
