// Two-step verification switched on and off from the settings, end to end: the one-time code
// repository over the real gateway and chat engine, against the simulated service, which sends
// the code to the phone and applies the change once the code comes back.

#include "tests/sim/e2e/EndToEndFixture.h"

#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "data/gateway/BvlibGateway.h"
#include "data/session/OtpValidationRepositoryImpl.h"
#include "domain/ServerGateway.h"
#include "domain/session/MyUserInfoData.h"
#include "sim/core/Recorder.h"
#include "sim/core/SimService.h"
#include "support/LogCapture.h"
#include "support/NullSettingsRepository.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

namespace e2etest {
namespace {

using brevont::data::OtpValidationRepositoryImpl;
using brevont::domain::Phone;
using OtpState = OtpValidationRepositoryImpl::OtpRequestState;

const char kTwoStepPhone[] = "+14155552671";

class TwoStepSettingsEndToEnd : public EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        if (HasFatalFailure())
            return;
        otp_ = std::make_unique<OtpValidationRepositoryImpl>(
            gateway_, std::make_shared<testsupport::NullSettingsRepository>());
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        otp_.reset();
        EndToEndClient::TearDown();
    }

    // The code the service sent to the user's phone (empty when none arrives in time).
    QString sentCode(const QString& nickname, const QString& notThis = QString())
    {
        QString code;
        const bool sent = QTest::qWaitFor(
            [&] {
                code = sim().pendingTwoStepCode(nickname);
                return !code.isEmpty() && code != notThis;
            },
            kWaitMs);
        return sent ? code : QString();
    }

    static QString wrongCode(const QString& code)
    {
        return code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
    }

    // The two-step fields of the own information, as last merged from the service's updates.
    struct TwoStepInfo
    {
        std::optional<bool> enabled;
        std::optional<QString> phone;
    };
    void followOwnInformation()
    {
        QObject::connect(gateway_.get(), &brevont::domain::ServerGateway::myInfoChanged, &context_,
            [this](const brevont::domain::MyUserInfoData& update) {
                if (update.twoStepVerificationEnabled)
                    info_.enabled = update.twoStepVerificationEnabled;
                if (update.twoStepVerificationPhone)
                    info_.phone = update.twoStepVerificationPhone;
            });
    }

    // A password sign-in that the service challenges, answered with the code sent for it.
    void signInThroughChallenge(const QString& nickname, const QString& password)
    {
        QSignalSpy challenged(controller_.get(), &core::SessionController::phoneVerificationRequested);
        QSignalSpy loggedIn(state_.get(), &core::SessionState::loggedIn);
        controller_->login(nickname, password, false);
        ASSERT_TRUE(challenged.wait(kWaitMs));
        EXPECT_EQ(challenged.at(0).at(0).value<Phone>(), Phone(QString::fromLatin1(kTwoStepPhone)));
        otp_->validateCode(sentCode(nickname), false);
        ASSERT_TRUE(loggedIn.wait(kWaitMs));
    }

    void signOut()
    {
        QSignalSpy loggedOut(state_.get(), &core::SessionState::loggedOut);
        controller_->logout();
        ASSERT_TRUE(loggedOut.wait(kWaitMs));
    }

    QObject context_;
    std::unique_ptr<OtpValidationRepositoryImpl> otp_;
    TwoStepInfo info_;
};

TEST_F(TwoStepSettingsEndToEnd, SwitchedOnWithTheCodeSentToThePhoneAndAskedAtTheNextSignIn)
{
    testsupport::LogCapture logs;
    followOwnInformation();
    signInAsAlice();
    ASSERT_FALSE(HasFatalFailure());
    // The own information follows the sign-in's success.
    ASSERT_TRUE(QTest::qWaitFor([&] { return info_.enabled.has_value(); }, kWaitMs));
    EXPECT_EQ(info_.enabled, std::optional<bool>(false));
    QSignalSpy rejected(otp_.get(), &OtpValidationRepositoryImpl::otpValidationFailed);
    QSignalSpy updated(
        otp_.get(), &OtpValidationRepositoryImpl::twoFactorAuthenticationStatusUpdateSucceeded);
    QSignalSpy refused(otp_.get(), &OtpValidationRepositoryImpl::twoFactorAuthenticationStatusUpdateFailed);
    QSignalSpy challenged(controller_.get(), &core::SessionController::phoneVerificationRequested);

    // Typed with blanks and dashes; the service keeps the "+digits" form.
    otp_->enableTwoFactorAuthentication(QStringLiteral("+1 415-555-2671"));
    const QString code = sentCode(QStringLiteral("alice"));
    ASSERT_EQ(code.size(), 6);
    EXPECT_EQ(otp_->state(), OtpState::EnablingTwoFactor);

    // A wrong code is refused with the service's text, and the change stays open.
    otp_->validateCode(wrongCode(code), false);
    ASSERT_TRUE(rejected.wait(kWaitMs));
    EXPECT_EQ(rejected.at(0).at(0).toString(), QStringLiteral("invalid otp"));
    EXPECT_FALSE(rejected.at(0).at(1).value<std::optional<brevont::domain::LoginError>>().has_value());
    EXPECT_FALSE(rejected.at(0).at(2).value<std::optional<brevont::domain::LoginType>>().has_value());
    EXPECT_EQ(otp_->state(), OtpState::EnablingTwoFactor);

    otp_->validateCode(code, false);
    ASSERT_TRUE(updated.wait(kWaitMs));
    EXPECT_TRUE(updated.at(0).at(0).toBool());
    EXPECT_EQ(updated.at(0).at(1).value<Phone>(), Phone(QString::fromLatin1(kTwoStepPhone)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return info_.enabled == std::optional<bool>(true); }, kWaitMs));
    EXPECT_EQ(info_.phone, std::optional<QString>(QString::fromLatin1(kTwoStepPhone)));
    EXPECT_EQ(refused.count(), 0);
    // Nothing of it looked like a sign-in challenge to the session.
    EXPECT_EQ(challenged.count(), 0);
    EXPECT_EQ(sim().recorder().requestCount(175), 1);
    EXPECT_EQ(sim().recorder().requestCount(167), 2);

    // The lookup tells the same, and the next password sign-in asks for a code.
    QSignalSpy looked(gateway_.get(), &brevont::domain::ServerGateway::twoFactorAuthenticationStatusReceived);
    gateway_->auth2faLookupStatus();
    ASSERT_TRUE(looked.wait(kWaitMs));
    EXPECT_TRUE(looked.at(0).at(0).toBool());
    EXPECT_EQ(looked.at(0).at(1).value<Phone>(), Phone(QString::fromLatin1(kTwoStepPhone)));
    signOut();
    ASSERT_FALSE(HasFatalFailure());
    signInThroughChallenge(QStringLiteral("alice"), QStringLiteral("secret"));
    EXPECT_FALSE(logs.text().contains(code));
    EXPECT_FALSE(logs.text().contains(QStringLiteral("4155552671")));
}

TEST_F(TwoStepSettingsEndToEnd, SwitchedOffWithACodeToTheNumberOnRecord)
{
    // erin of the fixture has two-step verification on.
    followOwnInformation();
    signInThroughChallenge(QStringLiteral("erin"), QStringLiteral("erin-2step"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return info_.enabled.has_value(); }, kWaitMs));
    EXPECT_EQ(info_.enabled, std::optional<bool>(true));
    EXPECT_EQ(info_.phone, std::optional<QString>(QString::fromLatin1(kTwoStepPhone)));
    QSignalSpy rejected(otp_.get(), &OtpValidationRepositoryImpl::otpValidationFailed);
    QSignalSpy updated(
        otp_.get(), &OtpValidationRepositoryImpl::twoFactorAuthenticationStatusUpdateSucceeded);

    otp_->disableTwoFactorAuthentication(QString::fromLatin1(kTwoStepPhone));
    const QString first = sentCode(QStringLiteral("erin"));
    ASSERT_FALSE(first.isEmpty());
    // "Resend Code" asks again: the new code replaces the first, which no longer counts.
    otp_->disableTwoFactorAuthentication(QString::fromLatin1(kTwoStepPhone));
    const QString second = sentCode(QStringLiteral("erin"), first);
    ASSERT_FALSE(second.isEmpty());
    otp_->validateCode(first, false);
    ASSERT_TRUE(rejected.wait(kWaitMs));
    otp_->validateCode(second, false);
    ASSERT_TRUE(updated.wait(kWaitMs));
    EXPECT_FALSE(updated.at(0).at(0).toBool());
    EXPECT_EQ(updated.at(0).at(1).value<Phone>(), Phone(QString::fromLatin1(kTwoStepPhone)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return info_.enabled == std::optional<bool>(false); }, kWaitMs));

    // Signing in again takes the password alone.
    signOut();
    ASSERT_FALSE(HasFatalFailure());
    QSignalSpy challenged(controller_.get(), &core::SessionController::phoneVerificationRequested);
    signIn(QStringLiteral("erin"), QStringLiteral("erin-2step"));
    EXPECT_EQ(challenged.count(), 0);
}

TEST_F(TwoStepSettingsEndToEnd, RefusedChangesAndCodesReachTheRepository)
{
    QSignalSpy rejected(otp_.get(), &OtpValidationRepositoryImpl::otpValidationFailed);
    QSignalSpy refused(otp_.get(), &OtpValidationRepositoryImpl::twoFactorAuthenticationStatusUpdateFailed);
    QSignalSpy updated(
        otp_.get(), &OtpValidationRepositoryImpl::twoFactorAuthenticationStatusUpdateSucceeded);

    // Before any sign-in.
    otp_->enableTwoFactorAuthentication(QString::fromLatin1(kTwoStepPhone));
    ASSERT_TRUE(refused.wait(kWaitMs));
    EXPECT_EQ(refused.last().at(0).toString(), QStringLiteral("Please sign in first."));

    signInAsAlice();
    ASSERT_FALSE(HasFatalFailure());
    struct Row
    {
        const char* what;
        bool enable;
        const char* phone;
        const char* error;
    };
    const Row rows[] = {
        { "not a number", true, "call me", "Please enter a valid phone number." },
        { "off while off", false, kTwoStepPhone, "2-step verification is not enabled." },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.enable)
            otp_->enableTwoFactorAuthentication(QString::fromLatin1(row.phone));
        else
            otp_->disableTwoFactorAuthentication(QString::fromLatin1(row.phone));
        ASSERT_TRUE(refused.wait(kWaitMs));
        EXPECT_EQ(refused.last().at(0).toString(), QString::fromLatin1(row.error));
        EXPECT_TRUE(sim().pendingTwoStepCode(QStringLiteral("alice")).isEmpty());
    }
    // A code for no change waiting: refused without a text.
    otp_->validateCode(QStringLiteral("123456"), false);
    ASSERT_TRUE(rejected.wait(kWaitMs));
    EXPECT_TRUE(rejected.last().at(0).toString().isEmpty());

    // Three wrong codes end the change with the service's text.
    otp_->enableTwoFactorAuthentication(QString::fromLatin1(kTwoStepPhone));
    const QString code = sentCode(QStringLiteral("alice"));
    ASSERT_FALSE(code.isEmpty());
    const int before = refused.count();
    for (int i = 0; i < 3; ++i)
        otp_->validateCode(wrongCode(code), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.count() > before; }, kWaitMs));
    EXPECT_EQ(refused.last().at(0).toString(),
        QStringLiteral("You have reached the max retry limit, please try later."));
    EXPECT_TRUE(sim().pendingTwoStepCode(QStringLiteral("alice")).isEmpty());
    // The right code now comes too late.
    otp_->validateCode(code, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sim().recorder().requestCount(167) == 5; }, kWaitMs));
    QTest::qWait(200); // nothing may change: only a wait shows that
    EXPECT_EQ(updated.count(), 0);
}

TEST_F(TwoStepSettingsEndToEnd, AnUnansweredChallengeTimesOutAndCancelsTheSignIn)
{
    QSignalSpy challenged(controller_.get(), &core::SessionController::phoneVerificationRequested);
    QSignalSpy canceled(controller_.get(), &core::SessionController::loginCanceled);
    controller_->login(QStringLiteral("erin"), QStringLiteral("erin-2step"), false);
    ASSERT_TRUE(challenged.wait(kWaitMs));
    EXPECT_EQ(sim().timeOutTwoStep(QStringLiteral("erin")), 1);
    ASSERT_TRUE(canceled.wait(kWaitMs));
    EXPECT_EQ(canceled.at(0).at(0).value<brevont::domain::LogoutReason>(),
        brevont::domain::LogoutReason::TwoFactorTimeout);
    EXPECT_TRUE(sim().pendingTwoStepCode(QStringLiteral("erin")).isEmpty());
    EXPECT_FALSE(state_->isLoggedIn());
}

} // namespace
} // namespace e2etest
