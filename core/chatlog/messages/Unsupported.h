#pragma once

#include "core/chatlog/messages/Message.h"

#include <QString>

namespace core::chatlog::messages {

// A message of a kind this client cannot show.
struct Unsupported : Message
{
    QString text;

    static QSharedPointer<Unsupported> create(
        std::optional<brevont::domain::ServerMessageId> serverMessageId, const QDateTime& time);

    Unsupported();
    void accept(ChatlogMessageVisitor& visitor) override;
};

} // namespace core::chatlog::messages
