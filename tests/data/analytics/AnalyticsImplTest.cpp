/*
 * Checks that a composite passes its events on to the back ends added to it. Recorders share one
 * string list and write a line per call, so that list shows which events arrived and how the back
 * ends' turns interleave. A helper makes a fixed run of calls and returns the lines one recorder
 * should write, and the first test builds its expected list from those.
 */
#include "data/analytics/AnalyticsImpl.h"

#include "support/RecordingAnalytics.h"

#include <gtest/gtest.h>

using brevont::data::analytics::AnalyticsImpl;
using brevont::domain::LoginError;
using brevont::domain::LoginType;
using brevont::domain::RoomId;
using brevont::domain::analytics::Analytics;

namespace {

brevont::domain::RoomInfoModel analyticsPrivateRoom()
{
    brevont::domain::RoomInfoModel r;
    r.id = RoomId::fromPrivateId(4);
    r.name = QStringLiteral("Den");
    // Neither the name nor this token shows up in the expected lines, which tell the room by 4 and
    // src 8 alone.
    r.joinToken = QStringLiteral("secret-join-token");
    r.joinSource = 8;
    return r;
}

// Calls a spread of operations (every parameter kind) and gives the lines a recorder writes.
QStringList callSpread(Analytics& a)
{
    const auto room = analyticsPrivateRoom();
    a.appLaunched(Analytics::AppLaunchSource::DeepLink);
    a.giftReceived(1, "me", "77", "Rose", 2, "bob");
    a.loginFailed(LoginError::WrongCredentials, LoginType::Email, true);
    a.userLoggedIn(1001, "alice", LoginType::Google);
    a.roomJoined(room);
    a.bouncedFromRoom(room, 7);
    a.roomVideoEvent(room, 5, { { 1, "x" }, { 2, "y" } });
    a.talkStarted(room.id);
    a.buyCreditsOpened(23);
    a.connectionStatusChanged("Failed", "e", "m");
    a.lastRoomClosed();
    a.signUpAppleClicked();
    // Must keep the order of the calls above, one line per call. Enum arguments appear as numbers:
    // DeepLink as 1, Email as 4.
    return { "appLaunched(1)", "giftReceived(1,me,77,Rose,2,bob)", "loginFailed(0,4,true)",
        "userLoggedIn(1001,alice,0)", "roomJoined(4,src 8)", "bouncedFromRoom(4,src 8,7)",
        "roomVideoEvent(4,src 8,5,{1=x 2=y})", "talkStarted(4)", "buyCreditsOpened(23)",
        "connectionStatusChanged(Failed,e,m)", "lastRoomClosed", "signUpAppleClicked" };
}

} // namespace

TEST(AnalyticsImpl, EveryEventReachesEachBackEndInTheOrderAdded)
{
    QStringList events;
    AnalyticsImpl composite;
    composite.roomMessageSent(); // no back end yet: nothing
    composite.addBackend(std::make_shared<testsupport::RecordingAnalytics>(&events, "a."));
    // A null back end must leave no trace: the expected list has lines from a. and b. only.
    composite.addBackend(nullptr);
    composite.addBackend(std::make_shared<testsupport::RecordingAnalytics>(&events, "b."));
    const QStringList expected = callSpread(composite);
    QStringList both;
    // One event goes to a. and then b. before the next event starts, so 12 calls give 24 lines.
    for (const QString& e : expected)
        both << "a." + e << "b." + e;
    EXPECT_EQ(events, both);
}

TEST(AnalyticsImpl, BackendAddedTwiceHearsEveryEventTwice)
{
    QStringList events;
    AnalyticsImpl composite;
    const auto backend = std::make_shared<testsupport::RecordingAnalytics>(&events);
    composite.addBackend(backend);
    composite.addBackend(backend);
    composite.networkConnected();
    composite.upgradePageOpened(3);
    EXPECT_EQ(events, (QStringList { "networkConnected", "networkConnected", "upgradePageOpened(3)",
                          "upgradePageOpened(3)" }));
}

// An operation a back end does not implement has no effect on it.
TEST(AnalyticsImpl, OperationsWithoutOverrideDoNothing)
{
    class OnlyLogins : public Analytics
    {
    public:
        // The only override here, so the other calls below run the base class's own bodies and
        // leave the count alone.
        void userLoggedOut() override { ++count; }
        int count = 0;
    };
    AnalyticsImpl composite;
    const auto backend = std::make_shared<OnlyLogins>();
    composite.addBackend(backend);
    composite.giftReceived(1, "a", "2", "b", 3, "c");
    composite.appInstalled();
    EXPECT_EQ(backend->count, 0);
    composite.userLoggedOut();
    EXPECT_EQ(backend->count, 1);
}
