#pragma once

#include "core/chatlog/messages/Message.h"

namespace core::chatlog::messages {

// A missed call in a private conversation.
struct CallInfo : Message
{
    enum class Type : qint32 {
        // A call was started in the conversation and not answered.
        Missed = 0,
    };

    Type callType = Type::Missed;

    static QSharedPointer<CallInfo> create(std::optional<brevont::domain::ServerMessageId> serverMessageId,
        const QDateTime& time, int sourceType);

    CallInfo();
    void accept(ChatlogMessageVisitor& visitor) override;
};

} // namespace core::chatlog::messages
