#include "data/auth/AppleAuthProvider.h"
#include "data/auth/AppleAuthProvider_p.h"

#include "core/events/Bus.h"
#include "core/events/SignInEvents.h"
#include "core/router/Router.h"
#include "data/auth/OpenAuthSupport.h"

#include <QUrlQuery>

namespace brevont::data {

AppleAuthProviderPrivate::AppleAuthProviderPrivate(core::Router* r, AppleAuthProvider* q)
    : router(r)
    , q(q)
{
    core::events::Bus::subscribe(this);
}

AppleAuthProviderPrivate::~AppleAuthProviderPrivate()
{
    if (core::events::Bus::isInitialized())
        core::events::Bus::unsubscribe(this);
}

bool AppleAuthProviderPrivate::event(QEvent* event)
{
    if (event->type() != core::events::AppleRedirect::kType)
        return QObject::event(event);
    // Only the answer to the sign-in started here: a link from anywhere else is dropped.
    if (state.isEmpty())
        return true;
    // The whole link is read as a query, so the first item's key carries the link's start.
    const QUrlQuery items(static_cast<core::events::AppleRedirect*>(event)->url().toString());
    if (!takeState(state, items) || !items.hasQueryItem(QStringLiteral("id_token"))) {
        emit q->error();
        return true;
    }
    emit q->authenticated(
        { items.queryItemValue(QStringLiteral("id_token"), QUrl::FullyDecoded), nonce.toUtf8() });
    return true;
}

AppleAuthProvider::AppleAuthProvider(core::Router* router, QObject* parent)
    : OpenAuthProvider(parent)
    , d(std::make_unique<AppleAuthProviderPrivate>(router, this))
{
}

AppleAuthProvider::~AppleAuthProvider() = default;

bool AppleAuthProvider::isWaiting() const
{
    return !d->state.isEmpty();
}

void AppleAuthProvider::authenticate()
{
    // 128 bits each: a nonce or state that can be guessed binds nothing.
    d->nonce = randomUrlSafeText();
    d->state = randomUrlSafeText();
    const QUrl endpoint(clientConfigValue(d->router, QStringLiteral("oauth_apple_authorize_url")));
    const QString clientId = clientConfigValue(d->router, QStringLiteral("oauth_apple_client_id"));
    if (!isUsableEndpoint(endpoint)) {
        d->state.clear();
        emit error();
        return;
    }
    QUrlQuery query = signInQuery(
        redirectText(d->router, &core::Router::appleRedirectUrl), QStringLiteral("code%20id_token"));
    query.addQueryItem(QStringLiteral("client_id"), clientId);
    query.addQueryItem(QStringLiteral("nonce"), sha256Hex(d->nonce));
    query.addQueryItem(QStringLiteral("state"), d->state);
    openSignInPage(endpoint, query);
    OpenAuthProvider::authenticate();
}

} // namespace brevont::data
