#include "data/gateway/BvlibGateway.h"

#include "data/gateway/converters/MyUserInfoConverter.h"
#include "data/gateway/converters/ProtocolCodes.h"
#include "data/gateway/RequestSerializer.h"

#include "vesk/bvlib/BvlibWrapper.h"
#include "vesk/bvlib/IMessageListener.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QDateTime>
#include <QHash>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <vector>

Q_LOGGING_CATEGORY(lcGateway, "data.gateway")

namespace brevont
{
namespace data
{

namespace
{

std::string utf8(const QString& s)
{
    return s.toStdString();
}

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

class BvlibGateway::Impl : public vesk::bvlib::IMessageListener, public QObject
{
public:
    using EventHandler = void (Impl::*)(const std::vector<unsigned char>&);

    Impl(BvlibGateway* gateway, RequestSink requestSink)
        : QObject(gateway)
        , owner(gateway)
        , sink(std::move(requestSink))
    {
        // A child so that tools can find the listener; the gateway still deletes it first.
        setObjectName(QStringLiteral("BvlibGatewayImpl"));
        handlers = {
            { Svr_UserID, &Impl::onUserId },
            { Svr_SecretQuestion, &Impl::onSecretQuestion },
            { Svr_LoginSeqComplete, &Impl::onLoginSeqComplete },
            { Svr_MyRoomInfo, &Impl::onMyRoomInfo },
            { Svr_ModeChange, &Impl::onModeChange },
            { Svr_PrivacyChange, &Impl::onPrivacyChange },
            { Svr_HLConnectionStatus, &Impl::onHLConnectionStatus },
            { Svr_BootstrapData, &Impl::onBootstrapData },
            { Svr_StartupData, &Impl::onStartupData },
            { Svr_LoginRelatedStatusChangesCompleted, &Impl::onLoginRelatedStatusChangesCompleted },
            { Svr_MyInfoUpdate, &Impl::onMyInfoUpdate },
            { Svr_BootstrapDataFailure, &Impl::onBootstrapDataFailure },
        };
    }

    std::vector<int> handledTypes() override
    {
        std::vector<int> types;
        types.reserve(static_cast<size_t>(handlers.size()));
        for (auto it = handlers.cbegin(); it != handlers.cend(); ++it)
            types.push_back(it.key());
        return types;
    }

    void onMessage(int type, const unsigned char* data, int size) override
    {
        lastArrival.insert(type, QDateTime::currentDateTime());
        std::vector<unsigned char> payload;
        if (size > 0)
            payload.assign(data, data + size);
        const auto it = handlers.constFind(type);
        if (it == handlers.cend()) {
            qCWarning(lcGateway) << "Unhandled message:" << type;
            return;
        }
        (this->*(it.value()))(payload);
    }

    // ---- outbound ----------------------------------------------------------------------

    template <typename M>
    void send(const M& request)
    {
        std::string bytes;
        if (!serializeRequest(request, int(request.type()), bytes))
            return;
        if (sink) {
            sink(bytes);
            return;
        }
        if (auto* wrapper = vesk::bvlib::BvlibWrapper::instance())
            wrapper->sendMessage(bytes);
    }

    void fillAuthParams(CliAuthParams* params) const
    {
        params->set_language(utf8(loginPreferences.language));
        params->set_initial_status(static_cast<CliInitStatus>(toServerInitStatus(loginPreferences.onlineStatus)));
    }

    // ---- inbound -----------------------------------------------------------------------

    template <typename M>
    static bool parse(M& message, const std::vector<unsigned char>& payload)
    {
        return message.ParseFromArray(payload.data(), static_cast<int>(payload.size()));
    }

    void onUserId(const std::vector<unsigned char>& payload)
    {
        SvrUserId m;
        if (!parse(m, payload))
            return;
        emit owner->userIdForMyNicknameReceived(domain::UserId(m.uid()), text(m.nickname()));
    }

    void onSecretQuestion(const std::vector<unsigned char>& payload)
    {
        SvrSecretQuestion m;
        if (!parse(m, payload))
            return;
        emit owner->secretQuestionReceived(text(m.question()));
    }

    void onLoginSeqComplete(const std::vector<unsigned char>&) { emit owner->clientControl3Requested(); }

    void onLoginRelatedStatusChangesCompleted(const std::vector<unsigned char>&)
    {
        emit owner->loginRelatedStatusChangesCompleted();
    }

    void onMyRoomInfo(const std::vector<unsigned char>& payload)
    {
        SvrMyRoomInfo m;
        if (!parse(m, payload))
            return;
        if (m.table_id() == 0) {
            emit owner->myRoomInfoChanged(std::nullopt);
            return;
        }
        domain::MyRoomInfo info;
        info.roomId = domain::RoomId::fromTableId(m.table_id());
        info.name = text(m.group_name());
        info.value2 = m.int_2();
        info.value10 = m.int_10();
        const QString rating = text(m.rating());
        info.rating = rating == QLatin1String("R") ? 1 : rating == QLatin1String("A") ? 2 : 0;
        emit owner->myRoomInfoChanged(info);
    }

    void onModeChange(const std::vector<unsigned char>& payload)
    {
        SvrModeChange m;
        if (!parse(m, payload))
            return;
        emit owner->onlineStatusChanged(toUserOnlineStatus(int(m.state())));
        const QString message = text(m.status_message());
        if (message != QLatin1String("(show room)"))
            emit owner->myStatusMessageChanged(message);
    }

    void onPrivacyChange(const std::vector<unsigned char>& payload)
    {
        SvrPrivacyChange m;
        if (!parse(m, payload))
            return;
        emit owner->myPrivacyLevelChanged(toPrivacyLevel(text(m.privacy_level())));
    }

    void onHLConnectionStatus(const std::vector<unsigned char>& payload)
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

    void onBootstrapData(const std::vector<unsigned char>& payload)
    {
        SvrBootstrapData m;
        if (!parse(m, payload))
            return;
        // Text that is not a JSON object still counts as an answer, with nothing in it.
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(m.json()));
        emit owner->bootstrapReceived(document.isObject() ? document.object() : QJsonObject(), m.from_cache());
    }

    void onBootstrapDataFailure(const std::vector<unsigned char>& payload)
    {
        SvrBootstrapDataFailure m;
        if (!parse(m, payload))
            return;
        emit owner->bootstrapLoadFailureDetails(m.http_code(), m.curl_code(), text(m.curl_message()));
    }

    void onStartupData(const std::vector<unsigned char>& payload)
    {
        SvrStartupData m;
        if (!parse(m, payload))
            return;
        startupValue = m.startup_value();
    }

    void onMyInfoUpdate(const std::vector<unsigned char>& payload)
    {
        SvrMyInfoUpdate m;
        if (!parse(m, payload))
            return;
        if (m.has_max_achievement_level())
            memberValueThreshold = m.max_achievement_level();
        const domain::MyUserInfoData update = toMyUserInfoData(m, memberValueThreshold);
        if (!myInfo)
            myInfo = domain::MyUserInfoData();
        domain::mergeMyUserInfoData(*myInfo, update);
        emit owner->myInfoChanged(update);
        if (!update.isPartialUpdate) {
            emit owner->onlineStatusChanged(static_cast<domain::UserOnlineStatus>(loginPreferences.onlineStatus));
            emit owner->myStatusMessageChanged(QString());
        }
    }

    BvlibGateway* owner;
    RequestSink sink;
    int startupValue = 130;
    domain::LoginPreferences loginPreferences;
    QHash<int, QDateTime> lastArrival;
    std::optional<domain::MyUserInfoData> myInfo;
    int memberValueThreshold = 150;
    QHash<int, EventHandler> handlers;
};

BvlibGateway::BvlibGateway()
    : BvlibGateway(RequestSink())
{
}

BvlibGateway::BvlibGateway(RequestSink sink)
    : d(std::make_unique<Impl>(this, std::move(sink)))
{
    if (auto* wrapper = vesk::bvlib::BvlibWrapper::instance())
        wrapper->addListener(d.get());
    else
        qCWarning(lcGateway) << "No engine wrapper: server events will not arrive";
}

BvlibGateway::~BvlibGateway()
{
    if (auto* wrapper = vesk::bvlib::BvlibWrapper::instance())
        wrapper->removeListener(d.get());
}

int BvlibGateway::protocolVersion() const
{
    return d->startupValue;
}

int BvlibGateway::startupDataValue() const
{
    return d->startupValue;
}

void BvlibGateway::startupData(const domain::StartupDataRequest& request)
{
    static const int kClientTypes[] = { 43, 44, 2, 42, 41 };
    CliStartupData m;
    m.set_type(Cli_StartupData);
    CliDeviceInfo* device = m.mutable_device_info();
    device->set_client_type(request.platform >= 0 && request.platform < 5 ? kClientTypes[request.platform] : 0);
    device->set_client_version(utf8(request.appVersion));
    for (const QString& endpoint : request.bootstrapEndpoints)
        m.add_bootstrap_endpoints(utf8(endpoint));
    bool ok = false;
    const int build = request.buildNumber.toInt(&ok);
    device->set_build_number(ok ? build : 0);
    device->set_device_uuid(utf8(request.installId));
    device->set_device_uuid_2(utf8(request.installId));
    device->set_build_time(utf8(request.buildTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    m.set_enable_server_proto_logging(request.protoLogging);
    for (const QString& proto : request.protos)
        m.add_protos(utf8(proto));
    for (const QString& proto : request.secureProtos)
        m.add_secure_protos(utf8(proto));
    device->set_os_version(utf8(request.osName));
    device->set_cpu_architecture(utf8(request.cpuArchitecture));
    if (request.advc)
        device->set_advc(request.advc->toInt());
    if (request.refc)
        device->set_refc(request.refc->toInt());
    if (request.serverPingerIntervalMs)
        m.set_server_pinger_interval_ms(*request.serverPingerIntervalMs);
    if (request.roomHistoryWs)
        m.set_room_history_ws(utf8(*request.roomHistoryWs));
    m.set_flag_6(true);
    m.set_flag_16(true);
    emit bootstrapLoadStarted();
    d->send(m);
}

void BvlibGateway::setLoginPreferences(const domain::LoginPreferences& preferences)
{
    d->loginPreferences = preferences;
}

void BvlibGateway::modeChange(domain::UserOnlineStatus status, const QString& statusMessage)
{
    CliModeChange m;
    m.set_type(Cli_ModeChange);
    m.set_mode(static_cast<CliBuddyState>(toServerBuddyState(status)));
    m.set_status_message(utf8(statusMessage));
    d->send(m);
}

void BvlibGateway::setShowGroupsImIn(bool show)
{
    CliSetShowGroupsImIn m;
    m.set_type(Cli_SetShowGroupsImIn);
    m.set_show(show);
    d->send(m);
}

void BvlibGateway::privacyChange(domain::PrivacyLevel level)
{
    CliPrivacyChange m;
    m.set_type(Cli_PrivacyChange);
    m.set_privacy(utf8(toServerPrivacyCode(level)));
    d->send(m);
}

void BvlibGateway::secretAnswer(const QString& answer)
{
    CliSecretAnswer m;
    m.set_type(Cli_SecretAnswer);
    m.set_answer_flag(true);
    m.set_answer(utf8(answer));
    d->send(m);
}

void BvlibGateway::clientControl3(const QVector<int>& controls)
{
    CliClientControl3 m;
    m.set_type(Cli_ClientControl3);
    for (int value : controls)
        m.add_controls(value);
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

void BvlibGateway::clientCapabilities(const QString& capabilities)
{
    CliClientCapabilities m;
    m.set_type(Cli_ClientCapabilities);
    m.set_capabilities(utf8(capabilities));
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
                                            const QString& email, bool ageAccepted, bool notificationsAccepted)
{
    emit loginStarted();
    CliAuthFirebaseRegistration m;
    m.set_type(Cli_AuthFirebaseRegistration);
    m.set_firebase_token(utf8(identityToken));
    m.set_nickname(utf8(nickname));
    m.set_aux_string_4(std::string());
    m.set_email(utf8(email));
    m.set_terms_accepted(ageAccepted);
    m.set_marketing_opt_in(notificationsAccepted);
    d->fillAuthParams(m.mutable_auth_params());
    d->send(m);
}

} // namespace data
} // namespace brevont
