#include "data/gateway/BvlibGateway_p.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QSize>
#include <QUrl>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace brevont::data {

namespace {

// Search and join-throttle notices the client reports in its own way.
bool isSuppressedNotice(const QString& message)
{
    static const std::array<QLatin1String, 3> phrases { {
        QLatin1String("too many quick room joins in succession"),
        QLatin1String("search produced no results"),
        QLatin1String("search produced too many results"),
    } };
    for (const QLatin1String& phrase : phrases) {
        if (message.contains(phrase, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QUrl tolerantUrl(const std::string& address)
{
    return QUrl(text(address), QUrl::TolerantMode);
}

domain::ZezMessageContext contextOf(const SvrMsgContext& context)
{
    domain::ZezMessageContext out;
    out.ruleId = context.rule_id();
    out.maxCount = context.max_displays();
    return out;
}

QString castButtonStyle(const SvrMsgCastButton& button, int index)
{
    if (button.has_style()) {
        const QString style = text(button.style());
        if (style == QLatin1String("accent") || style == QLatin1String("regular")
            || style == QLatin1String("general"))
            return style;
    }
    return index == 0 ? QStringLiteral("general") : QStringLiteral("regular");
}

} // namespace

void BvlibGateway::getLiveNotifications()
{
    CliGetLiveNotifications m;
    m.set_type(Cli_GetLiveNotifications);
    d->send(m);
}

void BvlibGateway::updateMasterLiveNotificationsSwitch(
    bool sendNotificationsEnabled, bool receiveNotificationsEnabled)
{
    CliUpdateMasterLiveNotificationsSwitch m;
    m.set_type(Cli_UpdateMasterLiveNotificationsSwitch);
    m.set_send_notifications_enabled(sendNotificationsEnabled);
    m.set_receive_notifications_enabled(receiveNotificationsEnabled);
    d->send(m);
}

void BvlibGateway::updateLiveNotification(domain::UserId userId, bool enabled)
{
    CliUpdateLiveNotification m;
    m.set_type(Cli_UpdateLiveNotification);
    m.set_target_uid(userId);
    m.set_enabled(enabled);
    d->send(m);
}

void BvlibGateway::updateAllLiveNotifications(bool enabled)
{
    // The server reads user id -1 as every followed user.
    updateLiveNotification(-1, enabled);
}

void BvlibGateway::getMentionsGlobalNotificationsMute()
{
    CliGetMentionsGlobalNotificationsMute m;
    m.set_type(Cli_GetMentionsGlobalNotificationsMute);
    d->send(m);
}

void BvlibGateway::setMentionsGlobalNotificationsMute(uint level)
{
    CliSetMentionsGlobalNotificationsMute m;
    m.set_type(Cli_SetMentionsGlobalNotificationsMute);
    m.set_level(static_cast<qint32>(level));
    d->send(m);
}

void BvlibGateway::Impl::onInfoDialog(const Payload& payload)
{
    SvrInfoDialog m;
    if (!parse(m, payload))
        return;
    const QString message = text(m.text());
    if (isSuppressedNotice(message))
        return;
    emit owner->zezMessageReceived(message, QString(), std::optional<domain::ZezMessageContext>());
}

void BvlibGateway::Impl::onInfoDialogWUrl(const Payload& payload)
{
    SvrInfoDialogWUrl m;
    if (!parse(m, payload))
        return;
    std::vector<domain::ZezButton> buttons;
    for (const std::string& caption : m.button_labels()) {
        if (caption.empty())
            continue;
        domain::ZezButton button;
        button.text = text(caption);
        buttons.push_back(button);
    }
    // Addresses and kinds count kept buttons only; surplus entries name no button.
    const int addresses = std::min(m.button_urls_size(), int(buttons.size()));
    for (int i = 0; i < addresses; ++i)
        buttons[size_t(i)].url = tolerantUrl(m.button_urls(i));
    const int kinds = std::min(m.button_targets_size(), int(buttons.size()));
    for (int i = 0; i < kinds; ++i)
        buttons[size_t(i)].embedded
            = text(m.button_targets(i)).compare(QLatin1String("embed"), Qt::CaseInsensitive) == 0;
    const bool isLogoutRequested = text(m.action()).contains(QLatin1String("logoff"), Qt::CaseSensitive);
    emit owner->zezMessageWithButtonsReceived(text(m.text()), buttons, isLogoutRequested);
}

void BvlibGateway::Impl::onNotificationGeneric(const Payload& payload)
{
    SvrNotificationGeneric m;
    if (!parse(m, payload))
        return;
    std::optional<domain::ZezMessageContext> context;
    if (m.has_context())
        context = contextOf(m.context());
    emit owner->zezMessageReceived(text(m.text()), text(m.title()), context);
}

void BvlibGateway::Impl::onShowUrlInBrowser(const Payload& payload)
{
    SvrShowUrlInBrowser m;
    if (!parse(m, payload))
        return;
    const QUrl url = tolerantUrl(m.url());
    if (m.has_mode() && m.mode() == SvrShowUrl_Slider) {
        emit owner->zezOpenUrlInSliderRequested(url, m.use_sson(), QSize(m.width(), m.height()));
    } else if (m.has_mode() && m.mode() == SvrShowUrl_Hidden) {
        emit owner->zezOpenUrlInHiddenBrowser(url);
    } else {
        emit owner->zezOpenUrlRequested(url, m.use_sson(), m.use_default_browser());
    }
}

void BvlibGateway::Impl::onRefreshWebPage(const Payload& payload)
{
    SvrRefreshWebPage m;
    if (!parse(m, payload))
        return;
    emit owner->refreshWebPageRequested(text(m.target()), text(m.url()));
}

void BvlibGateway::Impl::onMsgCast(const Payload& payload)
{
    SvrMsgCast m;
    if (!parse(m, payload))
        return;
    domain::MessageCastData data;
    data.primaryText = text(m.banner_text());
    data.secondaryText = text(m.message_html());
    data.buttons.reserve(m.buttons_size());
    for (int i = 0; i < m.buttons_size(); ++i) {
        const SvrMsgCastButton& entry = m.buttons(i);
        domain::MessageCastButton button;
        button.caption = text(entry.label());
        button.url = tolerantUrl(entry.url());
        button.style = castButtonStyle(entry, i);
        button.isEmbed = entry.has_target() && entry.target() == "embed";
        button.buttonFlag = entry.has_sson() ? entry.sson() : true;
        data.buttons.push_back(button);
    }
    if (m.has_context())
        data.context = contextOf(m.context());
    data.castFlag = m.show_banner();
    emit owner->messageCastReceived(data);
}

void BvlibGateway::Impl::onLiveNotifications(const Payload& payload)
{
    SvrLiveNotifications m;
    if (!parse(m, payload))
        return;
    std::vector<std::pair<domain::UserId, bool>> users;
    users.reserve(size_t(m.users_size()));
    for (const SvrLiveNotifications::UserInfo& user : m.users())
        users.emplace_back(user.uid(), user.enabled());
    emit owner->liveNotificationsUpdated(m.send_enabled(), m.receive_enabled(), users);
}

void BvlibGateway::Impl::onUserYouAreFollowingWentLive(const Payload& payload)
{
    SvrUserYouAreFollowingWentLive m;
    if (!parse(m, payload))
        return;
    emit owner->followingUserWentLive(
        m.uid(), text(m.nickname()), domain::RoomId::fromTableId(m.table_id()), text(m.group_name()));
}

void BvlibGateway::Impl::onMentionsGlobalNotificationsMute(const Payload& payload)
{
    SvrMentionsGlobalNotificationsMute m;
    if (!parse(m, payload))
        return;
    emit owner->mentionsGlobalNotificationsSettingsReceived(static_cast<uint>(m.mute_setting()));
}

} // namespace brevont::data
