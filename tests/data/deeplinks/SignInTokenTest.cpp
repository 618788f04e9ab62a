/*
 * Covers parsing a sign-in token of three dot-separated parts and naming the provider found in its
 * payload. The parser decodes the first two parts from URL-safe base64 into JSON objects and keeps
 * the third as raw bytes. Malformed input shows up as empty fields, and signInProvider in turn
 * gives an empty string when it finds no identities.
 */
#include "data/deeplinks/SignInToken.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using brevont::data::parseSignInToken;
using brevont::data::signInProvider;

QByteArray signInTokenPartOf(const QByteArray& json)
{
    return json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

TEST(ParseSignInToken, ThreePartsDecodeUrlSafeBase64WithOrWithoutPadding)
{
    // "?>?" and "~~~" give "-" and "_" in the URL-safe alphabet.
    const QByteArray payload = R"({"a":"?>?~~~","b":1})";
    // Guards the test itself: without one of these characters the payload would decode the same in
    // the standard alphabet and prove nothing.
    ASSERT_TRUE(signInTokenPartOf(payload).contains('-') || signInTokenPartOf(payload).contains('_'));
    // The signature is not base64 here, and the ï is outside ASCII, so the check below shows that
    // it is handed back as UTF-8 bytes without decoding.
    const auto jwt
        = parseSignInToken(QString::fromUtf8(signInTokenPartOf(R"({"alg":"none"})") + '.' + signInTokenPartOf(payload) + ".sïg"));
    EXPECT_EQ(jwt.header.value(QLatin1String("alg")).toString(), QStringLiteral("none"));
    EXPECT_EQ(jwt.payload.value(QLatin1String("a")).toString(), QStringLiteral("?>?~~~"));
    EXPECT_EQ(jwt.signature, QStringLiteral("sïg").toUtf8());

    // The payload is 20 bytes, two more than a multiple of three, so this encoding ends in one "="
    // that the parser has to accept.
    const QByteArray padded = payload.toBase64(QByteArray::Base64UrlEncoding);
    EXPECT_EQ(
        parseSignInToken(QString::fromLatin1("e30." + padded + ".s")).payload.value(QLatin1String("b")).toInt(), 1);
}

TEST(ParseSignInToken, AnythingButThreeJsonObjectPartsGivesEmptyFields)
{
    // These split into one, two and four parts; a wrong number of parts empties all three fields.
    for (const char* text : { "", "a.b", "a.b.c.d" }) {
        const auto jwt = parseSignInToken(QString::fromLatin1(text));
        EXPECT_TRUE(jwt.header.isEmpty() && jwt.payload.isEmpty() && jwt.signature.isEmpty()) << text;
    }
    // Both parts decode to valid JSON, but arrays are not objects. With the count of three right,
    // the signature is still kept.
    const auto array = parseSignInToken(QString::fromLatin1(signInTokenPartOf("[1,2]") + '.' + signInTokenPartOf("[3]") + ".s"));
    EXPECT_TRUE(array.header.isEmpty());
    EXPECT_TRUE(array.payload.isEmpty());
    EXPECT_EQ(array.signature, QByteArray("s"));
}

TEST(SignInProvider, NamesTheProviderOrTheFirstSortedKey)
{
    const auto providerOf = [](std::initializer_list<const char*> keys) {
        QJsonObject identities;
        // QJsonObject keeps its keys sorted, so the order of the list given here has no influence.
        // The values stay empty arrays, since only the keys matter to the result.
        for (const char* key : keys)
            identities.insert(QLatin1String(key), QJsonArray());
        brevont::data::SignInToken jwt;
        jwt.payload.insert(
            QStringLiteral("firebase"), QJsonObject { { QStringLiteral("identities"), identities } });
        return signInProvider(jwt);
    };
    EXPECT_EQ(providerOf({}), QString());
    // Sorting alone would put "apple.com" first, so a known provider is preferred here, and it is
    // named without its ".com".
    EXPECT_EQ(providerOf({ "apple.com", "google.com" }), QStringLiteral("google"));
    EXPECT_EQ(providerOf({ "facebook.com", "apple.com" }), QStringLiteral("apple"));
    EXPECT_EQ(providerOf({ "facebook.com", "phone" }), QStringLiteral("facebook"));
    // Neither key is a provider with a name of its own, so the first in sorted order is returned
    // unchanged: "email" before "phone".
    EXPECT_EQ(providerOf({ "phone", "email" }), QStringLiteral("email"));
    // A token without the "firebase" object gives the same empty result as one whose identities
    // are empty.
    EXPECT_EQ(signInProvider({}), QString());
}

} // namespace
