#pragma once

#include "domain/UserId.h"
#include "domain/session/Phone.h"
#include "domain/session/SessionEnums.h"

#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>

#include <memory>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace core {

class SessionControllerPrivate;
class FederatedSession;
class SessionQos;
class SessionSettings;

// The sign-in operations. Requests go out through the chat-protocol gateway; their outcome
// comes back as the gateway's signals and leaves here as the signals below. GUI thread only.
// Passwords, tokens and one-time codes never reach a log line.
class SessionController : public QObject
{
    Q_OBJECT

public:
    // settings must outlive the controller; qos and federatedSession may be null.
    SessionController(SessionSettings* settings, SessionQos* qos,
        std::shared_ptr<brevont::domain::ServerGateway> gateway,
        std::shared_ptr<FederatedSession> federatedSession, QObject* parent = nullptr);
    ~SessionController() override;

    bool isLoggedIn() const;
    bool isLoggingIn() const;
    QString loggedInNickname() const;
    brevont::domain::UserId loggedInUserId() const;
    brevont::domain::LoginType loginType() const;

    void login(const QString& nickname, const QString& password, bool rememberPassword);
    void loginWithToken(brevont::domain::UserId userId, const QString& token);
    void validateFirebaseToken(const QString& token);
    void registerWithFirebase(const QString& nickname, const QString& email, const QString& token,
        bool ageAccepted, bool notificationsAccepted);
    void reloginWithFirebase();
    void reloginWithCurrentUserCredentials();
    void retryLogin();
    void sendSecretAnswer(const QString& answer);
    void loginWithOtlToken(const QString& token);
    // Returns at once; the end of the session arrives as loggedOut or loginCanceled.
    void logout();

signals:
    void loggingIn();
    void connectingToBrevont();
    void loggedIn(bool afterReconnect, const QString& nickname);
    void loggedOut(brevont::domain::LogoutReason reason, const QString& reasonFromServer);
    void loginCanceled(brevont::domain::LogoutReason reason);
    void loggingInFailed(brevont::domain::LoginError error, const QString& optionalServerErrorMessage);
    void phoneVerificationRequested(const brevont::domain::Phone& phone);
    void serverMaintenance(const QString& text);
    void secretQuestion(const QString& text, bool isErrorState);
    void firebaseUsersListLoaded(const QVector<QPair<brevont::domain::UserId, QString>>& accounts,
        bool ableToRegister, bool promptEmail);
    void loginWithFirebaseFailed(
        const QString& message, brevont::domain::OtlTokenForFirebaseTokenError error);
    void connectionLost();
    void aboutToSendLogoutRequestToTheServer();
    void bootstrapFail();

    void analyticsLoggedInSuccessfully(
        brevont::domain::UserId userId, const QString& nickname, brevont::domain::LoginType loginType);
    void analyticsUserLogonHeartbeat(
        brevont::domain::UserId userId, const QString& nickname, brevont::domain::LoginType loginType);
    void analyticsLoggingInNicknameLoaded(const QString& nickname);
    void analyticsLoggedOut(const QString& reason);
    void analyticsLoginFailed(brevont::domain::LoginError error, brevont::domain::LoginType loginType);
    void analyticsSecretQuestionAsked();
    void analyticsRegistrationFailed(const QString& error);
    void analyticsRegistrationSuccess(brevont::domain::UserId userId, const QString& nickname);
    void analyticsReauthFailed();
    // The sign-in UI emits these four on the controller.
    void analyticsAuthFlowChanged(brevont::domain::AuthFlow flow);
    void analyticsSignupWithEmailStarted();
    void analyticsLoginWithEmailStarted();
    void analyticsLoginWithPasswordStarted();
    void analyticsConnectionStateChanged(const QString& status, const QString& error, const QString& message);

private:
    std::unique_ptr<SessionControllerPrivate> d;
};

} // namespace core
