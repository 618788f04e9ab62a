#include "data/gateway/BvlibGatewayImpl.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace brevont
{
namespace data
{

void BvlibGateway::inviteToPrivateTransientRoom(domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::inviteToPrivateTransientRoomCancel(domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::acceptPrivateTransientRoomInvite(domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::declinePrivateTransientRoomInvite(domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onInviteToPrivateTransientRoomOut(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onInviteToPrivateTransientRoomReplyOut(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onInviteToPrivateTransientRoomCancelOut(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

} // namespace data
} // namespace brevont
