#pragma once

#include "domain/chathistory/ChatHistoryRecords.h"
#include "duzi/base/Reply.h"

#include <QObject>

#include <memory>

namespace brevont::domain {

// The chat-history service for one conversation: a room, or one private conversation. Replies
// complete on a later turn of the event loop; without an access token they finish without a value
// and the sends do nothing. `ignoreBlocklist` true means the user has blocked nobody, so the
// service need not filter the page.
class ChatHistoryGateway : public QObject
{
public:
    using BlockReply = duzi::base::Reply<std::shared_ptr<ChatHistoryBlock>>;
    using MarkerReply = duzi::base::Reply<std::shared_ptr<ChatHistoryMarker>>;

    using QObject::QObject;
    ~ChatHistoryGateway() override = default;

    // The newest page.
    virtual BlockReply* getHistory(bool ignoreBlocklist) = 0;
    // The page older than `messageId`.
    virtual BlockReply* getHistoryBefore(ServerMessageId messageId, bool ignoreBlocklist) = 0;
    // The page newer than `messageId`.
    virtual BlockReply* getHistoryAfter(ServerMessageId messageId, bool ignoreBlocklist) = 0;
    // The page centred on `messageId`.
    virtual BlockReply* getHistoryAround(ServerMessageId messageId, bool ignoreBlocklist) = 0;
    // The last-read marker and, in rooms, the unread mentions.
    virtual MarkerReply* getMarker() = 0;
    virtual void sendMarker(ServerMessageId messageId) = 0;
    virtual void sendMarkerAtEnd() = 0;
    virtual void markMentionsRead() = 0;
};

} // namespace brevont::domain
