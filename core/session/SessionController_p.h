#pragma once

#include "core/session/SessionController.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QString>

#include <memory>
#include <optional>

namespace core {

class SessionControllerPrivate
{
public:
    enum class Attempt {
        None,
        Credentials,
        Federated,
        OneTime,
    };

    SessionControllerPrivate(SessionController* q, SessionSettings* settings, SessionQos* qos,
        std::shared_ptr<brevont::domain::ServerGateway> gateway, std::shared_ptr<FederatedSession> federated);

    SessionController* q;
    SessionSettings* settings;
    SessionQos* qos;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    std::shared_ptr<FederatedSession> federated;

    bool loggedIn = false;
    bool loggingIn = false;
    bool autoRelogin = false;
    bool afterReconnect = false;
    QString nickname;
    QString password;
    bool rememberPassword = false;
    QString federatedToken; // kept in memory only, for a retry
    brevont::domain::LoginType loginType = brevont::domain::LoginType::NicknamePassword;
    brevont::domain::UserId userId = 0;
    QString loggedInNickname;
    QString lastSecretQuestion;
    QElapsedTimer lastAttempt;
    Attempt attempt = Attempt::None;
    // The last attempt never reached the service (no bootstrap): a retry repeats it, and it is
    // repeated by itself until the service answers.
    bool unreached = false;
    QTimer unreachedRetry;

    brevont::domain::LoginType federatedLoginType() const;
    // `quiet`: an automatic repeat, which leaves the window where it is.
    void prepareSessionRequest(int uid, const QString& nick, bool quiet = false);
    void sendCredentialsLogin(bool quiet = false);
    void sendFederatedLogin(brevont::domain::UserId uid, const QString& token, bool quiet = false);
    // Sends the unreached attempt again; false when it cannot be repeated.
    bool repeatUnreachedAttempt(bool quiet);
    void onBootstrapFail();
    void fail(brevont::domain::LoginError error, const QString& message);
    void onLoginSucceeded();
    void onLogoutStarted(brevont::domain::LogoutReason reason, const std::optional<QString>& text);
    void connectGateway();
};

} // namespace core
