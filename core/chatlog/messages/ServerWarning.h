/*
 * Declares the service notice, whose only data beyond the common fields is its text.
 */
#pragma once

#include "core/chatlog/messages/Message.h"

#include <QString>

namespace core::chatlog::messages {

// A notice of the service.
struct ServerWarning : Message
{
    QString text;

    // Takes no time, so the entry carries the moment it was created.
    static QSharedPointer<ServerWarning> create(
        std::optional<brevont::domain::ServerMessageId> serverMessageId, const QString& text);

    ServerWarning();
    void accept(ChatlogMessageVisitor& visitor) override;
};

} // namespace core::chatlog::messages
