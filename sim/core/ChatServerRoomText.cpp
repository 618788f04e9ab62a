// Who may write in a room, and invitations into it: the red-dot text mode and the invite request.

#include "sim/core/ChatServer.h"
#include "sim/core/ChatServer_p.h"

#include "sim/core/ServiceClock.h"
#include "sim/core/World.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QDateTime>

#include <algorithm>

namespace sim {

// The world holds the setting, so it is changed first; if it refuses, no client is told of a mode
// that is not in force.
bool ChatServer::setTextRestriction(int groupId, bool restricted)
{
    if (!d->world.setRoomTextRestricted(groupId, restricted))
        return false;
    for (int c : d->roomConnections(groupId)) {
        SvrReddotSettingsChange change;
        change.set_group_id(groupId);
        change.set_reddot_text_mode(restricted);
        change.set_reddot_video_mode(false);
        d->emitEvent(c, change, Svr_ReddotSettingsChange);
    }
    return true;
}

// Checks the request from cheapest to costliest: no targets, too many, reserved accounts, then the
// time window. Each failed check records a violation and ends the request without an answer to the
// client.
void ChatServerPrivate::onAskToJoinMulti(int c, Session& s, const CliAskToJoinGroupMulti& r)
{
    record(c, Cli_AskToJoinGroupMulti,
        QStringLiteral("group %1 targets %2").arg(r.group_id()).arg(r.target_uids_size()));
    if (r.target_uids_size() == 0) {
        violation(
            ViolationKind::BadRoomRequest, c, Cli_AskToJoinGroupMulti, QStringLiteral("no target_uids"));
        return;
    }
    if (r.target_uids_size() > kInviteBatchLimit) {
        violation(ViolationKind::BadRoomRequest, c, Cli_AskToJoinGroupMulti,
            QStringLiteral("%1 target_uids, more than %2").arg(r.target_uids_size()).arg(kInviteBatchLimit));
        return;
    }
    const auto& targets = r.target_uids();
    // One reserved uid, or one that is zero or negative, refuses the whole request, including its
    // valid targets.
    const bool reserved = std::any_of(targets.begin(), targets.end(),
        [](int uid) { return uid <= 0 || uid == 1 || uid == 2 || uid == 10 || uid == 11 || uid == 28; });
    if (reserved) {
        violation(ViolationKind::BadRoomRequest, c, Cli_AskToJoinGroupMulti,
            QStringLiteral("target_uids name a reserved account"));
        return;
    }
    const qint64 now = serviceMSecsSinceEpoch();
    auto& times = s.inviteTimes;
    // Drops stamps older than the window so that it slides with the clock. At now = 100000 ms the
    // cut-off is 40000: a stamp of 39999 goes, one of exactly 40000 still counts.
    times.erase(std::remove_if(times.begin(), times.end(),
                    [now](qint64 t) { return t < now - kInviteWindowSeconds * 1000; }),
        times.end());
    // Targets are counted, not requests. With two stamps left, one more target makes 3 and passes;
    // two more make 4 and are refused. A refused request adds no stamps.
    if (times.size() + targets.size() > kInviteWindowLimit) {
        violation(ViolationKind::BadRoomRequest, c, Cli_AskToJoinGroupMulti,
            QStringLiteral("%1 invited within %2 s, more than %3")
                .arg(times.size() + targets.size())
                .arg(kInviteWindowSeconds)
                .arg(kInviteWindowLimit));
        return;
    }
    // One stamp per target. This comes before the room check, so a request for a room the session
    // is not in still uses up part of the limit.
    times.insert(times.end(), targets.size(), now);
    WorldRoom room;
    // A room the inviter is not in ends the request silently, with no violation recorded here.
    if (!requireRoom(s, r.group_id()) || !world.roomByGroup(r.group_id(), &room))
        return;
    // Walking the sessions rather than the targets means a uid named twice is invited once per
    // session. A user with two clients gets the invitation on both, and one who is not signed in
    // gets none.
    for (const auto& [other, session] : sessions) {
        if (other == c || !session.signedIn
            || std::find(targets.begin(), targets.end(), session.uid) == targets.end())
            continue;
        SvrGroupAskToJoin ask;
        ask.set_group_id(room.groupId);
        // The invitee's client finds the room by its table, and shows its counts and crown.
        ask.set_table_id(room.tableId);
        ask.set_member_count(int(roomMembers(room).size()));
        ask.set_publisher_count(0);
        ask.set_achievement_level(room.achievementLevel);
        ask.set_group_name(room.name.toStdString());
        ask.set_locked(room.lockword.isSet());
        ask.set_inviter_nickname(s.nickname.toStdString());
        ask.set_inviter_uid(s.uid);
        ask.set_rating(room.rating.toStdString());
        emitEvent(other, ask, Svr_GroupAskToJoin);
    }
}

} // namespace sim
