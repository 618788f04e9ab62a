#include "data/gateway/BvlibGateway_p.h"

#include "data/gateway/converters/MyUserInfoConverter.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QJsonDocument>
#include <QSize>
#include <QUrl>

#include <algorithm>

namespace brevont::data {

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
    device->set_client_type(
        request.platform >= 0 && request.platform < 5 ? kClientTypes[request.platform] : 0);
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

void BvlibGateway::getMyRoomInfo()
{
    // The request is the bare envelope: its type says it all.
    CliMsg m;
    m.set_type(Cli_GetMyRoomInfo);
    d->send(m);
}

QColor BvlibGateway::colorLegendColor(const QString& colorName) const
{
    return d->colorLegend.color(colorName, QColor(Qt::black));
}

void BvlibGateway::clientControl3(const QVector<int>& controls)
{
    CliClientControl3 m;
    m.set_type(Cli_ClientControl3);
    for (int value : controls)
        m.add_controls(value);
    d->send(m);
}

void BvlibGateway::clientCapabilities(const QString& capabilities)
{
    CliClientCapabilities m;
    m.set_type(Cli_ClientCapabilities);
    m.set_capabilities(utf8(capabilities));
    d->send(m);
}

void BvlibGateway::clientStatCounter(const QString& counter)
{
    CliClientStatCounter m;
    m.set_type(Cli_ClientStatCounter);
    m.set_counter(utf8(counter));
    d->send(m);
}

void BvlibGateway::confirmWriteCacheData(const QString& key)
{
    qCDebug(lcGateway) << "confirmWriteCacheData" << key;
    CliUpdateCacheData m;
    m.set_type(Cli_UpdateCacheData);
    m.set_operation(Write);
    m.set_key(utf8(key));
    d->send(m);
}

void BvlibGateway::confirmEraseCacheData(const QString& key)
{
    qCDebug(lcGateway) << "confirmEraseCacheData" << key;
    CliUpdateCacheData m;
    m.set_type(Cli_UpdateCacheData);
    m.set_operation(Erase);
    m.set_key(utf8(key));
    d->send(m);
}

void BvlibGateway::confirmReadCacheData(const QString& key, const QString& data)
{
    qCDebug(lcGateway) << "confirmReadCacheData" << key << data.size();
    CliUpdateCacheData m;
    m.set_type(Cli_UpdateCacheData);
    m.set_operation(Read);
    m.set_key(utf8(key));
    m.set_data(utf8(data));
    d->send(m);
}

void BvlibGateway::Impl::onMyRoomInfo(const Payload& payload)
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
    info.rating = int(toContentRating(text(m.rating())));
    emit owner->myRoomInfoChanged(info);
}

void BvlibGateway::Impl::onModeChange(const Payload& payload)
{
    SvrModeChange m;
    if (!parse(m, payload))
        return;
    emit owner->onlineStatusChanged(toUserOnlineStatus(int(m.state())));
    const QString message = text(m.status_message());
    if (message != QLatin1String("(show room)"))
        emit owner->myStatusMessageChanged(message);
}

void BvlibGateway::Impl::onPrivacyChange(const Payload& payload)
{
    SvrPrivacyChange m;
    if (!parse(m, payload))
        return;
    emit owner->myPrivacyLevelChanged(toPrivacyLevel(text(m.privacy_level())));
}

void BvlibGateway::Impl::onVersionCheck(const Payload& payload)
{
    SvrVersionCheck m;
    if (!parse(m, payload))
        return;
    const auto strategy
        = m.strategy() == 2 ? domain::UpgradeStrategy::AtSignOut : domain::UpgradeStrategy::Recurring;
    emit owner->zezVersionCheck(text(m.message()), strategy);
}

void BvlibGateway::Impl::onColorLegend(const Payload& payload)
{
    SvrColorLegend m;
    if (!parse(m, payload))
        return;
    QVector<ColorLegend::Entry> entries;
    entries.reserve(m.items_size());
    for (const SvrColorLegendItem& item : m.items())
        entries.append({ text(item.color_code()), text(item.alt_color_code()), text(item.display_color()) });
    colorLegend.replace(std::move(entries));
}

void BvlibGateway::Impl::onBootstrapData(const Payload& payload)
{
    SvrBootstrapData m;
    if (!parse(m, payload))
        return;
    // The engine's text ends at its first NUL; what follows is not part of the document.
    // Text that is not a JSON object still counts as an answer, with nothing in it.
    const std::string& json = m.json();
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray(json.data(), int(std::min(json.find('\0'), json.size()))));
    emit owner->bootstrapReceived(document.isObject() ? document.object() : QJsonObject(), m.from_cache());
}

void BvlibGateway::Impl::onStartupData(const Payload& payload)
{
    SvrStartupData m;
    if (!parse(m, payload))
        return;
    startupValue = m.startup_value();
}

void BvlibGateway::Impl::onMyInfoUpdate(const Payload& payload)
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

void BvlibGateway::Impl::onUpdateNag(const Payload& payload)
{
    SvrUpdateNag m;
    if (!parse(m, payload))
        return;
    // Only a browser type the server actually sent counts; its schema default does not.
    domain::ZezBrowserType browser = domain::ZezBrowserType::Default;
    if (m.has_browser_type()) {
        if (m.browser_type() == SrvBrowserType_ForceExternalWindow)
            browser = domain::ZezBrowserType::NewWindow;
        else if (m.browser_type() == SrvBrowserType_ForceDefaultBrowser)
            browser = domain::ZezBrowserType::SystemBrowser;
    }
    emit owner->zezUpgradeSubscriptionNag(
        QUrl(text(m.url()), QUrl::TolerantMode), QSize(m.width(), m.height()), browser);
}

void BvlibGateway::Impl::onBootstrapDataFailure(const Payload& payload)
{
    SvrBootstrapDataFailure m;
    if (!parse(m, payload))
        return;
    emit owner->bootstrapLoadFailureDetails(m.http_code(), m.curl_code(), text(m.curl_message()));
}

void BvlibGateway::Impl::onUpdateCacheData(const Payload& payload)
{
    SvrUpdateCacheData m;
    if (!parse(m, payload))
        return;
    cacheStore->handle(owner, int(m.operation()), text(m.key()), QByteArray::fromStdString(m.data()));
}

} // namespace brevont::data
