#include "data/gateway/BvlibGatewayImpl.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace brevont
{
namespace data
{

void BvlibGateway::sendVgift(domain::UserId receiverUserId, int giftId, const QString& text)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::sendVgiftToRoom(const domain::RoomId& roomId, int giftId, const QString& text)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::sendVgiftToUserInRoom(const domain::RoomId& roomId, domain::UserId receiverUserId, int giftId, const QString& text)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::removeVgiftIcon(int groupId, int userId, int giftId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onSendVgiftToRoom(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onSendVgiftGroupNotify(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onSendVgift(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupFeaturedContent(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onVgiftStatusChange(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onSendVgiftConfirmation(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupAchievementLevelChange(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onWebFileTransferV2Out(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onReddotSettingsChange(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

} // namespace data
} // namespace brevont
