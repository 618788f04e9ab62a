/*
 * Makes a highlight notice that carries just the receiver's name; sender and server id keep the
 * base defaults, and the time is that of creation.
 */
#include "core/chatlog/messages/HighlightedInfo.h"

#include "core/chatlog/messages/ChatlogMessageVisitor.h"

namespace core::chatlog::messages {

HighlightedInfo::HighlightedInfo()
    : Message(Message::Type::HighlightedInfo)
{
}

void HighlightedInfo::accept(ChatlogMessageVisitor& visitor)
{
    visitor.visit(*this);
}

QSharedPointer<HighlightedInfo> HighlightedInfo::create(const QString& receiverName)
{
    auto entry = QSharedPointer<HighlightedInfo>::create();
    entry->receiverName = receiverName;
    return entry;
}

} // namespace core::chatlog::messages
