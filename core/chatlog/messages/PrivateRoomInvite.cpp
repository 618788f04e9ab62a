/*
 * Builds private room invitations and delivers each through a Reply. The entry is filled from the
 * arguments alone; the room directory is merely asked for the room, and its answer is not awaited.
 */
#include "core/chatlog/messages/PrivateRoomInvite.h"

#include "core/Core.h"
#include "core/chatlog/messages/ChatlogMessageVisitor.h"
#include "core/rooms/RoomBrowser.h"

namespace core::chatlog::messages {

PrivateRoomInvite::PrivateRoomInvite()
    : Message(Message::Type::PrivateRoomInvite)
{
}

void PrivateRoomInvite::accept(ChatlogMessageVisitor& visitor)
{
    visitor.visit(*this);
}

duzi::base::Reply<QSharedPointer<Message>>* PrivateRoomInvite::create(const brevont::domain::RoomId& roomId,
    const QString& roomName, const QString& ownerName, int publisherCount, int memberCount,
    std::shared_ptr<ChatlogUserInfo> senderInfo)
{
    auto* reply = new duzi::base::Reply<QSharedPointer<Message>>();
    auto entry = QSharedPointer<PrivateRoomInvite>::create();
    entry->roomId = roomId;
    entry->roomName = roomName;
    entry->ownerName = ownerName;
    entry->publisherCount = publisherCount;
    entry->memberCount = memberCount;
    // Needs a non-null sender, read before the pointer is moved.
    entry->senderId = senderInfo->userId;
    entry->senderInfo = std::move(senderInfo);
    if (!roomId.isTransientPrivate()) {
        // Only so that the directory fetches the room's information when it does not know it yet.
        const core::Core* services = core::Core::instance();
        // A missing core or directory just skips the request; the entry is delivered all the same.
        if (services && services->roomBrowser())
            services->roomBrowser()->roomInfo(roomId);
    }
    // The value goes in before completion is scheduled, and finishing later lets the caller
    // subscribe to the returned reply first.
    reply->setValue(entry);
    reply->finishLater();
    return reply;
}

} // namespace core::chatlog::messages
