/*
 * Plays the identity provider of a sign-in kit, with tokens that are valid because they stand in a
 * table, not because of a signature. A provider or custom token is minted first; a sign-in route
 * trades it for a refresh token, and the token route trades that for an ID token, which
 * verifyIdToken looks up. The identity travels along from table to table, so the last token still
 * names the first provider and subject. One mutex guards the tables, and expiry is measured on the
 * service clock.
 */
#include "sim/core/AuthKitService.h"

#include "sim/core/Recorder.h"
#include "sim/core/ServiceClock.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <httplib.h>

#include <mutex>

namespace sim {

namespace {

// Used for the "exp" members and for the stored expiry alike, so that a token's text and its table
// entry agree.
constexpr qint64 tokenLifetimeSeconds = 3600;

// Four 32-bit words are 16 bytes, which make 22 characters once the padding is dropped. The URL
// alphabet has no ".", so the text cannot be taken for a separator between JWT parts.
QString randomText()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof words)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QByteArray jwtPart(const QJsonObject& object)
{
    return QJsonDocument(object)
        .toJson(QJsonDocument::Compact)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Derived from the identity alone, so a sign-in and a later ID token give the same uid without a
// user table. The same subject under another provider gets another uid. The result is "kit-" and
// the first 20 hex digits of the hash, 24 characters in all.
QString kitUid(const QString& providerId, const QString& subject)
{
    return QStringLiteral("kit-")
        + QString::fromLatin1(QCryptographicHash::hash(
            (providerId + QLatin1Char('|') + subject).toUtf8(), QCryptographicHash::Sha256)
                                  .toHex()
                                  .left(20));
}

void answerJson(httplib::Response& response, const QJsonObject& json, int status = 200)
{
    response.status = status;
    response.set_content(
        QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString(), "application/json");
}

} // namespace

// What a token stands for. An empty providerId marks "no such token" when an entry is taken out of
// a table.
struct AuthKitIdentity
{
    QString providerId;
    QString subject;
    QString email;
    // Lower-case hex SHA-256 of the nonce, compared only for "apple.com"; empty when the token was
    // minted without one.
    QString nonceHash;
    // Seconds on the service clock. A token is refused from this very second on, so 0 means
    // expired.
    qint64 expires = 0;
};

class AuthKitServicePrivate
{
public:
    explicit AuthKitServicePrivate(Recorder& r)
        : recorder(r)
    {
    }

    static qint64 now() { return serviceSecsSinceEpoch(); }
    void violation(const QString& detail)
    {
        recorder.addViolation({ ViolationKind::BadCredentials, 0, 0, detail });
    }
    // Writes to refreshTokens, so the caller must hold the mutex. No ID token is made here; the
    // client fetches it with the refresh token.
    QJsonObject signedIn(const AuthKitIdentity& identity);
    // Called with the mutex held.
    QString mintIdToken(const AuthKitIdentity& identity);

    Recorder& recorder;
    // Guards the four tables below. It is not recursive, so code that holds it must use the
    // private mintIdToken, not the public one, which locks.
    mutable std::mutex mutex;
    QHash<QString, AuthKitIdentity> providerTokens;
    QHash<QString, AuthKitIdentity> customTokens;
    // Entries keep the expiry of the token that signed in, but the token route does not check it.
    QHash<QString, AuthKitIdentity> refreshTokens;
    QHash<QString, AuthKitIdentity> idTokens;
};

QJsonObject AuthKitServicePrivate::signedIn(const AuthKitIdentity& identity)
{
    const QString refresh = randomText();
    refreshTokens.insert(refresh, identity);
    // The display name is the part of the email before "@": "ann@example" gives "ann", and an
    // email without "@" is used whole.
    return QJsonObject { { QStringLiteral("uid"), kitUid(identity.providerId, identity.subject) },
        { QStringLiteral("email"), identity.email },
        { QStringLiteral("display_name"), identity.email.section(QLatin1Char('@'), 0, 0) },
        { QStringLiteral("refresh_token"), refresh } };
}

QString AuthKitServicePrivate::mintIdToken(const AuthKitIdentity& identity)
{
    // Read once so that the times agree: issued at 1000, the token says "exp" 4600 and the table
    // entry expires at 4600.
    const qint64 issuedAt = now();
    const QString uid = kitUid(identity.providerId, identity.subject);
    // The random "jti" keeps two tokens for one identity apart even within the same second; equal
    // texts would share one table entry.
    const QJsonObject payload { { QStringLiteral("iss"), QStringLiteral("sim-kit") },
        { QStringLiteral("user_id"), uid }, { QStringLiteral("sub"), uid },
        { QStringLiteral("email"), identity.email }, { QStringLiteral("iat"), issuedAt },
        { QStringLiteral("exp"), issuedAt + tokenLifetimeSeconds }, { QStringLiteral("jti"), randomText() },
        { QStringLiteral("firebase"),
            QJsonObject { { QStringLiteral("sign_in_provider"), identity.providerId },
                { QStringLiteral("identities"),
                    QJsonObject { { identity.providerId, QJsonArray { identity.subject } } } } } } };
    // The algorithm is "none" and the third part is the fixed text "sim", so the string has the
    // three parts of a JWT but proves nothing by itself.
    const QString idToken = QString::fromLatin1(jwtPart({ { QStringLiteral("alg"), QStringLiteral("none") },
                                                    { QStringLiteral("typ"), QStringLiteral("JWT") } })
        + '.' + jwtPart(payload) + ".sim");
    // The identity may come from a refresh entry with an older expiry, so the copy gets a fresh
    // one.
    AuthKitIdentity issued = identity;
    issued.expires = issuedAt + tokenLifetimeSeconds;
    idTokens.insert(idToken, issued);
    return idToken;
}

QString AuthKitService::mintIdToken(const QString& providerId, const QString& subject, const QString& email)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->mintIdToken({ providerId, subject, email, QString(), 0 });
}

AuthKitService::AuthKitService(Recorder& recorder)
    : d(std::make_unique<AuthKitServicePrivate>(recorder))
{
}

// Defined here because the unique_ptr needs the complete private class to delete it.
AuthKitService::~AuthKitService() = default;

QString AuthKitService::mintProviderToken(
    const QString& providerId, const QString& subject, const QString& email, const QString& nonceHash)
{
    const qint64 now = AuthKitServicePrivate::now();
    QString token;
    // This provider's token is opaque text, while the others get a JWT with readable claims.
    // Either way the sign-in route finds it by its whole text.
    if (providerId == QLatin1String("facebook.com")) {
        token = QStringLiteral("EAA") + randomText();
    } else {
        QJsonObject payload { { QStringLiteral("iss"), QStringLiteral("sim-") + providerId },
            { QStringLiteral("sub"), subject }, { QStringLiteral("email"), email },
            { QStringLiteral("iat"), now }, { QStringLiteral("exp"), now + tokenLifetimeSeconds },
            { QStringLiteral("jti"), randomText() } };
        if (!nonceHash.isEmpty())
            payload.insert(QStringLiteral("nonce"), nonceHash);
        token = QString::fromLatin1(
            jwtPart({ { QStringLiteral("alg"), QStringLiteral("none") } }) + '.' + jwtPart(payload) + ".sim");
    }
    // Building the token touches no shared state, so the lock covers just the insertion.
    std::lock_guard<std::mutex> lock(d->mutex);
    d->providerTokens.insert(token, { providerId, subject, email, nonceHash, now + tokenLifetimeSeconds });
    return token;
}

QString AuthKitService::mintCustomToken(
    const QString& providerId, const QString& subject, const QString& email)
{
    const QString token = QStringLiteral("ctk-") + randomText();
    std::lock_guard<std::mutex> lock(d->mutex);
    d->customTokens.insert(token,
        { providerId, subject, email, QString(), AuthKitServicePrivate::now() + tokenLifetimeSeconds });
    return token;
}

// Fills the outputs only on success, and either pointer may be null. The token is looked up, not
// parsed, so a changed character makes it unknown.
bool AuthKitService::verifyIdToken(const QString& idToken, QString* subject, QString* providerId) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const auto it = d->idTokens.constFind(idToken);
    if (it == d->idTokens.constEnd() || it->expires <= AuthKitServicePrivate::now())
        return false;
    if (subject)
        *subject = it->subject;
    if (providerId)
        *providerId = it->providerId;
    return true;
}

void AuthKitService::expireAll()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // Refresh tokens are left out: after this call a signed-in client can still get a new ID token
    // with the one it holds.
    for (auto* table : { &d->providerTokens, &d->customTokens, &d->idTokens }) {
        for (auto& identity : *table)
            identity.expires = 0;
    }
}

void AuthKitService::installRoutes(httplib::Server& server)
{
    // Handlers call this before locking the mutex. A body that is not a JSON object gives an empty
    // one, fails the key check and gets the 400; on false the answer is already written and the
    // handler must just return. The handlers copy this lambda, since the local one is gone when
    // installRoutes returns.
    const auto readRequest
        = [this](const httplib::Request& request, httplib::Response& response, QJsonObject* body) {
              *body = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
              if (body->value(QLatin1String("api_key")).toString() == QLatin1String(apiKey))
                  return true;
              d->violation(QStringLiteral("sign-in kit request without the kit's key"));
              answerJson(response, { { QStringLiteral("error"), QStringLiteral("API key not valid") } }, 400);
              return false;
          };
    server.Post("/sim/authkit/signInWithIdp",
        [this, readRequest](const httplib::Request& request, httplib::Response& response) {
            QJsonObject body;
            if (!readRequest(request, response, &body))
                return;
            const QString providerId = body.value(QLatin1String("provider_id")).toString();
            const QString token = providerId == QLatin1String("facebook.com")
                ? body.value(QLatin1String("access_token")).toString()
                : body.value(QLatin1String("id_token")).toString();
            std::lock_guard<std::mutex> lock(d->mutex);
            const auto it = d->providerTokens.constFind(token);
            // The provider is compared too, so a token minted for one provider cannot sign in
            // under another's name. The entry stays in the table and can be used again until it
            // expires.
            if (it == d->providerTokens.constEnd() || it->providerId != providerId
                || it->expires <= AuthKitServicePrivate::now()) {
                d->violation(
                    QStringLiteral("%1 credential the provider never issued or expired").arg(providerId));
                return answerJson(
                    response, { { QStringLiteral("error"), QStringLiteral("INVALID_IDP_RESPONSE") } }, 400);
            }
            // The token carries the hash and the client sends the raw nonce, so hashing the latter
            // must give the former. A token minted without a hash always fails, since 64 hex
            // digits never equal an empty text.
            if (providerId == QLatin1String("apple.com")) {
                const QString hash = QString::fromLatin1(QCryptographicHash::hash(
                    body.value(QLatin1String("raw_nonce")).toString().toUtf8(), QCryptographicHash::Sha256)
                                                             .toHex());
                if (hash != it->nonceHash) {
                    d->violation(QStringLiteral("apple.com credential with a nonce that does not match"));
                    return answerJson(response,
                        { { QStringLiteral("error"), QStringLiteral("MISSING_OR_INVALID_NONCE") } }, 400);
                }
            }
            answerJson(response, d->signedIn(*it));
        });
    server.Post("/sim/authkit/signInWithCustomToken",
        [this, readRequest](const httplib::Request& request, httplib::Response& response) {
            QJsonObject body;
            if (!readRequest(request, response, &body))
                return;
            std::lock_guard<std::mutex> lock(d->mutex);
            // A custom token signs in once.
            const AuthKitIdentity identity
                = d->customTokens.take(body.value(QLatin1String("token")).toString());
            // take() removes the entry even if it has expired and gives a default identity for an
            // unknown token, so a second use ends here with an empty providerId.
            if (identity.providerId.isEmpty() || identity.expires <= AuthKitServicePrivate::now()) {
                d->violation(QStringLiteral("custom token the service never issued, used twice or expired"));
                return answerJson(
                    response, { { QStringLiteral("error"), QStringLiteral("INVALID_CUSTOM_TOKEN") } }, 400);
            }
            answerJson(response, d->signedIn(identity));
        });
    server.Post("/sim/authkit/token",
        [this, readRequest](const httplib::Request& request, httplib::Response& response) {
            QJsonObject body;
            if (!readRequest(request, response, &body))
                return;
            std::lock_guard<std::mutex> lock(d->mutex);
            const auto it = d->refreshTokens.constFind(body.value(QLatin1String("refresh_token")).toString());
            // An unknown refresh token is answered with an error but is not recorded as a
            // violation.
            if (it == d->refreshTokens.constEnd())
                return answerJson(
                    response, { { QStringLiteral("error"), QStringLiteral("INVALID_REFRESH_TOKEN") } }, 400);
            // The new token goes into idTokens, so the iterator into refreshTokens stays valid.
            // The refresh token is not used up.
            const QString idToken = d->mintIdToken(*it);
            answerJson(response, { { QStringLiteral("id_token"), idToken } });
        });
}

// Names the same key that the routes compare and the path they share. `baseUrl` should have no
// slash at its end, as the path is appended with its own.
QString authKitOptions(const QString& baseUrl)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject { { QStringLiteral("project_id"), QStringLiteral("brevont-sim") },
                          { QStringLiteral("api_key"), QLatin1String(AuthKitService::apiKey) },
                          { QStringLiteral("auth_url"), baseUrl + QStringLiteral("/sim/authkit") } })
            .toJson(QJsonDocument::Compact));
}

} // namespace sim
