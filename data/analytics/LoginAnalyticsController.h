#pragma once

#include <QObject>

#include <memory>

namespace brevont::domain {
class FirebaseSessionRepository;
class OtpValidationRepository;
struct OpenAuthProviders;
} // namespace brevont::domain

namespace brevont::domain::analytics {
class Analytics;
} // namespace brevont::domain::analytics

namespace core {
class SessionController;
} // namespace core

namespace core::qos {
class QosLogger;
} // namespace core::qos

namespace brevont::data {

class LoginAnalyticsControllerPrivate;

// Reports every step of signing in and signing up to the analytics service; a failed
// re-authentication goes to QoS instead. All its work is in the connections it makes.
class LoginAnalyticsController : public QObject
{
public:
    LoginAnalyticsController(std::shared_ptr<domain::OpenAuthProviders> providers,
        std::shared_ptr<domain::FirebaseSessionRepository> firebase,
        std::shared_ptr<domain::OtpValidationRepository> otp, std::shared_ptr<domain::analytics::Analytics> analytics,
        core::qos::QosLogger* qos, core::SessionController* session);
    ~LoginAnalyticsController() override;

private:
    std::unique_ptr<LoginAnalyticsControllerPrivate> d;
};

} // namespace brevont::data
