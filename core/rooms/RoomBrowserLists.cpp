// The room browser's personal lists (followed, administered, recently visited) and the server's
// reports about rooms the user is not looking at.
#include "core/rooms/RoomBrowser.h"

#include "core/Core.h"
#include "core/chatlog/MentionMarkup.h"
#include "core/rooms/IInfo.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser_p.h"
#include "core/rooms/Session.h"
#include "core/rooms/unlisted/PrivateRoomsApi.h"
#include "core/session/MyUserInfo.h"
#include "core/web/WebServices.h"
#include "domain/ServerGateway.h"
#include "domain/rooms/RoomJoinTokenRepository.h"
#include "duzi/base/Clock.h"

#include <QDebug>

#include <algorithm>
#include <utility>

namespace core::rooms {

namespace {

// The infos whose flag holds, in the order the browser met them.
template <typename Test>
QVector<QSharedPointer<IInfo>> infosWhere(const QVector<QSharedPointer<IInfo>>& infos, Test test)
{
    // The result is a new vector that shares its info objects with the browser: changing the
    // vector leaves the browser's list alone, while changing an info shows everywhere.
    QVector<QSharedPointer<IInfo>> chosen;
    for (const QSharedPointer<IInfo>& info : infos) {
        if (test(*info))
            chosen.append(info);
    }
    return chosen;
}

} // namespace

// No separate list of followed rooms exists. Each call scans all infos for the flag, so setting or
// clearing the flag on an info is all it takes to move a room in or out.
QVector<QSharedPointer<IInfo>> RoomBrowser::favoriteRooms() const
{
    return infosWhere(d->infos, [](const IInfo& info) { return info.isFollowedByMe(); });
}

int RoomBrowser::favoriteCount() const
{
    // Uses the same test as favoriteRooms but builds no vector; the two must change together or
    // the count stops matching the list.
    return int(std::count_if(d->infos.cbegin(), d->infos.cend(),
        [](const QSharedPointer<IInfo>& info) { return info->isFollowedByMe(); }));
}

QVector<QSharedPointer<IInfo>> RoomBrowser::administeredRooms() const
{
    return infosWhere(d->infos, [](const IInfo& info) { return info.isAdministeredByMe(); });
}

bool RoomBrowser::isAdministered(const brevont::domain::RoomId& roomId) const
{
    // The lookup creates nothing, so asking about an unknown room yields null here and the answer
    // is false.
    const QSharedPointer<IInfo> info = d->find(roomId);
    return info && info->isAdministeredByMe();
}

QVector<QSharedPointer<IInfo>> RoomBrowser::recentlyVisitedRooms() const
{
    // An invalid time is the mark for "not visited"; clearRecentlyVisited and onConnectionLost
    // take rooms off this list by writing one.
    QVector<QSharedPointer<IInfo>> visited
        = infosWhere(d->infos, [](const IInfo& info) { return info.lastJoinedTimestamp().isValid(); });
    // The comparison has to stay strict, since sorting with >= is undefined for equal times. With
    // A at 10:00, B at 12:00 and C at 10:00, met in that order, the result is B, A, C.
    std::stable_sort(visited.begin(), visited.end(),
        [](const auto& a, const auto& b) { return a->lastJoinedTimestamp() > b->lastJoinedTimestamp(); });
    return visited;
}

void RoomBrowser::clearRecentlyVisited()
{
    if (d->gateway)
        d->gateway->clearGroupsRecentlyVisited();
    // The list holds IInfo pointers, but the setter is reached through Info, so an entry of
    // another kind is skipped. qAsConst keeps the loop from detaching the shared vector.
    for (const QSharedPointer<IInfo>& info : qAsConst(d->infos)) {
        if (auto* writable = dynamic_cast<Info*>(info.data()))
            writable->setLastJoinedTimestamp(QDateTime());
    }
    emit recentlyVisitedChanged();
}

void RoomBrowserPrivate::removeRoom(const brevont::domain::RoomId& id)
{
    // This handle keeps the info alive after it leaves the list, so its flags can still be read
    // below to decide which signals to send.
    const QSharedPointer<IInfo> info = find(id);
    // A room never met has no flags: nothing to tell.
    if (!info)
        return;
    // The position map gives an info's index in the list and must agree with it when read here.
    // Removing index 1 of 4 moves the entries at 2 and 3 down to 1 and 2, hence the reindex at
    // once. The signals come afterwards, so a receiver that asks for a list again no longer finds
    // the room.
    infos.removeAt(position.value(info.data()));
    reindex();
    if (info->isAdministeredByMe())
        emit q->administeredChanged();
    if (info->isFollowedByMe())
        emit q->favoritesChanged();
    if (info->lastJoinedTimestamp().isValid())
        emit q->recentlyVisitedChanged();
}

void RoomBrowserPrivate::markVisited(const brevont::domain::RoomId& id)
{
    // A transient private room gets no visit time, and no info is created for it here.
    if (id.isTransientPrivate())
        return;
    findOrCreateInfo(id)->setLastJoinedTimestamp(duzi::base::currentDateTime());
    emit q->recentlyVisitedChanged();
}

void RoomBrowserPrivate::onMyRoomCreated()
{
    if (!myUserInfo)
        return;
    const brevont::domain::RoomId id = myUserInfo->myRoomId();
    // Without an own room there is nothing to mark; an empty Id would match no info ever again.
    if (id.isEmpty())
        return;
    // Running this again for the same room updates the same info; onAdministeredRoomsReceived
    // relies on that to restore the own room's mark.
    QSharedPointer<Info> info = findOrCreateInfo(id);
    info->setName(myUserInfo->myRoomName());
    info->setOwnerUserId(myUserInfo->uid());
    info->setAdministeredByMe(true);
    emit q->administeredChanged();
}

void RoomBrowserPrivate::onAdministeredRoomsReceived(const QVector<brevont::domain::RoomInfoModel>& records)
{
    // The received list replaces the earlier one, so all marks are cleared first. With A and B
    // marked and B and C received, A loses its mark and C gains one.
    for (const QSharedPointer<IInfo>& info : qAsConst(infos)) {
        if (auto* writable = dynamic_cast<Info*>(info.data()))
            writable->setAdministeredByMe(false);
    }
    // The pass above also cleared the user's own room, which the records need not contain, so it
    // is marked again here.
    if (myUserInfo && !myUserInfo->myRoomId().isEmpty())
        onMyRoomCreated();
    for (const brevont::domain::RoomInfoModel& record : records) {
        if (record.id.isEmpty())
            continue;
        // A private room without its token is still listed; it cannot be asked about later.
        if (record.id.hasPrivateId() && record.joinToken && !record.joinToken->isEmpty())
            storeToken(record.id.privateId(), *record.joinToken);
        QSharedPointer<Info> info = findOrCreateInfo(record.id);
        info->setName(record.name);
        // A private room in this list is set online, any other offline until another report says
        // otherwise.
        info->setOnline(info->isPrivate());
        info->setAdministeredByMe(true);
        // An absent picture name means "not told" and keeps the known one. The owner's name is
        // likewise replaced only when the record carries an owner id.
        if (record.profilePictureName)
            info->setProfilePictureName(*record.profilePictureName);
        if (record.ownerUid) {
            info->setOwnerUserId(*record.ownerUid);
            info->setOwnerName(record.ownerNick);
        }
    }
    // Sent once the whole list is applied. onMyRoomCreated may already have sent the same signal
    // with only the own room marked, so receivers should read the list afresh each time.
    emit q->administeredChanged();
}

void RoomBrowserPrivate::onPrivateRoomCreated(int privateId, const QString& joinToken)
{
    // Only positive private ids name a room; zero and below are dropped before a token or an info
    // is stored under them.
    if (privateId <= 0)
        return;
    storeToken(privateId, joinToken);
    QSharedPointer<Info> info = findOrCreateInfo(brevont::domain::RoomId::fromPrivateId(privateId));
    info->setAdministeredByMe(true);
    if (myUserInfo) {
        info->setOwnerUserId(myUserInfo->uid());
        info->setOwnerName(myUserInfo->nickname());
    }
    emit q->administeredChanged();
}

void RoomBrowserPrivate::onFollowedRoomsReceived(const QVector<brevont::domain::RoomInfoModel>& records)
{
    for (const brevont::domain::RoomInfoModel& record : records) {
        if (record.id.isEmpty())
            continue;
        if (record.id.hasPrivateId() && record.joinToken && !record.joinToken->isEmpty())
            storeToken(record.id.privateId(), *record.joinToken);
        QSharedPointer<Info> info = findOrCreateInfo(record.id);
        info->setName(record.name);
        info->setRating(record.rating);
        // Marks are only added here. The followed flags are cleared in bulk in onConnectionLost,
        // so rooms missing from a later list do not keep an old mark.
        info->setFollowedByMe(true);
        info->setLocked(record.locked);
        info->setOwnerName(record.ownerNick);
        info->setNotificationLevel(record.notificationLevel);
        if (record.profilePictureName)
            info->setProfilePictureName(*record.profilePictureName);
    }
    // The list adds and refreshes; an unfollow is the user's own act (removeFavorite).
    emit q->favoritesChanged();
    // The list answers the user's own follows and unfollows but carries no follower counts: the
    // directory has them, now that the service counted the change.
    const QVector<brevont::domain::RoomId> asked = std::exchange(recounts, {});
    // The pending ids were moved out and the member list emptied before this loop, so an id queued
    // while it runs waits for the next followed list and cannot disturb the iteration.
    for (const brevont::domain::RoomId& id : asked)
        recount(id);
}

void RoomBrowserPrivate::onRecentlyVisitedRoomsReceived(
    const QVector<brevont::domain::RoomInfoModel>& records)
{
    for (const brevont::domain::RoomInfoModel& record : records) {
        if (record.id.isEmpty())
            continue;
        bool created = false;
        QSharedPointer<Info> info = findOrCreateInfo(record.id, &created);
        if (record.id.isPrivate()) {
            // A private room the browser already knows keeps its name and token; the record
            // supplies them only for an info created just now. Other rooms take the name every
            // time.
            if (created) {
                if (record.id.hasPrivateId() && record.joinToken && !record.joinToken->isEmpty())
                    storeToken(record.id.privateId(), *record.joinToken);
                info->setName(record.name);
            }
            info->setOnline(true);
            info->setOwnerName(record.ownerNick);
            // A missing owner id is written as 0, unlike in onAdministeredRoomsReceived, where the
            // known owner stays.
            info->setOwnerUserId(record.ownerUid.value_or(0));
        } else {
            info->setName(record.name);
            info->setRating(record.rating);
        }
        // Rooms missing from the records keep their visit time. A record with an invalid time
        // takes its room off the recently visited list.
        info->setLastJoinedTimestamp(record.lastVisited);
    }
    emit q->recentlyVisitedChanged();
}

void RoomBrowserPrivate::onFollowedRoomGoesOnline(const brevont::domain::RoomId& id, const QString& name)
{
    if (id.isEmpty())
        return;
    // The room may be one the browser has not met; it is then created, so the signal carries an
    // info in every case. The followed flag is left as it is.
    QSharedPointer<Info> info = findOrCreateInfo(id);
    info->setName(name);
    info->setOnline(true);
    emit q->favoriteRoomOpened(info);
}

void RoomBrowserPrivate::onRoomJoined(const brevont::domain::RoomId& id)
{
    // A visit counts only once the join is complete: at once if the session is already there,
    // otherwise when it reports so. A join that never completes leaves no visit time. The id is
    // captured by value because the lambda outlives this call.
    if (const QSharedPointer<Session> session = sessionOf(id)) {
        if (session->isFullyJoined())
            markVisited(id);
        else
            connect(session.data(), &Session::fullyJoined, this, [this, id] { markVisited(id); });
    }
    if (id.hasPrivateId() && id.privateId() != 0)
        refreshPrivateRoomMemberCount(id);
    QSharedPointer<Info> info = findOrCreateInfo(id);
    info->setUnreadCount(0);
    info->setHasMentions(false);
}

void RoomBrowserPrivate::onRoomExited(const brevont::domain::RoomId& id)
{
    // The session's live counts went with it, the user among them: the directory's stand now.
    const QSharedPointer<IInfo> info = find(id);
    // A positive count is handed on as the figure from before leaving, together with
    // kRecountsAfterLeaving. A room never met, or one with a count of 0, offers no such figure and
    // gets the plain recount.
    if (info && info->memberCount() > 0)
        recountAfterLeaving(id, info->memberCount(), kRecountsAfterLeaving);
    else
        recount(id);
}

void RoomBrowserPrivate::onRoomInvitationReceived(const brevont::domain::RoomInvitation& invitation)
{
    const brevont::domain::RoomInfoModel& room = invitation.room;
    // Invitations to private rooms end here. For the rest, the invitation's data fills the info at
    // once, so it is usable before the directory answers.
    if (room.id.isPrivate() || room.id.isEmpty())
        return;
    QSharedPointer<Info> info = findOrCreateInfo(room.id);
    info->setName(room.name);
    info->setRating(room.rating);
    info->setMemberCount(room.memberCount);
    info->setPublisherCount(room.publisherCount);
    info->setLocked(room.locked);
    // The record's speakersRestricted is what the info keeps as its webcam requirement.
    info->setWebcamRequired(room.speakersRestricted);
    info->setAchievement(room.achievementLevel);
    // The directory's answer, when it comes, replaces what the invitation said.
    requestInfo(room.id);
}

void RoomBrowserPrivate::onRoomLastActiveChanged(const brevont::domain::RoomId& id, const QDateTime& time)
{
    if (id.isEmpty())
        return;
    QSharedPointer<Info> info = findOrCreateInfo(id);
    info->setLastActive(time);
    qDebug() << "onRoomLastActiveChanged" << info->name() << id << time;
}

void RoomBrowserPrivate::onRoomUnreadCountChanged(const QVector<brevont::domain::RoomUnreadInfo>& counts)
{
    for (const brevont::domain::RoomUnreadInfo& record : counts) {
        // A joined room keeps its own unread state; it was reset at the join.
        if (record.roomId.isEmpty() || sessionOf(record.roomId))
            continue;
        QSharedPointer<Info> info = findOrCreateInfo(record.roomId);
        info->setUnreadCount(record.unreadCount);
        // A conditional mention counts only for administrators: with hasMention false and
        // hasConditionalMention true, the result is true in an administered room and false
        // elsewhere. The mark is read as it stands now; a later change does not revise the result
        // until the next report.
        info->setHasMentions(
            record.hasMention || (record.hasConditionalMention && info->isAdministeredByMe()));
        qDebug() << "onRoomUnreadCountChanged" << info->name() << record.roomId
                 << "count: " << record.unreadCount << "hasMentions:" << record.hasMention
                 << "hasAdminMentions:" << record.hasConditionalMention
                 << "isAdministeredByMe:" << info->isAdministeredByMe();
    }
}

void RoomBrowserPrivate::onRoomMentionReceived(const std::optional<brevont::domain::RoomId>& roomId,
    const std::optional<QString>& joinToken, brevont::domain::UserId senderId, const QString& senderNickName,
    const QString& text, brevont::domain::ServerMessageId messageId)
{
    // A private room is named by its token, which wins over any room id beside it.
    if (joinToken) {
        // A token that resolves to no positive id drops the mention, even if a valid room id came
        // with it.
        const int privateId = privateIdFor(*joinToken);
        if (privateId > 0)
            emitRoomMention(
                brevont::domain::RoomId::fromPrivateId(privateId), senderId, senderNickName, text, messageId);
        return;
    }
    if (roomId && !roomId->isEmpty())
        emitRoomMention(*roomId, senderId, senderNickName, text, messageId);
}

void RoomBrowserPrivate::emitRoomMention(const brevont::domain::RoomId& id, brevont::domain::UserId senderId,
    const QString& senderNickName, const QString& text, brevont::domain::ServerMessageId messageId)
{
    QSharedPointer<Info> info = findOrCreateInfo(id);
    // Without user information the own id is 0. The parser also receives the administrator flag,
    // so the info must be looked up before the text is read.
    const brevont::domain::UserId ownUid(myUserInfo ? myUserInfo->uid() : 0);
    const core::chatlog::TextWithMentions parsed
        = core::chatlog::parseMentionMarkup(text, info->isAdministeredByMe(), ownUid);
    emit q->roomMentionRecieved(info, senderId, senderNickName, parsed.text, messageId);
}

void RoomBrowserPrivate::onPrivateRoomDeleted(int privateId)
{
    removeRoom(brevont::domain::RoomId::fromPrivateId(privateId));
}

void RoomBrowserPrivate::onPrivateRoomRenamed(int privateId, const QString& name)
{
    // A rename for a room not yet met creates its info, so the name is kept for later.
    findOrCreateInfo(brevont::domain::RoomId::fromPrivateId(privateId))->setName(name);
}

void RoomBrowserPrivate::onRoomTokenRegenerated(int privateId, const QString& token)
{
    storeToken(privateId, token);
}

void RoomBrowserPrivate::onRoomProfilePictureRemoved(const QString& joinToken)
{
    // The report names the room by token alone; if the token matches no known private room,
    // nothing changes and no info is created.
    const int privateId = privateIdFor(joinToken);
    if (privateId <= 0)
        return;
    findOrCreateInfo(brevont::domain::RoomId::fromPrivateId(privateId))->setProfilePictureName(QString());
}

void RoomBrowserPrivate::onLoggedIn()
{
    // Once, however many sign-ins: the handler would otherwise run once per sign-in.
    auto* core = Core::instance();
    // Qt can recognise a duplicate only for member function pointers; with a lambda in place of
    // the slot, Qt::UniqueConnection would not work.
    if (auto* web = core ? core->webServices() : nullptr)
        connect(web, &web::WebServices::roomProfilePictureRemoved, this,
            &RoomBrowserPrivate::onRoomProfilePictureRemoved, Qt::UniqueConnection);
    // Asked at every sign-in, because signing out and losing the connection both discard the visit
    // times.
    if (gateway)
        gateway->getRoomsRecentlyVisited();
}

void RoomBrowserPrivate::onLoggedOut()
{
    dropCategoryCache();
    // Nothing of this account, least of all its private rooms' join tokens, reaches the next.
    infos.clear();
    // The position map is keyed by raw pointers, so it must be rebuilt after the clear; a leftover
    // key could match a new info allocated at the same address.
    reindex();
    joinTokens.clear();
    if (joinTokenRepository)
        joinTokenRepository->clear();
}

void RoomBrowserPrivate::onConnectionLost()
{
    dropCategoryCache();
    // The infos stay; the next session's lists mark them again.
    for (const QSharedPointer<IInfo>& info : qAsConst(infos)) {
        if (auto* writable = dynamic_cast<Info*>(info.data())) {
            // Visit times and followed marks are reset because their incoming lists only add and
            // refresh, so a room dropped meanwhile would otherwise stay listed. The administered
            // mark needs no reset here: onAdministeredRoomsReceived clears it itself.
            writable->setLastJoinedTimestamp(QDateTime());
            writable->setFollowedByMe(false);
        }
    }
}

} // namespace core::rooms
