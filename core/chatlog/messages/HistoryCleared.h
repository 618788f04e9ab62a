/*
 * Declares the history-cleared entry, which adds the clearing user's record to the common message
 * fields.
 */
#pragma once

#include "core/chatlog/ChatlogUserInfo.h"
#include "core/chatlog/messages/Message.h"

#include <memory>

namespace core::chatlog::messages {

// The conversation's history was cleared.
struct HistoryCleared : Message
{
    // Who cleared the history.
    std::shared_ptr<ChatlogUserInfo> senderInfo;

    // The sender record is stored without being read, so create itself accepts null, and senderId
    // stays 0.
    static QSharedPointer<HistoryCleared> create(
        std::optional<brevont::domain::ServerMessageId> serverMessageId, const QDateTime& time,
        std::shared_ptr<ChatlogUserInfo> senderInfo);

    HistoryCleared();
    void accept(ChatlogMessageVisitor& visitor) override;
};

} // namespace core::chatlog::messages
