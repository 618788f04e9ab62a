#pragma once

#include "core/chatlog/ChatlogUserInfo.h"
#include "core/chatlog/messages/Message.h"
#include "domain/RoomId.h"
#include "duzi/base/Reply.h"

#include <QString>

#include <chrono>
#include <memory>

namespace core::chatlog::messages {

// An invitation to a public room.
struct PublicRoomInvite : Message
{
    brevont::domain::RoomId roomId;
    QString roomName;
    // The room is rated for adults.
    bool adult = false;
    qint32 invitationValue = 0;
    qint32 publisherCount = 0;
    qint32 memberCount = 0;
    // The inviting user.
    std::shared_ptr<ChatlogUserInfo> senderInfo;

    // Delivers the entry once the directory knows the room; completes without a value when it does
    // not within `timeout`.
    static duzi::base::Reply<QSharedPointer<Message>>* create(const brevont::domain::RoomId& roomId,
        const QString& roomName, int invitationValue, bool adult, int publisherCount, int memberCount,
        std::shared_ptr<ChatlogUserInfo> senderInfo,
        std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

    PublicRoomInvite();
    void accept(ChatlogMessageVisitor& visitor) override;
};

} // namespace core::chatlog::messages
