#pragma once

#include "core/chatlog/messages/Message.h"
#include "domain/gateway/MessageIds.h"

#include <QObject>
#include <QVector>

#include <optional>

namespace core::chatlog {

// The chat log one room or private conversation shows: the displayed entries (possibly a window
// into older history) that the view mirrors through the five structural signals, plus the
// marker data and unread mentions. GUI thread only.
class CommonChatlog : public QObject
{
    Q_OBJECT

public:
    CommonChatlog();
    ~CommonChatlog() override;

    // The displayed entry, else the live-buffer entry, else null.
    virtual QSharedPointer<messages::Message> findMessage(
        brevont::domain::ClientMessageId messageId) const = 0;
    virtual messages::MessageList messages() const = 0;
    // The displayed list reaches the present.
    virtual bool isLatestLoaded() const = 0;
    virtual std::optional<brevont::domain::ServerMessageId> lastServerMessageId() const = 0;
    virtual std::optional<brevont::domain::ServerMessageId> lastReadMarker() const = 0;
    virtual int unreadCount() const = 0;
    virtual QVector<brevont::domain::ServerMessageId> unreadMentions() const = 0;
    virtual void markMentionRead(brevont::domain::ServerMessageId messageId) = 0;
    virtual void clearUnreadMentions() = 0;
    virtual void navigateToFirstUnreadMention() = 0;
    virtual void loadOlder() = 0;
    virtual void loadNewer() = 0;
    virtual void navigateToMessage(brevont::domain::ServerMessageId messageId) = 0;
    virtual void navigateToLastRead() = 0;
    virtual void reload() = 0;
    virtual void retryLoading() = 0;
    virtual int pageSize() const = 0;

signals:
    void messagesAddedToBeginning(const core::chatlog::messages::MessageList& messages);
    void messagesAddedToEnd(const core::chatlog::messages::MessageList& messages);
    void messagesAddedBeforeMessage(
        const core::chatlog::messages::MessageList& messages, brevont::domain::ClientMessageId messageId);
    void messageRemoved(brevont::domain::ClientMessageId messageId);
    void allMessagesRemoved();
    void messagesChanged(const QVector<brevont::domain::ClientMessageId>& messageIds);
    void lastReadMarkerDataReceived();
    void loadingMessagesFailed();
    void loadingMessagesSucceeded();
    void navigationTargetReached(brevont::domain::ClientMessageId messageId);
    void unreadMentionsChanged();
};

} // namespace core::chatlog

Q_DECLARE_METATYPE(QSharedPointer<core::chatlog::messages::Message>)
Q_DECLARE_METATYPE(core::chatlog::messages::MessageList)
