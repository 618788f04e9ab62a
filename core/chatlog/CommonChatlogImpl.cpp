/*
 * Keeps two lists for one conversation: the displayed entries, which can be a window into older
 * history, and a bounded buffer of live entries. addMessage fills the buffer and touches the
 * display only while the display reaches the present. History pages are asked from the gateway one
 * at a time, and messageFromHistory turns their records into entries. Entries are changed in place
 * and announced by client id. Reports and link data that come before their message wait until it
 * arrives.
 */
#include "core/chatlog/CommonChatlogImpl.h"

#include "core/BlockedUsers.h"
#include "core/chatlog/ChatlogUserInfoRepository.h"
#include "core/chatlog/CommonChatlogImpl_p.h"
#include "core/chatlog/MessageMarkup.h"
#include "core/chatlog/messages/Messages.h"
#include "core/rooms/IInfo.h"
#include "core/rooms/RoomMessageMentionParser.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <set>

namespace core::chatlog {

using brevont::domain::ChatHistoryEventType;
using brevont::domain::ChatHistoryMessage;
using brevont::domain::ChatHistoryRevisionAction;
using brevont::domain::ClientMessageId;
using brevont::domain::ServerMessageId;
using messages::Message;
using messages::MessagePtr;
using RequestKind = CommonChatlogImplPrivate::RequestKind;

namespace {

// Also the threshold for topping up: a display rebuilt from the live buffer with fewer entries
// than this asks for older history.
constexpr int kChatlogPageSize = 100;

// Null when the entry is missing or of another type. The type tag alone makes the static_cast
// valid, so an entry must carry the tag of its real class.
template <typename Kind> Kind* entryAs(const MessagePtr& message, Message::Type type)
{
    return message && message->type == type ? static_cast<Kind*>(message.data()) : nullptr;
}

messages::Text* asText(const MessagePtr& message)
{
    return entryAs<messages::Text>(message, Message::Type::Text);
}

// Tells what a user posted from separators and notices; removeMessagesOfUser takes only the
// former. The pointer must not be null.
bool isUserContent(const MessagePtr& message)
{
    using Type = Message::Type;
    switch (message->type) {
    case Type::Gift:
    case Type::Image:
    case Type::Sticker:
    case Type::Text:
    case Type::Whisper:
        return true;
    default:
        return false;
    }
}

} // namespace

CommonChatlogImpl::CommonChatlogImpl(std::shared_ptr<brevont::domain::ChatHistoryGateway> chatHistoryGateway,
    std::shared_ptr<ChatlogUserInfoRepository> userInfoRepository, core::BlockedUsers* blockedUsers)
    : d(std::make_unique<CommonChatlogImplPrivate>(
        this, std::move(chatHistoryGateway), std::move(userInfoRepository), blockedUsers))
{
    if (d->userInfoRepository) {
        // This object is the context of the connection, so the lambda cannot run after it is gone,
        // even when the shared repository lives on.
        connect(d->userInfoRepository.get(), &ChatlogUserInfoRepository::chatlogUserInfoChanged, this,
            [this](const std::shared_ptr<ChatlogUserInfo>& info) { d->onUserInfoChanged(info); });
    }
}

CommonChatlogImpl::~CommonChatlogImpl()
{
    // Replies still pending are bound to this object; nothing of theirs may run from here on.
    QObject::disconnect(d->historyRequest);
    QObject::disconnect(d->markerRequest);
}

// --- queries ---------------------------------------------------------------------------------

QSharedPointer<Message> CommonChatlogImpl::findMessage(ClientMessageId messageId) const
{
    if (MessagePtr shown = d->messagesById.value(messageId))
        return shown;
    return d->liveMessages.index.value(messageId);
}

messages::MessageList CommonChatlogImpl::messages() const
{
    return d->messages;
}

bool CommonChatlogImpl::isLatestLoaded() const
{
    return !d->hasNewer;
}

std::optional<ServerMessageId> CommonChatlogImpl::lastServerMessageId() const
{
    // Goes from the newest entry backwards and passes over those without a server id: with ids 7,
    // 8 and one message not yet confirmed, the answer is 8.
    for (int i = d->liveMessages.list.size() - 1; i >= 0; --i) {
        if (d->liveMessages.list.at(i)->serverMessageId)
            return d->liveMessages.list.at(i)->serverMessageId;
    }
    // The last displayed id is the newest one only when the display reaches the present. In an
    // older window it would mislead, so nothing is returned.
    if (!d->hasNewer)
        return d->lastDisplayedServerId();
    return std::nullopt;
}

std::optional<ServerMessageId> CommonChatlogImpl::lastReadMarker() const
{
    if (!d->lastReadMarkerData)
        return std::nullopt;
    return d->lastReadMarkerData->messageId;
}

int CommonChatlogImpl::unreadCount() const
{
    // The figure comes from the marker data and reads 0 until there is some.
    return d->lastReadMarkerData ? d->lastReadMarkerData->unreadCount : 0;
}

QVector<ServerMessageId> CommonChatlogImpl::unreadMentions() const
{
    return d->unreadMentionIds;
}

int CommonChatlogImpl::pageSize() const
{
    return kChatlogPageSize;
}

// --- mentions and marker data ----------------------------------------------------------------

void CommonChatlogImpl::markMentionRead(ServerMessageId messageId)
{
    d->unreadMentionIds.removeOne(messageId);
    // Sent even when the id was not in the list.
    emit unreadMentionsChanged();
}

void CommonChatlogImpl::clearUnreadMentions()
{
    d->unreadMentionIds.clear();
    emit unreadMentionsChanged();
}

void CommonChatlogImpl::navigateToFirstUnreadMention()
{
    if (d->unreadMentionIds.isEmpty())
        return;
    // Going there does not take the mention off the list; markMentionRead does that.
    navigateToMessage(d->unreadMentionIds.first());
}

void CommonChatlogImpl::addUnreadMention(ServerMessageId messageId)
{
    // A mention whose line the log does not hold (its sender's line was dropped) would lead the
    // mention button nowhere.
    if (!d->findByServerId(messageId))
        return;
    d->unreadMentionIds.append(messageId);
    emit unreadMentionsChanged();
}

void CommonChatlogImpl::requestLastReadMarker()
{
    // One marker request at a time: a call made while a reply is pending is dropped.
    if (d->markerRequest || !d->chatHistoryGateway)
        return;
    auto* reply = d->chatHistoryGateway->getMarker();
    if (!reply)
        return;
    // The handle is kept so that reset and the destructor can cut the reply off.
    d->markerRequest
        = connect(reply, &duzi::base::BaseReply::ready, this, [this, reply] { d->onMarkerReply(reply); });
}

void CommonChatlogImplPrivate::onMarkerReply(brevont::domain::ChatHistoryGateway::MarkerReply* reply)
{
    // Emptied before the reply is judged, so that a new request is possible after a failed one
    // too.
    QObject::disconnect(markerRequest);
    markerRequest = {};
    if (!reply->hasValue() || !reply->value())
        return;
    const brevont::domain::ChatHistoryMarker& block = *reply->value();
    if (!block.mentions.empty()) {
        // The gateway is told at once that the mentions are read, while the local list still holds
        // them for navigation. The list is replaced by the one in the reply, not merged with it.
        chatHistoryGateway->markMentionsRead();
        unreadMentionIds = QVector<ServerMessageId>(block.mentions.begin(), block.mentions.end());
        emit q->unreadMentionsChanged();
    }
    // A reply without a found message leaves the earlier marker data as it was.
    if (block.found && block.messageId) {
        lastReadMarkerData = LastReadMarkerData { *block.messageId, block.amount };
        placeNewDivider();
    }
    // Goes out for a usable reply even if it held no marker; a failed reply ends above without it.
    emit q->lastReadMarkerDataReceived();
}

// --- lifecycle -------------------------------------------------------------------------------

void CommonChatlogImpl::setRoomInfo(QSharedPointer<core::rooms::IInfo> roomInfo)
{
    d->roomInfo = std::move(roomInfo);
}

void CommonChatlogImpl::setMentionParser(std::shared_ptr<core::rooms::RoomMessageMentionParser> mentionParser)
{
    // Works on texts converted or edited from now on; entries already made are not parsed again.
    d->mentionParser = std::move(mentionParser);
}

void CommonChatlogImpl::reset()
{
    clearUnreadMentions();
    d->clearLive();
    QObject::disconnect(d->markerRequest);
    // The old reply must not fill in marker data after the reset, and the empty handle lets
    // requestLastReadMarker ask again.
    d->markerRequest = {};
    d->lastReadMarkerData.reset();
    d->previousCursor.reset();
    d->nextCursor.reset();
    d->clearDisplayed();
}

void CommonChatlogImpl::setLocalLines(std::function<messages::MessageList()> localLines)
{
    d->localLines = std::move(localLines);
}

void CommonChatlogImpl::refreshMessage(ClientMessageId messageId)
{
    if (const MessagePtr message = findMessage(messageId))
        d->announceChanged(message);
}

// --- live entries ----------------------------------------------------------------------------

void CommonChatlogImpl::addMessage(QSharedPointer<Message> message)
{
    if (!message)
        return;
    // A line said while its history page was on the way can come twice: in the page and live. Only
    // an id not newer than what is already held can be such a line, so the usual append does not
    // search.
    if (message->serverMessageId && d->isNotNewerThanHeld(*message->serverMessageId)
        && d->findByServerId(*message->serverMessageId))
        return;
    const int limit = d->maxCount();
    auto& live = d->liveMessages;
    // An entry with the same client id replaces the earlier one. The old entry leaves the list
    // before the index is overwritten, so both keep one entry per client id.
    if (const MessagePtr replaced = live.index.value(message->clientMessageId)) {
        const int at = d->liveIndexOf(replaced);
        if (at >= 0)
            live.list.remove(at);
    }
    live.index.insert(message->clientMessageId, message);
    live.list.append(message);
    int cut = 0;
    bool oldestCut = false;
    // The overflow is counted first and removed in one go below: with a limit of 500 and 501
    // entries, cut ends at 1. Cut entries leave the index here, so findMessage no longer gets them
    // from the buffer.
    while (live.list.size() - cut > limit) {
        const MessagePtr first = live.list.at(cut++);
        live.index.remove(first->clientMessageId);
        if (live.oldestServerMessageId && live.oldestServerMessageId == first->serverMessageId)
            oldestCut = true;
    }
    if (cut > 0)
        live.list.removeFront(cut);
    // loadOlder may start from the oldest id, so it must belong to an entry still held. It is
    // worked out again only when its entry was cut or none was known, which spares the usual
    // append.
    if (oldestCut || !live.oldestServerMessageId)
        d->recomputeOldestLiveId();

    // Data that came ahead of the message is applied before the entry is displayed, so that its
    // row shows it from the start.
    d->applyPendingUrlMetadata(message);
    d->applyReportedBeforeLoaded(message);

    // While the display is a window into older history, the entry waits in the live buffer;
    // loadNewer or reload brings it up later.
    if (!d->hasNewer) {
        d->appendEntries({ message });
        d->trimFront();
    }
}

void CommonChatlogImpl::confirmMessage(ClientMessageId clientId, ServerMessageId serverId)
{
    const MessagePtr message = findMessage(clientId);
    if (!message)
        return;
    message->serverMessageId = serverId;
    auto& live = d->liveMessages;
    // The oldest id is worked out again when none was known or the confirmed one is not above it:
    // with 50 as the oldest, confirming 48 leads to it and 60 does not.
    if (live.index.contains(clientId)
        && (!live.oldestServerMessageId || *live.oldestServerMessageId >= serverId))
        d->recomputeOldestLiveId();
    // Reports and link data are filed by server id, so those waiting for this message can be
    // matched only now that it has one.
    d->applyReportedBeforeLoaded(message);
    d->applyPendingUrlMetadata(message);
    // The row learns that its message was sent (and may now be edited or deleted).
    if (d->isDisplayed(clientId))
        emit messagesChanged({ clientId });
}

void CommonChatlogImpl::removeMessage(ClientMessageId messageId)
{
    // Taken out of the live buffer first, and even when the entry is not displayed; otherwise a
    // later rebuild from the buffer would bring it back.
    d->takeFromLive(messageId);
    const int index = d->displayedIndexOf(messageId);
    if (index < 0)
        return;
    if (index > 0) {
        const MessagePtr previous = d->messages.at(index - 1);
        const MessagePtr next = index + 1 < d->messages.size() ? d->messages.at(index + 1) : MessagePtr();
        // A date separator goes together with the last entry of its day. In the row separator,
        // entry, separator of the next day, removing the entry takes the first separator too; the
        // same holds when nothing follows.
        if (previous->type == Message::Type::Timestamp
            && (!next || next->time.date() != previous->time.date())) {
            d->removeDisplayedAt(index - 1);
            // The same index again: with the separator gone, the entry has moved into its place.
            d->removeDisplayedAt(index - 1);
            return;
        }
    }
    d->removeDisplayedAt(index);
}

void CommonChatlogImpl::removeMessageByServerId(ServerMessageId messageId)
{
    if (const MessagePtr message = d->findByServerId(messageId))
        removeMessage(message->clientMessageId);
}

void CommonChatlogImpl::removeMessagesOfUser(brevont::domain::UserId userId)
{
    if (d->messages.isEmpty())
        return;
    // Ids are collected before anything is removed, because removeMessage changes both lists being
    // walked. The set keeps an entry that is in both from being handled twice.
    std::set<ClientMessageId> ids;
    for (const MessagePtr& message : qAsConst(d->messages)) {
        if (isUserContent(message) && message->senderId == userId)
            ids.insert(message->clientMessageId);
    }
    for (const MessagePtr& message : qAsConst(d->liveMessages.list)) {
        if (isUserContent(message) && message->senderId == userId)
            ids.insert(message->clientMessageId);
    }
    for (ClientMessageId id : ids)
        removeMessage(id);
    // An emptied display needs something in its place: the page after the window if its cursor is
    // known, else the page before it, else the way back to the present.
    if (!d->messages.isEmpty())
        return;
    if (d->nextCursor)
        loadNewer();
    else if (d->previousCursor)
        loadOlder();
    else if (d->hasNewer)
        reload();
    else
        // At the present reload() would do nothing and leave the list empty.
        loadOlder();
}

void CommonChatlogImpl::updateMessageText(ServerMessageId messageId, const QString& text)
{
    const MessagePtr message = d->findByServerId(messageId);
    messages::Text* entry = asText(message);
    if (!entry)
        return;
    entry->text = text;
    entry->edited = true;
    if (d->mentionParser) {
        TextWithMentions parsed = d->mentionParser->parseMarkup(text);
        entry->text = parsed.text;
        entry->mentions = parsed.mentions;
    }
    d->announceChanged(message);
}

void CommonChatlogImpl::setMessageActionState(
    ServerMessageId messageId, std::optional<messages::MessageAction> action)
{
    d->setActionState(d->findByServerId(messageId), action);
}

void CommonChatlogImpl::markMessageUnconfirmed(
    ClientMessageId messageId, std::optional<messages::MessageAction> action)
{
    // Looked up by client id, because a message that was not confirmed may have no server id.
    MessagePtr message = d->messagesById.value(messageId);
    if (!message)
        message = d->liveMessages.index.value(messageId);
    d->setActionState(message, action);
}

void CommonChatlogImpl::markMessageReported(ServerMessageId messageId)
{
    const MessagePtr message = d->findByServerId(messageId);
    if (!message) {
        // The report waits here until an entry with this id is added or confirmed.
        d->reportedBeforeLoaded.append(messageId);
        return;
    }
    d->markReported(message);
}

void CommonChatlogImpl::setUrlMetadata(ServerMessageId messageId, const QString& json)
{
    const MessagePtr message = d->findByServerId(messageId);
    if (!message) {
        // Kept as raw JSON and parsed only when the message takes it.
        d->pendingUrlMetadata.add(messageId, json);
        return;
    }
    messages::Text* entry = asText(message);
    // Link data belongs to texts; for another type of entry it is dropped.
    if (!entry)
        return;
    entry->urlMetadata = brevont::domain::parseJsonDataToUrlMetadata(json.toUtf8());
    d->announceChanged(message);
}

void CommonChatlogImpl::setUploadedImage(
    ClientMessageId messageId, std::shared_ptr<brevont::domain::ChatlogImage> image)
{
    // The type check makes this a no-op for an unknown id and for an entry that is not an image.
    auto* entry = entryAs<messages::Image>(findMessage(messageId), Message::Type::Image);
    if (!entry)
        return;
    entry->image = std::move(image);
    emit messagesChanged({ messageId });
}

// Sends no signal of its own: addMessage displays the entry afterwards, and confirmMessage
// announces the row itself.
void CommonChatlogImplPrivate::applyPendingUrlMetadata(const MessagePtr& message)
{
    messages::Text* entry = asText(message);
    if (!entry || !entry->serverMessageId || !pendingUrlMetadata.contains(*entry->serverMessageId))
        return;
    const QString json = pendingUrlMetadata.take(*entry->serverMessageId);
    entry->urlMetadata = brevont::domain::parseJsonDataToUrlMetadata(json.toUtf8());
}

bool CommonChatlogImplPrivate::applyReportedBeforeLoaded(const MessagePtr& message)
{
    // removeOne tests and uses up the waiting report in one step. True means that a report was
    // waiting, even if the entry is not a text and markReported leaves it alone.
    if (!message->serverMessageId || !reportedBeforeLoaded.removeOne(*message->serverMessageId))
        return false;
    markReported(message);
    return true;
}

void CommonChatlogImplPrivate::markReported(const MessagePtr& message)
{
    messages::Text* entry = asText(message);
    if (!entry)
        return;
    entry->reported = true;
    announceChanged(message);
}

// An empty action clears the failure mark. Only texts and stickers store it; other types are
// announced without a change.
void CommonChatlogImplPrivate::setActionState(
    const MessagePtr& message, std::optional<messages::MessageAction> action)
{
    if (!message)
        return;
    if (auto* text = asText(message))
        text->failedAction = action;
    else if (auto* sticker = entryAs<messages::Sticker>(message, Message::Type::Sticker))
        sticker->failedAction = action;
    announceChanged(message);
}

// An entry that is only in the live buffer has no row, so its change stays silent and shows once
// the entry is displayed.
void CommonChatlogImplPrivate::announceChanged(const MessagePtr& message)
{
    if (isDisplayed(message->clientMessageId))
        emit q->messagesChanged({ message->clientMessageId });
}

void CommonChatlogImplPrivate::onUserInfoChanged(const std::shared_ptr<ChatlogUserInfo>& userInfo)
{
    // Entries point to the shared record, which has already changed, so only their rows need a
    // refresh. The ids go out in one signal, and live entries without a row are not asked.
    QVector<ClientMessageId> changed;
    for (const MessagePtr& message : qAsConst(messages)) {
        containsUserInfoVisitor.setUserInfo(userInfo);
        message->accept(containsUserInfoVisitor);
        if (containsUserInfoVisitor.containsUserInfo())
            changed.append(message->clientMessageId);
    }
    if (!changed.isEmpty())
        emit q->messagesChanged(changed);
}

// --- history requests ------------------------------------------------------------------------

void CommonChatlogImpl::loadLatest()
{
    // One history request at a time: a call made while one is pending is dropped, not queued.
    if (d->isRequestPending() || !d->chatHistoryGateway)
        return;
    auto* reply = d->chatHistoryGateway->getHistory(d->blockListEmpty());
    d->insertLoadingAtTop();
    d->pendingKind = RequestKind::Latest;
    d->startRequest(reply, &CommonChatlogImplPrivate::onLatestReply);
}

void CommonChatlogImpl::loadOlder()
{
    if (d->isRequestPending() || !d->hasOlder || !d->chatHistoryGateway)
        return;
    // The start is the first of these that exists: the cursor, the first displayed server id, the
    // oldest live id. With none of them there is no point to go back from, so the latest page is
    // loaded.
    std::optional<ServerMessageId> start = d->previousCursor;
    if (!start)
        start = d->firstDisplayedServerId();
    if (!start)
        start = d->liveMessages.oldestServerMessageId;
    if (!start) {
        loadLatest();
        return;
    }
    auto* reply = d->chatHistoryGateway->getHistoryBefore(*start, d->blockListEmpty());
    d->insertLoadingAtTop();
    d->pendingKind = RequestKind::Older;
    d->startRequest(reply, &CommonChatlogImplPrivate::onOlderReply);
}

void CommonChatlogImpl::loadNewer()
{
    if (d->isRequestPending() || !d->hasNewer || !d->chatHistoryGateway)
        return;
    const MessagePtr last = d->lastDisplayedContent();
    // When the last displayed entry is also in the live buffer, what follows it is already in
    // memory, so another page is shown from there without a request.
    if (last && d->liveMessages.index.contains(last->clientMessageId)) {
        d->showMoreLive(kChatlogPageSize);
        return;
    }
    std::optional<ServerMessageId> start = d->nextCursor;
    if (!start)
        start = d->lastDisplayedServerId();
    // Without a cursor or a displayed server id there is nothing to ask after.
    if (!start)
        return;
    auto* reply = d->chatHistoryGateway->getHistoryAfter(*start, d->blockListEmpty());
    d->insertLoadingAtBottom();
    d->pendingKind = RequestKind::Newer;
    d->startRequest(reply, &CommonChatlogImplPrivate::onNewerReply);
}

void CommonChatlogImpl::loadAround(ServerMessageId messageId)
{
    if (d->isRequestPending() || !d->chatHistoryGateway)
        return;
    // Goes to the gateway without looking at the entries already held, which navigateToMessage
    // does first.
    auto* reply = d->chatHistoryGateway->getHistoryAround(messageId, d->blockListEmpty());
    d->insertLoadingAtTop();
    // A page around a message counts as Latest, the kind for which retryLoading calls loadLatest.
    d->pendingKind = RequestKind::Latest;
    d->startRequest(reply, &CommonChatlogImplPrivate::onAroundReply);
}

void CommonChatlogImpl::navigateToMessage(ServerMessageId messageId)
{
    if (d->isRequestPending())
        return;
    // The cheapest way is tried first: a displayed target needs only the signal, one in the live
    // buffer needs a rebuild, and any other needs a page from the gateway, which onNavigateReply
    // receives.
    const MessagePtr target = d->findByServerId(messageId);
    if (target && d->isDisplayed(target->clientMessageId)) {
        emit navigationTargetReached(target->clientMessageId);
        return;
    }
    if (target) {
        // A live entry: back to the present, rebuilt from the live buffer.
        d->clearDisplayed();
        // The cursors belong to the window just cleared. Left in place, they would make loadOlder
        // start there and not above the live entries.
        d->previousCursor.reset();
        d->nextCursor.reset();
        d->appendEntries(d->liveMessages.list.toList());
        d->placeNewDivider();
        if (d->messages.size() < kChatlogPageSize)
            loadOlder();
        // Sent without waiting for the older page, because the target is already in the rebuilt
        // list.
        emit navigationTargetReached(target->clientMessageId);
        return;
    }
    if (!d->chatHistoryGateway)
        return;
    auto* reply = d->chatHistoryGateway->getHistoryAround(messageId, d->blockListEmpty());
    d->insertLoadingAtTop();
    d->pendingKind = RequestKind::Latest;
    d->startRequest(reply, &CommonChatlogImplPrivate::onNavigateReply);
}

void CommonChatlogImpl::navigateToLastRead()
{
    if (d->lastReadMarkerData)
        navigateToMessage(d->lastReadMarkerData->messageId);
}

void CommonChatlogImpl::reload()
{
    if (!d->hasNewer)
        return;
    // A page still on its way was asked for the window being left, and while it counts as pending,
    // loadOlder below would return at once.
    if (d->isRequestPending())
        d->finishReply();
    d->previousCursor.reset();
    d->nextCursor.reset();
    const MessagePtr last = d->lastDisplayedContent();
    // The window already runs into the live buffer, so the display is kept and extended. The size
    // of the whole buffer is enough to cover the missing entries.
    if (!d->messages.isEmpty() && last && d->liveMessages.index.contains(last->clientMessageId)) {
        d->showMoreLive(d->liveMessages.list.size());
        return;
    }
    // Here messages may be missing between the window and the live buffer. Joining the two would
    // hide that gap, so the display is rebuilt from the live entries.
    d->clearDisplayed();
    if (!d->liveMessages.list.isEmpty()) {
        d->appendEntries(d->liveMessages.list.toList());
        d->placeNewDivider();
    }
    if (d->messages.size() < kChatlogPageSize)
        loadOlder();
}

void CommonChatlogImpl::retryLoading()
{
    if (!d->failedRequest)
        return;
    const RequestKind kind = *d->failedRequest;
    // Cleared before the request is repeated, so a second call without a new failure does nothing.
    d->failedRequest.reset();
    switch (kind) {
    case RequestKind::Latest:
        loadLatest();
        break;
    case RequestKind::Older:
        loadOlder();
        break;
    case RequestKind::Newer:
        loadNewer();
        break;
    }
}

// --- history conversion ----------------------------------------------------------------------

std::shared_ptr<ChatlogUserInfo> CommonChatlogImplPrivate::userInfoFor(
    const std::optional<brevont::domain::ChatHistoryUser>& user) const
{
    // A missing user is looked up as id 0 with an empty name.
    const int uid = user ? user->uid : 0;
    const QString nick = user ? user->nick : QString();
    std::shared_ptr<ChatlogUserInfo> info
        = userInfoRepository ? userInfoRepository->chatlogUserInfo(uid, nick) : nullptr;
    // Callers get a record in every case. One made here is not shared, so later changes to the
    // repository's record of that user do not reach it.
    if (!info) {
        info = std::make_shared<ChatlogUserInfo>();
        info->userId = uid;
        info->name = nick;
    }
    return info;
}

MessagePtr CommonChatlogImplPrivate::messageFromHistory(const ChatHistoryMessage& record) const
{
    const std::optional<ServerMessageId> id = record.id;
    const QDateTime& time = record.timestamp;
    // A null result means that there is no entry for this record. The check comes first, so
    // deletions and events of a blocked sender are left out as well.
    if (record.user && blockedUsers && blockedUsers->isBlocked(record.user->uid))
        return {};

    // Only the plain text entry further down takes this flag; stickers, images and events are
    // built without it.
    bool edited = false;
    // The revision is looked at before the content, so a deleted message gives the same kind of
    // entry whether it was a text or an event. Only an edit goes on to the content.
    if (record.revision) {
        switch (record.revision->action) {
        case ChatHistoryRevisionAction::Delete:
        case ChatHistoryRevisionAction::AdminDelete:
            return messages::Deleted::create(id, time,
                record.revision->action == ChatHistoryRevisionAction::AdminDelete,
                record.user ? userInfoFor(record.user) : nullptr);
        case ChatHistoryRevisionAction::GdprDelete:
            // No user is passed on, so the entry does not name the sender even if the record still
            // does.
            return messages::Deleted::create(id, time, false, nullptr);
        case ChatHistoryRevisionAction::Edit:
            edited = true;
            break;
        case ChatHistoryRevisionAction::Other:
            return messages::Unsupported::create(id, time);
        }
    }

    if (!record.event) {
        // Nothing to show without both a sender and a text.
        if (!record.user || !record.text)
            return messages::Unsupported::create(id, time);
        const QString& text = *record.text;
        // Ids below 1 do not stand for users here: -2 brings the room's welcome text, and the
        // others, 0 included, a server warning.
        const int uid = record.user->uid;
        // Server texts are dated as the service said them: stamped when loaded, a line of a day
        // long past would sit under today's separator and split its own day in two.
        if (uid == -2 || uid < 1) {
            MessagePtr entry = uid == -2
                ? MessagePtr(messages::RoomWelcome::create(id, roomInfo ? roomInfo->name() : QString(), text))
                : MessagePtr(messages::ServerWarning::create(id, text));
            // Without a valid timestamp the entry keeps the time that create() left in it.
            if (time.isValid())
                entry->time = time;
            return entry;
        }
        // Stickers and images arrive as markup inside the text, so both are tested before the
        // plain text case; otherwise the markup itself would be displayed.
        if (isEmbedMarkup(text))
            return messages::Sticker::create(
                id, time, embedMarkupName(text), userInfoFor(record.user), false);
        if (isImageMarkup(text)) {
            auto image = std::make_shared<brevont::domain::ChatlogImage>();
            image->imageUrl = imageMarkupSource(text);
            image->thumbnailUrl = imageMarkupThumbnail(text);
            image->uuid = imageMarkupUuid(text);
            // No dimensions are read from the markup, so images from history get a fixed 240 by
            // 240.
            image->size = QSize(240, 240);
            return messages::Image::create(id, time, userInfoFor(record.user), image);
        }
        auto entry = messages::Text::create(
            id, time, text, record.color, record.urlMetadata, userInfoFor(record.user), false);
        // The mentions belong to the parsed text and not to the raw one, so the two are replaced
        // together, as in updateMessageText.
        if (mentionParser) {
            TextWithMentions parsed = mentionParser->parseMarkup(entry->text);
            entry->text = parsed.text;
            entry->mentions = parsed.mentions;
        }
        entry->edited = edited;
        entry->reported = record.flagged;
        return entry;
    }

    const brevont::domain::ChatHistoryEvent& event = *record.event;
    // Called only by the gift cases. JSON that does not parse gives an empty object, whose fields
    // read as 0 or as empty text.
    const auto attributes = [&event] {
        return QJsonDocument::fromJson(event.attributes.value_or(QString()).toUtf8()).object();
    };
    switch (event.type) {
    case ChatHistoryEventType::SendVgiftToRoom: {
        // Without attributes there is not even a gift id, so the line is shown as unsupported and
        // not as gift 0.
        if (!event.attributes)
            return messages::Unsupported::create(id, time);
        const QJsonObject json = attributes();
        // A chat log without room information (a private conversation) shows empty room fields.
        return messages::Gift::createForRoom(id, time,
            brevont::domain::Gift(json.value(QLatin1String("vgift_id")).toInt()),
            json.value(QLatin1String("description")).toString(), 0, false,
            json.value(QLatin1String("optionalTextMsg")).toString(), roomInfo ? roomInfo->name() : QString(),
            roomInfo ? roomInfo->nameColor() : QColor(),
            roomInfo ? brevont::domain::Achievement(roomInfo->achievement()) : brevont::domain::Achievement(),
            roomInfo ? roomInfo->id() : brevont::domain::RoomId(), userInfoFor(record.user));
    }
    case ChatHistoryEventType::SendVgiftGroupNotify: {
        if (!event.attributes)
            return messages::Unsupported::create(id, time);
        const QJsonObject json = attributes();
        // Two users count here: the record's own and the one named in the event. If the event
        // names none, userInfoFor still supplies a record.
        return messages::Gift::createForRoomMember(id, time,
            brevont::domain::Gift(json.value(QLatin1String("vgift_id")).toInt()),
            json.value(QLatin1String("vgift_desciption")).toString(), 0, false, userInfoFor(record.user),
            userInfoFor(event.user));
    }
    case ChatHistoryEventType::SendVgift: {
        if (!event.attributes)
            return messages::Unsupported::create(id, time);
        const QJsonObject json = attributes();
        // The text sits under optional_text_msg here but under optionalTextMsg for a gift to a
        // room. A wrong key raises no error and just reads as an empty string.
        return messages::Gift::createForUser(id, time,
            brevont::domain::Gift(json.value(QLatin1String("vgift_id")).toInt()), QString(), 0, false,
            json.value(QLatin1String("optional_text_msg")).toString(), userInfoFor(record.user),
            userInfoFor(event.user));
    }
    case ChatHistoryEventType::HistoryCleared:
        return messages::HistoryCleared::create(id, time, userInfoFor(record.user));
    case ChatHistoryEventType::OneToOneCallMissed:
        return messages::CallInfo::create(id, time, 0);
    case ChatHistoryEventType::Other:
        // An event of a kind not handled above falls through to the unsupported entry below, so
        // its place in the history stays visible.
        break;
    }
    return messages::Unsupported::create(id, time);
}

} // namespace core::chatlog
