#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"

#include <QColor>
#include <QMetaType>
#include <QString>

#include <optional>

namespace brevont::domain {

// An ordinary text line of a room.
struct IncomingTextMessageData
{
    RoomId roomId;
    UserId senderId = 0;
    // Trimmed of leading and trailing white space.
    QString text;
    // The sender's text colour, when the event carried a valid one.
    std::optional<QColor> color;
    // Set only for a server number greater than 0.
    std::optional<ServerMessageId> messageId;
};

struct IncomingStickerMessageData
{
    RoomId roomId;
    UserId senderId = 0;
    QString stickerName;
    std::optional<ServerMessageId> messageId;
};

struct IncomingWhisperMessageData
{
    RoomId roomId;
    UserId senderId = 0;
    QString text;
    // False for a private whisper to the own user, true for one addressed to the room's admins.
    bool isAdminWhisper = false;
};

// A text of the server itself (sender ids reserved for the service).
struct IncomingSystemMessageData
{
    RoomId roomId;
    QString text;
    std::optional<ServerMessageId> messageId;
};

// The room's greeting, shown when the own user enters.
struct IncomingWelcomeMessageData
{
    RoomId roomId;
    QString text;
    std::optional<ServerMessageId> messageId;
};

// The room's standing status message.
struct RoomStatusMessageData
{
    RoomId roomId;
    QString text;
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::IncomingTextMessageData)
Q_DECLARE_METATYPE(brevont::domain::IncomingStickerMessageData)
Q_DECLARE_METATYPE(brevont::domain::IncomingWhisperMessageData)
Q_DECLARE_METATYPE(brevont::domain::IncomingSystemMessageData)
Q_DECLARE_METATYPE(brevont::domain::IncomingWelcomeMessageData)
Q_DECLARE_METATYPE(brevont::domain::RoomStatusMessageData)
