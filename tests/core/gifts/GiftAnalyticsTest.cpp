// A gift to the own user is reported once, after its receivers had it; gifts to others, to rooms
// and confirmations of the own user's gifts are not reported.

#include "core/Core.h"
#include "core/gifts/Listener.h"
#include "core/session/MyUserInfo.h"

#include "support/FakeAchievementsManager.h"
#include "support/NullSessionSettings.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

namespace {

// The listener's signal and the recorded analytics calls go into the same list, so their order can
// be checked and not only their number.
class GiftAnalyticsTest : public ::testing::Test
{
protected:
    GiftAnalyticsTest()
    {
        brevont::domain::MyUserInfoData data;
        data.uid = 4001;
        data.nickname = QStringLiteral("alice");
        // The members exist by now, so the user info object can take in the own uid and nickname
        // that the report later shows.
        emit gateway->myInfoChanged(data);
        QObject::connect(&listener, &core::gifts::Listener::giftReceived, &listener,
            [this] { events << QStringLiteral("received"); });
    }

    // Static because it is called while the fixture's members are still being built.
    static core::Core::Services servicesOf(
        core::MyUserInfo* me, std::shared_ptr<brevont::domain::analytics::Analytics> analytics)
    {
        core::Core::Services services;
        services.myUserInfo = me;
        services.analytics = std::move(analytics);
        return services;
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo me { gateway, std::make_shared<testsupport::NullSessionSettings>() };
    // Declared before the core, whose analytics keeps a pointer to it.
    QStringList events;
    testsupport::PublishedCore core { servicesOf(&me, std::make_shared<testsupport::RecordingAnalytics>(&events)) };
    core::gifts::Listener listener { gateway };
};

TEST_F(GiftAnalyticsTest, OnlyAGiftToTheOwnUserIsReportedAfterItsReceivers)
{
    using brevont::domain::RoomId;
    emit gateway->giftConfirmationReceived(1002, 12, 5, 1);
    emit gateway->giftToRoomReceived(RoomId::fromGroupId(7001), 12, "Rose", 1002, "bob", "hi", 5, 2);
    // Addressed to user 1003 while the own user is 4001: the listener announces the gift, but it
    // is not reported.
    emit gateway->giftToUserInRoomReceived(RoomId::fromGroupId(7001), 1003, "carol", 12, "Rose", 1002, "bob", 5, 3);
    EXPECT_EQ(events, QStringList({ "received", "received", "received" }));
    events.clear();
    emit gateway->giftReceived(RoomId::fromGroupId(7001), 31, "Teddy <b>", 1002, "bob", "for you", 60, std::nullopt, 4);
    // The report follows the signal, names the own user as receiver, and carries the gift's name
    // with its markup characters unchanged.
    EXPECT_EQ(events, QStringList({ "received", "giftReceived(4001,alice,31,Teddy <b>,1002,bob)" }));
}

} // namespace
