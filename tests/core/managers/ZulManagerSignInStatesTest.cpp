// The contacts' starting states that the service sends with each sign-in's contact list: the manager
// says it receives them until the service says the sign-in's status changes are complete; a contact
// added later, and a reconnection without a new list, are ordinary changes.
#include "tests/core/session/FakeServerGateway.h"
#include "tests/core/session/FakeSessionSettings.h"

#include "core/managers/ZulManager.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using brevont::domain::UserOnlineStatus;

namespace {

// A presence update with just the user and status set; the other fields keep their defaults.
brevont::domain::ZulOnlineState signInState(int userId, UserOnlineStatus status)
{
    brevont::domain::ZulOnlineState state;
    state.userId = userId;
    state.status = status;
    return state;
}

TEST(ZulManagerSignInStates, TheSignInListsStartingStatesAreKnownAsSuch)
{
    sessiontest::FakeSessionSettings sessionSettings;
    auto gateway = std::make_shared<sessiontest::FakeServerGateway>();
    core::SessionController controller { &sessionSettings, nullptr, gateway, nullptr };
    core::SessionState state { &controller };
    core::MyUserInfo myUserInfo { gateway, std::make_shared<sessiontest::FakeSessionSettings>() };
    core::managers::ZulManager zuls { &myUserInfo, &state, gateway, nullptr };

    // One step of the story: an action, and whether the manager should say afterwards that it is
    // receiving starting states. The state is read once the whole action is done, not between its
    // signals.
    struct Step
    {
        const char* what;
        std::function<void()> act;
        bool signInStates;
    };
    // The steps share one manager and run in order, each starting from what the previous one left.
    // The first argument of loggedIn is false for a fresh sign-in and true for a reconnection.
    const Step steps[] = {
        { "sign-in", [&] { emit controller.loggedIn(false, QStringLiteral("alice")); }, false },
        { "the sign-in's list",
            [&] {
                // The list opens the period, not the sign-in before it: that step still expects
                // false.
                emit gateway->zulsAdded({ { 7, "ann" }, { 8, "ben" } });
            },
            true },
        { "a starting state",
            [&] { emit gateway->zulOnlineStateChanged(signInState(7, UserOnlineStatus::Online)); }, true },
        { "the end of the sign-in's changes", [&] { emit gateway->loginRelatedStatusChangesCompleted(); },
            false },
        { "a contact added later",
            [&] {
                // The period was closed by the step before, and a further list within the same
                // session does not open it again.
                emit gateway->zulsAdded({ { 9, "cid" } });
            },
            false },
        { "connection lost", [&] { emit controller.connectionLost(); }, false },
        { "back without a new list", [&] { emit controller.loggedIn(true, QStringLiteral("alice")); },
            false },
        { "the end of its changes", [&] { emit gateway->loginRelatedStatusChangesCompleted(); }, false },
        { "the next sign-in's list",
            [&] {
                // A lost connection and a fresh sign-in are both needed before a list counts as
                // starting states again. It does so even though user 7 was listed before.
                emit controller.connectionLost();
                emit controller.loggedIn(false, QStringLiteral("alice"));
                emit gateway->zulsAdded({ { 7, "ann" } });
            },
            true },
        { "signed out",
            [&] {
                // This comes while the starting states are still being received, so the sign-out
                // has to end the period without the service's completion signal.
                emit controller.loggedOut(
                    brevont::domain::LogoutReason::ServerDisconnect, QStringLiteral("bye"));
            },
            false },
    };
    // Whoever waits for the end of the starting states hears of it once each time they end.
    QSignalSpy ended(&zuls, &core::managers::ZulManager::signInStatesEnded);
    // Holds the expectation of the previous step. It starts as false because no list has arrived
    // yet.
    bool before = false;
    for (const Step& step : steps) {
        ended.clear();
        step.act();
        EXPECT_EQ(zuls.receivesSignInStates(), step.signInStates) << step.what;
        // One signal is expected when the state goes from true to false, which happens at the end
        // of the sign-in's changes and at the sign-out. The completion after the reconnection
        // finds no open period, so it must give 0.
        EXPECT_EQ(ended.count(), before && !step.signInStates ? 1 : 0) << step.what;
        before = step.signInStates;
    }
}

} // namespace
