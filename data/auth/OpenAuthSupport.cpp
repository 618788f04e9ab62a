/*
 * Helpers for signing in through the default browser, which keep no state of their own. A caller
 * takes fresh random text and, for PKCE, its challenge, reads the client's values and redirect
 * address from the router, and builds on the common query before opening the page. When the answer
 * comes back, its state is compared with the one the caller kept, and that copy is used up by the
 * comparison.
 */
#include "data/auth/OpenAuthSupport.h"

#include "core/router/Router.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QJsonObject>
#include <QRandomGenerator>

namespace brevont::data {

QString randomUrlSafeText()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof words)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString sha256Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString pkceChallenge(const QString& verifier)
{
    // The hash covers the verifier's characters as sent, not the random bytes they encode.
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString clientConfigValue(const core::Router* router, const QString& key)
{
    if (!router)
        return {};
    return router->resultConfiguration().value(QLatin1String("client")).toObject().value(key).toString();
}

bool isUsableEndpoint(const QUrl& endpoint)
{
    // A relative text such as "login" is a valid QUrl too, so validity alone does not prove there
    // is a host.
    return endpoint.isValid() && !endpoint.host().isEmpty();
}

QString redirectText(const core::Router* router, QUrl (core::Router::*address)() const)
{
    return router ? (router->*address)().toString(QUrl::FullyEncoded) : QString();
}

QUrlQuery signInQuery(const QString& redirectUri, const QString& responseType)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("redirect_uri"), redirectUri);
    query.addQueryItem(QStringLiteral("prompt"), QStringLiteral("consent"));
    query.addQueryItem(QStringLiteral("response_type"), responseType);
    return query;
}

void openSignInPage(QUrl endpoint, const QUrlQuery& query)
{
    // This replaces a query the endpoint already carries; the caller's own URL is untouched, as
    // the endpoint is a copy.
    endpoint.setQuery(query);
    QDesktopServices::openUrl(endpoint);
}

bool takeState(QString& state, const QUrlQuery& answer)
{
    const bool matches = answer.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) == state;
    state.clear();
    return matches;
}

} // namespace brevont::data
