#pragma once

#include "domain/session/SessionEnums.h"

#include <QObject>
#include <QString>

#include <optional>

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace brevont::domain {

// The outcome of a federated sign-in or token fetch; successful exactly when `token` is set.
struct FirebaseSession
{
    std::optional<QString> errorMessage;
    std::optional<LoginError> errorCode;
    QString userId;
    // A credential: never log it.
    QString token;
};

// Turns a provider credential or a custom token of the service into the kit's ID token.
class FirebaseSessionRepository : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~FirebaseSessionRepository() override = default;

    virtual bool isLoggedIn() const = 0;
    virtual duzi::base::Reply<FirebaseSession>* refreshSession() = 0;
    virtual void logout() = 0;
    virtual duzi::base::Reply<FirebaseSession>* loginWithGoogle(const QString& idToken) = 0;
    virtual duzi::base::Reply<FirebaseSession>* loginWithApple(
        const QString& idToken, const QString& rawNonce)
        = 0;
    virtual duzi::base::Reply<FirebaseSession>* loginWithFacebook(const QString& accessToken) = 0;
    virtual duzi::base::Reply<FirebaseSession>* loginWithCustomToken(const QString& token) = 0;
    virtual QString displayName() const = 0;
    virtual QString email() const = 0;
    virtual QString token() const = 0;
    virtual LoginType loginType() const = 0;

signals:
    void errorOccured();
    void loginTimeout();
    void loggedIn();
};

} // namespace brevont::domain
