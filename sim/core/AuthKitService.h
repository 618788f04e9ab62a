#pragma once

#include <QString>

#include <memory>

namespace httplib {
class Server;
} // namespace httplib

namespace sim {

class Recorder;

class AuthKitServicePrivate;

// The identity provider behind the client's sign-in kit: it takes provider tokens and custom
// tokens this service issued, and mints ID tokens whose identities name the provider. Routes:
// POST /sim/authkit/signInWithIdp, /sim/authkit/signInWithCustomToken, /sim/authkit/token.
// Thread-safe.
class AuthKitService
{
public:
    static constexpr const char* apiKey = "sim-public-api-key";

    explicit AuthKitService(Recorder& recorder);
    ~AuthKitService();

    void installRoutes(httplib::Server& server);

    // A provider's ID token (Google, Apple with the nonce's SHA-256 hex) or access token
    // (Facebook) for `subject`, as the provider's own sign-in would hand it out.
    QString mintProviderToken(const QString& providerId, const QString& subject, const QString& email,
        const QString& nonceHash = QString());
    // A custom token for an identity ("email", "phone", ...), good for one sign-in.
    QString mintCustomToken(const QString& providerId, const QString& subject, const QString& email);
    // An ID token of the kit for that identity, as a sign-in would end with (tests, console).
    QString mintIdToken(const QString& providerId, const QString& subject, const QString& email);
    // Whether `idToken` is an unexpired ID token minted here; its identity's subject and provider.
    bool verifyIdToken(const QString& idToken, QString* subject, QString* providerId) const;
    // Ages every token minted so far past its expiry.
    void expireAll();

private:
    std::unique_ptr<AuthKitServicePrivate> d;
};

// The options text of the client's kit for a service at `baseUrl`.
QString authKitOptions(const QString& baseUrl);

} // namespace sim
