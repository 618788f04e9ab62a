#pragma once

#include "core/chatlog/messages/Message.h"

namespace core::chatlog::messages {

// The separator that opens a day.
struct Timestamp : Message
{
    // The day it opens is the day of `time`.
    static QSharedPointer<Timestamp> create(const QDateTime& time);

    Timestamp();
    void accept(ChatlogMessageVisitor& visitor) override;
};

} // namespace core::chatlog::messages
