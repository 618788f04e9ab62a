/*
 * Treats the one-time code repository as a state machine, fed by method calls on one side and by
 * signals emitted from a recording gateway on the other. The request that is pending decides which
 * gateway call a typed code becomes and which signal a failure turns into. Results are read from
 * the gateway's list of call names and from signal spies. The tests never wait, so a gateway
 * signal has to take effect before its emit returns.
 */
#include "data/session/OtpValidationRepositoryImpl.h"

#include "support/NullSettingsRepository.h"
#include "support/RecordingServerGateway.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using brevont::data::OtpValidationRepositoryImpl;
using brevont::domain::AuthFlow;
using brevont::domain::Email;
using brevont::domain::FirebaseCustomToken;
using brevont::domain::LoginError;
using brevont::domain::LoginType;
using brevont::domain::Phone;
using brevont::domain::PhoneOrEmail;
using State = OtpValidationRepositoryImpl::OtpRequestState;

// Members are initialised in the order of declaration: the gateway has to exist before the
// repository that takes it, and the repository before the spies that connect to it. A test keeps
// one repository throughout, so state and spy counts carry over from step to step.
class OtpValidationTest : public ::testing::Test
{
protected:
    std::shared_ptr<testsupport::RecordingServerGateway> gateway_
        = std::make_shared<testsupport::RecordingServerGateway>();
    OtpValidationRepositoryImpl otp_ { gateway_, std::make_shared<testsupport::NullSettingsRepository>() };
    QSignalSpy requestFailed_ { &otp_, &OtpValidationRepositoryImpl::otpRequestFailed };
    QSignalSpy validated_ { &otp_, &OtpValidationRepositoryImpl::otpCodeValidated };
    QSignalSpy validationFailed_ { &otp_, &OtpValidationRepositoryImpl::otpValidationFailed };
    QSignalSpy statusFailed_ { &otp_,
        &OtpValidationRepositoryImpl::twoFactorAuthenticationStatusUpdateFailed };
    QSignalSpy verifiedAfterChallenge_ { &otp_,
        &OtpValidationRepositoryImpl::analyticsPhoneVerifiedAfter2FAChallenge };
};

// A code goes to challenge2FA for a sign-in challenge and to auth2faUpdateStatus for a settings
// change. A phone code goes to validateCustomAuth, and so does a code typed while nothing is
// pending, which is not refused here.
TEST_F(OtpValidationTest, CodeValidationGoesToTheRequestThatIsPending)
{
    struct Row
    {
        const char* name;
        std::function<void(OtpValidationRepositoryImpl&)> setUp;
        const char* request;
    };
    // A plain pointer for the lambdas to capture; the fixture's shared_ptr keeps the gateway alive
    // for longer than the rows.
    auto* g = gateway_.get();
    const Row rows[] = {
        { "nothing pending", [](OtpValidationRepositoryImpl&) {}, "validateCustomAuth" },
        { "phone",
            [](OtpValidationRepositoryImpl& o) {
                o.requestPhoneOtp(QStringLiteral("+14155550123"), AuthFlow::Login);
            },
            "validateCustomAuth" },
        { "challenge", [g](OtpValidationRepositoryImpl&) { emit g->phoneValidationRequestReceived(Phone()); },
            "challenge2FA" },
        { "enabling",
            [](OtpValidationRepositoryImpl& o) { o.enableTwoFactorAuthentication(QStringLiteral("+1")); },
            "auth2faUpdateStatus" },
        { "disabling",
            [](OtpValidationRepositoryImpl& o) { o.disableTwoFactorAuthentication(QStringLiteral("+1")); },
            "auth2faUpdateStatus" },
        // The service's challenge event after the prompt of a settings change.
        { "enabling, challenged",
            [g](OtpValidationRepositoryImpl& o) {
                // The order matters: on its own the challenge event opens a sign-in challenge, as
                // in the "challenge" row, but after this call it belongs to the settings change.
                o.enableTwoFactorAuthentication(QStringLiteral("+1"));
                emit g->phoneValidationRequestReceived(Phone(QStringLiteral("+1")));
            },
            "auth2faUpdateStatus" },
        { "disabling, challenged",
            [g](OtpValidationRepositoryImpl& o) {
                o.disableTwoFactorAuthentication(QStringLiteral("+1"));
                emit g->phoneValidationRequestReceived(Phone(QStringLiteral("+1")));
            },
            "auth2faUpdateStatus" },
        // A change left unfinished does not take the next sign-in's challenge.
        { "enabling, then a sign-in challenged",
            [g](OtpValidationRepositoryImpl& o) {
                o.enableTwoFactorAuthentication(QStringLiteral("+1"));
                // This signal makes the difference. Without it, the "enabling, challenged" row
                // shows the same event staying with the change and the code going to
                // auth2faUpdateStatus.
                emit g->loginStarted();
                emit g->phoneValidationRequestReceived(Phone(QStringLiteral("+1")));
            },
            "challenge2FA" },
        { "phone code, then its sign-in",
            [g](OtpValidationRepositoryImpl& o) {
                o.requestPhoneOtp(QStringLiteral("+14155550123"), AuthFlow::Login);
                // Starting the sign-in that follows a phone code must not turn the request into a
                // challenge or a settings change.
                emit g->loginStarted();
            },
            "validateCustomAuth" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The repository is shared by all rows, so each one starts by dropping what the row before
        // left pending.
        otp_.reset();
        row.setUp(otp_);
        // Cleared after the set-up, so the comparison with a one-element list proves that
        // validateCode() made exactly one call.
        gateway_->calls.clear();
        otp_.validateCode(QStringLiteral("123456"), true);
        EXPECT_EQ(gateway_->calls, QStringList { QLatin1String(row.request) });
    }
}

// The failure signal carries the gateway's text, an optional error and an optional login type. The
// pending request picks the last two: a phone code gives OtpRejected and Phone, a sign-in
// challenge TwoFactorFailed and NicknamePassword, a settings change neither.
TEST_F(OtpValidationTest, RejectedCodesAreTaggedAndKeepTheRequestOpen)
{
    otp_.requestPhoneOtp(QStringLiteral("+14155550123"), AuthFlow::Login);
    emit gateway_->otpValidationFailed(QStringLiteral("invalid_otp"));
    ASSERT_EQ(validationFailed_.count(), 1);
    EXPECT_EQ(validationFailed_.at(0).at(0).toString(), QStringLiteral("invalid_otp"));
    EXPECT_EQ(validationFailed_.at(0).at(1).value<std::optional<LoginError>>(), LoginError::OtpRejected);
    EXPECT_EQ(validationFailed_.at(0).at(2).value<std::optional<LoginType>>(), LoginType::Phone);
    // An ordinary rejection leaves the request open, so the next code goes out the same way
    // without a new one being requested.
    EXPECT_EQ(otp_.state(), State::PhoneCode);
    gateway_->calls.clear();
    otp_.validateCode(QStringLiteral("654321"), false);
    EXPECT_EQ(gateway_->calls, QStringList { QStringLiteral("validateCustomAuth") });

    // The service's last allowed attempt is reported too, and ends the request.
    emit gateway_->otpValidationFailedDueToMaxAttemptsReached(
        QStringLiteral("You have reached the max retry limit, please try later."));
    ASSERT_EQ(validationFailed_.count(), 2);
    EXPECT_EQ(validationFailed_.at(1).at(0).toString(),
        QStringLiteral("You have reached the max retry limit, please try later."));
    EXPECT_EQ(validationFailed_.at(1).at(1).value<std::optional<LoginError>>(), LoginError::OtpRejected);
    EXPECT_EQ(otp_.state(), State::Idle);

    // The phone request has ended, so this event opens a sign-in challenge, and the same kind of
    // failure is now tagged differently.
    emit gateway_->phoneValidationRequestReceived(Phone(QStringLiteral("+14155552671")));
    emit gateway_->otpValidationFailedDueToMaxAttemptsReached(QStringLiteral("max"));
    ASSERT_EQ(validationFailed_.count(), 3);
    EXPECT_EQ(validationFailed_.at(2).at(1).value<std::optional<LoginError>>(), LoginError::TwoFactorFailed);
    EXPECT_EQ(validationFailed_.at(2).at(2).value<std::optional<LoginType>>(), LoginType::NicknamePassword);

    otp_.enableTwoFactorAuthentication(QStringLiteral("+1"));
    emit gateway_->otpValidationFailed(QStringLiteral("wrong"));
    ASSERT_EQ(validationFailed_.count(), 4);
    // Changing the setting is no sign-in, so both optionals stay empty and only the text is passed
    // on.
    EXPECT_FALSE(validationFailed_.at(3).at(1).value<std::optional<LoginError>>());
    EXPECT_FALSE(validationFailed_.at(3).at(2).value<std::optional<LoginType>>());
}

TEST_F(OtpValidationTest, AcceptedCodeNamesTheLatestAddress)
{
    otp_.requestPhoneOtp(QStringLiteral("+14155550123"), AuthFlow::Registration);
    // Replaces the phone code as the pending request. The gateway's success signal brings a token
    // but no address, so the repository has to supply the one it asked for last.
    otp_.requestEmailOtp(QStringLiteral("new@example.test"), AuthFlow::Registration);
    EXPECT_EQ(otp_.state(), State::EmailCode);
    EXPECT_TRUE(otp_.isCodeRequested());
    emit gateway_->otpValidationSucceeded(FirebaseCustomToken(QStringLiteral("ctk")));
    ASSERT_EQ(validated_.count(), 1);
    EXPECT_EQ(validated_.at(0).at(0).value<FirebaseCustomToken>().value(), QStringLiteral("ctk"));
    const auto address = validated_.at(0).at(1).value<PhoneOrEmail>();
    ASSERT_TRUE(std::holds_alternative<Email>(address));
    EXPECT_EQ(std::get<Email>(address).value(), QStringLiteral("new@example.test"));
    EXPECT_EQ(otp_.state(), State::Idle);
    // The number stays available after the later email request and after the accepted code.
    EXPECT_EQ(otp_.phone(), QStringLiteral("+14155550123"));

    // Asking for a phone code again brings back a Phone, so the address follows the latest request
    // and does not simply prefer the email.
    otp_.requestPhoneOtp(QStringLiteral("+14155550123"), AuthFlow::Login);
    emit gateway_->otpValidationSucceeded(FirebaseCustomToken(QStringLiteral("ctk2")));
    ASSERT_EQ(validated_.count(), 2);
    EXPECT_TRUE(std::holds_alternative<Phone>(validated_.at(1).at(1).value<PhoneOrEmail>()));
}

// An accepted challenge code is not announced by otpCodeValidated; the success counts once the
// sign-in itself succeeds. Failed requests are then sent through each state in turn, since the
// state selects the signal that reports them.
TEST_F(OtpValidationTest, ChallengeSuccessIsReportedAtTheSignInAndFailuresByState)
{
    emit gateway_->phoneValidationRequestReceived(Phone(QStringLiteral("+14155552671")));
    EXPECT_TRUE(otp_.isChallenge());
    emit gateway_->otpValidationSucceeded(FirebaseCustomToken(QStringLiteral("x")));
    EXPECT_EQ(validated_.count(), 0);
    // Opened again so that a challenge is pending when the sign-in succeeds, whatever the accepted
    // code did to the state.
    emit gateway_->phoneValidationRequestReceived(Phone(QStringLiteral("+14155552671")));
    emit gateway_->loginSucceeded();
    EXPECT_EQ(verifiedAfterChallenge_.count(), 1);
    EXPECT_EQ(otp_.state(), State::Idle);
    // A later sign-in without a challenge must not be counted as verified after one: the count
    // stays at 1.
    emit gateway_->loginSucceeded();
    EXPECT_EQ(verifiedAfterChallenge_.count(), 1);

    // Request failures: nothing while idle, then by state, and back to idle.
    emit gateway_->otpRequestFailed(QStringLiteral("Too many attempts, please try later."));
    // The sum is 0 only if none of the three failure signals was emitted.
    EXPECT_EQ(requestFailed_.count() + validationFailed_.count() + statusFailed_.count(), 0);
    otp_.requestEmailOtp(QStringLiteral("a@example.test"), AuthFlow::Login);
    emit gateway_->otpRequestFailed(QStringLiteral("Too many attempts, please try later."));
    ASSERT_EQ(requestFailed_.count(), 1);
    EXPECT_EQ(requestFailed_.at(0).at(0).toString(), QStringLiteral("Too many attempts, please try later."));
    EXPECT_EQ(otp_.state(), State::Idle);
    emit gateway_->phoneValidationRequestReceived(Phone());
    // During a challenge a failed request is reported as a failed validation, and with an empty
    // text: "x" is not passed on, unlike the message for the email code above.
    emit gateway_->otpRequestFailed(QStringLiteral("x"));
    ASSERT_EQ(validationFailed_.count(), 1);
    EXPECT_TRUE(validationFailed_.at(0).at(0).toString().isEmpty());
    otp_.disableTwoFactorAuthentication(QStringLiteral("+1"));
    // A settings change reports the same failure through its own signal, again without the text.
    emit gateway_->otpRequestFailed(QStringLiteral("x"));
    ASSERT_EQ(statusFailed_.count(), 1);
    EXPECT_TRUE(statusFailed_.at(0).at(0).toString().isEmpty());
}

} // namespace
