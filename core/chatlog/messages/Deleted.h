#pragma once

#include "core/chatlog/ChatlogUserInfo.h"
#include "core/chatlog/messages/Message.h"

#include <memory>

namespace core::chatlog::messages {

// The place of a deleted message.
struct Deleted : Message
{
    // Null when the service did not say who wrote the message.
    std::shared_ptr<ChatlogUserInfo> senderInfo;
    bool deletedByAdmin = false;

    static QSharedPointer<Deleted> create(std::optional<brevont::domain::ServerMessageId> serverMessageId,
        const QDateTime& time, bool deletedByAdmin, std::shared_ptr<ChatlogUserInfo> senderInfo);

    Deleted();
    void accept(ChatlogMessageVisitor& visitor) override;
};

} // namespace core::chatlog::messages
