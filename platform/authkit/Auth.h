#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace brevont::platform::authkit {

// The kit's signed-in account; invalid when nobody is signed in.
struct User
{
    QByteArray uid;
    QByteArray email;
    QByteArray displayName;

    bool isValid() const { return !uid.isEmpty(); }
};

// A provider credential: Google (ID token), Apple (ID token and raw nonce), Facebook (access token).
struct Credential
{
    QByteArray providerId;
    QByteArray idToken;
    QByteArray rawNonce;
    QByteArray accessToken;

    static Credential google(const QByteArray& idToken) { return { "google.com", idToken, {}, {} }; }
    static Credential apple(const QByteArray& idToken, const QByteArray& rawNonce)
    {
        return { "apple.com", idToken, rawNonce, {} };
    }
    static Credential facebook(const QByteArray& accessToken)
    {
        return { "facebook.com", {}, {}, accessToken };
    }
};

template <typename T> struct Outcome
{
    bool ok = false;
    QString errorMessage;
    T value {};
};

// The federated sign-in kit. Completions run on a thread of the kit, never on the caller's;
// after shutdown() none runs any more.
class Auth
{
public:
    using UserCompletion = std::function<void(Outcome<User>)>;
    using TokenCompletion = std::function<void(Outcome<QByteArray>)>;

    virtual ~Auth() = default;

    virtual User currentUser() const = 0;
    virtual void signInWithCredential(const Credential& credential, UserCompletion done) = 0;
    virtual void signInWithCustomToken(const QByteArray& token, UserCompletion done) = 0;
    // The user's ID token; forceRefresh asks the identity provider for a new one.
    virtual void idToken(const User& user, bool forceRefresh, TokenCompletion done) = 0;
    virtual void signOut() = 0;
    // Joins the kit's threads; operations still open are dropped.
    virtual void shutdown() = 0;
};

// The kit of this platform, configured by the options JSON (":/resources/login/google_services.json"
// or its replacement): it talks to the identity provider at "auth_url" and keeps the signed-in
// user across runs in userFile (readable by this user only).
std::unique_ptr<Auth> createAuth(const QByteArray& optionsJson, const QString& userFile);

} // namespace brevont::platform::authkit
