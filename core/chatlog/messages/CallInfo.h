#pragma once

#include "core/chatlog/messages/Message.h"

namespace core::chatlog::messages {

// A one-to-one call's line in a private conversation.
struct CallInfo : Message
{
    enum class Type : qint32 {
        // A call was started in the conversation and not answered.
        Missed = 0,
        // A call was started in the conversation and answered.
        Answered = 1,
    };

    Type callType = Type::Missed;
    // How long an answered call lasted, in whole seconds, once it has ended.
    std::optional<int> lengthSeconds;

    static QSharedPointer<CallInfo> create(std::optional<brevont::domain::ServerMessageId> serverMessageId,
        const QDateTime& time, int sourceType);

    CallInfo();
    void accept(ChatlogMessageVisitor& visitor) override;
};

} // namespace core::chatlog::messages
