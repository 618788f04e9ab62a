/*
 * Reports a finished registration once, through the gateway's stat counter. A registration arms a
 * wait on the session, and the next sign-in sends the stored identifier and deletes it, so a later
 * registration that stores none does not arm.
 */
#include "core/managers/RegistrationTrackingManager.h"

#include "core/session/SessionState.h"
#include "domain/ServerGateway.h"
#include "domain/settings/SettingsRepository.h"

namespace core::managers {

RegistrationTrackingManager::RegistrationTrackingManager(SessionState* sessionState,
    brevont::domain::SettingsRepository* settings, std::shared_ptr<brevont::domain::ServerGateway> gateway)
    : sessionState_(sessionState)
    , settings_(settings)
    , gateway_(std::move(gateway))
{
    if (gateway_)
        connect(
            gateway_.get(), &brevont::domain::ServerGateway::registrationSucceeded, this, [this] { arm(); });
}

RegistrationTrackingManager::~RegistrationTrackingManager() = default;

void RegistrationTrackingManager::arm()
{
    if (!settings_ || !sessionState_ || settings_->trackingUuid().isEmpty())
        return;
    // Armed once however many registrations come before the sign-in.
    disarm();
    signedIn_ = connect(sessionState_, &SessionState::loggedIn, this, [this] { onLoggedIn(); });
    // A failed sign-in ends the wait but leaves the identifier stored; another registration has to
    // arm it again.
    failed_ = connect(sessionState_, &SessionState::loggingInFailed, this, [this] { disarm(); });
}

void RegistrationTrackingManager::disarm()
{
    // Disconnecting an empty or already broken connection does nothing, so this may run before the
    // first arm().
    disconnect(signedIn_);
    disconnect(failed_);
}

void RegistrationTrackingManager::onLoggedIn()
{
    // Comes first, so a second sign-in cannot send again.
    disarm();
    const QString uuid = settings_->trackingUuid();
    if (uuid.isEmpty())
        return;
    if (gateway_)
        gateway_->clientStatCounter(QStringLiteral("uuid=%1").arg(uuid));
    settings_->removeTrackingUuid();
}

} // namespace core::managers
