#include "data/gateway/BvlibGatewayImpl.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace brevont
{
namespace data
{

void BvlibGateway::groupStaticMessage(const domain::RoomId& roomId, const QString& text)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::groupMessage(const domain::RoomId& roomId, const QString& text, const std::optional<QColor>& color, domain::ClientMessageId clientMessageId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::groupStickerMessage(const domain::RoomId& roomId, const QString& stickerId, const QString& stickerName, domain::ClientMessageId clientMessageId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::groupUserWhisper(const domain::RoomId& roomId, domain::UserId targetUserId, const QString& text)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::editRoomMessage(const domain::RoomId& roomId, domain::ServerMessageId messageId, const QString& newText)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::deleteRoomMessage(const domain::RoomId& roomId, domain::ServerMessageId messageId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::reportInappropriate(const domain::RoomId& roomId, domain::ServerMessageId messageId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupIM(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupStaticMessage(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupRelayUpdatedMsg(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupUpdateChatHistoryMsgOut(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupMsgJsonOut(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupMsgConfirm(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupWhisper(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupMention(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onRoomUrlMetadataUpdated(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onRoomMessageReported(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

} // namespace data
} // namespace brevont
