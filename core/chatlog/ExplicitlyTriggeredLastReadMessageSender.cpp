/*
 * Sends the newest read message id to the gateway, holding it back until marker data has arrived.
 * Reads raise lastReadId, and the marker signal reconciles it with the service's value. The id
 * only rises, so reading an older message sends nothing.
 */
#include "core/chatlog/ExplicitlyTriggeredLastReadMessageSender.h"

#include "core/chatlog/CommonChatlog.h"
#include "core/chatlog/ExplicitlyTriggeredLastReadMessageSender_p.h"
#include "domain/chathistory/ChatHistoryGateway.h"

namespace core::chatlog {

ExplicitlyTriggeredLastReadMessageSender::ExplicitlyTriggeredLastReadMessageSender(
    std::shared_ptr<brevont::domain::ChatHistoryGateway> gateway, std::shared_ptr<CommonChatlog> chatlog)
    : d(std::make_unique<ExplicitlyTriggeredLastReadMessageSenderPrivate>())
{
    d->gateway = std::move(gateway);
    d->chatlog = std::move(chatlog);
    if (d->chatlog) {
        connect(d->chatlog.get(), &CommonChatlog::lastReadMarkerDataReceived, d.get(),
            &ExplicitlyTriggeredLastReadMessageSenderPrivate::onMarkerDataReceived);
    }
}

ExplicitlyTriggeredLastReadMessageSender::~ExplicitlyTriggeredLastReadMessageSender() = default;

void ExplicitlyTriggeredLastReadMessageSenderPrivate::onMarkerDataReceived()
{
    // Set even if no marker exists, so later reads are sent directly.
    markerDataReceived = true;
    const std::optional<brevont::domain::ServerMessageId> marker = chatlog->lastReadMarker();
    if (marker) {
        // Holding 40 against marker 50 adopts 50 silently; holding 60 sends 60; equal ids do
        // nothing.
        if (!lastReadId || *lastReadId < *marker)
            lastReadId = marker; // the service knows already
        else if (*lastReadId > *marker)
            gateway->sendMarker(*lastReadId);
    } else if (lastReadId) {
        gateway->sendMarker(*lastReadId);
    }
}

void ExplicitlyTriggeredLastReadMessageSenderPrivate::read(brevont::domain::ServerMessageId messageId)
{
    // With 50 held, 49 and 50 stop here and 51 goes on.
    if (lastReadId && *lastReadId >= messageId)
        return;
    lastReadId = messageId;
    // Until then the id is only remembered, and onMarkerDataReceived() sends it if the marker is
    // behind or absent.
    if (markerDataReceived)
        gateway->sendMarker(messageId);
}

void ExplicitlyTriggeredLastReadMessageSender::markLatestAsRead()
{
    if (!d->chatlog)
        return;
    if (const auto newest = d->chatlog->lastServerMessageId())
        d->read(*newest);
}

void ExplicitlyTriggeredLastReadMessageSender::markAsRead(brevont::domain::ServerMessageId messageId)
{
    d->read(messageId);
}

} // namespace core::chatlog
