#pragma once

#include "core/chatlog/ChatlogUserInfo.h"
#include "core/chatlog/messages/Message.h"
#include "domain/RoomId.h"
#include "duzi/base/Reply.h"

#include <QString>

#include <memory>

namespace core::chatlog::messages {

// An invitation to a private room.
struct PrivateRoomInvite : Message
{
    brevont::domain::RoomId roomId;
    QString roomName;
    // Empty hides the owner line.
    QString ownerName;
    qint32 publisherCount = 0;
    qint32 memberCount = 0;
    // The inviting user.
    std::shared_ptr<ChatlogUserInfo> senderInfo;

    // Always delivers the entry, one event-loop turn later.
    static duzi::base::Reply<QSharedPointer<Message>>* create(const brevont::domain::RoomId& roomId,
        const QString& roomName, const QString& ownerName, int publisherCount, int memberCount,
        std::shared_ptr<ChatlogUserInfo> senderInfo);

    PrivateRoomInvite();
    void accept(ChatlogMessageVisitor& visitor) override;
};

} // namespace core::chatlog::messages
