/*
 * Builds the welcome entry from the room's name and text, and dispatches it to the visitor.
 */
#include "core/chatlog/messages/RoomWelcome.h"

#include "core/chatlog/messages/ChatlogMessageVisitor.h"

namespace core::chatlog::messages {

RoomWelcome::RoomWelcome()
    : Message(Message::Type::RoomWelcome)
{
}

void RoomWelcome::accept(ChatlogMessageVisitor& visitor)
{
    visitor.visit(*this);
}

QSharedPointer<RoomWelcome> RoomWelcome::create(
    std::optional<brevont::domain::ServerMessageId> serverMessageId, const QString& roomName,
    const QString& text)
{
    auto entry = QSharedPointer<RoomWelcome>::create();
    // Without an id isConfirmed() returns false. The time stays that of creation, since create
    // takes none.
    entry->serverMessageId = serverMessageId;
    entry->roomName = roomName;
    entry->text = text;
    return entry;
}

} // namespace core::chatlog::messages
