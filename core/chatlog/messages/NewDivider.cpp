/*
 * Creates the unread divider and dispatches it to the visitor.
 */
#include "core/chatlog/messages/NewDivider.h"

#include "core/chatlog/messages/ChatlogMessageVisitor.h"

namespace core::chatlog::messages {

NewDivider::NewDivider()
    : Message(Message::Type::NewDivider)
{
}

void NewDivider::accept(ChatlogMessageVisitor& visitor)
{
    visitor.visit(*this);
}

QSharedPointer<NewDivider> NewDivider::create(const QDateTime& time)
{
    auto entry = QSharedPointer<NewDivider>::create();
    // The caller's time replaces the creation time even when it is null.
    entry->time = time;
    return entry;
}

} // namespace core::chatlog::messages
