#pragma once

#include "core/session/SessionController.h"

#include <QElapsedTimer>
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

    brevont::domain::LoginType federatedLoginType() const;
    void prepareSessionRequest(int uid, const QString& nick);
    void sendCredentialsLogin();
    void sendFederatedLogin(brevont::domain::UserId uid, const QString& token);
    void fail(brevont::domain::LoginError error, const QString& message);
    void onLoginSucceeded();
    void onLogoutStarted(brevont::domain::LogoutReason reason, const std::optional<QString>& text);
    void connectGateway();
};

} // namespace core
