/*
 * Maps a source number to a feed kind and builds the room feed line from it.
 */
#include "core/chatlog/messages/RoomFeed.h"

#include "core/chatlog/messages/ChatlogMessageVisitor.h"

#include <QHash>

namespace core::chatlog::messages {

// RoomFeed has its own nested Type that hides the base's, so the base enum must be named as
// Message::Type.
RoomFeed::RoomFeed()
    : Message(Message::Type::RoomFeed)
{
}

void RoomFeed::accept(ChatlogMessageVisitor& visitor)
{
    visitor.visit(*this);
}

QSharedPointer<RoomFeed> RoomFeed::create(
    int sourceType, std::optional<brevont::domain::UserId> memberId, std::optional<QString> userName)
{
    static const QHash<int, Type> fromSource = [] {
        QHash<int, Type> table;
        // Covers Joined (0) to NowLive (8). A new kind needs a higher bound, or its number falls
        // back to Joined, as 9 does.
        for (int n = 0; n <= 8; ++n)
            table.insert(n, Type(n));
        return table;
    }();
    auto entry = QSharedPointer<RoomFeed>::create();
    entry->feedType = fromSource.value(sourceType, Type::Joined);
    entry->memberId = memberId;
    entry->userName = std::move(userName);
    return entry;
}

} // namespace core::chatlog::messages
