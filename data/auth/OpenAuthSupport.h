#pragma once

#include <QByteArray>
#include <QString>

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

} // namespace brevont::data
