/*
 * Declares the whisper entry, whose direction and optional receiver say between whom it passed.
 */
#pragma once

#include "core/chatlog/messages/Message.h"

#include <QString>

namespace core::chatlog::messages {

// A whisper in a room.
struct Whisper : Message
{
    // create() compares the source numbers itself, so changing a value here does not change that
    // mapping.
    enum class Direction : qint32 {
        ToMe = 0,
        FromMe = 1,
        ToAdmins = 2,
    };

    QString text;
    QString senderName;
    Direction direction = Direction::ToMe;
    // Unset means no receiver was given, which differs from an empty name.
    std::optional<QString> receiverName;

    static QSharedPointer<Whisper> create(const QString& text, int sourceDirection,
        std::optional<QString> receiverName, brevont::domain::UserId senderId, const QString& senderName);

    Whisper();
    void accept(ChatlogMessageVisitor& visitor) override;
};

} // namespace core::chatlog::messages
