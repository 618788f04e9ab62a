#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/gateway/ChatlogImage.h"
#include "domain/gateway/MessageIds.h"

#include <QColor>
#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <memory>
#include <optional>

namespace brevont::domain::im {

// One entry of the server's list of recent private conversations. The numbers keep the
// server's values; their meaning is the conversation list's business.
struct RecentConversation
{
    QString imId;
    int unreadCount = 0;
    // The service waits for the user to accept the partner (true: not accepted yet).
    bool pendingAcceptance = false;
    int value1 = 0;
    int value2 = 0;
    ServerMessageId lastMessageId = 0;
    // Invalid when the server sent no time.
    QDateTime timestamp;
    QString text;
};

// A private text message from another user.
struct IncomingTextMessageData
{
    UserId senderId = 0;
    QString senderNickname;
    QDateTime timestamp;
    // Trimmed; never empty.
    QString text;
    std::optional<QColor> color;
    // Only ids above 0.
    std::optional<ServerMessageId> messageId;
};

struct IncomingStickerMessageData
{
    UserId senderId = 0;
    QString senderNickname;
    QDateTime timestamp;
    QString stickerName;
    std::optional<ServerMessageId> messageId;
};

struct IncomingImageMessageData
{
    UserId senderId = 0;
    QString senderNickname;
    QDateTime timestamp;
    std::shared_ptr<ChatlogImage> image;
    std::optional<ServerMessageId> messageId;
};

} // namespace brevont::domain::im

Q_DECLARE_METATYPE(brevont::domain::im::RecentConversation)
Q_DECLARE_METATYPE(brevont::domain::im::IncomingTextMessageData)
Q_DECLARE_METATYPE(brevont::domain::im::IncomingStickerMessageData)
Q_DECLARE_METATYPE(brevont::domain::im::IncomingImageMessageData)
