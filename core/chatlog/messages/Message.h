#pragma once

#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"

#include <QDateTime>
#include <QSharedPointer>
#include <QVector>

#include <optional>

namespace core::chatlog::messages {

class ChatlogMessageVisitor;

// The own action whose request the server did not confirm (the failed-action mark).
enum class MessageAction : qint32 {
    Send = 0,
    Edit = 1,
    Delete = 2,
};

// How a text or sticker row is backed.
enum class BackgroundKind : qint32 {
    Regular = 0,
    // The sender's record has status 5.
    Highlighted = 1,
    // The creator asked for it.
    Emphasized = 2,
};

// One line of a chat log. Entries are plain structures shared through QSharedPointer and told apart
// through ChatlogMessageVisitor; they are identified by clientMessageId, never compared by value.
// Created and changed on the GUI thread only.
struct Message
{
    // The number is also the kind's visitor slot.
    enum class Type : qint32 {
        CallInfo = 1,
        Deleted = 2,
        Gift = 3,
        HighlightedInfo = 4,
        HistoryCleared = 5,
        Image = 6,
        Loading = 7,
        LocalWarning = 8,
        MsgCast = 9,
        NewDivider = 10,
        PrivateRoomInvite = 11,
        PublicRoomInvite = 12,
        RoomFeed = 13,
        RoomWelcome = 14,
        ServerWarning = 15,
        Sticker = 16,
        Text = 17,
        Timestamp = 18,
        Unsupported = 19,
        Whisper = 20,
        YouTubeVideoInfo = 21,
    };

    virtual ~Message();
    virtual void accept(ChatlogMessageVisitor& visitor) = 0;

    // An own message counts as sent (and may be edited or deleted) once the server gave it its id.
    bool isConfirmed() const { return serverMessageId.has_value(); }

    const Type type;
    brevont::domain::UserId senderId = 0;
    QDateTime time;
    std::optional<brevont::domain::ServerMessageId> serverMessageId;
    // From one process-wide counter starting at 1; never reused.
    const brevont::domain::ClientMessageId clientMessageId;

protected:
    explicit Message(Type type);
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;
};

using MessagePtr = QSharedPointer<Message>;
using MessageList = QVector<QSharedPointer<Message>>;

} // namespace core::chatlog::messages
