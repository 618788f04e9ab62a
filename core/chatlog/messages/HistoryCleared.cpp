/*
 * Builds the entry for a cleared history and dispatches it to the visitor.
 */
#include "core/chatlog/messages/HistoryCleared.h"

#include "core/chatlog/messages/ChatlogMessageVisitor.h"

namespace core::chatlog::messages {

HistoryCleared::HistoryCleared()
    : Message(Message::Type::HistoryCleared)
{
}

void HistoryCleared::accept(ChatlogMessageVisitor& visitor)
{
    visitor.visit(*this);
}

QSharedPointer<HistoryCleared> HistoryCleared::create(
    std::optional<brevont::domain::ServerMessageId> serverMessageId, const QDateTime& time,
    std::shared_ptr<ChatlogUserInfo> senderInfo)
{
    auto entry = QSharedPointer<HistoryCleared>::create();
    entry->serverMessageId = serverMessageId;
    // Assigned without a null check, so a null time replaces the creation time set by the Message
    // constructor.
    entry->time = time;
    entry->senderInfo = std::move(senderInfo);
    return entry;
}

} // namespace core::chatlog::messages
