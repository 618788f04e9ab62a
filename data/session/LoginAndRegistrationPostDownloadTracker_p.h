#pragma once

#include "domain/UserId.h"

#include <QMetaObject>
#include <QObject>

#include <memory>

namespace core {
class SessionController;
} // namespace core
namespace core::web {
class WebServices;
} // namespace core::web

namespace brevont::data {

class LoginAndRegistrationPostDownloadTrackerPrivate : public QObject
{
public:
    void onRegistrationSuccess(domain::UserId userId);
    void onLoggedInSuccessfully(domain::UserId userId);

    std::shared_ptr<core::SessionController> session;
    std::shared_ptr<core::web::WebServices> webServices;
    QMetaObject::Connection loginConnection;
    QMetaObject::Connection registrationConnection;
    domain::UserId registeredUserId = 0;
    bool registered = false;
};

} // namespace brevont::data
