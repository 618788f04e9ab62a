/*
 * Builds the entry that stands in for a deleted message and hands it to visitors by its concrete
 * type.
 */
#include "core/chatlog/messages/Deleted.h"

#include "core/chatlog/messages/ChatlogMessageVisitor.h"

namespace core::chatlog::messages {

Deleted::Deleted()
    : Message(Message::Type::Deleted)
{
}

void Deleted::accept(ChatlogMessageVisitor& visitor)
{
    visitor.visit(*this);
}

QSharedPointer<Deleted> Deleted::create(std::optional<brevont::domain::ServerMessageId> serverMessageId,
    const QDateTime& time, bool deletedByAdmin, std::shared_ptr<ChatlogUserInfo> senderInfo)
{
    auto entry = QSharedPointer<Deleted>::create();
    entry->serverMessageId = serverMessageId;
    entry->time = time;
    entry->deletedByAdmin = deletedByAdmin;
    // The id must be read before the pointer is moved away, as senderInfo is null afterwards.
    // Without sender data senderId keeps its default.
    if (senderInfo) {
        entry->senderId = senderInfo->userId;
        entry->senderInfo = std::move(senderInfo);
    }
    return entry;
}

} // namespace core::chatlog::messages
