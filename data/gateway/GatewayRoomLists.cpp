#include "data/gateway/BvlibGatewayImpl.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace brevont
{
namespace data
{

void BvlibGateway::groupFavoriteAddByJoinToken(const QString& joinToken)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::groupFavoriteAdd(const domain::RoomId& roomId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::groupFavoriteRemoveByJoinToken(const QString& joinToken)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::groupFavoriteRemove(const domain::RoomId& roomId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::groupUpdateNotificationLevelByJoinToken(const QString& joinToken, domain::RoomNotificationLevel level)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::groupUpdateNotificationLevel(const domain::RoomId& roomId, domain::RoomNotificationLevel level)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::getRoomsRecentlyVisited()
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::clearGroupsRecentlyVisited()
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupFavoritesList(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGetGroupRecentlyVisited(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupOpenedNotifyFollower(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onUserFollowedRoom(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupsIAdminList(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGetPrivateGroupRecentlyVisited(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onRoomUnreadCountChanged(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupUpdateNotificationLevel(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

} // namespace data
} // namespace brevont
