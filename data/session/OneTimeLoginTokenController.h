#pragma once

#include <QObject>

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

class OneTimeLoginTokenControllerPrivate;

// Sign-in hand-offs from outside the sign-in window ("/otl", "/ctk", the "login" and "ctk" deep
// links) become logins while nobody is logged in.
class OneTimeLoginTokenController : public QObject
{
    Q_OBJECT

public:
    OneTimeLoginTokenController(std::shared_ptr<core::SessionController> session,
        std::shared_ptr<core::web::LocalServer> server,
        std::shared_ptr<domain::AutoLoginRepository> autoLogin,
        std::shared_ptr<domain::FirebaseSessionRepository> firebase, QObject* parent = nullptr);
    ~OneTimeLoginTokenController() override;

    void handleCustomToken(const QString& token, uint uid);

protected:
    void customEvent(QEvent* event) override;

private:
    std::unique_ptr<OneTimeLoginTokenControllerPrivate> d;
};

} // namespace brevont::data
