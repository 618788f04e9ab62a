/*
 * Keeps the working state behind a chat log: the entries on display with an index by client id, a
 * live buffer with its own list and index, and the cursors, request state and marker data that go
 * with history from a gateway. Lists and indexes are separate containers, so whatever changes one
 * has to change its partner too. A history request is represented by its signal connection, and
 * its reply goes to the member function passed to startRequest().
 */
#pragma once

#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/ContainsUserInfoVisitor.h"
#include "core/chatlog/PendingUrlMetadataStorage.h"
#include "domain/chathistory/ChatHistoryGateway.h"

#include <QHash>
#include <QMetaObject>
#include <QObject>

#include <deque>
#include <functional>

namespace core::chatlog {

struct ChatlogUserInfo;

// Being a QObject lets it act as the receiver of connections, which Qt drops when this object is
// destroyed.
class CommonChatlogImplPrivate : public QObject
{
public:
    using Message = messages::Message;
    using MessagePtr = messages::MessagePtr;
    using MessageList = messages::MessageList;
    using ClientMessageId = brevont::domain::ClientMessageId;
    using ServerMessageId = brevont::domain::ServerMessageId;
    using BlockReply = brevont::domain::ChatHistoryGateway::BlockReply;

    // Around and navigate replies have handlers below but no value here.
    enum class RequestKind : int {
        Latest = 0,
        Older = 1,
        Newer = 2,
    };

    // Held in an optional further down, so "no marker data" stays distinct from a marker with id 0
    // and nothing unread.
    struct LastReadMarkerData
    {
        ServerMessageId messageId = 0;
        int unreadCount = 0;
    };

    // The live buffer's entries in arrival order. Cut at the front on every append once full, so the
    // front goes without moving the rest.
    class LiveList
    {
    public:
        int size() const { return int(entries_.size()); }
        bool isEmpty() const { return entries_.empty(); }
        // Not bounds-checked: i must be from 0 to size() - 1. The reference points into the deque,
        // so copy the pointer first if the entry is still needed after its removal.
        const MessagePtr& at(int i) const { return entries_[size_t(i)]; }
        // Needs a non-empty buffer; test isEmpty() first.
        const MessagePtr& last() const { return entries_.back(); }
        // Invalidates iterators taken from begin() and end(), so do not append inside a loop over
        // the list.
        void append(const MessagePtr& message) { entries_.push_back(message); }
        // Later indexes drop by one: after remove(2) the former entry 3 sits at 2, so a forward
        // loop must not advance after removing.
        void remove(int i) { entries_.erase(entries_.begin() + i); }
        // count must be from 0 to size(). With 5 entries, removeFront(2) drops indexes 0 and 1,
        // and the old index 2 becomes 0.
        void removeFront(int count) { entries_.erase(entries_.begin(), entries_.begin() + count); }
        void clear() { entries_.clear(); }
        // Builds a separate list, so later appends and removals here leave the result as it was.
        MessageList toList() const { return MessageList(entries_.begin(), entries_.end()); }
        std::deque<MessagePtr>::const_iterator begin() const { return entries_.begin(); }
        std::deque<MessagePtr>::const_iterator end() const { return entries_.end(); }

    private:
        std::deque<MessagePtr> entries_;
    };

    // LiveList knows nothing of the two fields beside it: its append, remove and clear leave index
    // and oldestServerMessageId untouched, so each has to be brought up to date along with the
    // list.
    struct LiveMessages
    {
        QHash<ClientMessageId, MessagePtr> index;
        LiveList list;
        std::optional<ServerMessageId> oldestServerMessageId;
    };

    CommonChatlogImplPrivate(CommonChatlogImpl* q,
        std::shared_ptr<brevont::domain::ChatHistoryGateway> gateway,
        std::shared_ptr<ChatlogUserInfoRepository> userInfoRepository, core::BlockedUsers* blockedUsers);

    // --- configuration
    int maxCount() const;
    bool blockListEmpty() const;

    // --- list maintenance
    void insertEntries(const MessageList& batch, int position);
    MessageList withDateSeparators(const MessageList& batch, int position) const;
    void prependEntries(const MessageList& batch);
    void appendEntries(const MessageList& batch);
    void removeDisplayedAt(int index);
    void removeDisplayed(ClientMessageId id);
    void clearDisplayed();
    void trimBack();
    void trimFront();
    void placeNewDivider();
    MessagePtr findByServerId(ServerMessageId id) const;
    // Looks only at the hash, so an entry present in messages but absent from messagesById counts
    // as not displayed.
    bool isDisplayed(ClientMessageId id) const { return messagesById.contains(id); }
    int displayedIndexOf(ClientMessageId id) const;
    // The last displayed entry that is a message (not a separator, divider or placeholder).
    MessagePtr lastDisplayedContent() const;
    std::optional<ServerMessageId> firstDisplayedServerId() const;
    std::optional<ServerMessageId> lastDisplayedServerId() const;
    // No newer than the newest id shown or in the live buffer.
    bool isNotNewerThanHeld(ServerMessageId id) const;

    // --- live buffer
    void recomputeOldestLiveId();
    void takeFromLive(ClientMessageId id);
    void clearLive();
    int liveIndexOf(const MessagePtr& message) const;

    // --- live operations shared by several entry points
    void applyPendingUrlMetadata(const MessagePtr& message);
    bool applyReportedBeforeLoaded(const MessagePtr& message);
    void markReported(const MessagePtr& message);
    void setActionState(const MessagePtr& message, std::optional<messages::MessageAction> action);
    void announceChanged(const MessagePtr& message);
    void onUserInfoChanged(const std::shared_ptr<ChatlogUserInfo>& userInfo);
    void onMarkerReply(brevont::domain::ChatHistoryGateway::MarkerReply* reply);

    // --- history
    MessagePtr messageFromHistory(const brevont::domain::ChatHistoryMessage& record) const;
    std::shared_ptr<ChatlogUserInfo> userInfoFor(
        const std::optional<brevont::domain::ChatHistoryUser>& user) const;
    // The connection itself is the state: false by default, true while connected, false again once
    // disconnected. A reply that has been handled still counts as pending until its connection is
    // gone.
    bool isRequestPending() const { return static_cast<bool>(historyRequest); }
    // The reply handlers below that take a BlockReply share this signature, so each can be passed
    // as handler.
    void startRequest(BlockReply* reply, void (CommonChatlogImplPrivate::*handler)(BlockReply*));
    void insertLoadingAtTop();
    void insertLoadingAtBottom();
    void finishReply();
    void loadFailed(RequestKind kind);
    void loadSucceeded();
    void onLatestReply(BlockReply* reply);
    void onOlderReply(BlockReply* reply);
    void onNewerReply(BlockReply* reply);
    void onAroundReply(BlockReply* reply);
    void onNavigateReply(BlockReply* reply);
    // Puts the local lines from `from` (inclusive) to `to` (exclusive) that the log does not hold
    // into `batch` at their time; a null bound is open.
    void spliceLocalLines(MessageList& batch, const QDateTime& from, const QDateTime& to) const;
    bool holdsLocalLine(const MessagePtr& line) const;
    bool mergeOlder(const brevont::domain::ChatHistoryBlock& block);
    bool mergeAround(const brevont::domain::ChatHistoryBlock& block);
    bool mergeNewer(const brevont::domain::ChatHistoryBlock& block);
    void showMoreLive(int count);
    void reportMedianReached(const brevont::domain::ChatHistoryBlock& block);

    CommonChatlogImpl* q;
    MessageList messages;
    QHash<ClientMessageId, MessagePtr> messagesById;
    LiveMessages liveMessages;
    // Reused between searches and keeps state, so setting the record, visiting and reading the
    // answer must follow one another for each entry.
    ContainsUserInfoVisitor containsUserInfoVisitor;
    std::shared_ptr<brevont::domain::ChatHistoryGateway> chatHistoryGateway;
    std::shared_ptr<ChatlogUserInfoRepository> userInfoRepository;
    // Raw, unlike the shared pointers above: holding it does not keep the object alive.
    core::BlockedUsers* blockedUsers = nullptr;
    QSharedPointer<core::rooms::IInfo> roomInfo;
    std::shared_ptr<core::rooms::RoomMessageMentionParser> mentionParser;
    std::optional<LastReadMarkerData> lastReadMarkerData;
    MessagePtr newDividerEntry;
    // Calling an empty std::function throws, so test it before use.
    std::function<MessageList()> localLines;
    QVector<ServerMessageId> unreadMentionIds;
    PendingUrlMetadataStorage pendingUrlMetadata;
    std::optional<ServerMessageId> previousCursor;
    std::optional<ServerMessageId> nextCursor;
    // Separate from historyRequest, so isRequestPending() says nothing about a marker request.
    QMetaObject::Connection markerRequest;
    QMetaObject::Connection historyRequest;
    MessagePtr loadingEntry;
    // Optional because RequestKind::Latest is 0, which leaves no plain enum value to mean "none".
    std::optional<RequestKind> failedRequest;
    // A new log starts with older history presumed to exist and nothing newer to fetch.
    bool hasOlder = true;
    bool hasNewer = false;
    QVector<ServerMessageId> reportedBeforeLoaded;
    // An older page asked for before the top of the list was cut away would leave a gap above what
    // remains: such a page is asked for again from the new top.
    bool olderRequestOutdated = false;
    std::optional<RequestKind> pendingKind;
};

} // namespace core::chatlog
