/*
 * Builds call entries from a numeric source type and hands them to visitors by their concrete
 * type.
 */
#include "core/chatlog/messages/CallInfo.h"

#include "core/chatlog/messages/ChatlogMessageVisitor.h"

#include <QHash>

namespace core::chatlog::messages {

CallInfo::CallInfo()
    : Message(Message::Type::CallInfo)
{
}

void CallInfo::accept(ChatlogMessageVisitor& visitor)
{
    visitor.visit(*this);
}

QSharedPointer<CallInfo> CallInfo::create(
    std::optional<brevont::domain::ServerMessageId> serverMessageId, const QDateTime& time, int sourceType)
{
    static const QHash<int, Type> fromSource { { 0, Type::Missed }, { 1, Type::Answered } };
    auto entry = QSharedPointer<CallInfo>::create();
    entry->serverMessageId = serverMessageId;
    // A null time leaves the entry's default in place.
    if (!time.isNull())
        entry->time = time;
    // Numbers missing from the table count as missed calls.
    entry->callType = fromSource.value(sourceType, Type::Missed);
    return entry;
}

} // namespace core::chatlog::messages
