#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

namespace core {
class Router;
} // namespace core

namespace brevont::data {

// 128 random bits from the system's generator, base64url without padding (22 characters).
QString randomUrlSafeText();
// Lowercase hexadecimal SHA-256 of the text's UTF-8 bytes.
QString sha256Hex(const QString& text);
// PKCE S256 challenge of a verifier: base64url SHA-256 without padding.
QString pkceChallenge(const QString& verifier);
// A "client" value of the configuration as text (empty when absent).
QString clientConfigValue(const core::Router* router, const QString& key);

// Whether an endpoint can take the browser anywhere: valid and with a host.
bool isUsableEndpoint(const QUrl& endpoint);
// A redirect address of the configuration as encoded text (empty without one).
QString redirectText(const core::Router* router, QUrl (core::Router::*address)() const);
// The first items of every sign-in page's query, in this order: "redirect_uri", "prompt" =
// "consent" and "response_type".
QUrlQuery signInQuery(const QString& redirectUri, const QString& responseType);
// Opens the sign-in page in the default browser, never in a view of ours.
void openSignInPage(QUrl endpoint, const QUrlQuery& query);
// Whether the answer's "state" is the one the waiting sign-in sent. One answer ends the sign-in,
// a wrong one included: `state` is cleared either way.
bool takeState(QString& state, const QUrlQuery& answer);

} // namespace brevont::data
