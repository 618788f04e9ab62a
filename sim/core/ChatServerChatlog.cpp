// Chat-log happenings for trying the chat log by hand and in tests: room feed notices and a
// failing edit.

#include "sim/core/ChatServer.h"
#include "sim/core/ChatServer_p.h"

#include "sim/core/World.h"

#include "ServerEvents.pb.h"

namespace sim {

bool ChatServer::pushRoomFeed(int groupId, const QString& kind, int uid)
{
    WorldRoom room;
    if (!d->world.roomByGroup(groupId, &room))
        return false;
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

} // namespace sim
