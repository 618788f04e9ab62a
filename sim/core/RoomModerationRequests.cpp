// What an admin does to one member from the room window: give the microphone back, mute them,
// delete all their messages. Each is refused to anyone who does not administer the room.

#include "sim/core/ChatServer_p.h"
#include "sim/core/World.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace sim {

// Handles the requests aimed at one member and passes other types on. A refused request still
// returns true, since its type was recognised; the casts of m rely on type naming the real message
// class.
bool ChatServerPrivate::onRoomModerationRequest(
    int c, Session& s, int type, const google::protobuf::MessageLite& m)
{
    switch (type) {
    case Cli_GroupVoiceNewMikeOwner: {
        const auto& r = static_cast<const CliGroupVoiceNewMikeOwner&>(m);
        record(c, type, QStringLiteral("group %1 target %2").arg(r.group_id()).arg(r.target_uid()));
        WorldRoom room;
        if (!requireRoomAdmin(c, s, type, r.group_id(), &room))
            return true;
        // Lifts the stored restriction before anyone is told. Removing a target who was not
        // restricted changes nothing, and the room still gets the event.
        restrictedMembers[r.group_id()].remove(r.target_uid());
        for (int other : roomConnections(r.group_id())) {
            SvrGroupVoiceNewMikeOwner given;
            given.set_group_id(r.group_id());
            given.set_uid(r.target_uid());
            emitEvent(other, given, Svr_GroupVoiceNewMikeOwner);
        }
        return true;
    }
    case Cli_GroupVoiceAdminMuteRequest: {
        const auto& r = static_cast<const CliGroupVoiceAdminMuteRequest&>(m);
        record(c, type, QStringLiteral("group %1 target %2").arg(r.group_id()).arg(r.target_uid()));
        WorldRoom room;
        if (!requireRoomAdmin(c, s, type, r.group_id(), &room))
            return true;
        // Only the target's own connections in this room receive the mute, with the admin's
        // nickname. If the target is not in the room, nothing is sent.
        for (int other : roomConnections(r.group_id())) {
            if (sessions.at(other).uid != r.target_uid())
                continue;
            SvrGroupVoiceAdminMuteRequestOut muted;
            muted.set_group_id(r.group_id());
            muted.set_admin_nickname(s.nickname.toStdString());
            emitEvent(other, muted, Svr_GroupVoiceAdminMuteRequestOut);
        }
        return true;
    }
    case Cli_GroupAdminDeleteAllMessagesFromUser: {
        const auto& r = static_cast<const CliGroupAdminDeleteAllMessagesFromUser&>(m);
        record(c, type, QStringLiteral("group %1 target %2").arg(r.group_id()).arg(r.target_uid()));
        WorldRoom room;
        if (!requireRoomAdmin(c, s, type, r.group_id(), &room))
            return true;
        // Unlike the mute, this goes to each connection in the room. It names the target and the
        // admin but lists no messages.
        for (int other : roomConnections(r.group_id())) {
            SvrGroupAdminDeleteAllMessagesFromUserOut deleted;
            deleted.set_group_id(r.group_id());
            deleted.set_uid(r.target_uid());
            deleted.set_admin_uid(s.uid);
            deleted.set_admin_nickname(s.nickname.toStdString());
            emitEvent(other, deleted, Svr_GroupAdminDeleteAllMessagesFromUserOut);
        }
        return true;
    }
    default:
        // The next handler's result is returned as it is, so false means that neither of the two
        // knows the type.
        return onRoomQueueRequest(c, s, type, m);
    }
}

} // namespace sim
