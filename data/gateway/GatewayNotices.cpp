#include "data/gateway/BvlibGatewayImpl.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace brevont
{
namespace data
{

void BvlibGateway::getLiveNotifications()
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::updateMasterLiveNotificationsSwitch(bool sendNotificationsEnabled, bool receiveNotificationsEnabled)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::updateLiveNotification(domain::UserId userId, bool enabled)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::updateAllLiveNotifications(bool enabled)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::getMentionsGlobalNotificationsMute()
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::setMentionsGlobalNotificationsMute(uint level)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onInfoDialog(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onInfoDialogWUrl(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onNotificationGeneric(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onShowUrlInBrowser(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onRefreshWebPage(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onMsgCast(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onLiveNotifications(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onUserYouAreFollowingWentLive(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onMentionsGlobalNotificationsMute(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

} // namespace data
} // namespace brevont
