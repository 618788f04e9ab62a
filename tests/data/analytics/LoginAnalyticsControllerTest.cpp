#include "data/analytics/LoginAnalyticsController.h"

#include "core/qos/QosLogger.h"
#include "domain/auth/OpenAuthProvider.h"
#include "domain/session/FirebaseSessionRepository.h"
#include "domain/session/OtpValidationRepository.h"
#include "support/RecordingAnalytics.h"
#include "support/ShellServices.h"

#include <gtest/gtest.h>

using brevont::domain::AuthFlow;
using brevont::domain::LoginError;
using brevont::domain::LoginType;

namespace {

// Keeps a copy of each record and reports success, so a test can check both what was logged and
// that nothing was.
class LoginQosRecorder : public core::qos::QosLogger
{
public:
    bool log(const core::qos::LogMsgData& record) override
    {
        records.push_back(record);
        return true;
    }
    std::vector<core::qos::LogMsgData> records;
};

// Does no sign-in work: the tests emit its signals by hand, and the replies are null because no
// test here starts a request. The one answer that matters is loginType(), which a step changes
// through the provider field before it emits loggedIn.
class LoginTestFirebase : public brevont::domain::FirebaseSessionRepository
{
public:
    using Session = duzi::base::Reply<brevont::domain::FirebaseSession>;
    bool isLoggedIn() const override { return false; }
    Session* refreshSession() override { return nullptr; }
    void logout() override { }
    Session* loginWithGoogle(const QString&) override { return nullptr; }
    Session* loginWithApple(const QString&, const QString&) override { return nullptr; }
    Session* loginWithFacebook(const QString&) override { return nullptr; }
    Session* loginWithCustomToken(const QString&) override { return nullptr; }
    QString displayName() const override { return {}; }
    QString email() const override { return {}; }
    QString token() const override { return {}; }
    LoginType loginType() const override { return provider; }
    LoginType provider = LoginType::Phone;
};

// Serves purely as a source of signals; its methods do nothing and its answers are empty or false.
class LoginTestCodes : public brevont::domain::OtpValidationRepository
{
public:
    void requestEmailOtp(const QString&, AuthFlow) override { }
    void requestPhoneOtp(const QString&, AuthFlow) override { }
    QString phone() const override { return {}; }
    QString email() const override { return {}; }
    void enableTwoFactorAuthentication(const QString&) override { }
    void disableTwoFactorAuthentication(const QString&) override { }
    void validateCode(const QString&, bool) override { }
    void resend2FA() override { }
    void reset() override { }
    bool isCodeRequested() const override { return false; }
    bool isChallenge() const override { return false; }
};

// Member order matters: the controller is handed pointers to the event list, the QoS recorder and
// the shell's session controller, so it comes after them and is destroyed before them. The three
// null arguments stand where the other fixture passes providers, Firebase and codes, so this
// fixture also covers a controller without those services.
class LoginAnalyticsControllerTest : public ::testing::Test
{
protected:
    testsupport::ShellServices shell;
    QStringList events;
    LoginQosRecorder qos;
    brevont::data::LoginAnalyticsController controller { nullptr, nullptr, nullptr,
        std::make_shared<testsupport::RecordingAnalytics>(&events), &qos, &shell.controller };
};

} // namespace

TEST_F(LoginAnalyticsControllerTest, SessionSignalsBecomeAnalyticsCalls)
{
    core::SessionController& s = shell.controller;
    emit s.analyticsLoggedInSuccessfully(1001, "alice", LoginType::Google);
    emit s.analyticsLoggingInNicknameLoaded("alice");
    emit s.analyticsLoggedOut("bye");
    emit s.analyticsSecretQuestionAsked();
    emit s.analyticsLoginFailed(LoginError::WrongCredentials, LoginType::Email);
    emit s.analyticsUserLogonHeartbeat(1001, "alice", LoginType::Phone);
    emit s.analyticsConnectionStateChanged("Failed", "e", "m");
    // One string per signal, in the order of emission. The numbers are enum values: Google is 0,
    // Phone 3 and Email 4, so a wrong-credentials failure by e-mail reads loginFailed(0,4,true).
    // The log-out text "bye" is not passed on.
    EXPECT_EQ(events,
        (QStringList { "userLoggedIn(1001,alice,0)", "loggingInNicknameLoaded(alice)", "userLoggedOut",
            "secretQuestionAsked", "loginFailed(0,4,true)", "userLogonHeartbeat(1001,alice,3)",
            "connectionStatusChanged(Failed,e,m)" }));
    EXPECT_TRUE(qos.records.empty());
}

// Which method starts are reported depends on the flow; the log-in flow holds until changed.
TEST_F(LoginAnalyticsControllerTest, FlowDecidesWhatIsReported)
{
    core::SessionController& s = shell.controller;
    struct Step
    {
        std::function<void()> emitIt;
        QStringList expected;
    };
    // The steps share one controller, so their order matters: those before
    // analyticsAuthFlowChanged run in the initial log-in flow, those after it in sign-up. A start
    // that belongs to the other flow is ignored. An empty user list is a failure with error 14 in
    // the log-in flow only; a list with one user reports nothing. The method in a failure does not
    // follow the last start: after signUpMethodStarted(4) the registration failure still says 5.
    const std::vector<Step> steps {
        { [&] { emit s.analyticsSignupWithEmailStarted(); }, {} },
        { [&] { emit s.analyticsLoginWithEmailStarted(); }, { "loginMethodStarted(4)" } },
        { [&] { emit s.analyticsLoginWithPasswordStarted(); }, { "loginMethodStarted(5)" } },
        { [&] { emit s.analyticsRegistrationFailed("x"); }, { "loginFailed(12,5,true)" } },
        { [&] { emit s.firebaseUsersListLoaded({}, true, false); }, { "loginFailed(14,5,true)" } },
        { [&] { emit s.firebaseUsersListLoaded({ { 1, "a" } }, true, false); }, {} },
        { [&] { emit s.analyticsAuthFlowChanged(AuthFlow::SignUp); }, {} },
        { [&] { emit s.analyticsLoginWithEmailStarted(); }, {} },
        { [&] { emit s.analyticsSignupWithEmailStarted(); }, { "signUpMethodStarted(4)" } },
        { [&] { emit s.analyticsRegistrationFailed("x"); }, { "registrationFailed(12,5)" } },
        { [&] { emit s.firebaseUsersListLoaded({}, true, false); }, {} },
        { [&] { emit s.analyticsRegistrationSuccess(77, "newbie"); }, { "registrationCompleted(77,newbie,5)" } },
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        // Clearing first means that each step is compared with its own calls alone, which also
        // lets an empty list prove silence.
        events.clear();
        steps[i].emitIt();
        EXPECT_EQ(events, steps[i].expected) << "step " << i;
    }
}

TEST_F(LoginAnalyticsControllerTest, FailedReauthenticationIsOneQosRecordOnly)
{
    emit shell.controller.analyticsReauthFailed();
    EXPECT_TRUE(events.isEmpty());
    // Asserted rather than expected, because the next line indexes the first record.
    ASSERT_EQ(qos.records.size(), 1u);
    const core::qos::LogMsgData& r = qos.records[0];
    EXPECT_EQ(r.component, 4);
    EXPECT_EQ(r.category, 8);
    EXPECT_EQ(r.event, 11);
    EXPECT_EQ(r.level, 16);
    EXPECT_EQ(r.value, 0);
    EXPECT_EQ(r.summary, "reauth_wrong");
    EXPECT_TRUE(r.details[0].isNull());
    EXPECT_EQ(r.detailNumbers[0], INT_MAX);
}

namespace {

// The sign-in services besides the session controller, in either flow.
class LoginAnalyticsOfTheSignInServices : public ::testing::TestWithParam<AuthFlow>
{
protected:
    testsupport::ShellServices shell;
    QStringList events;
    LoginQosRecorder qos;
    // Plain base-class providers are enough, since the test just emits their signals. The pointers
    // are shared with the controller, so both sides work on the same objects.
    std::shared_ptr<brevont::domain::OpenAuthProviders> providers
        = std::make_shared<brevont::domain::OpenAuthProviders>(brevont::domain::OpenAuthProviders {
            std::make_shared<brevont::domain::OpenAuthProvider>(),
            std::make_shared<brevont::domain::OpenAuthProvider>(),
            std::make_shared<brevont::domain::OpenAuthProvider>() });
    std::shared_ptr<LoginTestFirebase> firebase = std::make_shared<LoginTestFirebase>();
    std::shared_ptr<LoginTestCodes> codes = std::make_shared<LoginTestCodes>();
    // Comes last because it is built from the services, recorders and shell above.
    brevont::data::LoginAnalyticsController controller { providers, firebase, codes,
        std::make_shared<testsupport::RecordingAnalytics>(&events), &qos, &shell.controller };
};

} // namespace

TEST_P(LoginAnalyticsOfTheSignInServices, EachSignalBecomesItsReport)
{
    const bool login = GetParam() == AuthFlow::Login;
    // Sent before the steps, so that the sign-up run does not start in the controller's default
    // log-in flow.
    emit shell.controller.analyticsAuthFlowChanged(GetParam());
    const QString flow = login ? "1" : "0";
    // A failure reads as a failed login in the login flow and a failed registration otherwise; the
    // method is the session's (nickname and password here).
    const auto failure = [login](int error) {
        // failure(8) gives "loginFailed(8,5,true)" in the log-in flow and
        // "registrationFailed(8,5)" in sign-up.
        return login ? QStringLiteral("loginFailed(%1,5,true)").arg(error)
                     : QStringLiteral("registrationFailed(%1,5)").arg(error);
    };
    const auto started = [login](int type) {
        return (login ? QStringLiteral("loginMethodStarted(%1)") : QStringLiteral("signUpMethodStarted(%1)")).arg(type);
    };
    const brevont::domain::OpenAuthCredentials credentials { QStringLiteral("t"), {} };
    struct Step
    {
        const char* what;
        std::function<void()> emitIt;
        QStringList expected;
    };
    // Firebase's loggedIn is reported for phone and e-mail only. A Google sign-in stays silent
    // there and is reported by the Google provider's own signal. The second number of a success is
    // normally the flow, but the two-step update and the verified phone carry 3 and 2 in both
    // flows. A refused code is reported only when it brings both an error and a method, and then
    // uses that method, 4 for e-mail, instead of the session's 5.
    const std::vector<Step> steps {
        { "firebase error", [&] { emit firebase->errorOccured(); }, { failure(8) } },
        { "firebase time-out", [&] { emit firebase->loginTimeout(); }, { failure(9) } },
        { "firebase phone sign-in", [&] { firebase->provider = LoginType::Phone; emit firebase->loggedIn(); },
            { "authenticationSucceeded(3," + flow + ")" } },
        { "firebase e-mail sign-in", [&] { firebase->provider = LoginType::Email; emit firebase->loggedIn(); },
            { "authenticationSucceeded(4," + flow + ")" } },
        { "firebase other sign-in", [&] { firebase->provider = LoginType::Google; emit firebase->loggedIn(); }, {} },
        { "apple done", [&] { emit providers->apple->authenticated(credentials); },
            { "authenticationSucceeded(2," + flow + ")" } },
        { "apple started", [&] { emit providers->apple->authenticationStarted(); }, { started(2) } },
        { "facebook done", [&] { emit providers->facebook->authenticated(credentials); },
            { "authenticationSucceeded(1," + flow + ")" } },
        { "facebook started", [&] { emit providers->facebook->authenticationStarted(); }, { started(1) } },
        { "google done", [&] { emit providers->google->authenticated(credentials); },
            { "authenticationSucceeded(0," + flow + ")" } },
        { "google started", [&] { emit providers->google->authenticationStarted(); }, { started(0) } },
        { "code request failed", [&] { emit codes->otpRequestFailed("no"); }, { failure(10) } },
        { "two-step status updated",
            [&] { emit codes->twoFactorAuthenticationStatusUpdateSucceeded(true, brevont::domain::Phone {}); },
            { "authenticationSucceeded(3,3)" } },
        { "phone verified after the challenge", [&] { emit codes->analyticsPhoneVerifiedAfter2FAChallenge(); },
            { "authenticationSucceeded(3,2)" } },
        { "code refused with its error and method",
            [&] { emit codes->otpValidationFailed("bad", LoginError(3), LoginType::Email); },
            { login ? QStringLiteral("loginFailed(3,4,true)") : QStringLiteral("registrationFailed(3,4)") } },
        { "code refused without an error",
            [&] { emit codes->otpValidationFailed("bad", std::nullopt, LoginType::Email); }, {} },
        { "code refused without a method",
            [&] { emit codes->otpValidationFailed("bad", LoginError(3), std::nullopt); }, {} },
    };
    for (const Step& step : steps) {
        events.clear();
        step.emitIt();
        EXPECT_EQ(events, step.expected) << step.what;
    }
    EXPECT_TRUE(qos.records.empty());
}

INSTANTIATE_TEST_SUITE_P(Flows, LoginAnalyticsOfTheSignInServices, ::testing::Values(AuthFlow::Login, AuthFlow::SignUp),
    [](const ::testing::TestParamInfo<AuthFlow>& info) {
        // Becomes the suffix of the test name, so it has to be unique per value and limited to
        // letters, digits and underscores.
        return std::string(info.param == AuthFlow::Login ? "Login" : "SignUp");
    });
