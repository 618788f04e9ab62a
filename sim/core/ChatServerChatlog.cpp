// Chat-log happenings for trying the chat log by hand and in tests: room feed notices, a failing
// edit or delete and room invitations.

#include "sim/core/ChatServer.h"
#include "sim/core/ChatServer_p.h"

#include "sim/core/PrivateRooms.h"
#include "sim/core/World.h"

#include "ServerEvents.pb.h"

namespace sim {

bool ChatServer::pushRoomFeed(int groupId, const QString& kind, int uid)
{
    WorldRoom room;
    PrivateRoom privateRoom;
    if (d->world.privateRooms().byGroupId(groupId, &privateRoom)) {
        room.groupId = groupId;
        room.privateId = privateRoom.privateId;
        room.name = privateRoom.name;
        room.ownerUid = privateRoom.ownerUid;
    } else if (!d->world.roomByGroup(groupId, &room)) {
        return false;
    }
    const QVector<int> connections = d->roomConnections(groupId);
    if (connections.isEmpty())
        return false;
    for (int c : connections) {
        if (kind == QLatin1String("follow")) {
            SvrUserFollowedRoom followed;
            followed.set_group_id(groupId);
            followed.set_uid(uid);
            followed.set_followed(true);
            d->emitEvent(c, followed, Svr_UserFollowedRoom);
        } else if (kind == QLatin1String("join")) {
            SvrGroupHasNewMember joined;
            joined.set_group_id(groupId);
            d->fillMember(joined.mutable_member(), uid, room);
            d->emitEvent(c, joined, Svr_GroupHasNewMember);
        } else if (kind == QLatin1String("leave")) {
            SvrGroupLostMember lost;
            lost.set_group_id(groupId);
            lost.set_uid(uid);
            d->emitEvent(c, lost, Svr_GroupLostMember);
        } else if (kind == QLatin1String("viewed")) {
            // Told to whoever is in the room, as if each published a camera there; uid 0 is
            // an anonymous viewer.
            SvrUserStartedViewingYou viewed;
            viewed.set_uid(uid);
            viewed.set_int_3(0);
            d->emitEvent(c, viewed, Svr_UserStartedViewingYou);
        } else if (kind == QLatin1String("live")) {
            SvrGroupPublisherChanged live;
            live.set_group_id(groupId);
            live.set_uid(uid);
            live.set_publishing(true);
            d->emitEvent(c, live, Svr_GroupPublisherChanged);
        } else {
            return false;
        }
    }
    return true;
}

void ChatServer::failNextEdit(int groupId)
{
    d->failingEdits.insert(groupId);
}

void ChatServer::refuseNextInstantMessage(const QString& errorText)
{
    d->refuseNextIm = errorText;
}

void ChatServer::refuseNextTransfer(const QString& errorText)
{
    d->refuseNextTransfer = errorText;
}

void ChatServer::dropNextTransfer()
{
    d->dropNextTransfer = true;
}

void ChatServer::failNextDelete(int groupId)
{
    d->failingDeletes.insert(groupId);
}

int ChatServer::pushRoomInvite(int fromUid, const QString& kind, int id, bool adult, const QString& owner)
{
    WorldUser inviter;
    if (!d->world.user(fromUid, &inviter))
        return 0;
    WorldRoom room;
    const bool isPublic = kind == QLatin1String("public");
    if (isPublic && !d->world.roomByTable(id, &room))
        return 0;
    if (!isPublic && kind != QLatin1String("private"))
        return 0;
    // A private room that does not exist yet is opened for its owner, so its join token resolves.
    PrivateRoom privateRoom;
    WorldUser privateOwner;
    if (!isPublic && !d->world.privateRooms().byPrivateId(id, &privateRoom)) {
        if (!d->world.userByNickname(owner, &privateOwner))
            return 0;
        privateRoom = d->world.privateRooms().create(
            privateOwner.uid, QStringLiteral("%1's room").arg(privateOwner.nickname), QString());
    } else if (!isPublic && !d->world.user(privateRoom.ownerUid, &privateOwner)) {
        return 0;
    }
    int sent = 0;
    for (const auto& [c, session] : d->sessions) {
        if (!session.signedIn || session.uid == fromUid)
            continue;
        if (isPublic) {
            SvrGroupAskToJoin ask;
            ask.set_group_id(room.groupId);
            ask.set_table_id(room.tableId);
            ask.set_group_name(room.name.toStdString());
            ask.set_locked(room.lockword.isSet());
            ask.set_inviter_nickname(inviter.nickname.toStdString());
            ask.set_inviter_uid(fromUid);
            ask.set_rating(adult ? "A" : room.rating.toStdString());
            ask.set_member_count(d->roomConnections(room.groupId).size() + room.residents.size());
            ask.set_publisher_count(0);
            d->emitEvent(c, ask, Svr_GroupAskToJoin);
        } else {
            SvrPrivateGroupAskToJoin ask;
            ask.set_group_id(privateRoom.groupId);
            ask.set_group_name(privateRoom.name.toStdString());
            ask.set_owner_nickname(privateOwner.nickname.toStdString());
            ask.set_inviter_nickname(inviter.nickname.toStdString());
            ask.set_inviter_uid(fromUid);
            ask.set_locked(!privateRoom.lockword.isEmpty());
            ask.set_join_token(privateRoom.joinToken.toStdString());
            ask.set_member_count(1);
            ask.set_publisher_count(0);
            d->emitEvent(c, ask, Svr_PrivateGroupAskToJoin);
        }
        ++sent;
    }
    return sent;
}

} // namespace sim
