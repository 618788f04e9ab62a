/*
 * Drives a SessionController through fakes and checks what it sends, stores and signals. Calls on
 * the controller end in the fake gateway, which lists the requests by name; the tests then emit
 * the gateway's signals by hand to play the service's answers. Several tests clear that list after
 * their setup, so that the comparison covers later requests alone. Repeats run on real time, so
 * two tests wait for seconds with the event loop running. The table at the end checks the login
 * parameters from settings alone, without a controller.
 */
#include "FakeServerGateway.h"
#include "FakeSessionSettings.h"
#include "tests/support/LogCapture.h"

#include "core/session/FederatedSession.h"
#include "core/session/LoginParams.h"
#include "core/session/SessionController.h"
#include "core/session/SessionQos.h"
#include "tests/support/TestNames.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using brevont::domain::LoginError;
using brevont::domain::LoginType;
using core::SessionController;
using sessiontest::FakeServerGateway;
using sessiontest::FakeSessionSettings;

namespace {

// Both setters write into one list, so a test can compare the order of the two calls and not just
// their values.
class RecordingQos : public core::SessionQos
{
public:
    void setUserId(int userId) override { calls << QStringLiteral("setUserId(%1)").arg(userId); }
    void setNickname(const QString& nickname) override
    {
        calls << QStringLiteral("setNickname(%1)").arg(nickname);
    }
    QStringList calls;
};

// Reports a login type other than NicknamePassword, so a test can tell that the controller took
// the type from here. A test sets the token directly; an empty one stands for no stored token.
class StoredFederatedSession : public core::FederatedSession
{
public:
    LoginType loginType() const override { return LoginType::Apple; }
    QString token() const override { return storedToken; }
    QString storedToken;
};

class SessionControllerTest : public ::testing::Test
{
protected:
    FakeSessionSettings settings_;
    RecordingQos qos_;
    std::shared_ptr<FakeServerGateway> gateway_ = std::make_shared<FakeServerGateway>();
    std::shared_ptr<StoredFederatedSession> federated_ = std::make_shared<StoredFederatedSession>();
    // Declared last because it takes pointers to settings_ and qos_: members are built in
    // declaration order and destroyed in reverse, so the controller is gone before the objects it
    // points to. GoogleTest builds a new fixture for each test, so no sign-in state carries over.
    SessionController controller_ { &settings_, &qos_, gateway_, federated_ };
};

TEST_F(SessionControllerTest, SignInSetsPreferencesFirstAndReportsToQosInOrder)
{
    settings_.languageValue = 8;
    settings_.defaultOnlineStatus = 4;
    // The id is looked up by the nickname passed to login: "alice" finds 42, which must reach both
    // the gateway and the QoS recorder.
    settings_.userIds[QStringLiteral("alice")] = 42;
    controller_.login(QStringLiteral("alice"), QStringLiteral("pw"), false);
    // Comparing the whole list fixes the order and also fails on an extra request: the preferences
    // have to be set before the session is opened.
    EXPECT_EQ(gateway_->calls, QStringList({ "setLoginPreferences", "initSession" }));
    EXPECT_EQ(gateway_->loginPreferences.language, QStringLiteral("de"));
    EXPECT_EQ(gateway_->loginPreferences.onlineStatus, 4);
    EXPECT_EQ(gateway_->lastUserId, 42);
    EXPECT_EQ(gateway_->lastNickname, QStringLiteral("alice"));
    EXPECT_EQ(gateway_->lastCredential, QStringLiteral("pw"));
    EXPECT_EQ(qos_.calls, QStringList({ "setUserId(42)", "setNickname(alice)" }));
    EXPECT_EQ(controller_.loginType(), LoginType::NicknamePassword);
}

TEST_F(SessionControllerTest, SignInWithoutAStoredUserIdSendsMinusOne)
{
    controller_.login(QStringLiteral("newcomer"), QStringLiteral("pw"), false);
    ASSERT_EQ(gateway_->calls, QStringList({ "setLoginPreferences", "initSession" }));
    // With no id stored for the nickname the two receivers get different values: the gateway gets
    // -1, while QoS gets 0.
    EXPECT_EQ(gateway_->lastUserId, -1);
    EXPECT_EQ(qos_.calls, QStringList({ "setUserId(0)", "setNickname(newcomer)" }));
}

TEST_F(SessionControllerTest, EmptyCredentialsFailWithoutRequest)
{
    // The spies must be in place before login, because the failure is signalled during the call
    // and is counted without running the event loop.
    QSignalSpy failed(&controller_, &SessionController::loggingInFailed);
    QSignalSpy analytics(&controller_, &SessionController::analyticsLoginFailed);
    // One empty field is enough: the nickname is missing although a password is given. The
    // controller answers by itself with WrongCredentials and an empty message, and the gateway
    // sees no call.
    controller_.login(QString(), QStringLiteral("pw"), true);
    EXPECT_TRUE(gateway_->calls.isEmpty());
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).value<LoginError>(), LoginError::WrongCredentials);
    EXPECT_EQ(failed.at(0).at(1).toString(), QString());
    EXPECT_EQ(analytics.count(), 1);
}

TEST_F(SessionControllerTest, PerUserSettingsAreSetBeforeLoggedInAndRememberedAccountSaved)
{
    // Starts at -1 so that a handler that never ran cannot pass for a correct one. The handler
    // copies the setting at the moment loggedIn fires, so 42 shows that the current user was set
    // before listeners were told.
    int currentUserSeenInHandler = -1;
    QObject::connect(&controller_, &SessionController::loggedIn,
        [&] { currentUserSeenInHandler = settings_.currentUserId; });
    QSignalSpy analytics(&controller_, &SessionController::analyticsLoggedInSuccessfully);
    controller_.login(QStringLiteral("alice"), QStringLiteral("pw"), true);
    // The id and the service's spelling of the nickname come first, then the success. The spelling
    // differs from the typed "alice" on purpose, so the checks below can tell which of the two is
    // used where.
    emit gateway_->userIdForMyNicknameReceived(42, QStringLiteral("Alice"));
    emit gateway_->loginSucceeded();
    EXPECT_EQ(currentUserSeenInHandler, 42);
    EXPECT_EQ(settings_.lastUid, 42);
    // The stored id and loggedInNickname follow the service's "Alice", while the saved account
    // keeps the typed "alice".
    EXPECT_EQ(settings_.userIds.value(QStringLiteral("Alice")), 42);
    ASSERT_EQ(settings_.savedAccounts.size(), 1);
    EXPECT_EQ(settings_.savedAccounts[0].nickname, QStringLiteral("alice"));
    EXPECT_EQ(settings_.savedAccounts[0].password, QStringLiteral("pw"));
    EXPECT_EQ(controller_.loggedInNickname(), QStringLiteral("Alice"));
    EXPECT_EQ(controller_.loggedInUserId(), 42);
    ASSERT_EQ(analytics.count(), 1);
    // The login type is the third argument of the analytics signal; moving the signal's arguments
    // breaks this index.
    EXPECT_EQ(analytics.at(0).at(2).value<LoginType>(), LoginType::NicknamePassword);
}

// Every way in leaves its account on this machine (the next start opens on the log-in pages); a
// password is kept only when typed and asked to be remembered.
TEST_F(SessionControllerTest, EveryLogInSavesItsAccountWithoutAnUnrememberedPassword)
{
    // One way to sign in: logIn starts it, serviceNickname is what the gateway then reports, and
    // savedNickname is what the saved account must carry. The way text only labels a failed check.
    struct Row
    {
        const char* way;
        std::function<void(SessionController&)> logIn;
        const char* serviceNickname;
        const char* savedNickname;
    };
    // A typed nickname wins over the reported one, so the first row saves "alice" although the
    // service says "Alice". The token rows have no typed name and save the reported one.
    const Row rows[] = {
        { "nickname, not remembered",
            [](SessionController& c) { c.login(QStringLiteral("alice"), QStringLiteral("pw"), false); }, "Alice",
            "alice" },
        { "federated token", [](SessionController& c) { c.loginWithToken(43, QStringLiteral("token")); },
            "nora_new", "nora_new" },
        { "one-time login token", [](SessionController& c) { c.loginWithOtlToken(QStringLiteral("otl")); },
            "nora_two", "nora_two" },
    };
    for (const Row& row : rows) {
        // The rows share one controller and one settings object, so each row starts from an empty
        // list; a size of 1 then proves that this row saved its account.
        settings_.savedAccounts.clear();
        row.logIn(controller_);
        emit gateway_->userIdForMyNicknameReceived(43, QString::fromLatin1(row.serviceNickname));
        emit gateway_->loginSucceeded();
        // An assertion rather than an expectation, because the checks below index the first
        // element.
        ASSERT_EQ(settings_.savedAccounts.size(), 1) << row.way;
        EXPECT_EQ(settings_.savedAccounts[0].nickname, QString::fromLatin1(row.savedNickname)) << row.way;
        EXPECT_TRUE(settings_.savedAccounts[0].password.isEmpty()) << row.way;
        EXPECT_FALSE(settings_.savedAccounts[0].rememberPassword) << row.way;
    }
}

TEST_F(SessionControllerTest, SecretsNeverReachTheLog)
{
    // Has to exist before the first call so that the text logged by all of them is collected. Each
    // secret has its own number, so a failure names the call that let it out.
    testsupport::LogCapture capture;
    controller_.login(QStringLiteral("alice"), QStringLiteral("Pw-Secret-1"), true);
    controller_.sendSecretAnswer(QStringLiteral("Answer-Secret-2"));
    controller_.loginWithToken(7, QStringLiteral("Token-Secret-3"));
    controller_.loginWithOtlToken(QStringLiteral("Otl-Secret-4"));
    controller_.registerWithFirebase(QStringLiteral("bob"), QStringLiteral("b@example.org"),
        QStringLiteral("Token-Secret-5"), true, false);
    controller_.validateFirebaseToken(QStringLiteral("Token-Secret-6"));
    const QString log = capture.text();
    // Shows that the capture works and that the sign-in is logged with its nickname; with an empty
    // log the absence checks below would pass without proving anything.
    EXPECT_TRUE(log.contains(QStringLiteral("Sending login request as:"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("alice")));
    for (const char* secret : { "Pw-Secret-1", "Answer-Secret-2", "Token-Secret-3", "Otl-Secret-4",
             "Token-Secret-5", "Token-Secret-6" })
        EXPECT_FALSE(log.contains(QLatin1String(secret))) << secret;
    // The answer did reach the gateway, so its absence from the log does not come from a dropped
    // request.
    EXPECT_EQ(gateway_->lastSecretAnswer, QStringLiteral("Answer-Secret-2"));
}

TEST_F(SessionControllerTest, FederatedSignInUsesTheSessionsLoginType)
{
    // This first sign-in leaves a nickname, a password and the NicknamePassword type behind, which
    // the token sign-in has to replace.
    controller_.login(QStringLiteral("alice"), QStringLiteral("pw"), false);
    gateway_->calls.clear();
    controller_.loginWithToken(9, QStringLiteral("tok"));
    EXPECT_EQ(gateway_->calls, QStringList({ "setLoginPreferences", "authFirebaseLogin" }));
    EXPECT_EQ(gateway_->lastToken, QStringLiteral("tok"));
    EXPECT_EQ(gateway_->lastUserId, 9);
    // loginWithToken gets no type from its caller; Apple can only come from federated_.
    EXPECT_EQ(controller_.loginType(), LoginType::Apple);
    // Credentials of the earlier sign-in are forgotten.
    QSignalSpy failed(&controller_, &SessionController::loggingInFailed);
    // With the earlier nickname and password gone there is nothing to sign in with, so the call
    // fails at once instead of signing alice in again.
    controller_.reloginWithCurrentUserCredentials();
    EXPECT_EQ(failed.count(), 1);
}

TEST_F(SessionControllerTest, ReloginWithFirebaseUsesStoredTokenAndLastUser)
{
    // The two values come from different places: the user id from the last uid in the settings,
    // the token from the federated session.
    settings_.lastUid = 77;
    federated_->storedToken = QStringLiteral("stored");
    controller_.reloginWithFirebase();
    EXPECT_EQ(gateway_->lastToken, QStringLiteral("stored"));
    EXPECT_EQ(gateway_->lastUserId, 77);

    // The same call without a stored token must fail with InvalidToken, not with the
    // WrongCredentials used for empty nickname sign-ins.
    federated_->storedToken.clear();
    QSignalSpy failed(&controller_, &SessionController::loggingInFailed);
    controller_.reloginWithFirebase();
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).value<LoginError>(), LoginError::InvalidToken);
}

TEST_F(SessionControllerTest, EmptyOneTimeTokenIsIgnored)
{
    testsupport::LogCapture capture;
    controller_.loginWithOtlToken(QString());
    EXPECT_TRUE(gateway_->calls.isEmpty());
    EXPECT_TRUE(capture.text().contains(QStringLiteral("Received empty autologin token, ignoring")));
    // A real token afterwards still starts a sign-in, so the ignored one leaves the controller
    // usable. Only the last request is compared here, not what precedes it.
    controller_.loginWithOtlToken(QStringLiteral("otl"));
    EXPECT_EQ(gateway_->calls.last(), QStringLiteral("initOTLSession"));
    EXPECT_TRUE(controller_.isLoggingIn());
}

TEST_F(SessionControllerTest, RetrySoonAfterAnAttemptIsDropped)
{
    controller_.login(QStringLiteral("alice"), QStringLiteral("pw"), false);
    gateway_->calls.clear();
    testsupport::LogCapture capture;
    // Follows the login within moments, well inside the minimum pause between two attempts, so it
    // sends nothing and leaves a log line instead.
    controller_.retryLogin();
    EXPECT_TRUE(gateway_->calls.isEmpty());
    EXPECT_TRUE(capture.text().contains(QStringLiteral("Do not send logInRetry request, only")));
}

TEST_F(SessionControllerTest, NoRetryAfterTheUserSignedOut)
{
    controller_.login(QStringLiteral("alice"), QStringLiteral("pw"), false);
    controller_.logout();
    // Cleared after the sign-out, so requests made by login and logout do not count and only
    // retryLogin could fill the list.
    gateway_->calls.clear();
    controller_.retryLogin();
    EXPECT_TRUE(gateway_->calls.isEmpty());
}

// A sign-in that cannot reach the service ends (no endless "Logging in") and goes again by itself,
// quietly, until the service answers; a sign-out stops it.
TEST_F(SessionControllerTest, ASignInThatCannotReachTheServiceEndsAndIsRepeatedUntilItDoes)
{
    QSignalSpy failedToReach(&controller_, &SessionController::bootstrapFail);
    QSignalSpy connecting(&controller_, &SessionController::connectingToBrevont);
    controller_.login(QStringLiteral("alice"), QStringLiteral("pw"), false);
    // An attempt that started and then could not reach the service: the gateway reports the start
    // first, then the failure.
    emit gateway_->loginStarted();
    emit gateway_->bootstrapFail();
    EXPECT_EQ(failedToReach.count(), 1);
    EXPECT_FALSE(controller_.isLoggingIn());
    gateway_->calls.clear();
    // The repeat is started by a timer, so this runs the event loop until the list matches. Ten
    // seconds is only the upper limit; the check ends as soon as the requests are there. The
    // repeat is a full sign-in, with the preferences first.
    QTRY_COMPARE_WITH_TIMEOUT(gateway_->calls, QStringList({ "setLoginPreferences", "initSession" }), 10000);
    EXPECT_EQ(connecting.count(), 1) << "the repeat leaves the window where it is";
    EXPECT_TRUE(controller_.isLoggingIn());

    // Reached at last: signed in, nothing more is repeated.
    emit gateway_->userIdForMyNicknameReceived(42, QStringLiteral("alice"));
    emit gateway_->loginSucceeded();
    EXPECT_TRUE(controller_.isLoggedIn());

    // Unreached again after a sign-out and a new sign-in: the sign-out ends the repeats.
    controller_.logout();
    controller_.login(QStringLiteral("alice"), QStringLiteral("pw"), false);
    emit gateway_->loginStarted();
    emit gateway_->bootstrapFail();
    // Comes while a repeat is due, which is the moment the sign-out has to stop it.
    controller_.logout();
    gateway_->calls.clear();
    QTest::qWait(5500); // one repeat interval: only a wait shows that none comes
    // Looks for a new session request alone, so other calls made since the clear do not matter.
    EXPECT_FALSE(gateway_->calls.contains(QStringLiteral("initSession")));
}

// Retry Now after an unreached attempt sends that attempt again: the service never knew the
// session, so a re-init would be refused.
TEST_F(SessionControllerTest, RetryAfterAnUnreachedAttemptRepeatsIt)
{
    // Uses a token so that the retry can be recognised: it must send authFirebaseLogin again, not
    // the initSession of a nickname sign-in.
    controller_.loginWithToken(42, QStringLiteral("token"));
    emit gateway_->loginStarted();
    emit gateway_->bootstrapFail();
    QTest::qWait(2100); // past the minimum pause between two attempts
    // Cleared after the wait, not before it, because timers may fire while the event loop runs;
    // what is listed afterwards comes from retryLogin.
    gateway_->calls.clear();
    controller_.retryLogin();
    EXPECT_EQ(gateway_->calls, QStringList({ "setLoginPreferences", "authFirebaseLogin" }));
}

TEST_F(SessionControllerTest, SecretQuestionThenDeclinedAnswer)
{
    QSignalSpy question(&controller_, &SessionController::secretQuestion);
    emit gateway_->secretQuestionReceived(QStringLiteral("First pet?"));
    // The refusal carries no text, so the controller has to remember the question and signal it
    // again. The flag tells the two apart: false for the first time, true after a declined answer.
    emit gateway_->secretAnswerDeclined();
    ASSERT_EQ(question.count(), 2);
    EXPECT_EQ(question.at(0), QVariantList({ QStringLiteral("First pet?"), false }));
    EXPECT_EQ(question.at(1), QVariantList({ QStringLiteral("First pet?"), true }));
}

TEST_F(SessionControllerTest, ControlListRequestIsAnswered)
{
    // Needs no sign-in: the gateway's request is answered by a call back to the same gateway while
    // the signal is being handled.
    emit gateway_->clientControl3Requested();
    EXPECT_EQ(gateway_->calls, QStringList({ "clientControl3" }));
}

TEST_F(SessionControllerTest, RegistrationOutcomes)
{
    QSignalSpy success(&controller_, &SessionController::analyticsRegistrationSuccess);
    QSignalSpy refused(&controller_, &SessionController::loginWithFirebaseFailed);
    controller_.registerWithFirebase(
        QStringLiteral("bob"), QStringLiteral("b@example.org"), QStringLiteral("t"), true, true);
    EXPECT_EQ(gateway_->calls.last(), QStringLiteral("authFirebaseRegistration"));
    // A refusal arrives as the federated failure with its kind, then as registrationFailed:
    // the sign-in screen hears it once, with the kind the server gave.
    QSignalSpy counted(&controller_, &SessionController::analyticsRegistrationFailed);
    // The first signal carries text and kind, the second only text. If both were passed on,
    // refused and counted would be 2 instead of 1.
    emit gateway_->otlTokenForFirebaseTokenFailure(
        QStringLiteral("Nickname taken"), brevont::domain::OtlTokenForFirebaseTokenError::Failed);
    emit gateway_->registrationFailed(QStringLiteral("Nickname taken"));
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(0).toString(), QStringLiteral("Nickname taken"));
    EXPECT_EQ(refused.at(0).at(1).value<brevont::domain::OtlTokenForFirebaseTokenError>(),
        brevont::domain::OtlTokenForFirebaseTokenError::Failed);
    EXPECT_EQ(counted.count(), 1);
    EXPECT_FALSE(controller_.isLoggingIn());
    // A success on the same controller after the refusal is still counted, so the refusal does not
    // block a later registration.
    emit gateway_->registrationSucceeded(5, QStringLiteral("bob"));
    EXPECT_EQ(success.count(), 1);
}

// The first three fields go into the settings; code and status are the expected results.
struct LoginParamsCase
{
    int language;
    int defaultStatus;
    int lastStatus;
    const char* code;
    int status;
};

class MakeLoginParams : public ::testing::TestWithParam<LoginParamsCase>
{
};

TEST_P(MakeLoginParams, LanguageCodeAndStatus)
{
    const LoginParamsCase& c = GetParam();
    FakeSessionSettings settings;
    settings.languageValue = c.language;
    settings.defaultOnlineStatus = c.defaultStatus;
    settings.onlineStatus = c.lastStatus;
    const auto params = core::helpers::makeLoginParams(settings);
    EXPECT_EQ(params.language, QLatin1String(c.code));
    EXPECT_EQ(params.onlineStatus, c.status);
}

// A default status of 1 or 4 is used as it is, while 0, 5 and -1 give way to the last status: {
// 15, 5, 2 } yields 2. Language 99 falls back to "en", the same code as 0.
INSTANTIATE_TEST_SUITE_P(Table, MakeLoginParams,
    ::testing::Values(LoginParamsCase { 0, 0, 1, "en", 1 }, LoginParamsCase { 2, 1, 3, "ar", 1 },
        LoginParamsCase { 19, 4, 1, "vi", 4 }, LoginParamsCase { 15, 5, 2, "pt", 2 },
        LoginParamsCase { 99, -1, 3, "en", 3 }),
    [](const ::testing::TestParamInfo<LoginParamsCase>& info) {
        // The names must be unique within the suite and free of characters such as the minus of
        // -1. The last status is not part of the name, so two rows differing only there would
        // clash.
        return "Language" + testsupport::numberName(info.param.language) + "Default"
            + testsupport::numberName(info.param.defaultStatus);
    });

} // namespace
