/*
 * Builds placeholder entries that keep only the optional server id and the time of a message;
 * create() leaves `text` empty, so a caller that wants wording sets it afterwards.
 */
#include "core/chatlog/messages/Unsupported.h"

#include "core/chatlog/messages/ChatlogMessageVisitor.h"

namespace core::chatlog::messages {

Unsupported::Unsupported()
    : Message(Message::Type::Unsupported)
{
}

void Unsupported::accept(ChatlogMessageVisitor& visitor)
{
    visitor.visit(*this);
}

QSharedPointer<Unsupported> Unsupported::create(
    std::optional<brevont::domain::ServerMessageId> serverMessageId, const QDateTime& time)
{
    auto entry = QSharedPointer<Unsupported>::create();
    entry->serverMessageId = serverMessageId;
    entry->time = time;
    return entry;
}

} // namespace core::chatlog::messages
