/*
 * Makes the loading placeholder, which carries no data of its own.
 */
#include "core/chatlog/messages/Loading.h"

#include "core/chatlog/messages/ChatlogMessageVisitor.h"

namespace core::chatlog::messages {

Loading::Loading()
    : Message(Message::Type::Loading)
{
}

void Loading::accept(ChatlogMessageVisitor& visitor)
{
    visitor.visit(*this);
}

QSharedPointer<Loading> Loading::create()
{
    auto entry = QSharedPointer<Loading>::create();
    // Clears the creation time that the Message constructor set, so the placeholder has none.
    entry->time = QDateTime();
    return entry;
}

} // namespace core::chatlog::messages
