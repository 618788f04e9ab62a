#include "data/session/OtpValidationRepositoryImpl.h"
#include "data/session/OtpValidationRepositoryImpl_p.h"

#include "core/session/LoginParams.h"
#include "domain/ServerGateway.h"
#include "domain/settings/SettingsRepository.h"

namespace brevont::data {

using domain::LoginError;
using domain::LoginType;
using State = OtpValidationRepositoryImpl::OtpRequestState;

OtpValidationRepositoryImplPrivate::OtpValidationRepositoryImplPrivate(OtpValidationRepositoryImpl* q,
    std::shared_ptr<domain::ServerGateway> serverGateway, std::shared_ptr<domain::SettingsRepository> store)
    : gateway(std::move(serverGateway))
    , settings(std::move(store))
    , q(q)
{
}

void OtpValidationRepositoryImplPrivate::clear()
{
    state = State::Idle;
    dontAskAgain = false;
}

void OtpValidationRepositoryImplPrivate::reportRejected(const QString& reason)
{
    switch (state) {
    case State::PhoneCode:
        emit q->otpValidationFailed(reason, LoginError::OtpRejected, LoginType::Phone);
        break;
    case State::EmailCode:
        emit q->otpValidationFailed(reason, LoginError::OtpRejected, LoginType::Email);
        break;
    case State::TwoFactorChallenge:
        emit q->otpValidationFailed(reason, LoginError::TwoFactorFailed, LoginType::NicknamePassword);
        break;
    case State::EnablingTwoFactor:
    case State::DisablingTwoFactor:
        emit q->otpValidationFailed(reason, std::nullopt, std::nullopt);
        break;
    case State::Idle:
        break;
    }
}

void OtpValidationRepositoryImplPrivate::connectGateway()
{
    using G = domain::ServerGateway;
    G* g = gateway.get();
    // The service follows the prompt of a two-step settings change with a challenge event: the code
    // typed then still belongs to the change, not to a sign-in.
    connect(g, &G::phoneValidationRequestReceived, this, [this] {
        if (state != State::EnablingTwoFactor && state != State::DisablingTwoFactor)
            state = State::TwoFactorChallenge;
    });
    // A settings change ends with the session it was asked in; a new sign-in's challenge is its own.
    connect(g, &G::loginStarted, this, [this] {
        if (state == State::EnablingTwoFactor || state == State::DisablingTwoFactor)
            clear();
    });
    connect(g, &G::otpRequestFailed, this, [this](const QString& message) {
        switch (state) {
        case State::PhoneCode:
        case State::EmailCode:
            emit q->otpRequestFailed(message);
            break;
        case State::TwoFactorChallenge:
            emit q->otpValidationFailed(QString(), LoginError::TwoFactorFailed, LoginType::NicknamePassword);
            break;
        case State::EnablingTwoFactor:
        case State::DisablingTwoFactor:
            emit q->twoFactorAuthenticationStatusUpdateFailed(QString());
            break;
        case State::Idle:
            break;
        }
        clear();
    });
    // A refused code keeps the request open: the user may type it again.
    connect(g, &G::otpValidationFailed, this, [this](const QString& reason) { reportRejected(reason); });
    // The last attempt the service allows: reported like a refused code, and the request ends.
    connect(g, &G::otpValidationFailedDueToMaxAttemptsReached, this, [this](const QString& message) {
        reportRejected(message);
        clear();
    });
    connect(g, &G::otpValidationSucceeded, this, [this](const domain::FirebaseCustomToken& token) {
        if (state == State::PhoneCode)
            emit q->otpCodeValidated(token, domain::PhoneOrEmail(domain::Phone(phone)));
        else if (state == State::EmailCode)
            emit q->otpCodeValidated(token, domain::PhoneOrEmail(domain::Email(email)));
        clear();
    });
    connect(g, &G::twoFactorAuthenticationStatusUpdateSucceeded, q,
        &OtpValidationRepositoryImpl::twoFactorAuthenticationStatusUpdateSucceeded);
    connect(g, &G::twoFactorAuthenticationStatusUpdateFailed, q,
        &OtpValidationRepositoryImpl::twoFactorAuthenticationStatusUpdateFailed);
    connect(g, &G::loginSucceeded, this, [this] {
        if (state == State::TwoFactorChallenge)
            emit q->analyticsPhoneVerifiedAfter2FAChallenge();
        clear();
    });
}

OtpValidationRepositoryImpl::OtpValidationRepositoryImpl(std::shared_ptr<domain::ServerGateway> gateway,
    std::shared_ptr<domain::SettingsRepository> settings, QObject* parent)
    : domain::OtpValidationRepository(parent)
    , d(std::make_unique<OtpValidationRepositoryImplPrivate>(this, std::move(gateway), std::move(settings)))
{
    d->connectGateway();
}

OtpValidationRepositoryImpl::~OtpValidationRepositoryImpl() = default;

void OtpValidationRepositoryImpl::requestEmailOtp(const QString& email, domain::AuthFlow flow)
{
    d->clear();
    d->email = email;
    d->gateway->setLoginPreferences(core::helpers::makeLoginParams(d->settings.get()));
    d->gateway->initiateCustomAuthByEmail(email, int(flow));
    d->state = State::EmailCode;
}

void OtpValidationRepositoryImpl::requestPhoneOtp(const QString& phone, domain::AuthFlow flow)
{
    d->clear();
    d->phone = phone;
    d->gateway->setLoginPreferences(core::helpers::makeLoginParams(d->settings.get()));
    d->gateway->initiateCustomAuthByPhone(phone, int(flow));
    d->state = State::PhoneCode;
}

QString OtpValidationRepositoryImpl::phone() const
{
    return d->phone;
}

QString OtpValidationRepositoryImpl::email() const
{
    return d->email;
}

void OtpValidationRepositoryImpl::enableTwoFactorAuthentication(const QString& phone)
{
    d->clear();
    d->gateway->auth2faInitUpdate(phone, true);
    d->state = State::EnablingTwoFactor;
}

void OtpValidationRepositoryImpl::disableTwoFactorAuthentication(const QString& phone)
{
    d->clear();
    d->gateway->auth2faInitUpdate(phone, false);
    d->state = State::DisablingTwoFactor;
}

void OtpValidationRepositoryImpl::validateCode(const QString& code, bool dontAskAgain)
{
    d->dontAskAgain = dontAskAgain;
    switch (d->state) {
    case State::TwoFactorChallenge:
        d->gateway->challenge2FA(code, dontAskAgain);
        break;
    case State::EnablingTwoFactor:
    case State::DisablingTwoFactor:
        d->gateway->auth2faUpdateStatus(code);
        break;
    default:
        d->gateway->validateCustomAuth(code);
        break;
    }
}

void OtpValidationRepositoryImpl::resend2FA()
{
    d->gateway->challenge2FARetry();
}

void OtpValidationRepositoryImpl::reset()
{
    d->clear();
}

bool OtpValidationRepositoryImpl::isCodeRequested() const
{
    return d->state == State::PhoneCode || d->state == State::EmailCode;
}

bool OtpValidationRepositoryImpl::isChallenge() const
{
    return d->state == State::TwoFactorChallenge;
}

OtpValidationRepositoryImpl::OtpRequestState OtpValidationRepositoryImpl::state() const
{
    return d->state;
}

} // namespace brevont::data
