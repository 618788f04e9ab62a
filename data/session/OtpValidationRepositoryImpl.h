#pragma once

#include "domain/session/OtpValidationRepository.h"

#include <memory>

namespace brevont::domain {
class ServerGateway;
class SettingsRepository;
} // namespace brevont::domain

namespace brevont::data {

class OtpValidationRepositoryImplPrivate;

class OtpValidationRepositoryImpl final : public domain::OtpValidationRepository
{
    Q_OBJECT

public:
    enum class OtpRequestState : int {
        Idle = 0,
        PhoneCode = 1,
        EmailCode = 2,
        TwoFactorChallenge = 3,
        EnablingTwoFactor = 4,
        DisablingTwoFactor = 5,
    };

    OtpValidationRepositoryImpl(std::shared_ptr<domain::ServerGateway> gateway,
        std::shared_ptr<domain::SettingsRepository> settings, QObject* parent = nullptr);
    ~OtpValidationRepositoryImpl() override;

    void requestEmailOtp(const QString& email, domain::AuthFlow flow) override;
    void requestPhoneOtp(const QString& phone, domain::AuthFlow flow) override;
    QString phone() const override;
    QString email() const override;
    void enableTwoFactorAuthentication(const QString& phone) override;
    void disableTwoFactorAuthentication(const QString& phone) override;
    void validateCode(const QString& code, bool dontAskAgain) override;
    void resend2FA() override;
    void reset() override;
    bool isCodeRequested() const override;
    bool isChallenge() const override;

    OtpRequestState state() const;

private:
    std::unique_ptr<OtpValidationRepositoryImplPrivate> d;
};

} // namespace brevont::data
