#pragma once

#include "domain/session/Email.h"
#include "domain/session/FirebaseCustomToken.h"
#include "domain/session/Phone.h"
#include "domain/session/SessionEnums.h"

#include <QObject>
#include <QString>

#include <optional>
#include <variant>

namespace brevont::domain {

using PhoneOrEmail = std::variant<Phone, Email>;

// One-time codes by phone or e-mail, the two-step challenge at sign-in and switching two-step
// verification on or off, through the chat service.
class OtpValidationRepository : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~OtpValidationRepository() override = default;

    virtual void requestEmailOtp(const QString& email, AuthFlow flow) = 0;
    virtual void requestPhoneOtp(const QString& phone, AuthFlow flow) = 0;
    virtual QString phone() const = 0;
    virtual QString email() const = 0;
    virtual void enableTwoFactorAuthentication(const QString& phone) = 0;
    virtual void disableTwoFactorAuthentication(const QString& phone) = 0;
    virtual void validateCode(const QString& code, bool dontAskAgain) = 0;
    virtual void resend2FA() = 0;
    virtual void reset() = 0;
    virtual bool isCodeRequested() const = 0;
    virtual bool isChallenge() const = 0;

signals:
    void otpRequestFailed(const QString& errorMessage);
    void otpCodeValidated(
        const brevont::domain::FirebaseCustomToken& token, const brevont::domain::PhoneOrEmail& phoneOrEmail);
    void otpValidationFailed(const QString& errorString, std::optional<brevont::domain::LoginError> error,
        std::optional<brevont::domain::LoginType> type);
    void twoFactorAuthenticationStatusUpdateFailed(const QString& error);
    void twoFactorAuthenticationStatusUpdateSucceeded(bool enabled, const brevont::domain::Phone& phone);
    void analyticsPhoneVerifiedAfter2FAChallenge();
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::PhoneOrEmail)
Q_DECLARE_METATYPE(std::optional<brevont::domain::LoginError>)
Q_DECLARE_METATYPE(std::optional<brevont::domain::LoginType>)
