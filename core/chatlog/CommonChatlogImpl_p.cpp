// List maintenance and history paging of the common chat log.

#include "core/chatlog/CommonChatlogImpl_p.h"

#include "core/BlockedUsers.h"
#include "core/Core.h"
#include "core/chatlog/ChatlogUserInfoRepository.h"
#include "core/chatlog/messages/Loading.h"
#include "core/chatlog/messages/NewDivider.h"
#include "core/chatlog/messages/Timestamp.h"
#include "core/router/Router.h"

#include <algorithm>

namespace core::chatlog {

using brevont::domain::ChatHistoryBlock;
using brevont::domain::ChatHistoryMessage;

namespace {

constexpr int kPageSize = 100;
// Live entries shown after the newest history page when the page does not reach them.
constexpr int kLiveEntriesAfterNewestPage = 10;
constexpr int kDefaultMaxCount = 500;
// Fewer would leave less than one page on screen.
constexpr int kSmallestMaxCount = kPageSize;

bool isTimestamp(const messages::MessagePtr& message)
{
    return message && message->type == messages::Message::Type::Timestamp;
}

// Dereferences without a null test, unlike isTimestamp, so it is only for entries already in the
// displayed list.
bool isSeparatorOrPlaceholder(const messages::MessagePtr& message)
{
    using Type = messages::Message::Type;
    return message->type == Type::Timestamp || message->type == Type::Loading
        || message->type == Type::NewDivider;
}

QDate dayOf(const messages::MessagePtr& message)
{
    return message->time.date();
}

} // namespace

CommonChatlogImplPrivate::CommonChatlogImplPrivate(CommonChatlogImpl* q,
    std::shared_ptr<brevont::domain::ChatHistoryGateway> gateway,
    std::shared_ptr<ChatlogUserInfoRepository> userInfoRepository, core::BlockedUsers* blockedUsers)
    : q(q)
    , chatHistoryGateway(std::move(gateway))
    , userInfoRepository(std::move(userInfoRepository))
    , blockedUsers(blockedUsers)
{
}

// Read anew on each call, so a changed option takes effect at the next trim. Without a Core
// instance or router the default of 500 applies. An option of 30 is raised to 100, one of 700
// stays 700.
int CommonChatlogImplPrivate::maxCount() const
{
    const core::Core* services = core::Core::instance();
    const int configured = services && services->router() ? services->router()->roomChatlogMaxMessagesCount()
                                                          : kDefaultMaxCount;
    return std::max(configured, kSmallestMaxCount);
}

bool CommonChatlogImplPrivate::blockListEmpty() const
{
    return !blockedUsers || blockedUsers->isEmpty();
}

// --- list maintenance ------------------------------------------------------------------------

void CommonChatlogImplPrivate::insertEntries(const MessageList& batch, int position)
{
    // An empty batch must not reach the signals below; listeners would be told of an insertion
    // that did not happen.
    if (batch.isEmpty())
        return;
    // Opens the whole gap with null entries first, so the tail moves once rather than once per
    // message; the copy then fills it.
    messages.insert(position, batch.size(), MessagePtr());
    std::copy(batch.cbegin(), batch.cend(), messages.begin() + position);
    // The id index is filled before any signal goes out, so a slot that looks up a new entry finds
    // it.
    for (const MessagePtr& message : batch)
        messagesById.insert(message->clientMessageId, message);
    // Index of the entry that now follows the batch. Three entries inserted at 2 into a list of
    // five give 5 of 8, so they are reported as added before the entry formerly at 2. Position 0
    // counts as the beginning even when the list was empty.
    const int after = position + batch.size();
    if (position == 0)
        emit q->messagesAddedToBeginning(batch);
    else if (after < messages.size())
        emit q->messagesAddedBeforeMessage(batch, messages.at(after)->clientMessageId);
    else
        emit q->messagesAddedToEnd(batch);
}

// Puts a Timestamp before each message whose day differs from the one before it. Only a batch
// going to the end is compared with the last shown entry; elsewhere the first message gets a
// separator unconditionally. With the list ending on 3 May, a batch of 3 May 23:55 and 4 May 00:10
// gets one separator, before the second message.
CommonChatlogImplPrivate::MessageList CommonChatlogImplPrivate::withDateSeparators(
    const MessageList& batch, int position) const
{
    MessageList out;
    out.reserve(batch.size() + 2);
    MessagePtr previous = position > 0 && position == messages.size() ? messages.last() : MessagePtr();
    for (const MessagePtr& message : batch) {
        if (!previous || dayOf(previous) != dayOf(message))
            out.append(messages::Timestamp::create(message->time));
        out.append(message);
        previous = message;
    }
    return out;
}

// The batch brings its own separators, so the old top one becomes a repeat when the batch ends on
// the same day. Separator, message of 3 May, separator, message of 4 May are four entries; an old
// 4 May separator is then at index 4 and is removed there. If the days differ it stays.
void CommonChatlogImplPrivate::prependEntries(const MessageList& batch)
{
    if (batch.isEmpty())
        return;
    const MessageList separated = withDateSeparators(batch, 0);
    MessagePtr repeated;
    if (!messages.isEmpty() && isTimestamp(messages.first())
        && dayOf(messages.first()) == dayOf(batch.last()))
        repeated = messages.first();
    // Insertion comes before the removal because the batch's size is what locates the shifted
    // separator.
    insertEntries(separated, 0);
    if (repeated)
        removeDisplayedAt(separated.size());
}

void CommonChatlogImplPrivate::appendEntries(const MessageList& batch)
{
    insertEntries(withDateSeparators(batch, messages.size()), messages.size());
}

void CommonChatlogImplPrivate::removeDisplayedAt(int index)
{
    // A copy of the pointer, not a reference into the list: the entry must outlive its removal, as
    // its id is needed for the index and the signal.
    const MessagePtr message = messages.at(index);
    messages.remove(index);
    messagesById.remove(message->clientMessageId);
    // Forgetting a removed divider lets placeNewDivider insert a new one later; a stale pointer
    // would block it.
    if (message == newDividerEntry)
        newDividerEntry.reset();
    if (message == loadingEntry)
        loadingEntry.reset();
    emit q->messageRemoved(message->clientMessageId);
}

void CommonChatlogImplPrivate::removeDisplayed(ClientMessageId id)
{
    const int index = displayedIndexOf(id);
    if (index >= 0)
        removeDisplayedAt(index);
}

int CommonChatlogImplPrivate::displayedIndexOf(ClientMessageId id) const
{
    // The index answers for unknown ids without a scan. The scan itself runs from the newest end
    // and is linear.
    if (!messagesById.contains(id))
        return -1;
    for (int i = messages.size() - 1; i >= 0; --i) {
        if (messages.at(i)->clientMessageId == id)
            return i;
    }
    return -1;
}

// Empties the shown list and drops the pending request, but keeps the live buffer. One signal
// stands for all removals. The cursors are not touched; onAroundReply and onNavigateReply get new
// ones from mergeAround right after.
void CommonChatlogImplPrivate::clearDisplayed()
{
    messages.clear();
    messagesById.clear();
    newDividerEntry.reset();
    loadingEntry.reset();
    // Without this, a reply to a request made for the old list would be merged into the new one.
    if (historyRequest)
        QObject::disconnect(historyRequest);
    historyRequest = {};
    pendingKind.reset();
    olderRequestOutdated = false;
    failedRequest.reset();
    hasOlder = true;
    hasNewer = false;
    emit q->allMessagesRemoved();
}

// Cuts the newest end after older history was put on top. With a limit of 500, 480 shown entries
// and 100 added ones, the last 80 go.
void CommonChatlogImplPrivate::trimBack()
{
    const int limit = maxCount();
    while (messages.size() > limit) {
        // The cursor continues from the old end of the list. Once a message with a server id is
        // cut there, using it would skip the cut messages.
        if (nextCursor && messages.last()->serverMessageId)
            nextCursor.reset();
        hasNewer = true;
        removeDisplayedAt(messages.size() - 1);
    }
    // A separator left at the end would head a day with no messages below it.
    if (!messages.isEmpty() && isTimestamp(messages.last()))
        removeDisplayedAt(messages.size() - 1);
}

// Counterpart of trimBack for the oldest end. The index steps over date separators and the loading
// entry and stays put after a removal, since the next entry moves into its place.
void CommonChatlogImplPrivate::trimFront()
{
    const int limit = maxCount();
    int index = 0;
    // Bounded by the list's end as well: separators and placeholders are never cut here.
    while (messages.size() > limit && index < messages.size()) {
        const MessagePtr message = messages.at(index);
        using Type = Message::Type;
        if (message->type == Type::Timestamp || message->type == Type::Loading) {
            ++index;
            continue;
        }
        removeDisplayedAt(index);
        if (message->serverMessageId) {
            // The cursor belonged to the old first message. A request for older messages already
            // under way has the same problem, so it is flagged and onOlderReply asks again.
            previousCursor.reset();
            hasOlder = true;
            if (pendingKind == RequestKind::Older)
                olderRequestOutdated = true;
        }
    }
    // Only the cut front can hold separators that now follow each other.
    for (int i = std::min(index, int(messages.size()) - 2); i >= 0; --i) {
        if (isTimestamp(messages.at(i)) && isTimestamp(messages.at(i + 1)))
            removeDisplayedAt(i);
    }
}

// May be called after every merge: it does nothing while a divider exists, nothing is unread, or
// the marker's message is not displayed. That message can be found in the live buffer without
// being shown, hence the separate isDisplayed test.
void CommonChatlogImplPrivate::placeNewDivider()
{
    if (!lastReadMarkerData || lastReadMarkerData->unreadCount == 0 || newDividerEntry)
        return;
    const MessagePtr marker = findByServerId(lastReadMarkerData->messageId);
    if (!marker || !isDisplayed(marker->clientMessageId))
        return;
    const int index = displayedIndexOf(marker->clientMessageId);
    newDividerEntry = messages::NewDivider::create(marker->time);
    insertEntries({ newDividerEntry }, index + 1);
}

// Searches the shown list first, then the live buffer, so a result is not necessarily on screen.
// Entries without a server id cannot match.
CommonChatlogImplPrivate::MessagePtr CommonChatlogImplPrivate::findByServerId(ServerMessageId id) const
{
    for (const MessagePtr& message : messages) {
        if (message->serverMessageId == id)
            return message;
    }
    for (const MessagePtr& message : liveMessages.list) {
        if (message->serverMessageId == id)
            return message;
    }
    return {};
}

CommonChatlogImplPrivate::MessagePtr CommonChatlogImplPrivate::lastDisplayedContent() const
{
    for (int i = messages.size() - 1; i >= 0; --i) {
        if (!isSeparatorOrPlaceholder(messages.at(i)))
            return messages.at(i);
    }
    return {};
}

// Skips entries that have no server id, such as separators and local lines; empty when no shown
// entry has one.
std::optional<brevont::domain::ServerMessageId> CommonChatlogImplPrivate::firstDisplayedServerId() const
{
    for (const MessagePtr& message : messages) {
        if (message->serverMessageId)
            return message->serverMessageId;
    }
    return std::nullopt;
}

std::optional<brevont::domain::ServerMessageId> CommonChatlogImplPrivate::lastDisplayedServerId() const
{
    for (int i = messages.size() - 1; i >= 0; --i) {
        if (messages.at(i)->serverMessageId)
            return messages.at(i)->serverMessageId;
    }
    return std::nullopt;
}

// Compares by order only, against the last id shown and the last id in the live buffer. With 40
// shown last and 55 live last, 50 counts as held even if no entry has that id, while 60 does not.
bool CommonChatlogImplPrivate::isNotNewerThanHeld(ServerMessageId id) const
{
    if (const auto shown = lastDisplayedServerId(); shown && id <= *shown)
        return true;
    for (int i = liveMessages.list.size() - 1; i >= 0; --i) {
        if (const auto& live = liveMessages.list.at(i)->serverMessageId)
            return id <= *live;
    }
    return false;
}

// --- live buffer -----------------------------------------------------------------------------

void CommonChatlogImplPrivate::recomputeOldestLiveId()
{
    // Reset first, so a buffer holding only unconfirmed entries ends with no oldest id. The first
    // id found is the oldest because the list runs from oldest to newest.
    liveMessages.oldestServerMessageId.reset();
    for (const MessagePtr& message : liveMessages.list) {
        if (message->serverMessageId) {
            liveMessages.oldestServerMessageId = message->serverMessageId;
            return;
        }
    }
}

void CommonChatlogImplPrivate::takeFromLive(ClientMessageId id)
{
    const MessagePtr message = liveMessages.index.take(id);
    if (!message)
        return;
    const int index = liveIndexOf(message);
    if (index >= 0)
        liveMessages.list.remove(index);
    // The scan is needed only when the removed entry carried the oldest id. The first test keeps
    // two absent ids from counting as a match.
    if (liveMessages.oldestServerMessageId && liveMessages.oldestServerMessageId == message->serverMessageId)
        recomputeOldestLiveId();
}

void CommonChatlogImplPrivate::clearLive()
{
    liveMessages.index.clear();
    liveMessages.list.clear();
    liveMessages.oldestServerMessageId.reset();
}

// Compares the pointers, not the ids: only the very same object is found, otherwise the result is
// -1.
int CommonChatlogImplPrivate::liveIndexOf(const MessagePtr& message) const
{
    for (int i = liveMessages.list.size() - 1; i >= 0; --i) {
        if (liveMessages.list.at(i) == message)
            return i;
    }
    return -1;
}

// --- history paging --------------------------------------------------------------------------

void CommonChatlogImplPrivate::startRequest(
    BlockReply* reply, void (CommonChatlogImplPrivate::*handler)(BlockReply*))
{
    // Here the handler runs before startRequest returns. Whatever finishReply clears, such as
    // pendingKind and the loading entry, has to be set before the call or it would remain
    // afterwards.
    if (!reply) {
        // A gateway that could not even start the request: the same as a failed reply.
        (this->*handler)(nullptr);
        return;
    }
    // Bound to the chat log: a reply that outlives it is never handled.
    historyRequest = QObject::connect(
        reply, &duzi::base::BaseReply::ready, q, [this, reply, handler] { (this->*handler)(reply); });
}

void CommonChatlogImplPrivate::insertLoadingAtTop()
{
    loadingEntry = messages::Loading::create();
    insertEntries({ loadingEntry }, 0);
}

void CommonChatlogImplPrivate::insertLoadingAtBottom()
{
    loadingEntry = messages::Loading::create();
    insertEntries({ loadingEntry }, messages.size());
}

// Each reply handler calls this before merging. A loading entry still in the list would hide the
// top separator from prependEntries, serve as the previous message in withDateSeparators and count
// towards the limit.
void CommonChatlogImplPrivate::finishReply()
{
    if (loadingEntry)
        removeDisplayed(loadingEntry->clientMessageId);
    if (historyRequest)
        QObject::disconnect(historyRequest);
    historyRequest = {};
    pendingKind.reset();
}

void CommonChatlogImplPrivate::loadFailed(RequestKind kind)
{
    // Stored before the signal, so a slot that reacts at once already finds which request failed.
    failedRequest = kind;
    emit q->loadingMessagesFailed();
}

void CommonChatlogImplPrivate::loadSucceeded()
{
    failedRequest.reset();
    emit q->loadingMessagesSucceeded();
}

void CommonChatlogImplPrivate::onLatestReply(BlockReply* reply)
{
    finishReply();
    if (!reply || !reply->hasValue() || !reply->value()) {
        loadFailed(RequestKind::Latest);
        return;
    }
    // The newest page is merged like an older one: it goes above whatever is shown and stops where
    // held messages begin.
    const bool added = mergeOlder(*reply->value());
    // Nothing added is still a success when no older history exists, as in an empty conversation.
    // A page that yields nothing while older history remains counts as failed.
    if (added || !hasOlder)
        loadSucceeded();
    else
        loadFailed(RequestKind::Latest);
}

void CommonChatlogImplPrivate::onOlderReply(BlockReply* reply)
{
    // Read and cleared before the new request, so the flag applies to one reply only.
    const bool outdated = olderRequestOutdated;
    olderRequestOutdated = false;
    finishReply();
    // The front was trimmed while this request ran. If 200 to 220 were cut, a page ending at 199
    // would land directly above 221 and hide the gap, so the reply is dropped, even a failed one,
    // and older messages are requested from the new top.
    if (outdated) {
        q->loadOlder();
        return;
    }
    if (!reply || !reply->hasValue() || !reply->value()) {
        loadFailed(RequestKind::Older);
        return;
    }
    const bool added = mergeOlder(*reply->value());
    if (added || !hasOlder)
        loadSucceeded();
    else
        loadFailed(RequestKind::Older);
}

void CommonChatlogImplPrivate::onNewerReply(BlockReply* reply)
{
    finishReply();
    if (!reply || !reply->hasValue() || !reply->value()) {
        loadFailed(RequestKind::Newer);
        return;
    }
    const bool added = mergeNewer(*reply->value());
    if (added || !hasNewer)
        loadSucceeded();
    else
        loadFailed(RequestKind::Newer);
}

void CommonChatlogImplPrivate::onAroundReply(BlockReply* reply)
{
    finishReply();
    if (!reply || !reply->hasValue() || !reply->value()) {
        loadFailed(RequestKind::Latest);
        return;
    }
    const ChatHistoryBlock& block = *reply->value();
    // The old list is cleared only once a usable page is in hand, so a failed reply leaves it on
    // screen.
    clearDisplayed();
    const bool added = mergeAround(block);
    if (!added && hasOlder) {
        loadFailed(RequestKind::Latest);
        return;
    }
    loadSucceeded();
    reportMedianReached(block);
}

// Unlike onAroundReply, a failed reply leaves the list as it was, records no failed request and
// emits no loading signal.
void CommonChatlogImplPrivate::onNavigateReply(BlockReply* reply)
{
    finishReply();
    if (!reply || !reply->hasValue() || !reply->value())
        return;
    const ChatHistoryBlock& block = *reply->value();
    clearDisplayed();
    mergeAround(block);
    reportMedianReached(block);
}

// The median may have been left out of the list by messageFromHistory or be present only in the
// live buffer, so the target is announced only if it is displayed.
void CommonChatlogImplPrivate::reportMedianReached(const ChatHistoryBlock& block)
{
    if (!block.median)
        return;
    const MessagePtr target = findByServerId(*block.median);
    if (target && isDisplayed(target->clientMessageId))
        emit q->navigationTargetReached(target->clientMessageId);
}

// Relies on records running from oldest to newest, since it stops at the first one already held.
// With 90 shown first and 120 the oldest live id, a page of 60 to 95 contributes 60 to 89. Returns
// whether anything was added.
bool CommonChatlogImplPrivate::mergeOlder(const ChatHistoryBlock& block)
{
    previousCursor = block.previousMessage;
    hasOlder = block.previousMessage.has_value();
    // Records from the first one not older than what is shown or live on are already there. An
    // exact match is not enough: the record may be missing from the page (a sender blocked since,
    // a moved page boundary).
    std::optional<ServerMessageId> boundary = liveMessages.oldestServerMessageId;
    if (const auto shown = firstDisplayedServerId(); shown && (!boundary || *shown < *boundary))
        boundary = shown;
    MessageList batch;
    for (const ChatHistoryMessage& record : block.messages) {
        if (boundary && record.id >= *boundary)
            break;
        if (MessagePtr message = messageFromHistory(record))
            batch.append(message);
    }
    // The page's span runs from its first record (from the start, or from a clearing of the
    // history, when nothing older exists) up to what is already held.
    if (localLines && (!batch.isEmpty() || !hasOlder)) {
        QDateTime from;
        // When older history exists the outer condition guarantees a non-empty batch, so first()
        // is valid. An invalid start means no lower limit; after a cleared history, lines from
        // before the clearing stay out.
        if (hasOlder || (!batch.isEmpty() && batch.first()->type == Message::Type::HistoryCleared))
            from = batch.first()->time;
        const MessagePtr held = boundary ? findByServerId(*boundary) : MessagePtr();
        spliceLocalLines(batch, from, held ? held->time : QDateTime());
    }
    // Tested after the local lines went in, because they alone can make up a batch.
    if (batch.isEmpty())
        return false;
    prependEntries(batch);
    trimBack();
    placeNewDivider();
    return true;
}

// Expects an emptied list, as the batch is appended. How the page is joined to the live buffer
// depends on which of its two end records the buffer holds.
bool CommonChatlogImplPrivate::mergeAround(const ChatHistoryBlock& block)
{
    previousCursor = block.previousMessage;
    hasOlder = block.previousMessage.has_value();
    nextCursor = block.nextMessage;
    hasNewer = block.nextMessage.has_value();
    if (block.messages.empty())
        return false;
    const ServerMessageId firstId = block.messages.front().id;
    const ServerMessageId lastId = block.messages.back().id;
    int firstLive = -1;
    int lastLive = -1;
    for (int i = 0; i < liveMessages.list.size(); ++i) {
        const auto& id = liveMessages.list.at(i)->serverMessageId;
        if (id == firstId && firstLive < 0)
            firstLive = i;
        if (id == lastId)
            lastLive = i;
    }

    MessageList batch;
    if (firstLive >= 0 && lastLive >= 0) {
        // The page lies inside the live buffer.
        batch = liveMessages.list.toList();
        // The cursors describe the page's ends, but the list now ends where the buffer does. The
        // buffer starts in mid-history, so older messages are assumed.
        previousCursor.reset();
        nextCursor.reset();
        hasOlder = true;
        hasNewer = false;
    } else if (firstLive >= 0) {
        // The live buffer lacks the page's newer part: it no longer joins up with history.
        clearLive();
        for (const ChatHistoryMessage& record : block.messages) {
            if (MessagePtr message = messageFromHistory(record))
                batch.append(message);
        }
    } else {
        // The page runs into the live buffer from the first record not older than the oldest live
        // one (compared by order: the exact record may be missing from either side).
        const std::optional<ServerMessageId> oldestLive = liveMessages.oldestServerMessageId;
        // With live entries 50 to 80 and a page of 30 to 60, records 30 to 49 come from history
        // and 50 to 60 from the buffer. As 80 is not reached, hasNewer is true. Live entries
        // without a server id in that stretch are taken along.
        bool joined = false;
        for (const ChatHistoryMessage& record : block.messages) {
            if (oldestLive && record.id >= *oldestLive) {
                if (batch.isEmpty()) {
                    // The list starts with the live buffer, whose start the page does not reach.
                    previousCursor.reset();
                    hasOlder = true;
                }
                for (const MessagePtr& live : qAsConst(liveMessages.list)) {
                    if (live->serverMessageId && *live->serverMessageId > lastId)
                        break;
                    batch.append(live);
                }
                nextCursor.reset();
                hasNewer = batch.isEmpty() || batch.last() != liveMessages.list.last();
                joined = true;
                break;
            }
            if (MessagePtr message = messageFromHistory(record))
                batch.append(message);
        }
        // The newest page ended before the buffer begins. Of 25 live entries 10 are added and
        // hasNewer becomes true; of 4 all are added and it stays false.
        if (!joined && !hasNewer && !liveMessages.list.isEmpty()) {
            const int count = std::min(kLiveEntriesAfterNewestPage, int(liveMessages.list.size()));
            for (int i = 0; i < count; ++i)
                batch.append(liveMessages.list.at(i));
            hasNewer = batch.last() != liveMessages.list.last();
        }
    }
    if (localLines && !batch.isEmpty()) {
        const QDateTime from = hasOlder ? batch.first()->time : QDateTime();
        // The upper limit is exclusive, so one millisecond is added to admit a local line of the
        // same moment as the last message.
        const QDateTime to = hasNewer ? batch.last()->time.addMSecs(1) : QDateTime();
        spliceLocalLines(batch, from, to);
    }
    if (batch.isEmpty())
        return false;
    appendEntries(batch);
    placeNewDivider();
    return true;
}

// Continues below the shown list, first from history, then from the live buffer once the page
// reaches it. Returns whether anything was added.
bool CommonChatlogImplPrivate::mergeNewer(const ChatHistoryBlock& block)
{
    nextCursor = block.nextMessage;
    const std::optional<ServerMessageId> oldestLive = liveMessages.oldestServerMessageId;
    // Newer pages continue below the newest shown message; anything at or above it is there.
    const std::optional<ServerMessageId> shownUpTo = lastDisplayedServerId();
    MessageList batch;
    bool metLive = false;
    for (const ChatHistoryMessage& record : block.messages) {
        if (oldestLive && record.id >= *oldestLive) {
            // The rest of the page is filled from the buffer: if 30 of 100 records came from
            // history, up to 70 live entries follow. Those already shown do not use up the count.
            const int count = int(block.messages.size()) - batch.size();
            for (int i = 0, taken = 0; i < liveMessages.list.size() && taken < count; ++i) {
                const MessagePtr& live = liveMessages.list.at(i);
                if (isDisplayed(live->clientMessageId))
                    continue;
                batch.append(live);
                ++taken;
            }
            // From here on the list ends in live entries, so the page's cursor no longer matches
            // its end.
            nextCursor.reset();
            metLive = true;
            break;
        }
        if (shownUpTo && record.id <= *shownUpTo)
            continue;
        if (MessagePtr message = messageFromHistory(record))
            batch.append(message);
    }
    if (!metLive && !block.nextMessage && !liveMessages.list.isEmpty()) {
        const int count = std::min(kLiveEntriesAfterNewestPage, int(liveMessages.list.size()));
        for (int i = 0; i < count; ++i) {
            if (!isDisplayed(liveMessages.list.at(i)->clientMessageId))
                batch.append(liveMessages.list.at(i));
        }
    }
    // The end is reached when history has no further page and nothing is live, or when the batch
    // ends with the last live entry.
    if ((!nextCursor && liveMessages.list.isEmpty())
        || (!batch.isEmpty() && !liveMessages.list.isEmpty() && batch.last() == liveMessages.list.last()))
        hasNewer = false;
    // The span below the newest line shown, up to the page's last record while more follow.
    if (localLines && (!batch.isEmpty() || !hasNewer)) {
        const MessagePtr last = lastDisplayedContent();
        const QDateTime from = last ? last->time.addMSecs(1) : QDateTime();
        // If hasNewer is still true, the enclosing condition means the batch is not empty, so
        // last() is valid.
        const QDateTime to = hasNewer ? batch.last()->time.addMSecs(1) : QDateTime();
        spliceLocalLines(batch, from, to);
    }
    if (batch.isEmpty())
        return false;
    appendEntries(batch);
    trimFront();
    placeNewDivider();
    return true;
}

// Matches by type, time to the millisecond and the absence of a server id, so a line is recognised
// even if the callback returns a new object for it. The live buffer counts too, which keeps a line
// waiting there from being added twice.
bool CommonChatlogImplPrivate::holdsLocalLine(const MessagePtr& line) const
{
    const auto same = [&line](const MessagePtr& held) {
        return held && held->type == line->type && !held->serverMessageId
            && held->time.toMSecsSinceEpoch() == line->time.toMSecsSinceEpoch();
    };
    return std::any_of(messages.cbegin(), messages.cend(), same)
        || std::any_of(liveMessages.list.begin(), liveMessages.list.end(), same);
}

void CommonChatlogImplPrivate::spliceLocalLines(
    MessageList& batch, const QDateTime& from, const QDateTime& to) const
{
    if (!localLines)
        return;
    for (const MessagePtr& line : localLines()) {
        // The span includes its start and excludes its end; an invalid limit is open. From 10:00
        // to 10:30, a line at 10:00 is taken and one at 10:30 is not, so adjoining spans do not
        // both claim it.
        if (!line || (from.isValid() && line->time < from) || (to.isValid() && line->time >= to)
            || holdsLocalLine(line))
            continue;
        // After the lines of the same moment, before the first later one.
        const auto at = std::find_if(
            batch.begin(), batch.end(), [&line](const MessagePtr& m) { return m->time > line->time; });
        batch.insert(at, line);
    }
}

void CommonChatlogImplPrivate::showMoreLive(int count)
{
    const MessagePtr last = lastDisplayedContent();
    // If the last shown message is not live, liveIndexOf gives -1 and the sum is 0, so the buffer
    // is shown from its start. If it is live entry 4, showing goes on from 5.
    const int from = last ? liveIndexOf(last) + 1 : 0;
    MessageList batch;
    for (int i = from; i < liveMessages.list.size() && batch.size() < count; ++i)
        batch.append(liveMessages.list.at(i));
    if (batch.isEmpty()) {
        // Nothing follows: the list already ends where the live buffer ends.
        if (last && !liveMessages.list.isEmpty() && last == liveMessages.list.last())
            hasNewer = false;
        return;
    }
    const MessageList separated = withDateSeparators(batch, messages.size());
    // Updated before insertEntries emits, so a slot reading the paging state sees it match the new
    // list.
    if (batch.last() == liveMessages.list.last())
        hasNewer = false;
    insertEntries(separated, messages.size());
    placeNewDivider();
    trimFront();
}

} // namespace core::chatlog
