#include "data/session/LoginAndRegistrationPostDownloadTracker.h"
#include "data/session/LoginAndRegistrationPostDownloadTracker_p.h"

#include "core/session/SessionController.h"
#include "core/session/VersionChangeChecker.h"
#include "core/web/WebServices.h"

namespace brevont::data {

void LoginAndRegistrationPostDownloadTrackerPrivate::onRegistrationSuccess(domain::UserId userId)
{
    registeredUserId = userId;
    registered = true;
}

void LoginAndRegistrationPostDownloadTrackerPrivate::onLoggedInSuccessfully(domain::UserId userId)
{
    if (registered && userId == registeredUserId)
        webServices->trackSignup(int(userId));
    else
        webServices->trackLogin(int(userId));
    disconnect(loginConnection);
    disconnect(registrationConnection);
    registered = false;
}

LoginAndRegistrationPostDownloadTracker::LoginAndRegistrationPostDownloadTracker(
    std::shared_ptr<core::SessionController> session, std::shared_ptr<core::web::WebServices> webServices,
    const core::autologin::VersionChangeChecker& versions, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<LoginAndRegistrationPostDownloadTrackerPrivate>())
{
    d->session = std::move(session);
    d->webServices = std::move(webServices);
    if (!versions.isFirstRunAfterInstall())
        return;
    auto* p = d.get();
    d->loginConnection = connect(d->session.get(), &core::SessionController::analyticsLoggedInSuccessfully, p,
        [p](domain::UserId userId) { p->onLoggedInSuccessfully(userId); });
    d->registrationConnection
        = connect(d->session.get(), &core::SessionController::analyticsRegistrationSuccess, p,
            [p](domain::UserId userId) { p->onRegistrationSuccess(userId); });
}

LoginAndRegistrationPostDownloadTracker::~LoginAndRegistrationPostDownloadTracker() = default;

} // namespace brevont::data
