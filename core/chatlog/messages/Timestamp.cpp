/*
 * Builds a chat log entry from a time alone; the type tag set in the constructor and the visitor
 * overload chosen in accept() both identify it.
 */
#include "core/chatlog/messages/Timestamp.h"

#include "core/chatlog/messages/ChatlogMessageVisitor.h"

namespace core::chatlog::messages {

Timestamp::Timestamp()
    : Message(Message::Type::Timestamp)
{
}

void Timestamp::accept(ChatlogMessageVisitor& visitor)
{
    visitor.visit(*this);
}

QSharedPointer<Timestamp> Timestamp::create(const QDateTime& time)
{
    auto entry = QSharedPointer<Timestamp>::create();
    entry->time = time;
    return entry;
}

} // namespace core::chatlog::messages
