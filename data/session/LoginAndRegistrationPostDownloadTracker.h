#pragma once

#include <QObject>

#include <memory>

namespace core {
class SessionController;
} // namespace core
namespace core::autologin {
class VersionChangeChecker;
} // namespace core::autologin
namespace core::web {
class WebServices;
} // namespace core::web

namespace brevont::data {

class LoginAndRegistrationPostDownloadTrackerPrivate;

// On the first run after installation, tells the download tracker once whether the first sign-in
// was a log-in or the sign-up of a new account.
class LoginAndRegistrationPostDownloadTracker : public QObject
{
public:
    LoginAndRegistrationPostDownloadTracker(std::shared_ptr<core::SessionController> session,
        std::shared_ptr<core::web::WebServices> webServices,
        const core::autologin::VersionChangeChecker& versions, QObject* parent = nullptr);
    ~LoginAndRegistrationPostDownloadTracker() override;

private:
    std::unique_ptr<LoginAndRegistrationPostDownloadTrackerPrivate> d;
};

} // namespace brevont::data
