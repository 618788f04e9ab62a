#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace brevont::data {

// The three parts of a sign-in token; all empty unless the text has exactly three parts.
struct SignInToken
{
    QJsonObject header;
    QJsonObject payload;
    // The third part as text, not decoded.
    QByteArray signature;
};

// Reads without checking the signature: only for what a token says about itself, never for a
// decision about who may do what.
SignInToken parseSignInToken(const QString& token);
// "google", "apple" or "facebook" when the token's identities name them, else the first identity
// key ("email", "phone", ...), or empty.
QString signInProvider(const SignInToken& token);

} // namespace brevont::data
