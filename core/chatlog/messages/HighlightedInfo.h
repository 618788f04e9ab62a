#pragma once

#include "core/chatlog/messages/Message.h"

#include <QString>

namespace core::chatlog::messages {

// The own messages are now highlighted for the receiver of the own gift.
struct HighlightedInfo : Message
{
    // The receiver of the own gift, for whom the own messages are now highlighted.
    QString receiverName;

    static QSharedPointer<HighlightedInfo> create(const QString& receiverName);

    HighlightedInfo();
    void accept(ChatlogMessageVisitor& visitor) override;
};

} // namespace core::chatlog::messages
