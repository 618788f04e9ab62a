#include "data/gateway/BvlibGatewayImpl.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace brevont
{
namespace data
{

void BvlibGateway::sendInstantTextMessage(domain::UserId userId, const QString& text, const std::optional<QColor>& color, std::optional<domain::ClientMessageId> clientMessageId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::sendInstantStickerMessage(domain::UserId userId, const QString& stickerId, const QString& stickerName, domain::ClientMessageId clientMessageId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::webFileTransferV2(domain::UserId recipient, const QString& uploadSignature, domain::ClientMessageId clientMessageId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::editIm(const QString& imId, domain::ServerMessageId messageId, const QString& newText)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::deleteIm(const QString& imId, domain::ServerMessageId messageId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::imDeleteConversation(const QString& imId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::imDeleteAllConversations()
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::imClearHistoryForMe(const QString& imId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::imClearHistoryForBoth(const QString& imId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onInstantMessage(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onHistoryServiceTokenRequestOut(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onConversations(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onConversationDeleteConfirm(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onInstantMessageConfirm(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onImControlHistoryResult(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onImHistoryAction(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onConversationsClear(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onConversationDelete(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onImMessageEditResult(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onImMessageDeleteResult(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onImMessageUpdate(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onConversationCleaned(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onImUrlMetadataUpdated(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onImMessageReported(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onOneToOneCallMissed(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

} // namespace data
} // namespace brevont
