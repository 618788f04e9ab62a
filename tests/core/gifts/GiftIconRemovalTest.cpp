// Gift icons beside the own user: removed when the newest gift's time is up, every waiting one
// once and in arrival order; durations from the server can neither overflow nor go negative.

#include "core/gifts/Listener.h"

#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

class GiftIconRemovalTest : public ::testing::Test
{
protected:
    void giftToMe(int groupId, int giftId, int durationSeconds)
    {
        emit gateway->giftReceived(groupId ? brevont::domain::RoomId::fromGroupId(groupId) : brevont::domain::RoomId(),
            giftId, QStringLiteral("Rose"), 1002, QStringLiteral("bob"), QString(), durationSeconds, 5, 1);
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::gifts::Listener listener { gateway };
};

TEST_F(GiftIconRemovalTest, ANewerGiftTakesTheWaitingRemovalsAlong)
{
    giftToMe(7001, 12, 3600);
    giftToMe(0, 13, 0);
    QTRY_COMPARE_WITH_TIMEOUT(gateway->removedVgiftIcons.size(), 2, 5000);
    EXPECT_EQ(gateway->removedVgiftIcons.at(0), (QVector<int> { 7001, 0, 12 }));
    EXPECT_EQ(gateway->removedVgiftIcons.at(1), (QVector<int> { 0, 0, 13 }));
    giftToMe(7001, 14, -5);
    QTRY_COMPARE_WITH_TIMEOUT(gateway->removedVgiftIcons.size(), 3, 5000);
    EXPECT_EQ(gateway->removedVgiftIcons.at(2), (QVector<int> { 7001, 0, 14 })) << "a negative time is none";
}

TEST_F(GiftIconRemovalTest, AHugeDurationWaitsInsteadOfOverflowing)
{
    // 3 000 000 s times 1000 wraps a 32-bit number to a negative wait.
    giftToMe(7001, 12, 3000000);
    giftToMe(7001, 13, 2147483647);
    QTest::qWait(200);
    EXPECT_TRUE(gateway->removedVgiftIcons.isEmpty());
}

} // namespace
