/*
 * Builds service notices from a text and an optional server id, and dispatches them to the
 * visitor.
 */
#include "core/chatlog/messages/ServerWarning.h"

#include "core/chatlog/messages/ChatlogMessageVisitor.h"

namespace core::chatlog::messages {

ServerWarning::ServerWarning()
    : Message(Message::Type::ServerWarning)
{
}

void ServerWarning::accept(ChatlogMessageVisitor& visitor)
{
    visitor.visit(*this);
}

QSharedPointer<ServerWarning> ServerWarning::create(
    std::optional<brevont::domain::ServerMessageId> serverMessageId, const QString& text)
{
    auto entry = QSharedPointer<ServerWarning>::create();
    // May be empty; the entry then counts as unconfirmed but is otherwise complete.
    entry->serverMessageId = serverMessageId;
    entry->text = text;
    return entry;
}

} // namespace core::chatlog::messages
