/*
 * Turns a plain source number into a warning entry and dispatches it to the visitor.
 */
#include "core/chatlog/messages/LocalWarning.h"

#include "core/chatlog/messages/ChatlogMessageVisitor.h"

#include <QHash>

namespace core::chatlog::messages {

LocalWarning::LocalWarning()
    : Message(Message::Type::LocalWarning)
{
}

void LocalWarning::accept(ChatlogMessageVisitor& visitor)
{
    visitor.visit(*this);
}

QSharedPointer<LocalWarning> LocalWarning::create(int sourceKind)
{
    static const QHash<int, Kind> fromSource { { 0, Kind::HistoryUnavailable },
        { 1, Kind::NoMatchingMembers } };
    auto entry = QSharedPointer<LocalWarning>::create();
    // A number outside the table falls back to HistoryUnavailable: 1 gives NoMatchingMembers,
    // while 7 gives HistoryUnavailable.
    entry->warning = fromSource.value(sourceKind, Kind::HistoryUnavailable);
    return entry;
}

} // namespace core::chatlog::messages
