#include "data/gateway/BvlibGateway_p.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace brevont::data {

namespace {

CliInitiateCustomAuth customAuthRequest(const char* channel, const QString& address, int purpose)
{
    CliInitiateCustomAuth m;
    m.set_type(Cli_InitiateCustomAuth);
    m.set_channel(channel);
    m.set_address(utf8(address));
    // 0 registration, 1 login; any other purpose goes out as an empty text.
    m.set_purpose(utf8(authFlowWord(static_cast<domain::AuthFlow>(purpose))));
    return m;
}

const char kMaxRetryText[] = "You have reached the max retry limit, please try later.";
const char kPromptTwoStep[] = "prompt_2fa";
constexpr int kRegistrationErrorCode2493 = 2493;

} // namespace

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
    CliChallenge2FA m;
    m.set_type(Cli_Challenge2FA);
    m.set_code(utf8(code));
    m.set_remember_device(rememberDevice);
    d->send(m);
}

void BvlibGateway::challenge2FARetry()
{
    CliChallenge2FARetry m;
    m.set_type(Cli_Challenge2FARetry);
    d->send(m);
}

void BvlibGateway::auth2faLookupStatus()
{
    CliAuth2faLookupStatus m;
    m.set_type(Cli_Auth2faLookupStatus);
    // Fills the one required text; the server's answer does not depend on it.
    m.set_filler_text("D ahsj DPAC hrfk :-)");
    d->send(m);
}

void BvlibGateway::initiateCustomAuthByEmail(const QString& email, int purpose)
{
    CliInitiateCustomAuth m = customAuthRequest("email", email, purpose);
    d->fillAuthParams(m.mutable_auth_params());
    d->send(m);
}

void BvlibGateway::initiateCustomAuthByPhone(const QString& phone, int purpose)
{
    CliInitiateCustomAuth m = customAuthRequest("phone", phone, purpose);
    d->fillAuthParams(m.mutable_auth_params());
    d->send(m);
}

void BvlibGateway::validateCustomAuth(const QString& code)
{
    CliValidateCustomAuth m;
    m.set_type(Cli_ValidateCustomAuth);
    m.set_code(utf8(code));
    d->send(m);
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

void BvlibGateway::authFirebaseRegistration(const QString& identityToken, const QString& nickname,
    const QString& email, bool termsAccepted, bool marketingOptIn)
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
    CliAuth2faInitUpdate m;
    m.set_type(Cli_Auth2faInitUpdate);
    m.set_enable(enable);
    m.set_phone(utf8(phone));
    d->send(m);
}

void BvlibGateway::auth2faUpdateStatus(const QString& code)
{
    CliAuth2faUpdateStatus m;
    m.set_type(Cli_Auth2faUpdateStatus);
    m.set_code(utf8(code));
    d->send(m);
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
    // A reason the schema does not declare reads as absent, that is no reason.
    const int reason = int(m.reason());
    const QString statusText = connectionStatusText(status);
    const QString reasonText = connectionReasonText(reason);
    const QString message = text(m.message());
    qCDebug(lcGateway).noquote() << "onHLConnectionStatus:" << statusText << "with reason:" << reasonText;

    switch (status) {
    case ConnectionStatus_Failed:
        qCDebug(lcGateway).noquote() << "onHLConnectionStatus:ConnectionStatus_Failed:" << reasonText;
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
    SvrAuthFirebaseValidationOut m;
    if (!parse(m, payload))
        return;
    QVector<QPair<domain::UserId, QString>> accounts;
    accounts.reserve(m.accounts_size());
    for (const auto& account : m.accounts())
        accounts.append(qMakePair(domain::UserId(account.uid()), text(account.nickname())));
    emit owner->firebaseUsersReceived(accounts, m.able_to_register(), m.prompt_email());
}

void BvlibGateway::Impl::onAuthFirebaseLoginOut(const Payload& payload)
{
    SvrAuthFirebaseLoginOut m;
    if (!parse(m, payload))
        return;
    // With a token the engine carries the sign-in on; only a refusal is reported here.
    if (m.has_otl_token() || !m.has_error_text())
        return;
    emit owner->otlTokenForFirebaseTokenFailure(
        text(m.error_text()), domain::OtlTokenForFirebaseTokenError::Failed);
}

void BvlibGateway::Impl::onAuthFirebaseRegistrationOut(const Payload& payload)
{
    SvrAuthFirebaseRegistrationOut m;
    if (!parse(m, payload))
        return;
    if (m.has_otl_token()) {
        emit owner->registrationSucceeded(domain::UserId(m.uid()), text(m.nickname()));
        return;
    }
    if (!m.has_error_text())
        return;
    const QString error = text(m.error_text());
    const auto kind = m.error_code() == kRegistrationErrorCode2493
        ? domain::OtlTokenForFirebaseTokenError::ServerCode2493
        : domain::OtlTokenForFirebaseTokenError::Failed;
    emit owner->otlTokenForFirebaseTokenFailure(error, kind);
    emit owner->registrationFailed(error);
}

void BvlibGateway::Impl::onAuth2faUpdateStatusOut(const Payload& payload)
{
    SvrAuth2faUpdateStatusOut m;
    if (!parse(m, payload))
        return;
    if (m.has_error_text()) {
        emit owner->twoFactorAuthenticationStatusUpdateFailed(text(m.error_text()));
        return;
    }
    emit owner->twoFactorAuthenticationStatusUpdateSucceeded(m.enabled(), domain::Phone(text(m.phone())));
}

void BvlibGateway::Impl::onAuth2faLookupStatusOut(const Payload& payload)
{
    SvrAuth2faLookupStatusOut m;
    if (!parse(m, payload))
        return;
    emit owner->twoFactorAuthenticationStatusReceived(m.enabled(), domain::Phone(text(m.phone())));
}

void BvlibGateway::Impl::onChallenge2FA(const Payload& payload)
{
    SvrChallenge2FA m;
    if (!parse(m, payload))
        return;
    if (m.has_error_text()) {
        emit owner->otpValidationFailed(text(m.error_text()));
        return;
    }
    emit owner->phoneValidationRequestReceived(domain::Phone(text(m.phone())));
}

void BvlibGateway::Impl::onValidateCustomAuthOut(const Payload& payload)
{
    SvrValidateCustomAuthOut m;
    if (!parse(m, payload))
        return;
    if (m.has_custom_token()) {
        emit owner->otpValidationSucceeded(domain::FirebaseCustomToken(text(m.custom_token())));
        return;
    }
    const QString error = text(m.error_text());
    if (m.error_text() == kMaxRetryText)
        emit owner->otpValidationFailedDueToMaxAttemptsReached(error);
    else
        emit owner->otpValidationFailed(error);
}

void BvlibGateway::Impl::onAuth2faInitUpdateOut(const Payload& payload)
{
    SvrAuth2faInitUpdateOut m;
    if (!parse(m, payload))
        return;
    // The server follows a prompt with its challenge event.
    if (m.status() == kPromptTwoStep)
        return;
    emit owner->twoFactorAuthenticationStatusUpdateFailed(text(m.error_text()));
}

} // namespace brevont::data
