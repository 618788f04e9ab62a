// Gifts handed out by the gift listener say whether the gift catalogue knows them.

#include "core/gifts/Listener.h"

#include "support/LogCapture.h"
#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

TEST(GiftListenerCatalogue, MarksGiftsTheCatalogueKnowsAndLogsTheOthers)
{
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::gifts::Listener listener(gateway);
    QVector<QSharedPointer<core::gifts::BaseGift>> gifts;
    QObject::connect(&listener, &core::gifts::Listener::giftReceived,
        [&gifts](const QSharedPointer<core::gifts::BaseGift>& gift) { gifts << gift; });
    const auto room = brevont::domain::RoomId::fromGroupId(2001);

    emit gateway->giftToRoomReceived(
        room, 7, QStringLiteral("Rose"), 1001, QStringLiteral("alice"), QString(), 5, 1);
    emit gateway->giftToRoomReceived(room, 8, QString(), 1001, QStringLiteral("alice"), QString(), 5, 2);
    ASSERT_EQ(gifts.size(), 2);
    EXPECT_TRUE(gifts[0]->knownGift) << "without a catalogue a named gift counts as known";
    EXPECT_FALSE(gifts[1]->knownGift);

    listener.setGiftCatalogue([](int giftId) { return giftId == 8; });
    testsupport::LogCapture log;
    emit gateway->giftToRoomReceived(
        room, 7, QStringLiteral("Rose"), 1001, QStringLiteral("alice"), QString(), 5, 3);
    emit gateway->giftToRoomReceived(room, 8, QString(), 1001, QStringLiteral("alice"), QString(), 5, 4);
    ASSERT_EQ(gifts.size(), 4);
    EXPECT_FALSE(gifts[2]->knownGift);
    EXPECT_TRUE(gifts[3]->knownGift);
    EXPECT_TRUE(log.contains(QStringLiteral("No gift with 7 id found.")));
}

} // namespace
