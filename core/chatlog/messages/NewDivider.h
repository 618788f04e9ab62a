#pragma once

#include "core/chatlog/messages/Message.h"

namespace core::chatlog::messages {

// The divider above the first unread message.
struct NewDivider : Message
{
    static QSharedPointer<NewDivider> create(const QDateTime& time);

    NewDivider();
    void accept(ChatlogMessageVisitor& visitor) override;
};

} // namespace core::chatlog::messages
