#include "core/session/SessionController.h"
#include "core/session/SessionController_p.h"

#include "core/session/FederatedSession.h"
#include "core/session/LoginParams.h"
#include "core/session/SessionMetaTypes.h"
#include "core/session/SessionQos.h"
#include "core/session/SessionSettings.h"
#include "domain/ServerGateway.h"

#include <QDebug>
#include <QElapsedTimer>

namespace core {

using brevont::domain::LoginError;
using brevont::domain::LoginType;
using brevont::domain::LogoutReason;
using brevont::domain::UserId;

namespace {
// A retry sooner than this after the previous attempt is dropped.
constexpr qint64 minRetryIntervalMs = 2000;
// An attempt that could not reach the service is sent again this often, until it does.
constexpr int unreachedRetryIntervalMs = 5000;
} // namespace

SessionControllerPrivate::SessionControllerPrivate(SessionController* q, SessionSettings* settings,
    SessionQos* qos, std::shared_ptr<brevont::domain::ServerGateway> gateway,
    std::shared_ptr<FederatedSession> federated)
    : q(q)
    , settings(settings)
    , qos(qos)
    , gateway(std::move(gateway))
    , federated(std::move(federated))
{
    unreachedRetry.setSingleShot(true);
    unreachedRetry.setInterval(unreachedRetryIntervalMs);
    QObject::connect(&unreachedRetry, &QTimer::timeout, q, [this] {
        if (unreached && autoRelogin && !loggedIn && !loggingIn)
            repeatUnreachedAttempt(true);
    });
}

LoginType SessionControllerPrivate::federatedLoginType() const
{
    return federated ? federated->loginType() : LoginType::Google;
}

void SessionControllerPrivate::prepareSessionRequest(int uid, const QString& nick, bool quiet)
{
    lastAttempt.start();
    autoRelogin = true;
    unreachedRetry.stop();
    if (qos) {
        qos->setUserId(uid);
        qos->setNickname(nick);
    }
    gateway->setLoginPreferences(helpers::makeLoginParams(*settings));
    if (!quiet)
        emit q->connectingToBrevont();
}

bool SessionControllerPrivate::repeatUnreachedAttempt(bool quiet)
{
    switch (attempt) {
    case Attempt::Credentials:
        sendCredentialsLogin(quiet);
        return true;
    case Attempt::Federated:
        if (federatedToken.isEmpty())
            return false;
        sendFederatedLogin(userId, federatedToken, quiet);
        return true;
    case Attempt::None:
    case Attempt::OneTime: // its token may be used once only
        return false;
    }
    return false;
}

void SessionControllerPrivate::onBootstrapFail()
{
    // The attempt is over; it is sent again until the service can be reached.
    const bool attemptEnded = loggingIn && !loggedIn;
    if (attemptEnded) {
        loggingIn = false;
        unreached = true;
        if (autoRelogin)
            unreachedRetry.start();
    }
    qInfo() << "SessionController: the service cannot be reached" << (attemptEnded ? "; retrying" : "");
    emit q->bootstrapFail();
}

void SessionControllerPrivate::sendCredentialsLogin(bool quiet)
{
    loginType = LoginType::NicknamePassword;
    if (nickname.isEmpty() || password.isEmpty()) {
        emit q->analyticsLoginFailed(LoginError::WrongCredentials, loginType);
        emit q->loggingInFailed(LoginError::WrongCredentials, QString());
        return;
    }
    attempt = Attempt::Credentials;
    loggingIn = true;
    const int uid = settings->userIdForNickname(nickname);
    prepareSessionRequest(uid, nickname, quiet);
    qInfo() << "Sending login request as:" << nickname;
    // The sign-in request names an unknown user id as -1.
    gateway->initSession(uid > 0 ? uid : -1, nickname, password);
}

void SessionControllerPrivate::sendFederatedLogin(UserId uid, const QString& token, bool quiet)
{
    attempt = Attempt::Federated;
    federatedToken = token;
    userId = uid;
    loggingIn = true;
    prepareSessionRequest(uid, QString(), quiet);
    qInfo() << "SessionController: Sending federated login request for user" << uid;
    gateway->authFirebaseLogin(token, uid);
}

void SessionControllerPrivate::fail(LoginError error, const QString& message)
{
    unreached = false;
    unreachedRetry.stop();
    loggingIn = false;
    loggedIn = false;
    afterReconnect = false;
    emit q->analyticsLoginFailed(error, loginType);
    emit q->loggingInFailed(error, message);
}

void SessionControllerPrivate::onLoginSucceeded()
{
    const bool wasReconnect = afterReconnect;
    afterReconnect = false;
    unreached = false;
    unreachedRetry.stop();
    loggingIn = false;
    loggedIn = true;
    if (loggedInNickname.isEmpty())
        loggedInNickname = nickname;
    // Per-user settings must be readable by the handlers of loggedIn.
    if (userId > 0) {
        settings->setCurrentUserId(userId);
        settings->setLastLoggedUid(userId);
    }
    // Every account that signed in is one of this machine's, whatever the way in; only a typed
    // password the user asked for is kept with it.
    const bool keepPassword = loginType == LoginType::NicknamePassword && rememberPassword;
    const QString account
        = loginType == LoginType::NicknamePassword && !nickname.isEmpty() ? nickname : loggedInNickname;
    if (!account.isEmpty())
        settings->saveAccount({ account, keepPassword ? password : QString(), keepPassword });
    qInfo() << "SessionController: logged in" << (wasReconnect ? "after reconnect" : "");
    emit q->loggedIn(wasReconnect, loggedInNickname);
    if (wasReconnect)
        emit q->analyticsUserLogonHeartbeat(userId, loggedInNickname, loginType);
    else
        emit q->analyticsLoggedInSuccessfully(userId, loggedInNickname, loginType);
}

void SessionControllerPrivate::onLogoutStarted(LogoutReason reason, const std::optional<QString>& text)
{
    const bool wasLoggedIn = loggedIn;
    const bool wasLoggingIn = loggingIn;
    loggedIn = false;
    loggingIn = false;
    // The engine signs a session ended for maintenance in again by itself once the service is back.
    afterReconnect = wasLoggedIn && reason == LogoutReason::ServerMaintenance;
    qInfo() << "SessionController: session ended, reason" << static_cast<int>(reason);
    if (reason == LogoutReason::ReauthenticationFailed)
        emit q->analyticsReauthFailed();
    if (wasLoggedIn) {
        emit q->analyticsLoggedOut(text.value_or(QString()));
        emit q->loggedOut(reason, text.value_or(QString()));
    } else if (wasLoggingIn) {
        emit q->loginCanceled(reason);
    }
}

void SessionControllerPrivate::connectGateway()
{
    using G = brevont::domain::ServerGateway;
    G* g = gateway.get();
    QObject::connect(g, &G::loginStarted, q, [this] {
        loggingIn = true;
        emit q->loggingIn();
    });
    QObject::connect(g, &G::userIdForMyNicknameReceived, q, [this](UserId uid, const QString& nick) {
        unreached = false;
        userId = uid;
        loggedInNickname = nick;
        settings->setUserIdForNickname(nick, uid);
        emit q->analyticsLoggingInNicknameLoaded(nick);
    });
    QObject::connect(g, &G::loginSucceeded, q, [this] { onLoginSucceeded(); });
    QObject::connect(g, &G::logoutStarted, q,
        [this](LogoutReason reason, const std::optional<QString>& text) { onLogoutStarted(reason, text); });
    QObject::connect(g, &G::reconnectStarted, q, [this] {
        afterReconnect = true;
        emit q->connectionLost();
    });
    QObject::connect(g, &G::secretQuestionReceived, q, [this](const QString& question) {
        lastSecretQuestion = question;
        emit q->analyticsSecretQuestionAsked();
        emit q->secretQuestion(question, false);
    });
    QObject::connect(
        g, &G::secretAnswerDeclined, q, [this] { emit q->secretQuestion(lastSecretQuestion, true); });
    QObject::connect(g, &G::passwordWrong, q, [this] { fail(LoginError::WrongCredentials, QString()); });
    QObject::connect(g, &G::invalidToken, q, [this] { fail(LoginError::InvalidToken, QString()); });
    QObject::connect(g, &G::nicknameNotAllowedToLogin, q,
        [this](const QString& message) { fail(LoginError::ServerMessage, message); });
    QObject::connect(g, &G::serverMaintenance, q, &SessionController::serverMaintenance);
    QObject::connect(g, &G::bootstrapFail, q, [this] { onBootstrapFail(); });
    // The server also asks for a code while a signed-in user sets up two-step verification in
    // the settings; only a sign-in in progress takes the user back to the sign-in window.
    QObject::connect(g, &G::phoneValidationRequestReceived, q, [this](const brevont::domain::Phone& phone) {
        if (loggingIn && !loggedIn)
            emit q->phoneVerificationRequested(phone);
    });
    QObject::connect(g, &G::firebaseUsersReceived, q, &SessionController::firebaseUsersListLoaded);
    QObject::connect(g, &G::otlTokenForFirebaseTokenFailure, q,
        [this](const QString& message, brevont::domain::OtlTokenForFirebaseTokenError error) {
            loggingIn = false;
            emit q->loginWithFirebaseFailed(message, error);
        });
    QObject::connect(g, &G::registrationSucceeded, q, &SessionController::analyticsRegistrationSuccess);
    // The gateway reports the refusal first through otlTokenForFirebaseTokenFailure, with
    // its error kind; this one only counts it.
    QObject::connect(g, &G::registrationFailed, q, [this](const QString& error) {
        loggingIn = false;
        emit q->analyticsRegistrationFailed(error);
    });
    QObject::connect(
        g, &G::analyticsConnectionStateChanged, q, &SessionController::analyticsConnectionStateChanged);
    // The server waits for the client's control list before it completes the sign-in.
    QObject::connect(g, &G::clientControl3Requested, q, [this] { gateway->clientControl3({}); });
}

SessionController::SessionController(SessionSettings* settings, SessionQos* qos,
    std::shared_ptr<brevont::domain::ServerGateway> gateway,
    std::shared_ptr<FederatedSession> federatedSession, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<SessionControllerPrivate>(
          this, settings, qos, std::move(gateway), std::move(federatedSession)))
{
    registerSessionMetaTypes();
    d->connectGateway();
}

SessionController::~SessionController() = default;

bool SessionController::isLoggedIn() const
{
    return d->loggedIn;
}
bool SessionController::isLoggingIn() const
{
    return d->loggingIn;
}
QString SessionController::loggedInNickname() const
{
    return d->loggedInNickname;
}
UserId SessionController::loggedInUserId() const
{
    return d->userId;
}
LoginType SessionController::loginType() const
{
    return d->loginType;
}

void SessionController::login(const QString& nickname, const QString& password, bool rememberPassword)
{
    d->nickname = nickname;
    d->password = password;
    d->rememberPassword = rememberPassword;
    d->federatedToken.clear();
    d->userId = 0;
    d->loggedInNickname.clear();
    d->sendCredentialsLogin();
}

void SessionController::loginWithToken(UserId userId, const QString& token)
{
    d->nickname.clear();
    d->password.clear();
    d->rememberPassword = false;
    d->loggedInNickname.clear();
    d->loginType = d->federatedLoginType();
    d->sendFederatedLogin(userId, token);
}

void SessionController::validateFirebaseToken(const QString& token)
{
    d->loginType = d->federatedLoginType();
    qInfo() << "SessionController: validating federated token";
    d->gateway->authFirebaseValidation(token);
}

void SessionController::registerWithFirebase(const QString& nickname, const QString& email,
    const QString& token, bool ageAccepted, bool notificationsAccepted)
{
    d->loginType = d->federatedLoginType();
    d->nickname.clear();
    d->password.clear();
    d->rememberPassword = false;
    d->loggedInNickname.clear();
    d->attempt = SessionControllerPrivate::Attempt::Federated;
    d->federatedToken = token;
    d->loggingIn = true;
    d->prepareSessionRequest(0, nickname);
    qInfo() << "SessionController: Sending registration request as:" << nickname;
    d->gateway->authFirebaseRegistration(token, nickname, email, ageAccepted, notificationsAccepted);
}

void SessionController::reloginWithFirebase()
{
    qInfo() << "reloginWithFirebase";
    const QString token = d->federated ? d->federated->token() : QString();
    const int uid = d->settings->lastLoggedUid();
    if (token.isEmpty()) {
        d->loginType = d->federatedLoginType();
        d->fail(LoginError::InvalidToken, QString());
        return;
    }
    loginWithToken(uid, token);
}

void SessionController::reloginWithCurrentUserCredentials()
{
    qInfo() << "reloginWithCurrentUserCredentials";
    d->sendCredentialsLogin();
}

void SessionController::retryLogin()
{
    // After the user signed out nothing signs back in by itself.
    if (!d->autoRelogin) {
        qInfo() << "SessionController: no login to retry";
        return;
    }
    if (d->lastAttempt.isValid() && d->lastAttempt.elapsed() <= minRetryIntervalMs) {
        qInfo() << "Do not send logInRetry request, only" << d->lastAttempt.elapsed() / 1000
                << "seconds elapsed since last attempt";
        return;
    }
    // An attempt that never reached the service is not known there: it goes again as it was.
    if (d->unreached && d->repeatUnreachedAttempt(false))
        return;
    if (d->userId > 0) {
        d->loggingIn = true;
        d->prepareSessionRequest(
            d->userId, d->loggedInNickname.isEmpty() ? d->nickname : d->loggedInNickname);
        qInfo() << "SessionController: Sending login retry request";
        d->gateway->reInitSession();
    } else if (d->attempt == SessionControllerPrivate::Attempt::Federated && !d->federatedToken.isEmpty()) {
        d->sendFederatedLogin(d->userId, d->federatedToken);
    } else {
        d->sendCredentialsLogin();
    }
}

void SessionController::sendSecretAnswer(const QString& answer)
{
    d->gateway->secretAnswer(answer);
}

void SessionController::loginWithOtlToken(const QString& token)
{
    if (token.isEmpty()) {
        qWarning() << "Received empty autologin token, ignoring";
        return;
    }
    d->nickname.clear();
    d->password.clear();
    d->rememberPassword = false;
    d->federatedToken.clear();
    d->userId = 0;
    d->loggedInNickname.clear();
    d->afterReconnect = false;
    d->attempt = SessionControllerPrivate::Attempt::OneTime;
    d->loggingIn = true;
    d->prepareSessionRequest(0, QString());
    qInfo() << "SessionController: Sending one-time login request";
    d->gateway->initOTLSession(token);
}

void SessionController::logout()
{
    d->autoRelogin = false;
    d->unreached = false;
    d->unreachedRetry.stop();
    emit aboutToSendLogoutRequestToTheServer();
    d->gateway->shutdownSession();
}

} // namespace core
