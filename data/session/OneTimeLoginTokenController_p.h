#pragma once

#include <memory>

namespace brevont::domain {
class AutoLoginRepository;
class FirebaseSessionRepository;
} // namespace brevont::domain
namespace core {
class SessionController;
} // namespace core
namespace core::web {
class LocalServer;
} // namespace core::web

namespace brevont::data {

class OneTimeLoginTokenControllerPrivate
{
public:
    std::shared_ptr<core::SessionController> session;
    std::shared_ptr<core::web::LocalServer> server;
    std::shared_ptr<domain::AutoLoginRepository> autoLogin;
    std::shared_ptr<domain::FirebaseSessionRepository> firebase;
    // The user the last custom token signed in; 0 once its log-in was stored.
    quint32 customTokenUid = 0;
};

} // namespace brevont::data
