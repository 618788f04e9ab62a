// What an admin does to the room as a whole from the room window: reorder the microphone queue, clear
// it, let newcomers stay silent, name the presenter. Refused to anyone who does not administer the room.

#include "sim/core/ChatServer_p.h"
#include "sim/core/ServiceClock.h"
#include "sim/core/World.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QDateTime>

#include <algorithm>

namespace sim {

void ChatServerPrivate::announceMicQueue(int groupId)
{
    // Fresh, increasing stamps in the new order: the clients sort their queue by them.
    auto& queue = micQueues[groupId];
    // Read once for the whole queue so that the stamps differ by position alone: a base of 1000
    // and three entries give 1000, 1001 and 1002.
    const qint64 base = serviceMSecsSinceEpoch();
    for (int i = 0; i < queue.size(); ++i)
        queue[i].second = base + i;
    // Resends the whole queue, one event per entry and connection: four entries and three
    // connections make twelve events. An empty queue sends none.
    for (int other : roomConnections(groupId)) {
        for (const auto& [uid, stamp] : queue) {
            SvrGroupVoiceMikeRequest e;
            e.set_uid(uid);
            e.set_group_id(groupId);
            e.set_mike_request_stamp(stamp);
            emitEvent(other, e, Svr_GroupVoiceMikeRequest);
        }
    }
}

// Returns true for the types handled here, refused ones included, and false for the rest.
// onRoomModerationRequest hands over what it does not handle itself.
bool ChatServerPrivate::onRoomQueueRequest(
    int c, Session& s, int type, const google::protobuf::MessageLite& m)
{
    switch (type) {
    case Cli_GroupAdminModifyMikeRequest: {
        const auto& r = static_cast<const CliGroupAdminModifyMikeRequest&>(m);
        record(c, type,
            QStringLiteral("group %1 target %2 move %3")
                .arg(r.group_id())
                .arg(r.target_uid())
                .arg(int(r.move())));
        WorldRoom room;
        if (!requireRoomAdmin(c, s, type, r.group_id(), &room))
            return true;
        // A reference to the stored queue, so the removal and insertion below take effect
        // directly.
        auto& queue = micQueues[r.group_id()];
        const auto found = std::find_if(
            queue.begin(), queue.end(), [&r](const auto& entry) { return entry.first == r.target_uid(); });
        if (found == queue.end()) {
            violation(ViolationKind::BadRoomRequest, c, type, QStringLiteral("target is not in the queue"));
            return true;
        }
        // The position is computed while the iterator is still valid; the removals below would
        // invalidate it.
        const int at = int(found - queue.begin());
        // A copy, because the entry is needed after it has been removed from the queue.
        const auto entry = *found;
        // Starts at the current position, so a move value without a case puts the entry back where
        // it was.
        int to = at;
        switch (r.move()) {
        case MOVE_UP_ONE:
            // Clamped at the front: the first entry moved up stays at 0.
            to = std::max(0, at - 1);
            break;
        case MOVE_DOWN_ONE:
            // Clamped at the last index, so the last entry moved down stays last.
            to = std::min(int(queue.size()) - 1, at + 1);
            break;
        case MOVE_TO_TOP:
            to = 0;
            break;
        case MOVE_TO_BOTTOM:
            to = int(queue.size()) - 1;
            break;
        case CANCEL:
            // Cancelling is not a move: the others keep their stamps, so the room is told only
            // about the entry that left, and the branch returns before the reinsertion.
            queue.removeAt(at);
            for (int other : roomConnections(r.group_id())) {
                SvrGroupVoiceCancelMikeRequest e;
                e.set_uid(entry.first);
                e.set_group_id(r.group_id());
                emitEvent(other, e, Svr_GroupVoiceCancelMikeRequest);
            }
            return true;
        }
        queue.removeAt(at);
        // The target index was worked out before the removal and still fits. In A, B, C, moving A
        // to the bottom gives index 2; the queue is then B, C, and inserting at 2 appends A.
        queue.insert(to, entry);
        // Gives new stamps to all entries, since the moved one still carries its old stamp.
        announceMicQueue(r.group_id());
        return true;
    }
    case Cli_GroupVoiceRemoveHands: {
        const auto& r = static_cast<const CliGroupVoiceRemoveHands&>(m);
        record(c, type, QStringLiteral("group %1").arg(r.group_id()));
        WorldRoom room;
        if (!requireRoomAdmin(c, s, type, r.group_id(), &room))
            return true;
        // take empties the stored queue and hands back its entries, which are still needed to
        // cancel each request by uid. Without a queue it returns an empty one and nothing is sent.
        const auto queue = micQueues.take(r.group_id());
        for (int other : roomConnections(r.group_id())) {
            for (const auto& entry : queue) {
                SvrGroupVoiceCancelMikeRequest e;
                e.set_uid(entry.first);
                e.set_group_id(r.group_id());
                emitEvent(other, e, Svr_GroupVoiceCancelMikeRequest);
            }
        }
        return true;
    }
    case Cli_GroupNewMemberGetsMike: {
        const auto& r = static_cast<const CliGroupNewMemberGetsMike&>(m);
        record(c, type, QStringLiteral("group %1 enabled %2").arg(r.group_id()).arg(r.enabled()));
        WorldRoom room;
        if (!requireRoomAdmin(c, s, type, r.group_id(), &room))
            return true;
        // The admin who asked keeps the microphone.
        for (int other : roomConnections(r.group_id())) {
            SvrGroupNewMembersGetsMike e;
            e.set_group_id(r.group_id());
            e.set_uid(s.uid);
            // The event carries a number, so the flag is turned into 1 or 0. The setting is only
            // passed on to the room here.
            e.set_gets_mike(r.enabled() ? 1 : 0);
            emitEvent(other, e, Svr_GroupNewMembersGetsMike);
        }
        return true;
    }
    case Cli_AdminFeaturedHostUID: {
        const auto& r = static_cast<const CliAdminFeaturedHostUID&>(m);
        record(c, type, QStringLiteral("group %1 target %2").arg(r.group_id()).arg(r.target_uid()));
        WorldRoom room;
        if (!requireRoomAdmin(c, s, type, r.group_id(), &room))
            return true;
        // 0 names nobody: leaving presentation mode clears the presenter, which the mode change
        // already told the room.
        if (r.target_uid() == 0)
            return true;
        WorldUser presenter;
        // Membership is tested first; the world lookup then fills in presenter, whose nickname the
        // event needs. If either fails, a violation is recorded and the room hears nothing.
        if (!roomMembers(room).contains(r.target_uid()) || !world.user(r.target_uid(), &presenter)) {
            violation(ViolationKind::BadRoomRequest, c, type, QStringLiteral("presenter is not in the room"));
            return true;
        }
        for (int other : roomConnections(r.group_id())) {
            SvrGroupFeaturedContent e;
            e.set_group_id(r.group_id());
            e.set_featured_host_uid(r.target_uid());
            e.set_featured_host_name(presenter.nickname.toStdString());
            e.set_featured_content_mode(WebCam);
            emitEvent(other, e, Svr_GroupFeaturedContent);
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace sim
