/*
 * Builds sticker entries, choosing the background from the sender's record and the creator's wish,
 * and dispatches them to the visitor.
 */
#include "core/chatlog/messages/Sticker.h"

#include "core/chatlog/messages/BackgroundRule.h"
#include "core/chatlog/messages/ChatlogMessageVisitor.h"

namespace core::chatlog::messages {

Sticker::Sticker()
    : Message(Message::Type::Sticker)
{
}

void Sticker::accept(ChatlogMessageVisitor& visitor)
{
    visitor.visit(*this);
}

QSharedPointer<Sticker> Sticker::create(std::optional<brevont::domain::ServerMessageId> serverMessageId,
    const QDateTime& time, const QString& stickerId, std::shared_ptr<ChatlogUserInfo> senderInfo,
    bool emphasized)
{
    auto entry = QSharedPointer<Sticker>::create();
    entry->serverMessageId = serverMessageId;
    // Dereferences senderInfo, so it must not be null, and has to run before the pointer is moved
    // below.
    entry->backgroundKind = backgroundKindFor(*senderInfo, emphasized);
    // A null time leaves the creation time in place.
    if (!time.isNull())
        entry->time = time;
    entry->stickerId = stickerId;
    entry->senderId = senderInfo->userId;
    entry->senderInfo = std::move(senderInfo);
    return entry;
}

} // namespace core::chatlog::messages
