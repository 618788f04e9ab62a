// The contacts' starting states that the service sends with each sign-in's contact list are no
// presence news: nothing is announced until the service says the sign-in's status changes are
// complete; a contact added later, and a reconnection's changes, are announced as usual.
#include "tests/core/session/FakeServerGateway.h"
#include "tests/core/session/FakeSessionSettings.h"

#include "core/managers/ZulManager.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"

#include <gtest/gtest.h>

using brevont::domain::UserOnlineStatus;

namespace {

brevont::domain::ZulOnlineState signInState(int userId, UserOnlineStatus status)
{
    brevont::domain::ZulOnlineState state;
    state.userId = userId;
    state.status = status;
    return state;
}

TEST(ZulManagerSignInStates, TheSignInListsStartingStatesAreNotAnnounced)
{
    sessiontest::FakeSessionSettings sessionSettings;
    auto gateway = std::make_shared<sessiontest::FakeServerGateway>();
    core::SessionController controller { &sessionSettings, nullptr, gateway, nullptr };
    core::SessionState state { &controller };
    core::MyUserInfo myUserInfo { gateway, std::make_shared<sessiontest::FakeSessionSettings>() };
    core::managers::ZulManager zuls { &myUserInfo, &state, gateway, nullptr };
    QStringList events;
    QObject::connect(&zuls, &core::managers::ZulManager::buddyStatusChanged, &zuls,
        [&](int id, globals::ZulStatus from, globals::ZulStatus to) {
            events << QStringLiteral("%1:%2>%3").arg(id).arg(int(from)).arg(int(to));
        });

    struct Step
    {
        const char* what;
        std::function<void()> act;
        QStringList announced;
    };
    const Step steps[] = {
        { "sign-in", [&] { emit controller.loggedIn(false, QStringLiteral("alice")); }, {} },
        { "the sign-in's list",
            [&] {
                emit gateway->zulsAdded({ { 7, "ann" }, { 8, "ben" } });
            },
            {} },
        { "a starting state",
            [&] { emit gateway->zulOnlineStateChanged(signInState(7, UserOnlineStatus::Online)); }, {} },
        { "the end of the sign-in's changes", [&] { emit gateway->loginRelatedStatusChangesCompleted(); },
            {} },
        { "a real change",
            [&] { emit gateway->zulOnlineStateChanged(signInState(8, UserOnlineStatus::Online)); },
            { "8:0>1" } },
        { "a contact added later",
            [&] {
                emit gateway->zulsAdded({ { 9, "cid" } });
            },
            {} },
        { "its state", [&] { emit gateway->zulOnlineStateChanged(signInState(9, UserOnlineStatus::Away)); },
            { "9:0>2" } },
        { "connection lost", [&] { emit controller.connectionLost(); }, {} },
        { "back without a new list", [&] { emit controller.loggedIn(true, QStringLiteral("alice")); }, {} },
        { "the end of its changes", [&] { emit gateway->loginRelatedStatusChangesCompleted(); }, {} },
        { "a change after it",
            [&] { emit gateway->zulOnlineStateChanged(signInState(7, UserOnlineStatus::Offline)); },
            { "7:1>0" } },
    };
    for (const Step& step : steps) {
        events.clear();
        step.act();
        EXPECT_EQ(events, step.announced) << step.what;
    }
    EXPECT_EQ(zuls.findZul(7)->status(), globals::ZulStatus::Offline)
        << "held states still reach the contact";
}

} // namespace
