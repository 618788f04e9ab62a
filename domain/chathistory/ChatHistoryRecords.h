#pragma once

#include "domain/UserId.h"
#include "domain/chathistory/UrlMetadata.h"
#include "domain/gateway/MessageIds.h"

#include <QColor>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace brevont::domain {

// The records of the chat-history service: pages of messages and the read marker.

enum class ChatHistoryEventType : int {
    SendVgiftToRoom = 0,
    SendVgiftGroupNotify = 1,
    SendVgift = 2,
    HistoryCleared = 3,
    OneToOneCallMissed = 4,
    Other = 5,
};

enum class ChatHistoryRevisionAction : int {
    Delete = 0,
    AdminDelete = 1,
    GdprDelete = 2,
    Edit = 3,
    Other = 4,
};

struct ChatHistoryUser
{
    UserId uid = 0;
    QString nick;
};

struct ChatHistoryEvent
{
    ChatHistoryEventType type = ChatHistoryEventType::Other;
    // The user the event is about (the recipient of a gift).
    std::optional<ChatHistoryUser> user;
    // The event's own JSON text, kept unparsed.
    std::optional<QString> attributes;
};

struct ChatHistoryRevision
{
    ChatHistoryRevisionAction action = ChatHistoryRevisionAction::Other;
    QDateTime timestamp;
    std::optional<ChatHistoryUser> editor;
};

struct ChatHistoryMessage
{
    ServerMessageId id = 0;
    QDateTime timestamp;
    std::optional<ChatHistoryUser> user;
    std::optional<QString> text;
    std::optional<QColor> color;
    std::optional<ChatHistoryEvent> event;
    std::optional<ChatHistoryRevision> revision;
    std::optional<UrlMetadata> urlMetadata;
    // The service flagged the message as reported.
    bool flagged = false;
};

// One page, oldest message first.
struct ChatHistoryBlock
{
    std::optional<ServerMessageId> previousMessage;
    std::optional<ServerMessageId> nextMessage;
    std::vector<ChatHistoryMessage> messages;
    std::optional<ServerMessageId> median;
    bool partial = false;
};

struct ChatHistoryMarker
{
    bool found = false;
    std::optional<ServerMessageId> messageId;
    int amount = 0;
    std::vector<ServerMessageId> mentions;
};

} // namespace brevont::domain
