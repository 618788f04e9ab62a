#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace brevont::domain {

// The three parts of a JSON web token; all empty unless the text has exactly three parts.
struct DecodedJwt
{
    QJsonObject header;
    QJsonObject payload;
    QByteArray signature;
};

// Decodes without checking the signature: only for reading what a token says about itself.
DecodedJwt decodeJwt(const QString& token);
// "google", "apple" or "facebook" when the token's identities name them, else the first identity
// key ("email", "phone", ...), or empty.
QString firebaseIdentityProvider(const DecodedJwt& jwt);

} // namespace brevont::domain
