#include "data/session/OneTimeLoginTokenController.h"
#include "data/session/OneTimeLoginTokenController_p.h"

#include "core/events/Bus.h"
#include "core/events/SignInEvents.h"
#include "core/session/SessionController.h"
#include "core/web/LocalServer.h"
#include "domain/session/AutoLoginRepository.h"
#include "domain/session/FirebaseSessionRepository.h"
#include "duzi/base/Reply.h"

#include <QDebug>
#include <QUrlQuery>

namespace brevont::data {

OneTimeLoginTokenController::OneTimeLoginTokenController(std::shared_ptr<core::SessionController> session,
    std::shared_ptr<core::web::LocalServer> server, std::shared_ptr<domain::AutoLoginRepository> autoLogin,
    std::shared_ptr<domain::FirebaseSessionRepository> firebase, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<OneTimeLoginTokenControllerPrivate>())
{
    d->session = std::move(session);
    d->server = std::move(server);
    d->autoLogin = std::move(autoLogin);
    d->firebase = std::move(firebase);
    core::events::Bus::subscribe(this);
    if (d->server) {
        connect(
            d->server.get(), &core::web::LocalServer::otlLoginRequested, this, [this](const QString& token) {
                if (!d->session->isLoggedIn())
                    d->session->loginWithOtlToken(token);
            });
        connect(d->server.get(), &core::web::LocalServer::customTokenLoginRequested, this,
            &OneTimeLoginTokenController::handleCustomToken);
    }
    connect(d->session.get(), &core::SessionController::loggedIn, this, [this] {
        // Only the log-in the custom token started: a later password log-in of the same user
        // keeps the type it stores itself.
        if (d->customTokenUid != 0 && d->customTokenUid == quint32(d->session->loggedInUserId())) {
            d->customTokenUid = 0;
            d->autoLogin->setAutoLoginType(2);
        }
    });
}

OneTimeLoginTokenController::~OneTimeLoginTokenController()
{
    if (core::events::Bus::isInitialized())
        core::events::Bus::unsubscribe(this);
}

void OneTimeLoginTokenController::customEvent(QEvent* event)
{
    if (event->type() == core::events::AutologinToken::kType) {
        const QString token = static_cast<core::events::AutologinToken*>(event)->token();
        if (d->session->isLoggedIn()) {
            qWarning() << "Already logged in, ignoring";
            return;
        }
        d->session->loginWithOtlToken(token);
    } else if (event->type() == core::events::CustomToken::kType) {
        const QUrlQuery query(static_cast<core::events::CustomToken*>(event)->url());
        bool converted = false;
        const uint uid = query.queryItemValue(QStringLiteral("uid")).toUInt(&converted, 10);
        const QString token = query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
        if (d->session->isLoggedIn()) {
            qWarning() << "Already logged in, ignoring";
            return;
        }
        if (converted && !token.isEmpty())
            handleCustomToken(token, uid);
    }
}

void OneTimeLoginTokenController::handleCustomToken(const QString& token, uint uid)
{
    if (d->session->isLoggedIn())
        return;
    d->firebase->loginWithCustomToken(token)->subscribe(
        this, [this, uid](duzi::base::Reply<domain::FirebaseSession>* reply) {
            const domain::FirebaseSession session = reply->value();
            if (session.token.isEmpty())
                return;
            d->customTokenUid = uid;
            d->session->loginWithToken(domain::UserId(uid), session.token);
        });
}

} // namespace brevont::data
