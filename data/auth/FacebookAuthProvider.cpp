#include "data/auth/FacebookAuthProvider.h"
#include "data/auth/FacebookAuthProvider_p.h"

#include "core/events/Bus.h"
#include "core/events/SignInEvents.h"
#include "core/router/Router.h"
#include "data/auth/OpenAuthSupport.h"

#include <QUrlQuery>

namespace brevont::data {

FacebookAuthProviderPrivate::FacebookAuthProviderPrivate(core::Router* r, FacebookAuthProvider* q)
    : router(r)
    , q(q)
{
    core::events::Bus::subscribe(this);
}

FacebookAuthProviderPrivate::~FacebookAuthProviderPrivate()
{
    if (core::events::Bus::isInitialized())
        core::events::Bus::unsubscribe(this);
}

bool FacebookAuthProviderPrivate::event(QEvent* event)
{
    if (event->type() != core::events::FacebookRedirect::kType)
        return QObject::event(event);
    if (state.isEmpty())
        return true;
    const QUrl url = static_cast<core::events::FacebookRedirect*>(event)->url();
    // The answer is the fragment's items: the token alone, without the items after it.
    const QUrlQuery items(url.fragment(QUrl::FullyEncoded));
    const QString token = items.queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded);
    if (!takeState(state, items) || !url.toString(QUrl::FullyEncoded).contains(QLatin1String("#access_token="))
        || token.isEmpty()) {
        emit q->error();
        return true;
    }
    emit q->authenticated({ token, QByteArray() });
    return true;
}

FacebookAuthProvider::FacebookAuthProvider(core::Router* router, QObject* parent)
    : OpenAuthProvider(parent)
    , d(std::make_unique<FacebookAuthProviderPrivate>(router, this))
{
}

FacebookAuthProvider::~FacebookAuthProvider() = default;

bool FacebookAuthProvider::isWaiting() const
{
    return !d->state.isEmpty();
}

void FacebookAuthProvider::authenticate()
{
    d->state = randomUrlSafeText();
    const QUrl endpoint(clientConfigValue(d->router, QStringLiteral("oauth_facebook_dialog_url")));
    if (!isUsableEndpoint(endpoint)) {
        d->state.clear();
        emit error();
        return;
    }
    QUrlQuery query
        = signInQuery(redirectText(d->router, &core::Router::facebookRedirectUrl), QStringLiteral("token"));
    query.addQueryItem(
        QStringLiteral("client_id"), clientConfigValue(d->router, QStringLiteral("oauth_facebook_app_id")));
    query.addQueryItem(QStringLiteral("scope"), QStringLiteral("public_profile, email"));
    query.addQueryItem(QStringLiteral("state"), d->state);
    openSignInPage(endpoint, query);
    OpenAuthProvider::authenticate();
}

} // namespace brevont::data
