#include "data/gateway/BvlibGatewayImpl.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace brevont
{
namespace data
{

void BvlibGateway::startVideoViewing(const domain::RoomId& roomId, domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::stopVideoViewing(const domain::RoomId& roomId, domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::startVideoPublishing(const domain::RoomId& roomId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::videoStopPublishToGroup(const domain::RoomId& roomId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::videoH264Published()
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::videoH264Viewed(bool isFreeUser)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::youTubeControl(const domain::RoomId& roomId, int valueB, const QString& videoId, const QString& title, bool flag, std::optional<double> position)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onVideoReceiveStart(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onVideoPublishStart(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onVideoPublishStop(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onUserStartedViewingYou(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onVideoReceivePublisherMoved(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onYouTubeControl(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

} // namespace data
} // namespace brevont
