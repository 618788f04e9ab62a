#include "data/gateway/BvlibGatewayImpl.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace brevont
{
namespace data
{

void BvlibGateway::setLoginPreferences(const domain::LoginPreferences& preferences)
{
    d->loginPreferences = preferences;
}

void BvlibGateway::secretAnswer(const QString& answer)
{
    CliSecretAnswer m;
    m.set_type(Cli_SecretAnswer);
    m.set_answer_flag(true);
    m.set_answer(utf8(answer));
    d->send(m);
}

void BvlibGateway::initOTLSession(const QString& token)
{
    emit loginStarted();
    CliInitOTLSession m;
    m.set_type(Cli_InitOTLSession);
    m.set_token(utf8(token));
    d->fillAuthParams(m.mutable_auth_params());
    d->send(m);
}

void BvlibGateway::initSession(int userId, const QString& nickname, const QString& credential)
{
    emit loginStarted();
    CliInitSession m;
    m.set_type(Cli_InitSession);
    m.set_nickname(utf8(nickname));
    m.set_password(utf8(credential));
    m.set_uid(userId);
    d->fillAuthParams(m.mutable_auth_params());
    d->send(m);
}

void BvlibGateway::reInitSession()
{
    emit loginStarted();
    CliReInitSession m;
    m.set_type(Cli_ReInitSession);
    d->send(m);
}

void BvlibGateway::shutdownSession()
{
    CliShutdownSession m;
    m.set_type(Cli_ShutdownSession);
    d->send(m);
}

void BvlibGateway::challenge2FA(const QString& code, bool rememberDevice)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::challenge2FARetry()
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::auth2faLookupStatus()
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::initiateCustomAuthByEmail(const QString& email, int purpose)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::initiateCustomAuthByPhone(const QString& phone, int purpose)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::validateCustomAuth(const QString& code)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::authFirebaseValidation(const QString& identityToken)
{
    CliAuthFirebaseValidation m;
    m.set_type(Cli_AuthFirebaseValidation);
    m.set_firebase_token(utf8(identityToken));
    d->send(m);
}

void BvlibGateway::authFirebaseLogin(const QString& identityToken, int userId)
{
    emit loginStarted();
    CliAuthFirebaseLogin m;
    m.set_type(Cli_AuthFirebaseLogin);
    m.set_firebase_token(utf8(identityToken));
    m.set_uid(userId);
    d->fillAuthParams(m.mutable_auth_params());
    d->send(m);
}

void BvlibGateway::authFirebaseRegistration(const QString& identityToken, const QString& nickname, const QString& email, bool termsAccepted, bool marketingOptIn)
{
    emit loginStarted();
    CliAuthFirebaseRegistration m;
    m.set_type(Cli_AuthFirebaseRegistration);
    m.set_firebase_token(utf8(identityToken));
    m.set_nickname(utf8(nickname));
    m.set_aux_string_4(std::string());
    m.set_email(utf8(email));
    m.set_terms_accepted(termsAccepted);
    m.set_marketing_opt_in(marketingOptIn);
    d->fillAuthParams(m.mutable_auth_params());
    d->send(m);
}

void BvlibGateway::auth2faInitUpdate(const QString& phone, bool enable)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::auth2faUpdateStatus(const QString& code)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onUserID(const Payload& payload)
{
    SvrUserId m;
    if (!parse(m, payload))
        return;
    emit owner->userIdForMyNicknameReceived(domain::UserId(m.uid()), text(m.nickname()));
}

void BvlibGateway::Impl::onSecretQuestion(const Payload& payload)
{
    SvrSecretQuestion m;
    if (!parse(m, payload))
        return;
    emit owner->secretQuestionReceived(text(m.question()));
}

void BvlibGateway::Impl::onLoginSeqComplete(const Payload&)
{
    emit owner->clientControl3Requested();
}

void BvlibGateway::Impl::onHLConnectionStatus(const Payload& payload)
{
    HLConnectionStatus m;
    if (!parse(m, payload))
        return;
    const int status = int(m.status());
    const int reason = m.has_reason() ? int(m.reason()) : 0;
    const QString statusText = connectionStatusText(status);
    const QString reasonText = connectionReasonText(reason);
    const QString message = text(m.message());
    qCDebug(lcGateway) << "onHLConnectionStatus:" << statusText << "with reason:" << reasonText;

    switch (status) {
    case ConnectionStatus_Failed:
        qCDebug(lcGateway) << "onHLConnectionStatus:ConnectionStatus_Failed:" << reasonText;
        switch (reason) {
        case 1:
            emit owner->passwordWrong();
            break;
        case 2:
            emit owner->nicknameNotAllowedToLogin(message);
            break;
        case 3:
            emit owner->invalidToken();
            break;
        case 4:
        case 5:
            emit owner->bootstrapFail();
            break;
        case 6:
            emit owner->serverMaintenance(message);
            break;
        case 12:
            emit owner->secretAnswerDeclined();
            break;
        case 16:
            emit owner->logoutStarted(domain::LogoutReason::ReauthenticationFailed, std::nullopt);
            break;
        case 17:
            emit owner->otpValidationFailedDueToMaxAttemptsReached(message);
            break;
        default:
            break;
        }
        break;
    case ConnectionStatus_Succeeded:
        emit owner->loginSucceeded();
        break;
    case ConnectionStatus_ReconnectingStarted:
        if (reason == 6) {
            emit owner->logoutStarted(domain::LogoutReason::ServerMaintenance, std::nullopt);
            emit owner->loginStarted();
            emit owner->serverMaintenance(message);
        } else {
            emit owner->reconnectStarted();
        }
        break;
    case ConnectionStatus_Disconnected:
        if (reason == 15) {
            emit owner->logoutStarted(domain::LogoutReason::TwoFactorTimeout, std::nullopt);
        } else if (reason == 16) {
            emit owner->logoutStarted(domain::LogoutReason::ReauthenticationFailed, std::nullopt);
        } else {
            std::optional<QString> fromServer;
            if (!message.isEmpty())
                fromServer = message;
            emit owner->logoutStarted(domain::LogoutReason::ServerDisconnect, fromServer);
        }
        break;
    default:
        break;
    }
    emit owner->analyticsConnectionStateChanged(statusText, reasonText, message);
}

void BvlibGateway::Impl::onLoginRelatedStatusChangesCompleted(const Payload&)
{
    emit owner->loginRelatedStatusChangesCompleted();
}

void BvlibGateway::Impl::onAuthFirebaseValidationOut(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onAuthFirebaseLoginOut(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onAuthFirebaseRegistrationOut(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onAuth2faUpdateStatusOut(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onAuth2faLookupStatusOut(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onChallenge2FA(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onValidateCustomAuthOut(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onAuth2faInitUpdateOut(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

} // namespace data
} // namespace brevont
