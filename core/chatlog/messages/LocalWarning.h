/*
 * Declares the warning entry, which stores a kind rather than a text.
 */
#pragma once

#include "core/chatlog/messages/Message.h"

namespace core::chatlog::messages {

// A warning of the client itself.
struct LocalWarning : Message
{
    enum class Kind : qint32 {
        HistoryUnavailable = 0,
        NoMatchingMembers = 1,
    };

    Kind warning = Kind::HistoryUnavailable;

    // Accepts any number; one without a kind of its own becomes HistoryUnavailable.
    static QSharedPointer<LocalWarning> create(int sourceKind);

    LocalWarning();
    void accept(ChatlogMessageVisitor& visitor) override;
};

} // namespace core::chatlog::messages
