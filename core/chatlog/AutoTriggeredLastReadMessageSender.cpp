/*
 * Sends the read marker and marks mentions read through the chat history gateway each time a
 * repeating timer fires, and once more on destruction.
 */
#include "core/chatlog/AutoTriggeredLastReadMessageSender.h"

#include "core/chatlog/AutoTriggeredLastReadMessageSender_p.h"
#include "domain/chathistory/ChatHistoryGateway.h"

namespace core::chatlog {

AutoTriggeredLastReadMessageSender::AutoTriggeredLastReadMessageSender(
    std::shared_ptr<brevont::domain::ChatHistoryGateway> gateway, std::chrono::milliseconds period)
    : d(std::make_unique<AutoTriggeredLastReadMessageSenderPrivate>())
{
    d->gateway = std::move(gateway);
    d->markReadTimer.setInterval(period);
    // The private object is the receiver, so the connection ends when it is destroyed.
    connect(
        &d->markReadTimer, &QTimer::timeout, d.get(), &AutoTriggeredLastReadMessageSenderPrivate::markRead);
    d->markReadTimer.start();
}

AutoTriggeredLastReadMessageSender::~AutoTriggeredLastReadMessageSender()
{
    // Leaving the room marks it once more.
    d->markRead();
}

void AutoTriggeredLastReadMessageSenderPrivate::markRead()
{
    // Without a gateway the timer keeps running and its ticks do nothing.
    if (!gateway)
        return;
    gateway->sendMarkerAtEnd();
    gateway->markMentionsRead();
}

} // namespace core::chatlog
