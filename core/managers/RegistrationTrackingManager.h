#pragma once

#include <QMetaObject>
#include <QObject>

#include <memory>

namespace brevont::domain {
class ServerGateway;
class SettingsRepository;
} // namespace brevont::domain
namespace core {
class SessionState;
} // namespace core

namespace core::managers {

// Tells the chat service once that this installation registered a new account: the stored
// tracking identifier goes out as "uuid=<id>" at the first sign-in after the registration.
class RegistrationTrackingManager : public QObject
{
    Q_OBJECT

public:
    RegistrationTrackingManager(SessionState* sessionState, brevont::domain::SettingsRepository* settings,
        std::shared_ptr<brevont::domain::ServerGateway> gateway);
    ~RegistrationTrackingManager() override;

private:
    void arm();
    void disarm();
    void onLoggedIn();

    SessionState* sessionState_;
    brevont::domain::SettingsRepository* settings_;
    std::shared_ptr<brevont::domain::ServerGateway> gateway_;
    QMetaObject::Connection signedIn_;
    QMetaObject::Connection failed_;
};

} // namespace core::managers
