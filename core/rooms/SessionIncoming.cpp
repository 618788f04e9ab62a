// What a room session puts into its chat log from the server: member messages, server texts,
// changes to shown messages, follower notices, gifts and mentions of the user.

#include "core/rooms/Session.h"
#include "core/rooms/Session_p.h"

#include "core/BlockedUsers.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/MessageActionStorage.h"
#include "core/chatlog/messages/Messages.h"
#include "core/gifts/GiftRecords.h"
#include "core/rooms/ChatlogUserInfoRepository.h"
#include "core/rooms/IMember.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/MentionCandidatesGateway.h"
#include "core/rooms/RoomMessageMentionParser.h"
#include "core/rooms/SystemMessagesFilter.h"
#include "core/rooms/SystemMessagesManager.h"
#include "domain/ServerGateway.h"
#include "domain/chatlog/MentionCandidates.h"
#include "duzi/base/Clock.h"

#include <QDateTime>
#include <QDebug>
#include <QTimer>

namespace core::rooms {

namespace {

constexpr int kFollowedNotice = 8;
constexpr int kFollowedFeed = 4;
constexpr int kOwnerAdminLevel = 10;

} // namespace

// The handlers read the chat log when a signal arrives, not when they are connected, so it has to
// exist before the first of these signals.
void SessionPrivate::connectIncoming()
{
    systemMessagesManager = new SystemMessagesManager(services.systemMessagesFilter, this);
    // The manager keeps ids and not the lines themselves, so removing a line from the log happens
    // here.
    connect(systemMessagesManager, &SystemMessagesManager::messagesRemoveRequested, this,
        [this](const std::vector<brevont::domain::ClientMessageId>& ids) {
            for (brevont::domain::ClientMessageId id : ids)
                chatlog->removeMessage(id);
        });
    if (ignoreList) {
        connect(ignoreList.data(), &IgnoreList::userIgnored, this,
            [this](int userId) { chatlog->removeMessagesOfUser(userId); });
    }
    if (services.blockedUsers) {
        connect(services.blockedUsers, &BlockedUsers::userBlocked, this,
            [this](int userId) { onUserIgnoredOrBlocked(userId); });
        // Unblocking only refreshes the audio side; the lines that blocking removed are not
        // brought back here.
        connect(services.blockedUsers, &BlockedUsers::userUnblocked, this,
            [this](int userId) { updateAudioIgnore(userId); });
    }
    if (gateway) {
        connect(gateway.get(), &brevont::domain::ServerGateway::roomMentionRecieved, this,
            [this](const std::optional<brevont::domain::RoomId>& roomId,
                const std::optional<QString>& joinToken, brevont::domain::UserId, const QString&,
                const QString&,
                brevont::domain::ServerMessageId messageId) { onRoomMention(roomId, joinToken, messageId); });
    }
}

// Without a filter every notice type counts as shown.
bool SessionPrivate::isNoticeShown(int noticeType) const
{
    return !services.systemMessagesFilter || services.systemMessagesFilter->isShown(noticeType);
}

// Either list is enough to drop a sender, and a list that is not there drops nobody. The handlers
// for text, stickers and whispers ask this before they do anything else.
bool SessionPrivate::dropsSender(int senderId) const
{
    if ((ignoreList && ignoreList->contains(senderId))
        || (services.blockedUsers && services.blockedUsers->isBlocked(senderId))) {
        qDebug() << "Ignoring incoming message from" << senderId << "in roomId" << info->id();
        return true;
    }
    return false;
}

// Sweeps gifts older than the highlight time out of both containers. Nothing here runs on a timer,
// so code that reads the highlight state has to call this first.
void SessionPrivate::dropExpiredHighlightGifts()
{
    const qint64 now = duzi::base::currentSecsSinceEpoch();
    const int keep = services.giftHighlightSeconds ? services.giftHighlightSeconds() : 0;
    for (auto it = highlightGifts.begin(); it != highlightGifts.end();) {
        // The limit itself still counts: with 30 seconds, a gift received at 1000 is kept at 1030
        // and goes at 1031. Without a configured time the limit is 0 and a gift lasts only for the
        // second in which it came.
        if (now - it.value()->receivedAt <= keep) {
            ++it;
            continue;
        }
        // The key is the receiver's id and must be read before the erase below, which invalidates
        // the iterator.
        highlightedReceivers.erase(it.key());
        it = highlightGifts.erase(it);
    }
}

// The gifts are keyed by receiver, so there is one entry to look at: the last gift the user got.
// Only its sender is highlighted. The age is not checked here, so callers sweep with
// dropExpiredHighlightGifts() first.
bool SessionPrivate::isSenderHighlighted(int senderId) const
{
    const auto own = highlightGifts.constFind(ownUserId());
    return own != highlightGifts.constEnd() && own.value()->senderUserId == senderId;
}

// onGiftReceived() puts a receiver into this set only when the user is the giver, so the user's
// own messages are highlighted while a receiver of such a gift remains after the sweep.
bool SessionPrivate::ownMessagesHighlighted()
{
    dropExpiredHighlightGifts();
    return !highlightedReceivers.empty();
}

// A mention can name its room by id or by join token. The token is looked up only when the id did
// not match, and a mention that fits neither way belongs to another room and is ignored here.
void SessionPrivate::onRoomMention(const std::optional<brevont::domain::RoomId>& roomId,
    const std::optional<QString>& joinToken, brevont::domain::ServerMessageId messageId)
{
    const Id own = info->id();
    bool concernsRoom = roomId && *roomId == own;
    if (!concernsRoom && joinToken && services.privateIdForToken) {
        const std::optional<int> privateId = services.privateIdForToken(*joinToken);
        concernsRoom = privateId && Id::fromPrivateId(*privateId) == own;
    }
    if (concernsRoom)
        chatlog->addUnreadMention(messageId);
}

// The checks run from cheap to costly, and nothing is stored or emitted until all of them have
// passed. messageReceived() comes last, when the line is already in the log.
void Session::onTextMessageReceived(const brevont::domain::IncomingTextMessageData& data)
{
    if (d->dropsSender(data.senderId))
        return;
    if (data.text.isEmpty()) {
        qDebug().nospace() << "Received empty message from group: " << data.roomId << ". Ignoring..";
        return;
    }
    // While the member list still loads the sender may be in a later chunk: the line is kept and
    // its sender record fills in from the member or the user lookup.
    const QSharedPointer<IMember> sender = member(data.senderId);
    // Once the list is complete, a sender missing from it counts as not being in the room, and the
    // message is dropped.
    if (!sender && d->memberListCompleted)
        return;
    // Has to run before isSenderHighlighted() below, which would otherwise accept a gift whose
    // time is over.
    d->dropExpiredHighlightGifts();
    const auto record = d->chatlogUserInfoRepository->chatlogUserInfo(
        data.senderId, sender ? sender->displayName() : QString());
    auto entry = chatlog::messages::Text::create(data.messageId, QDateTime(), data.text, data.color,
        std::nullopt, record, d->isSenderHighlighted(data.senderId));
    // The entry is created with the raw markup and gets the readable text and its mentions here,
    // before addToChatlog() hands it on.
    const chatlog::TextWithMentions parsed = d->mentionParser->parseMarkup(data.text);
    entry->text = parsed.text;
    entry->mentions = parsed.mentions;
    d->addToChatlog(entry);
    // The search runs on the parsed text, so the characters of a mention tag cannot match a word.
    // A hit is reported only while the chat is hidden.
    if (d->services.highlightedWord) {
        const QString word = d->services.highlightedWord(entry->text);
        if (!word.isEmpty() && !d->chatVisible)
            emit highlightedWordReceived(word);
    }
    emit messageReceived();
}

void Session::onStickerMessageReceived(const brevont::domain::IncomingStickerMessageData& data)
{
    if (d->dropsSender(data.senderId))
        return;
    // Same rule as for text: an unknown sender is accepted while the member list is loading and
    // dropped afterwards.
    const QSharedPointer<IMember> sender = member(data.senderId);
    if (!sender && d->memberListCompleted)
        return;
    d->dropExpiredHighlightGifts();
    const auto record = d->chatlogUserInfoRepository->chatlogUserInfo(
        data.senderId, sender ? sender->displayName() : QString());
    d->addToChatlog(chatlog::messages::Sticker::create(
        data.messageId, QDateTime(), data.stickerName, record, d->isSenderHighlighted(data.senderId)));
    emit messageReceived();
}

void Session::onWhisperMessageReceived(const brevont::domain::IncomingWhisperMessageData& data)
{
    if (d->dropsSender(data.senderId))
        return;
    if (data.text.isEmpty()) {
        qDebug().nospace() << "Received empty message from group: " << data.roomId << ". Ignoring..";
        return;
    }
    // Stricter than text and stickers: the sender must be in the member list even while it is
    // still loading, because the name is taken straight from the member.
    const QSharedPointer<IMember> sender = member(data.senderId);
    if (!sender)
        return;
    // Shares its numbers with the direction in sendWhisper(): 0 is a whisper that came in, 1 one
    // the user sent to a single member, 2 one that concerns the admins.
    const int kind = data.isAdminWhisper ? 2 : 0;
    d->addToChatlog(chatlog::messages::Whisper::create(
        data.text, kind, std::nullopt, data.senderId, sender->displayName()));
    emit messageReceived();
}

// Server texts have no sender, so the ignore and block checks do not apply.
void Session::onSystemMessageReceived(const brevont::domain::IncomingSystemMessageData& data)
{
    d->addToChatlog(chatlog::messages::ServerWarning::create(data.messageId, data.text));
    emit messageReceived();
}

void Session::onWelcomeMessageReceived(const brevont::domain::IncomingWelcomeMessageData& data)
{
    d->addToChatlog(chatlog::messages::RoomWelcome::create(data.messageId, d->info->name(), data.text));
    emit messageReceived();
}

void Session::onMessageUpdated(qint64 messageId, const QString& newText)
{
    d->chatlog->updateMessageText(messageId, newText);
}

void Session::onMessageDeleted(qint64 messageId, bool /*byAdmin*/)
{
    d->chatlog->removeMessageByServerId(messageId);
}

void Session::onUrlMetadataUpdated(qint64 messageId, const QString& jsonData)
{
    d->chatlog->setUrlMetadata(messageId, jsonData);
}

void Session::onMessageReported(qint64 messageId)
{
    d->chatlog->markMessageReported(messageId);
}

void Session::onAllMessagesFromUserDeleted(int userId, int /*adminUserId*/, const QString& /*adminUsername*/)
{
    d->chatlog->removeMessagesOfUser(userId);
}

// The stored actions are cleared together with the entries they would repeat. The notice is added
// after the reset, which would otherwise wipe it too, so it becomes the first line of the emptied
// log.
void Session::onRoomChatHistoryCleared(int userId, const QDateTime& timestamp, qint64 messageId)
{
    d->messageActionStorage->clear();
    d->chatlog->reset();
    const auto record = d->chatlogUserInfoRepository->chatlogUserInfo(userId, QString());
    d->addToChatlog(chatlog::messages::HistoryCleared::create(messageId, timestamp, record));
    emit chatHistoryCleared();
}

// Only a new follow makes a line; an unfollow passes silently, and so does a follower who is not
// in the member list, since the line needs a name.
void Session::onFollowerChanged(const brevont::domain::RoomFollowerChangedData& data)
{
    if (!data.isFollowing || !d->isNoticeShown(kFollowedNotice))
        return;
    const QSharedPointer<IMember> follower = member(data.userId);
    if (!follower)
        return;
    d->addToChatlog(chatlog::messages::RoomFeed::create(kFollowedFeed, data.userId, follower->displayName()));
}

// Handles gifts to the room and gifts between users; a null gift or another kind leaves no trace.
// The kind field alone decides the static casts, so it must agree with the real class of the
// object.
void Session::onGiftReceived(const QSharedPointer<gifts::BaseGift>& gift)
{
    if (!gift)
        return;
    if (gift->kind == gifts::BaseGift::UserToRoom) {
        const auto* toRoom = static_cast<const gifts::UserToRoomGift*>(gift.data());
        const auto giver
            = d->chatlogUserInfoRepository->chatlogUserInfo(toRoom->senderUserId, toRoom->senderUsername);
        d->addToChatlog(chatlog::messages::Gift::createForRoom(toRoom->messageId, QDateTime(),
            brevont::domain::Gift(toRoom->giftId), toRoom->giftName, 0, true, toRoom->messageText,
            d->info->name(), d->info->nameColor(), brevont::domain::Achievement(d->info->achievement()),
            d->info->id(), giver));
        emit messageReceived();
        return;
    }
    if (gift->kind != gifts::BaseGift::UserToUser)
        return;
    const auto toUser = gift.staticCast<gifts::UserToUserGift>();
    const auto giver
        = d->chatlogUserInfoRepository->chatlogUserInfo(toUser->senderUserId, toUser->senderUsername);
    const auto receiver
        = d->chatlogUserInfoRepository->chatlogUserInfo(toUser->receiverUserId, toUser->receiverUsername);
    d->addToChatlog(chatlog::messages::Gift::createForRoomMember(toUser->messageId, QDateTime(),
        brevont::domain::Gift(toUser->giftId), toUser->giftName, 0, true, giver, receiver));
    // Keyed by receiver: a newer gift to the same user replaces the older one, and with it the
    // sender and the time that the highlight checks use.
    d->highlightGifts.insert(toUser->receiverUserId, toUser);
    if (toUser->senderUserId == d->ownUserId()) {
        d->dropExpiredHighlightGifts();
        // insert() tells whether the receiver is new to the set, so another gift to someone who is
        // still in it adds a gift line but no second info line.
        if (d->highlightedReceivers.insert(toUser->receiverUserId).second)
            d->addToChatlog(chatlog::messages::HighlightedInfo::create(toUser->receiverUsername));
    }
    emit messageReceived();
    emit userToUserGiftReceived(toUser);
}

QMap<int, QSharedPointer<gifts::UserToUserGift>> Session::highlightGifts() const
{
    return d->highlightGifts;
}

// The caller gets a reply object in every case and learns of a failure from its missing value.
// Both finishing paths use finishLater(), so a caller has time to connect after this method
// returns.
duzi::base::Reply<brevont::domain::MentionCandidates>* Session::requestMentionCandidates(
    const QString& filter, int page)
{
    auto* result = new duzi::base::Reply<brevont::domain::MentionCandidates>();
    auto* request = d->mentionCandidatesGateway->requestMentionCandidates(d->info->id(), filter, page);
    if (!request) {
        result->finishLater();
        return result;
    }
    QPointer<Session> self(this);
    // The result is the context object, so the handler does not run once the caller's reply is
    // gone. The session can go separately, which is why it is watched through a QPointer and
    // tested before use.
    QObject::connect(request, &duzi::base::BaseReply::ready, result, [self, request, result] {
        brevont::domain::MentionCandidates answer;
        // An answer for a session that went is nobody's: the caller learns it failed.
        if (!request->hasValue() || !self) {
            result->finishLater();
            return;
        }
        answer = request->value();
        // A member present in the room gives the current admin level. The owner's name is compared
        // only when no such member is found, so an absent owner still shows as owner; other
        // candidates keep the level from the answer.
        for (brevont::domain::MentionCandidate& c : answer.candidates) {
            if (const QSharedPointer<IMember> m = self->memberByNickname(c.nickname))
                c.adminLevel = m->adminLevel();
            else if (c.nickname == self->info()->ownerName())
                c.adminLevel = static_cast<brevont::domain::AdminLevel>(kOwnerAdminLevel);
        }
        result->setValue(answer);
        result->finishLater();
    });
    return result;
}

bool Session::isMentionCandidate(const QString& nickname) const
{
    return d->mentionCandidatesGateway->containsNickname(nickname);
}

} // namespace core::rooms

namespace core::rooms {

namespace {

// Two separate scales: the notice numbers go to isNoticeShown(), the feed numbers to
// RoomFeed::create(). The same value means different things in them, as 0 is the live notice in
// one and a member joining in the other.
constexpr int kLiveNotice = 0;
constexpr int kEnteredNotice = 4;
constexpr int kLeftNotice = 5;
constexpr int kJoinedFeed = 0;
constexpr int kLeftFeed = 1;
constexpr int kAdminJoinedFeed = 2;
constexpr int kAdminLeftFeed = 3;
constexpr int kLiveFeed = 8;
constexpr int kVideoStarted = 0;
constexpr int kVideoStopped = 1;

// Level 0 is a member without admin rights. Neither pointer is checked here, so both must be set.
bool bothAreAdmins(const QSharedPointer<IMember>& a, const QSharedPointer<IMember>& b)
{
    return int(a->adminLevel()) != 0 && int(b->adminLevel()) != 0;
}

} // namespace

// Only a single arrival makes a line; two members added in one go make none. The user's own
// arrival is left out, and so is an admin's when the user is an admin too. A user with level 0
// sees an admin arrive as kAdminJoinedFeed.
void SessionPrivate::postJoinedNotice(const QVector<qint32>& added)
{
    // The member list of a join adds no notices, also not its last chunk of one.
    if (!memberListCompleted || added.size() != 1 || !isNoticeShown(kEnteredNotice))
        return;
    const QSharedPointer<IMember> joined = q->member(added.first());
    const QSharedPointer<IMember> own = q->ownMember();
    if (!joined || !own || joined->uid() == ownUserId() || bothAreAdmins(joined, own))
        return;
    const int kind = int(joined->adminLevel()) != 0 ? kAdminJoinedFeed : kJoinedFeed;
    addToChatlog(chatlog::messages::RoomFeed::create(kind, joined->uid(), joined->displayName()));
}

// Mirrors the joined notice, but gets the member object itself, so name and level need no lookup
// by id for someone who is leaving.
void SessionPrivate::postLeftNotice(const QSharedPointer<IMember>& left)
{
    const QSharedPointer<IMember> own = q->ownMember();
    if (!memberListCompleted || !own || !isNoticeShown(kLeftNotice) || left->uid() == ownUserId()
        || bothAreAdmins(left, own))
        return;
    const int kind = int(left->adminLevel()) != 0 ? kAdminLeftFeed : kLeftFeed;
    addToChatlog(chatlog::messages::RoomFeed::create(kind, left->uid(), left->displayName()));
}

// Keeps at most one live line per user, found again by user id and notice type. Stopping removes
// that line instead of adding another, and private rooms have no live lines.
void SessionPrivate::postLiveNotice(int userId, const QString& nickname, bool publishing)
{
    if (!isNoticeShown(kLiveNotice) || info->id().isPrivate())
        return;
    const SystemMessagesManager::NoticeKey key { userId, kLiveNotice };
    if (!publishing) {
        if (systemMessagesManager->hasMessage(key))
            systemMessagesManager->removeMessage(key);
        return;
    }
    auto notice = chatlog::messages::RoomFeed::create(kLiveFeed, userId, nickname);
    // The old line must go before the new one is tracked: both use the same key, so removing
    // afterwards would hit the new line.
    if (systemMessagesManager->hasMessage(key))
        systemMessagesManager->removeMessage(key);
    systemMessagesManager->trackMessage(key, notice->clientMessageId);
    addToChatlog(notice);
}

// Needs a completed join and a title. A user who is not in the member list still gets the line,
// only with an empty name.
void SessionPrivate::postYouTubeNotice(int userId, const QString& title, bool started)
{
    if (joinState != Session::FullyJoined || title.isEmpty())
        return;
    const QSharedPointer<IMember> who = q->member(userId);
    addToChatlog(chatlog::messages::YouTubeVideoInfo::create(
        who ? who->displayName() : QString(), title, started ? kVideoStarted : kVideoStopped));
}

// Blocking also changes what is heard, so the audio state is refreshed along with the removal of
// the lines.
void SessionPrivate::onUserIgnoredOrBlocked(int userId)
{
    updateAudioIgnore(userId);
    chatlog->removeMessagesOfUser(userId);
}

} // namespace core::rooms
