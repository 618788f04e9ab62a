#pragma once

#include "domain/UserId.h"
#include "domain/gateway/StartupDataRequest.h"
#include "domain/session/LoginPreferences.h"
#include "domain/session/MyRoomInfo.h"
#include "domain/session/MyUserInfoData.h"
#include "domain/session/OptionalText.h"
#include "domain/session/Phone.h"
#include "domain/session/SessionEnums.h"

#include <QJsonObject>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>

#include <optional>

namespace brevont
{
namespace domain
{

// The chat-protocol gateway. Declared so far: the start-up part that the configuration needs
// and the session and own-user part; the gateway's own implementation extends this interface
// with the rest of its operations and signals. Signals are declared in the gateway's order.
class ServerGateway : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ServerGateway() override = default;

    // The chat-protocol version this gateway speaks.
    virtual int protocolVersion() const = 0;

    // Asks the chat engine to download the bootstrap document; the answer comes back as
    // bootstrapReceived or bootstrapLoadFailureDetails.
    virtual void startupData(const StartupDataRequest& request) = 0;

    // --- session and own user. Sign-in requests emit loginStarted before they go out; the
    // outcome comes back through the signals below.
    virtual void setLoginPreferences(const LoginPreferences& preferences) = 0;
    virtual void modeChange(UserOnlineStatus status, const QString& statusMessage) = 0;
    virtual void setShowGroupsImIn(bool show) = 0;
    virtual void privacyChange(PrivacyLevel level) = 0;
    virtual void secretAnswer(const QString& answer) = 0;
    virtual void clientControl3(const QVector<int>& controls) = 0;
    virtual void initOTLSession(const QString& token) = 0;
    virtual void initSession(int userId, const QString& nickname, const QString& credential) = 0;
    virtual void reInitSession() = 0;
    virtual void shutdownSession() = 0;
    virtual void clientCapabilities(const QString& capabilities) = 0;
    virtual void authFirebaseValidation(const QString& identityToken) = 0;
    virtual void authFirebaseLogin(const QString& identityToken, int userId) = 0;
    virtual void authFirebaseRegistration(const QString& identityToken, const QString& nickname,
                                          const QString& email, bool ageAccepted,
                                          bool notificationsAccepted) = 0;

signals:
    void myInfoChanged(const brevont::domain::MyUserInfoData& data);
    void onlineStatusChanged(brevont::domain::UserOnlineStatus status);
    void myPrivacyLevelChanged(brevont::domain::PrivacyLevel level);
    void myStatusMessageChanged(const QString& statusMessage);
    void myRoomInfoChanged(const std::optional<brevont::domain::MyRoomInfo>& info);
    void bootstrapReceived(const QJsonObject& document, bool fromCache);
    void loginStarted();
    void userIdForMyNicknameReceived(brevont::domain::UserId userId, const QString& nickname);
    void loginSucceeded();
    void logoutStarted(brevont::domain::LogoutReason reason, const std::optional<QString>& reasonFromServer);
    void reconnectStarted();
    void secretQuestionReceived(const QString& question);
    void secretAnswerDeclined();
    void nicknameNotAllowedToLogin(const QString& message);
    void passwordWrong();
    void serverMaintenance(const QString& message);
    void bootstrapFail();
    void invalidToken();
    void loginRelatedStatusChangesCompleted();
    void clientControl3Requested();
    void phoneValidationRequestReceived(const brevont::domain::Phone& phone);
    void bootstrapLoadFailureDetails(int httpCode, int curlCode, const QString& curlMessage);
    void firebaseUsersReceived(const QVector<QPair<brevont::domain::UserId, QString>>& accounts,
                               bool ableToReg, bool promptEmail);
    void otlTokenForFirebaseTokenFailure(const QString& message,
                                         brevont::domain::OtlTokenForFirebaseTokenError error);
    void registrationFailed(const QString& error);
    void registrationSucceeded(brevont::domain::UserId userId, const QString& nickname);
    void analyticsConnectionStateChanged(const QString& status, const QString& error, const QString& message);
    // Emitted by startupData once the request is filled, before it goes out.
    void bootstrapLoadStarted();
    // A connection report that the two-step code was tried too often (the server's text).
    void otpValidationFailedDueToMaxAttemptsReached(const QString& message);
};

} // namespace domain
} // namespace brevont
