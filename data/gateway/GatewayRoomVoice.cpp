#include "data/gateway/BvlibGatewayImpl.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace brevont
{
namespace data
{

void BvlibGateway::groupMuteStateChange(const domain::RoomId& roomId, bool muted)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::groupVoiceMikeRequest(const domain::RoomId& roomId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::groupVoiceCancelMikeRequest(const domain::RoomId& roomId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupPublisherChanged(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupVoiceIpPort(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupVoiceNewMikeOwner(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onMoveGroupToNewGvs(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupVoiceRemoveMikeOwner(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupVoiceMikeRequest(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupNewMembersGetsMike(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupVoiceCancelMikeRequest(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupMuteStateChangeOut(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupVoiceAdminMuteRequestOut(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

} // namespace data
} // namespace brevont
