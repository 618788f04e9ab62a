#include "data/gateway/BvlibGateway_p.h"
#include "data/gateway/converters/ProtocolCodes.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <algorithm>

namespace brevont::data {

namespace {

QDateTime visitTime(bool present, qint64 msecsSinceEpoch)
{
    return present ? QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::UTC) : QDateTime();
}

} // namespace

void BvlibGateway::groupFavoriteAddByJoinToken(const QString& joinToken)
{
    CliGroupFavoriteAdd m;
    m.set_type(Cli_GroupFavoriteAdd);
    m.set_join_token(utf8(joinToken));
    m.set_notification_level(GroupNotificationLevel_Mention_Only);
    d->send(m);
}

void BvlibGateway::groupFavoriteAdd(const domain::RoomId& roomId)
{
    CliGroupFavoriteAdd m;
    m.set_type(Cli_GroupFavoriteAdd);
    m.set_table_id(roomId.tableId());
    m.set_notification_level(GroupNotificationLevel_Mention_Only);
    d->send(m);
}

void BvlibGateway::groupFavoriteRemoveByJoinToken(const QString& joinToken)
{
    CliGroupFavoriteRemove m;
    m.set_type(Cli_GroupFavoriteRemove);
    m.set_join_token(utf8(joinToken));
    d->send(m);
}

void BvlibGateway::groupFavoriteRemove(const domain::RoomId& roomId)
{
    CliGroupFavoriteRemove m;
    m.set_type(Cli_GroupFavoriteRemove);
    m.set_table_id(roomId.tableId());
    d->send(m);
}

void BvlibGateway::groupUpdateNotificationLevelByJoinToken(
    const QString& joinToken, domain::RoomNotificationLevel level)
{
    CliGroupUpdateNotificationLevel m;
    m.set_type(Cli_GroupUpdateNotificationLevel);
    m.set_join_token(utf8(joinToken));
    m.set_notification_level(static_cast<GroupNotificationLevel>(toServerNotificationLevel(level)));
    d->send(m);
}

void BvlibGateway::groupUpdateNotificationLevel(
    const domain::RoomId& roomId, domain::RoomNotificationLevel level)
{
    CliGroupUpdateNotificationLevel m;
    m.set_type(Cli_GroupUpdateNotificationLevel);
    m.set_table_id(roomId.tableId());
    m.set_notification_level(static_cast<GroupNotificationLevel>(toServerNotificationLevel(level)));
    d->send(m);
}

void BvlibGateway::getRoomsRecentlyVisited()
{
    CliGetRoomsRecentlyVisited m;
    m.set_type(Cli_GetRoomsRecentlyVisited);
    d->send(m);
}

void BvlibGateway::clearGroupsRecentlyVisited()
{
    CliClearGroupsRecentlyVisited m;
    m.set_type(Cli_ClearGroupsRecentlyVisited);
    d->send(m);
}

void BvlibGateway::Impl::onGroupFavoritesList(const Payload& payload)
{
    SvrGroupFavoritesList m;
    if (!parse(m, payload))
        return;
    QVector<domain::RoomInfoModel> rooms;
    rooms.reserve(m.favorites_size());
    for (const GroupFavorite& favorite : m.favorites()) {
        domain::RoomInfoModel room;
        room.locked = favorite.locked();
        room.rating = int(toContentRating(text(favorite.rating())));
        room.name = text(favorite.group_name());
        room.ownerNick = text(favorite.owner_nickname());
        room.profilePictureName = text(favorite.image_name());
        room.notificationLevel = int(toRoomNotificationLevel(favorite.notification_level()));
        if (favorite.group_kind() == "FP") {
            room.id = domain::RoomId::fromPrivateId(favorite.id());
            room.joinToken = text(favorite.join_token());
        } else {
            room.id = domain::RoomId::fromTableId(favorite.id());
        }
        rooms.push_back(room);
    }
    emit owner->followedRoomsReceived(rooms);
}

void BvlibGateway::Impl::onGetGroupRecentlyVisited(const Payload& payload)
{
    SvrGetGroupRecentlyVisited m;
    if (!parse(m, payload))
        return;
    recentlyVisitedRooms.clear();
    recentlyVisitedRooms.reserve(m.rooms_size());
    for (const SvrGroupRecentlyVisited& visited : m.rooms()) {
        domain::RoomInfoModel room;
        room.id = domain::RoomId::fromTableId(visited.table_id());
        room.name = text(visited.group_name());
        room.rating = int(toContentRating(text(visited.rating())));
        room.lastVisited = visitTime(visited.has_visited_at(), visited.visited_at());
        recentlyVisitedRooms.push_back(room);
    }
    // The private rooms come in a second answer; the whole list is reported with it.
    CliGetPrivateRoomsRecentlyVisited request;
    request.set_type(Cli_GetPrivateRoomsRecentlyVisited);
    send(request);
}

void BvlibGateway::Impl::onGetPrivateGroupRecentlyVisited(const Payload& payload)
{
    SvrGetPrivateGroupRecentlyVisited m;
    if (!parse(m, payload))
        return;
    // Only the latest private list counts: a repeated private answer replaces the private
    // rooms of the previous one instead of listing them twice. Public rooms never carry a
    // join token, private ones always do.
    recentlyVisitedRooms.erase(
        std::remove_if(recentlyVisitedRooms.begin(), recentlyVisitedRooms.end(),
            [](const domain::RoomInfoModel& room) { return room.joinToken.has_value(); }),
        recentlyVisitedRooms.end());
    recentlyVisitedRooms.reserve(recentlyVisitedRooms.size() + m.rooms_size());
    for (const SvrPrivateGroupRecentlyVisited& visited : m.rooms()) {
        domain::RoomInfoModel room;
        room.name = text(visited.group_name());
        room.joinToken = text(visited.join_token());
        room.id = domain::RoomId::fromPrivateId(visited.private_id());
        room.ownerNick = text(visited.owner_nickname());
        if (visited.has_owner_uid())
            room.ownerUid = visited.owner_uid();
        room.lastVisited = visitTime(visited.has_visited_at(), visited.visited_at());
        recentlyVisitedRooms.push_back(room);
    }
    const QVector<domain::RoomInfoModel> result = recentlyVisitedRooms;
    emit owner->recentlyVisitedRoomsReceived(result);
}

void BvlibGateway::Impl::onGroupsIAdminList(const Payload& payload)
{
    SvrGroupsIAdminList m;
    if (!parse(m, payload))
        return;
    std::optional<int> myId;
    QString myNickname;
    if (myInfo) {
        myId = myInfo->uid;
        myNickname = myInfo->nickname.value_or(QString());
    }
    QVector<domain::RoomInfoModel> rooms;
    rooms.reserve(m.groups_size());
    for (const SvrGroupIAdmin& group : m.groups()) {
        domain::RoomInfoModel room;
        room.name = text(group.group_name());
        room.profilePictureName = text(group.image_name());
        const std::string& kind = group.admin_kind();
        if (kind == "OP") {
            room.id = domain::RoomId::fromPrivateId(group.id());
            room.joinToken = text(group.join_token());
        } else {
            room.id = domain::RoomId::fromTableId(group.id());
        }
        if (kind == "OB" || kind == "OP") {
            room.ownerUid = myId;
            room.ownerNick = myNickname;
        }
        rooms.push_back(room);
    }
    emit owner->administeredRoomsReceived(rooms);
}

void BvlibGateway::Impl::onRoomUnreadCountChanged(const Payload& payload)
{
    SvrRoomUnreadCountChanged m;
    if (!parse(m, payload))
        return;
    const bool reportActivity = m.change_kind() == SvrRoomUnreadCountChanged::Activity;
    QVector<domain::RoomUnreadInfo> counts;
    counts.reserve(m.unread_counts_size());
    for (const RoomUnreadCount& count : m.unread_counts()) {
        const RoomID& id = count.room_id();
        domain::RoomUnreadInfo info;
        info.roomId = id.visibility() != RoomID::Public ? domain::RoomId::fromPrivateId(id.id())
                                                        : domain::RoomId::fromTableId(id.id());
        info.unreadCount = count.unread_count();
        info.hasMention = count.has_mentions() == "present";
        info.hasConditionalMention = count.has_admin_mentions() == "present";
        counts.push_back(info);
        if (reportActivity)
            emit owner->roomLastActiveChanged(info.roomId, QDateTime::currentDateTimeUtc());
    }
    emit owner->roomUnreadCountChanged(counts);
}

void BvlibGateway::Impl::onGroupOpenedNotifyFollower(const Payload& payload)
{
    SvrGroupOpenedNotifyFollower m;
    if (!parse(m, payload))
        return;
    domain::RoomId roomId = domain::RoomId::fromTableId(m.table_id());
    roomId.setGroupId(m.group_id());
    emit owner->followedRoomGoesOnline(roomId, text(m.group_name()));
}

void BvlibGateway::Impl::onUserFollowedRoom(const Payload& payload)
{
    SvrUserFollowedRoom m;
    if (!parse(m, payload))
        return;
    domain::RoomFollowerChangedData data;
    data.roomId = domain::RoomId::fromGroupId(m.group_id());
    data.userId = m.uid();
    data.isFollowing = m.followed();
    emit owner->followerChangedReceived(data);
}

void BvlibGateway::Impl::onGroupUpdateNotificationLevel(const Payload& payload)
{
    SvrGroupUpdateNotificationLevel m;
    if (!parse(m, payload))
        return;
    domain::RoomUpdateNotificationLevelData data;
    if (m.has_table_id())
        data.tableId = m.table_id();
    if (m.has_join_token())
        data.joinToken = text(m.join_token());
    if (m.has_notification_level())
        data.level = toRoomNotificationLevel(m.notification_level());
    if (m.has_error_text() && !m.error_text().empty())
        data.errorMessage = text(m.error_text());
    emit owner->roomUpdateNotificationLevelDataRecieved(data);
}

} // namespace brevont::data
