/*
 * Declares the welcome entry, which has no sender record; its senderId keeps the default 0.
 */
#pragma once

#include "core/chatlog/messages/Message.h"

#include <QString>

namespace core::chatlog::messages {

// The room's welcome text.
struct RoomWelcome : Message
{
    QString roomName;
    QString text;

    // The text is stored as given, unlike in Text::create, which strips markup.
    static QSharedPointer<RoomWelcome> create(std::optional<brevont::domain::ServerMessageId> serverMessageId,
        const QString& roomName, const QString& text);

    RoomWelcome();
    void accept(ChatlogMessageVisitor& visitor) override;
};

} // namespace core::chatlog::messages
