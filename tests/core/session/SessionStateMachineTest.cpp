/*
 * Replays sessions as lists of steps and compares the signals they cause, in order, together with
 * the final state. A step is either a user's call on the controller or a signal emitted by the
 * fake gateway; the controller reacts, and the SessionState attached to it turns that into its own
 * signals. Both objects write to one list of texts, so their relative order is checked too. The
 * steps run one after another without an event loop. Separate tests cover signal arguments,
 * forwarded notices and the moments when a phone check may be shown.
 */
#include "FakeServerGateway.h"
#include "FakeSessionSettings.h"

#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "support/TestNames.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using brevont::domain::LoginError;
using brevont::domain::LogoutReason;
using core::SessionController;
using core::SessionState;
using sessiontest::FakeServerGateway;
using sessiontest::FakeSessionSettings;

namespace {

// The member order matters: the controller takes the settings and gateway, and the state takes the
// controller, so each is built after what it uses and destroyed before it. The null pointers leave
// out QoS and the federated session.
struct MachineSession
{
    FakeSessionSettings settings;
    std::shared_ptr<FakeServerGateway> gateway = std::make_shared<FakeServerGateway>();
    SessionController controller { &settings, nullptr, gateway, nullptr };
    SessionState state { &controller };
    QStringList events;

    // Connects before any step runs, so the first signal is already recorded. The lambdas hold
    // this, so the object has to stay where it was built.
    MachineSession()
    {
        // The flag is written as a number: loggedIn(0) is a first sign-in, loggedIn(1) a return
        // after a lost connection.
        QObject::connect(&state, &SessionState::loggedIn,
            [this](bool afterReconnect) { events << QStringLiteral("loggedIn(%1)").arg(afterReconnect); });
        QObject::connect(&state, &SessionState::loggedOut,
            [this](const QString& reason) { events << QStringLiteral("loggedOut(%1)").arg(reason); });
        QObject::connect(
            &state, &SessionState::connectionLost, [this] { events << QStringLiteral("connectionLost"); });
        QObject::connect(&state, &SessionState::aboutToSendLogoutRequestToTheServer,
            [this] { events << QStringLiteral("aboutToLogout"); });
        // The error is written as its enum number, followed by the text, which may be empty:
        // "failed(0,)". Renumbering LoginError changes the expected texts.
        QObject::connect(
            &state, &SessionState::loggingInFailed, [this](LoginError error, const QString& message) {
                events << QStringLiteral("failed(%1,%2)").arg(static_cast<int>(error)).arg(message);
            });
        // This signal comes from the controller, not the state. In the same list it shows that
        // loggedOut() precedes canceled(3) when a sign-in after maintenance is given up.
        QObject::connect(&controller, &SessionController::loginCanceled, [this](LogoutReason reason) {
            events << QStringLiteral("canceled(%1)").arg(static_cast<int>(reason));
        });
    }
};

using Step = std::function<void(MachineSession&)>;

// Only builds the step; nothing is sent until it is called with a session. The capture copies the
// strings, because the tables keep steps long after these arguments are gone.
Step login(const QString& nickname, const QString& password)
{
    return [=](MachineSession& s) { s.controller.login(nickname, password, false); };
}
// Stands before succeeded() in a full sign-in, as the gateway names the user before it reports
// success.
Step userId(int uid, const QString& nickname)
{
    return [=](MachineSession& s) { emit s.gateway->userIdForMyNicknameReceived(uid, nickname); };
}
Step succeeded()
{
    return [](MachineSession& s) { emit s.gateway->loginSucceeded(); };
}
Step passwordWrong()
{
    return [](MachineSession& s) { emit s.gateway->passwordWrong(); };
}
Step notAllowed(const QString& message)
{
    return [=](MachineSession& s) { emit s.gateway->nicknameNotAllowedToLogin(message); };
}
// Plays a dropped connection. On its own it leaves the session reconnecting; loginStarted() and
// succeeded() then complete the return.
Step reconnect()
{
    return [](MachineSession& s) { emit s.gateway->reconnectStarted(); };
}
Step loginStarted()
{
    return [](MachineSession& s) { emit s.gateway->loginStarted(); };
}
// Only the user's request. In the table a serverLogout() step follows to play the gateway's own
// signal.
Step logout()
{
    return [](MachineSession& s) { s.controller.logout(); };
}
// Without a text the state reports an empty one, "loggedOut()"; with "Kicked" it reports
// "loggedOut(Kicked)". The reason decides whether the session ends or waits for a new sign-in.
Step serverLogout(LogoutReason reason, std::optional<QString> text)
{
    return [=](MachineSession& s) { emit s.gateway->logoutStarted(reason, text); };
}

// The controller's view has its own field because it can differ from the state: after a dropped
// connection the state is Reconnecting while the controller still counts as logged in.
struct Case
{
    const char* name;
    std::vector<Step> steps;
    QStringList events;
    SessionState::State finalState;
    bool controllerLoggedIn;
};

class SessionStateMachine : public ::testing::TestWithParam<Case>
{
};

TEST_P(SessionStateMachine, SignalSequenceAndFinalState)
{
    const Case& c = GetParam();
    MachineSession s;
    for (const Step& step : c.steps)
        step(s);
    EXPECT_EQ(s.events, c.events) << c.name << ": " << s.events.join(QLatin1String(", ")).toStdString();
    EXPECT_EQ(s.state.state(), c.finalState) << c.name;
    // Ties isLoggedIn() to the LoggedIn state alone, so a reconnecting session must answer false
    // here even though the controller answers true.
    EXPECT_EQ(s.state.isLoggedIn(), c.finalState == SessionState::State::LoggedIn) << c.name;
    EXPECT_EQ(s.controller.isLoggedIn(), c.controllerLoggedIn) << c.name;
}

// A complete sign-in, which yields exactly loggedIn(0). Each case built with after() therefore
// expects that event first.
const auto signedIn = std::vector<Step> { login("alice", "pw"), userId(42, "Alice"), succeeded() };

// Works on a copy, so the shared list stays as it is: after({ reconnect() }) gives four steps, the
// three of the sign-in and then the drop.
std::vector<Step> after(std::vector<Step> steps)
{
    std::vector<Step> all = signedIn;
    all.insert(all.end(), steps.begin(), steps.end());
    return all;
}

// The same signal can end differently depending on what ran before. A wrong password gives only a
// failure in a first sign-in, but a failure and then loggedOut() during a reconnect. A logout with
// ServerDisconnect ends a session, while one with ServerMaintenance is shown as connectionLost and
// leads back to loggedIn(1). The tests are named by index because the case names hold spaces and
// commas, which test names may not.
INSTANTIATE_TEST_SUITE_P(Table, SessionStateMachine,
    ::testing::Values(Case { "sign-in ok", signedIn, { "loggedIn(0)" }, SessionState::State::LoggedIn, true },
        Case { "wrong password", { login("alice", "bad"), passwordWrong() }, { "failed(0,)" },
            SessionState::State::LoggedOut, false },
        Case { "empty password fails at once", { login("alice", "") }, { "failed(0,)" },
            SessionState::State::LoggedOut, false },
        Case { "nickname refused with server text", { login("alice", "pw"), notAllowed("Banned until May") },
            { "failed(13,Banned until May)" }, SessionState::State::LoggedOut, false },
        Case { "connection lost", after({ reconnect() }), { "loggedIn(0)", "connectionLost" },
            SessionState::State::Reconnecting, true },
        Case { "reconnect", after({ reconnect(), loginStarted(), succeeded() }),
            { "loggedIn(0)", "connectionLost", "loggedIn(1)" }, SessionState::State::LoggedIn, true },
        Case { "reconnect refused ends the session", after({ reconnect(), loginStarted(), passwordWrong() }),
            { "loggedIn(0)", "connectionLost", "failed(0,)", "loggedOut()" }, SessionState::State::LoggedOut,
            false },
        Case { "sign-out", after({ logout(), serverLogout(LogoutReason::ServerDisconnect, std::nullopt) }),
            { "loggedIn(0)", "aboutToLogout", "loggedOut()" }, SessionState::State::LoggedOut, false },
        Case { "server-initiated logout",
            after({ serverLogout(LogoutReason::ServerDisconnect, QStringLiteral("Kicked")) }),
            { "loggedIn(0)", "loggedOut(Kicked)" }, SessionState::State::LoggedOut, false },
        // The engine signs in again by itself after maintenance: the rooms come back as after a drop.
        Case { "maintenance logout then sign-in again",
            after(
                { serverLogout(LogoutReason::ServerMaintenance, std::nullopt), loginStarted(), succeeded() }),
            { "loggedIn(0)", "connectionLost", "loggedIn(1)" }, SessionState::State::LoggedIn, true },
        Case { "maintenance, then the user signs out",
            after({ serverLogout(LogoutReason::ServerMaintenance, std::nullopt), loginStarted(), logout(),
                serverLogout(LogoutReason::ServerDisconnect, std::nullopt) }),
            { "loggedIn(0)", "connectionLost", "aboutToLogout", "loggedOut()", "canceled(3)" },
            SessionState::State::LoggedOut, false },
        Case { "sign-out while signing in is a cancel",
            { login("alice", "pw"), logout(), serverLogout(LogoutReason::ServerDisconnect, std::nullopt) },
            { "aboutToLogout", "canceled(3)" }, SessionState::State::LoggedOut, false }),
    [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

TEST(SessionStateSignals, LoggedOutReceiverMayTakeNoArgument)
{
    MachineSession s;
    int calls = 0;
    // Qt lets a receiver take fewer arguments than the signal has. The overload is spelled out, so
    // changing the signal's parameter type stops this from compiling.
    QObject::connect(
        &s.state, QOverload<const QString&>::of(&SessionState::loggedOut), [&calls] { ++calls; });
    QSignalSpy spy(&s.state, &SessionState::loggedOut);
    for (const Step& step : after({ serverLogout(LogoutReason::ServerDisconnect, QStringLiteral("Bye")) }))
        step(s);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Bye"));
}

TEST(SessionStateSignals, ControllerReportsReasonAndTextOfServerLogout)
{
    MachineSession s;
    QSignalSpy loggedOut(&s.controller, &SessionController::loggedOut);
    QSignalSpy canceled(&s.controller, &SessionController::loginCanceled);
    // The sign-in is complete before the logout arrives, so it counts as a logout and not as a
    // canceled sign-in. The missing text arrives as an empty string.
    for (const Step& step : after({ serverLogout(LogoutReason::TwoFactorTimeout, std::nullopt) }))
        step(s);
    ASSERT_EQ(loggedOut.count(), 1);
    EXPECT_EQ(loggedOut.at(0).at(0).value<LogoutReason>(), LogoutReason::TwoFactorTimeout);
    EXPECT_EQ(loggedOut.at(0).at(1).toString(), QString());
    EXPECT_EQ(canceled.count(), 0);
}

TEST(SessionStateSignals, ReEmitsServerNotices)
{
    MachineSession s;
    QSignalSpy maintenance(&s.state, &SessionState::serverMaintenance);
    QSignalSpy bootstrap(&s.state, &SessionState::bootstrapFail);
    QSignalSpy phone(&s.state, &SessionState::phoneVerificationRequested);
    emit s.gateway->serverMaintenance(QStringLiteral("Back at 10"));
    emit s.gateway->bootstrapFail();
    // Builds the step and runs it at once. The two notices above are passed on with no login call
    // before them, but a phone request is passed on only while a sign-in runs, so one has to be
    // started first.
    login(QStringLiteral("erin"), QStringLiteral("pw"))(s);
    emit s.gateway->phoneValidationRequestReceived(brevont::domain::Phone(QStringLiteral("+15550100")));
    ASSERT_EQ(maintenance.count(), 1);
    EXPECT_EQ(maintenance.at(0).at(0).toString(), QStringLiteral("Back at 10"));
    EXPECT_EQ(bootstrap.count(), 1);
    ASSERT_EQ(phone.count(), 1);
    EXPECT_EQ(phone.at(0).at(0).value<brevont::domain::Phone>().value(), QStringLiteral("+15550100"));
}

// The steps in before bring the session to the moment under test; requests is how often the phone
// request must then come through.
struct PhoneRequestRow
{
    const char* label;
    std::vector<Step> before;
    int requests;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the row
// type. It prints the label in place of the raw bytes of the row.
void PrintTo(const PhoneRequestRow& row, std::ostream* os)
{
    *os << row.label;
}

class PhoneVerificationRequests : public ::testing::TestWithParam<PhoneRequestRow>
{
};

// A code request reaches the sign-in window only while a sign-in runs: a signed-in user who sets
// up two-step verification, or an idle client, is not sent back to the sign-in pages.
TEST_P(PhoneVerificationRequests, ReachTheSignInOnlyWhileSigningIn)
{
    MachineSession s;
    QSignalSpy controllerPhone(&s.controller, &SessionController::phoneVerificationRequested);
    QSignalSpy statePhone(&s.state, &SessionState::phoneVerificationRequested);
    for (const Step& step : GetParam().before)
        step(s);
    emit s.gateway->phoneValidationRequestReceived(brevont::domain::Phone(QStringLiteral("+15550100")));
    // The same count is expected on both objects: the state must neither add a request nor lose
    // one that the controller lets through.
    EXPECT_EQ(controllerPhone.count(), GetParam().requests);
    EXPECT_EQ(statePhone.count(), GetParam().requests);
}

// A sign-in opens the way for the request whether the user or the gateway started it, and both its
// success and its refusal close it again.
INSTANTIATE_TEST_SUITE_P(Moments, PhoneVerificationRequests,
    ::testing::Values(PhoneRequestRow { "idle", {}, 0 },
        PhoneRequestRow { "password sign-in", { login(QStringLiteral("erin"), QStringLiteral("pw")) }, 1 },
        PhoneRequestRow { "server-started sign-in", { loginStarted() }, 1 },
        PhoneRequestRow { "signed in",
            { login(QStringLiteral("erin"), QStringLiteral("pw")), userId(5, QStringLiteral("erin")), succeeded() },
            0 },
        PhoneRequestRow {
            "refused sign-in", { login(QStringLiteral("erin"), QStringLiteral("pw")), passwordWrong() }, 0 }),
    testsupport::rowNamedBy(&PhoneRequestRow::label));

} // namespace
