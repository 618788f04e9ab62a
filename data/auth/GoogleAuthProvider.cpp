#include "data/auth/GoogleAuthProvider.h"
#include "data/auth/GoogleAuthProvider_p.h"

#include "core/web/WebServices.h"
#include "data/auth/OpenAuthSupport.h"
#include "duzi/base/Reply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace brevont::data {

bool GoogleAuthProviderPrivate::loadConfiguration()
{
    const QJsonObject installed = QJsonDocument::fromJson(configText ? configText() : QByteArray())
                                      .object()
                                      .value(QLatin1String("installed"))
                                      .toObject();
    authUrl = QUrl(installed.value(QLatin1String("auth_uri")).toString());
    tokenUrl = QUrl(installed.value(QLatin1String("token_uri")).toString());
    clientId = installed.value(QLatin1String("client_id")).toString();
    clientSecret = installed.value(QLatin1String("client_secret")).toString();
    redirectBase = installed.value(QLatin1String("redirect_uris")).toArray().at(0).toString();
    return isUsableEndpoint(authUrl);
}

GoogleAuthProvider::GoogleAuthProvider(LocalServer server, core::web::WebServices* webServices,
    std::function<QByteArray()> configText, QObject* parent)
    : OpenAuthProvider(parent)
    , d(std::make_unique<GoogleAuthProviderPrivate>())
{
    d->server = std::move(server);
    d->webServices = webServices;
    d->configText = std::move(configText);
    d->q = this;
}

GoogleAuthProvider::~GoogleAuthProvider() = default;

void GoogleAuthProvider::authenticate()
{
    if (!isUsableEndpoint(d->authUrl) && !d->loadConfiguration()) {
        emit error();
        return;
    }
    // The port is read for every sign-in: the server may have bound only after an earlier one.
    d->port = d->server.port ? d->server.port() : 0;
    const bool running = d->server.isRunning && d->server.isRunning();
    if (!running || d->port == 0 || d->port == 65535) {
        emit error();
        return;
    }
    d->redirectUrl
        = d->redirectBase + QLatin1Char(':') + QString::number(d->port) + QStringLiteral("/google_redirect");
    const QString state = randomUrlSafeText();
    d->codeVerifier = randomUrlSafeText() + randomUrlSafeText();
    if (d->server.expectState)
        d->server.expectState(state);
    QUrlQuery query = signInQuery(d->redirectUrl, QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("client_id"), d->clientId);
    query.addQueryItem(QStringLiteral("scope"), QStringLiteral("profile email"));
    query.addQueryItem(QStringLiteral("access_type"), QStringLiteral("offline"));
    query.addQueryItem(QStringLiteral("state"), state);
    query.addQueryItem(QStringLiteral("code_challenge"), pkceChallenge(d->codeVerifier));
    query.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    openSignInPage(d->authUrl, query);
    OpenAuthProvider::authenticate();
}

void GoogleAuthProvider::exchangeCode(const QString& code)
{
    // One exchange per sign-in: a code nobody waits for is not sent anywhere.
    if (d->codeVerifier.isEmpty() || !d->webServices)
        return;
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("redirect_uri"), d->redirectUrl);
    form.addQueryItem(QStringLiteral("code"), QUrl::fromPercentEncoding(code.toUtf8()));
    form.addQueryItem(QStringLiteral("client_id"), d->clientId);
    form.addQueryItem(QStringLiteral("client_secret"), d->clientSecret);
    form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("authorization_code"));
    form.addQueryItem(QStringLiteral("code_verifier"), d->codeVerifier);
    d->codeVerifier.clear();
    auto* reply = d->webServices->postForm(d->tokenUrl, form);
    reply->subscribe(this, [this](duzi::base::Reply<QByteArray>* answer) {
        const QJsonDocument json = QJsonDocument::fromJson(answer->value());
        const QString idToken = json.object().value(QLatin1String("id_token")).toString();
        if (!json.isObject() || idToken.isEmpty()) {
            emit error();
            return;
        }
        emit authenticated({ idToken, QByteArray() });
    });
}

} // namespace brevont::data
