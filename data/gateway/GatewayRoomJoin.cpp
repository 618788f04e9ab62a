#include "data/gateway/BvlibGatewayImpl.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace brevont
{
namespace data
{

void BvlibGateway::askToJoinGroupMulti(const domain::RoomId& roomId, const std::vector<domain::UserId>& userIds, const QString& text)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::groupJoinByTableID(const domain::RoomId& roomId, const QString& password, bool invisible)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::groupJoinAsAdminByTableID(const domain::RoomId& roomId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::joinPrivateGroup(const QString& joinToken, const QString& password)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::groupRemove(const domain::RoomId& roomId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::groupReconnectTcp(const domain::RoomId& roomId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupJoin(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupMember(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupLostMember(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupHasNewMember(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupIsLocked(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupAskToJoin(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onRefreshGroupInfo(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupJoinPrivateRequiresLockword(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onPrivateGroupAskToJoin(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

} // namespace data
} // namespace brevont
