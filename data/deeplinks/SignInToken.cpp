/*
 * Splits a dot-separated sign-in token into its JSON parts and finds the sign-in provider in the
 * payload. Malformed input raises no error: it ends as empty objects, from which `signInProvider`
 * gives an empty text.
 */
#include "data/deeplinks/SignInToken.h"

#include <QJsonDocument>
#include <QStringList>

#include <algorithm>

namespace brevont::data {

namespace {

QJsonObject decodeSignInTokenPart(const QString& part)
{
    // Token parts use the URL alphabet of base64 and carry no "=" padding.
    const QByteArray bytes = QByteArray::fromBase64(
        part.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    return QJsonDocument::fromJson(bytes).object();
}

} // namespace

SignInToken parseSignInToken(const QString& token)
{
    const QStringList parts = token.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return {};
    return SignInToken { decodeSignInTokenPart(parts.at(0)), decodeSignInTokenPart(parts.at(1)), parts.at(2).toUtf8() };
}

QString signInProvider(const SignInToken& token)
{
    const QJsonObject identities = token.payload.value(QLatin1String("firebase"))
                                       .toObject()
                                       .value(QLatin1String("identities"))
                                       .toObject();
    if (identities.isEmpty())
        return {};
    // With several identities the order of these checks decides: google, then apple, then
    // facebook.
    if (identities.contains(QLatin1String("google.com")))
        return QStringLiteral("google");
    if (identities.contains(QLatin1String("apple.com")))
        return QStringLiteral("apple");
    if (identities.contains(QLatin1String("facebook.com")))
        return QStringLiteral("facebook");
    QStringList keys = identities.keys();
    // Sorted so that the answer is fixed: "phone" and "email" give "email".
    std::sort(keys.begin(), keys.end());
    return keys.first();
}

} // namespace brevont::data
