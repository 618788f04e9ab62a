#pragma once

#include "core/chatlog/messages/Message.h"

namespace core::chatlog::messages {

// The placeholder shown while a history page loads.
struct Loading : Message
{
    static QSharedPointer<Loading> create();

    Loading();
    void accept(ChatlogMessageVisitor& visitor) override;
};

} // namespace core::chatlog::messages
