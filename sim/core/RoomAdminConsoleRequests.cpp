// The admin console's own requests: the room's admin information, admin management and clearing
// the room's history.

#include "sim/core/ChatServer_p.h"

#include "sim/core/ServiceClock.h"
#include "sim/core/World.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QDateTime>

namespace sim {

namespace {

// Any one of three sources is enough: the world's owner, the world's admin list or a role kept by
// the console. An admin added only through the console is therefore recognised although
// room.admins does not name them.
bool isConsoleAdmin(const WorldRoom& room, const QMap<int, int>& roles, int uid)
{
    return room.ownerUid == uid || room.admins.contains(uid) || roles.contains(uid);
}

// Managing admins: the switch belongs to the owner; a plain admin adds admins only while it is on.
bool mayManageAdmins(const WorldRoom& room, const QMap<int, int>& roles, int uid, int action, bool switchOn)
{
    // The owner is known either by the world's ownerUid or by a console role.
    const bool owner = room.ownerUid == uid || roles.value(uid) == RoleRoomOwner;
    if (action == Request_AllowSuperAdminsToManageAdmins
        || action == Request_DisallowSuperAdminsToManageAdmins)
        return owner;
    // Past this point the switch no longer matters to owners and super admins; it is read only for
    // the rest.
    if (owner || roles.value(uid) == RoleRoomSuperAdmin)
        return true;
    // For example, a plain admin who sends Request_AddAdmin gets false while the switch is off and
    // true while it is on.
    return switchOn || (action != Request_AddAdmin && action != Request_AddSuperadmin);
}

} // namespace

// Returns the stored roles of a room by reference, so callers edit them in place. The first call
// for a group seeds its roles, ban list and bounce list from the world; later calls leave all
// three alone. Code that reads or changes consoleBanned or consoleBounced must call this first, or
// it works without the world's entries.
QMap<int, int>& ChatServerPrivate::consoleRolesOf(const WorldRoom& room)
{
    // The presence of the key marks a room as seeded, not its content, so a role map that has
    // become empty is not filled from the world again.
    auto it = consoleAdminRoles.find(room.groupId);
    if (it != consoleAdminRoles.end())
        return *it;
    // The world's banned and bounced users lead the lists the service keeps from then on.
    QVector<QPair<int, QString>> seeded;
    // The lists hold a nickname beside each uid, so a uid the world cannot resolve is left out.
    for (int uid : room.bannedUids) {
        WorldUser user;
        if (world.user(uid, &user))
            seeded.append({ uid, user.nickname });
    }
    // Puts the world's users in front of entries already there: 7 from the world and 9 in the list
    // give 7, 9.
    consoleBanned[room.groupId] = seeded + consoleBanned.value(room.groupId);
    // The same vector is reused for the bounced users; without the clear, the banned ones would be
    // listed as bounced too.
    seeded.clear();
    for (int uid : room.bouncedUids) {
        WorldUser user;
        if (world.user(uid, &user))
            seeded.append({ uid, user.nickname });
    }
    consoleBounced[room.groupId] = seeded + consoleBounced.value(room.groupId);
    // Seeded from the world: the owner, the first admin as a super admin, the others as admins.
    QMap<int, int> roles;
    // A room without a positive ownerUid gets no owner role.
    if (room.ownerUid > 0)
        roles.insert(room.ownerUid, RoleRoomOwner);
    // The owner is skipped because insert replaces an existing value and would lower their role.
    // With owner 5 and admins 8, 5, 9, user 8 becomes super admin, 5 stays owner and 9 becomes
    // admin.
    for (int i = 0; i < room.admins.size(); ++i) {
        if (room.admins.at(i) != room.ownerUid)
            roles.insert(room.admins.at(i), i == 0 ? RoleRoomSuperAdmin : RoleRoomAdmin);
    }
    // insert returns an iterator to the stored copy, so the reference handed out is to the map's
    // element and not to the local variable.
    return *consoleAdminRoles.insert(room.groupId, roles);
}

void ChatServerPrivate::sendConsoleInfo(int c, const WorldRoom& room)
{
    // Comes before the lists are read below, since this call is what seeds them on first use.
    const QMap<int, int>& roles = consoleRolesOf(room);
    SvrAdminGetInfo info;
    info.set_group_id(room.groupId);
    info.set_auto_restrict(false);
    info.set_webcam_restrict(false);
    info.set_text_restrict(false);
    info.set_max_ban_count(room.banMaximum);
    info.set_int_7(0);
    // QMap iterates by key, so the admins go out in ascending uid order, not by rank.
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        WorldUser user;
        // A role may belong to a uid the world does not resolve; it stays in the map but is not
        // sent, as there is no nickname to show.
        if (!world.user(it.key(), &user))
            continue;
        SvrRoomAdminInfo* admin = info.add_admins();
        admin->set_uid(user.uid);
        admin->set_nickname(user.nickname.toStdString());
        admin->set_role(static_cast<RoomRole>(it.value()));
    }
    // The nickname comes from the list entry, so it is the one stored at the ban or the seeding,
    // while admins' nicknames are looked up anew. value() yields an empty list for an unknown
    // group without creating an entry.
    for (const auto& [uid, nickname] : consoleBanned.value(room.groupId)) {
        SvrRoomBannedMemberInfo* banned = info.add_banned_members();
        banned->set_uid(uid);
        banned->set_nickname(nickname.toStdString());
    }
    for (const auto& [uid, nickname] : consoleBounced.value(room.groupId)) {
        SvrRoomBouncedMemberInfo* bounced = info.add_bounced_members();
        bounced->set_uid(uid);
        bounced->set_nickname(nickname.toStdString());
    }
    info.set_protected_mode(false);
    info.set_protected_mode_limit_12(0);
    info.set_protected_mode_limit_13(0);
    // Off until a request has set the switch for this group.
    info.set_super_admins_manage_admins(consoleSuperAdminsManage.value(room.groupId, false));
    info.set_presentation_mode_allowed(true);
    info.set_delete_all_messages_allowed(true);
    info.set_clear_history_allowed(room.keepsHistory);
    info.set_history_enabled(room.keepsHistory);
    info.set_history_mode_change_allowed(true);
    info.set_mic_timer_seconds(room.micTimerSeconds);
    emitEvent(c, info, Svr_AdminGetInfo);
}

// Sends a full snapshot to those connections in the room whose user administers it. Called after a
// change, so that open consoles follow it; other members get nothing.
void ChatServerPrivate::broadcastConsoleInfo(const WorldRoom& room)
{
    const QMap<int, int>& roles = consoleRolesOf(room);
    for (int other : roomConnections(room.groupId)) {
        if (isConsoleAdmin(room, roles, sessions.at(other).uid))
            sendConsoleInfo(other, room);
    }
}

// Returns true for each type handled here, also when the request is refused; only the default
// branch returns false. The casts of m are unchecked, so type must match the message's real class.
bool ChatServerPrivate::onRoomAdminConsoleRequest(
    int c, Session& s, int type, const google::protobuf::MessageLite& m)
{
    switch (type) {
    case Cli_AdminGetGroupInfo: {
        const auto& r = static_cast<const CliAdminGetGroupInfo&>(m);
        record(c, type, QStringLiteral("group %1").arg(r.group_id()));
        WorldRoom room;
        // On success the room is filled in, and the rest of the branch works from it.
        if (!requireRoomAdmin(c, s, type, r.group_id(), &room))
            return true;
        sendConsoleInfo(c, room);
        return true;
    }
    case Cli_GroupAdminManagementRequest: {
        const auto& r = static_cast<const CliGroupAdminManagementRequest&>(m);
        record(c, type,
            QStringLiteral("action %1 table %2 target %3")
                .arg(int(r.action()))
                .arg(r.table_id())
                .arg(r.target_uid()));
        WorldRoom room;
        // This request names the room by table id, so the group id must be found before the admin
        // check can run. An unknown table ends the request before that check and without an answer
        // event.
        if (!world.roomByTable(r.table_id(), &room) || !requireRoomAdmin(c, s, type, room.groupId, &room))
            return true;
        // Held by reference: the inserts and the removal below change the stored roles directly.
        QMap<int, int>& roles = consoleRolesOf(room);
        SvrGroupAdminManagementResponse answer;
        answer.set_table_id(r.table_id());
        answer.set_uid(r.target_uid());
        answer.set_success(true);
        answer.set_error_text(std::string());
        // Request_AddAdmin (1) .. Request_DisallowSuperAdminsToManageAdmins (7) answer as Response 2 .. 8.
        answer.set_response(static_cast<Response>(int(r.action()) + 1));
        // Relies on the numeric order of the actions: those above Request_DemoteSuperadmin are
        // taken to need no target, so target_uid is not looked up for them.
        const bool needsTarget = r.action() <= Request_DemoteSuperadmin;
        WorldUser target;
        // The order of the checks decides which error is reported: unknown user first, then
        // already an admin, then missing permission.
        if (needsTarget && !world.user(r.target_uid(), &target)) {
            answer.set_success(false);
            answer.set_error_text("No such user.");
        } else if (r.action() == Request_AddAdmin && isConsoleAdmin(room, roles, r.target_uid())) {
            answer.set_success(false);
            answer.set_error_text("This user is already an admin.");
        } else if (!mayManageAdmins(
                       room, roles, s.uid, r.action(), consoleSuperAdminsManage.value(room.groupId, false))) {
            answer.set_success(false);
            answer.set_error_text("Not allowed");
        } else {
            switch (r.action()) {
            case Request_AddAdmin:
                roles.insert(r.target_uid(), RoleRoomAdmin);
                break;
            // insert replaces an earlier role, so adding and promoting come to the same thing
            // here.
            case Request_AddSuperadmin:
            case Request_PromoteSuperadmin:
                roles.insert(r.target_uid(), RoleRoomSuperAdmin);
                break;
            case Request_RemoveAdmin:
                roles.remove(r.target_uid());
                break;
            // A demoted user keeps a plain admin role instead of dropping out of the map.
            case Request_DemoteSuperadmin:
                roles.insert(r.target_uid(), RoleRoomAdmin);
                break;
            case Request_AllowSuperAdminsToManageAdmins:
                consoleSuperAdminsManage.insert(room.groupId, true);
                break;
            case Request_DisallowSuperAdminsToManageAdmins:
                consoleSuperAdminsManage.insert(room.groupId, false);
                break;
            }
        }
        // The requester gets this answer for success and failure alike; the room's admins get a
        // new snapshot only when something was accepted.
        emitEvent(c, answer, Svr_GroupAdminManagementResponse);
        if (answer.success())
            broadcastConsoleInfo(room);
        return true;
    }
    case Cli_BanNickname: {
        const auto& r = static_cast<const CliBanNickname&>(m);
        const QString nickname = QString::fromStdString(r.nickname());
        record(c, type, QStringLiteral("group %1 nickname \"%2\"").arg(r.group_id()).arg(nickname));
        WorldRoom room;
        if (!requireRoomAdmin(c, s, type, r.group_id(), &room))
            return true;
        // Called for its seeding alone. Without it the duplicate check and the limit below would
        // miss the world's bans, and the later call for the roles could replace the list while a
        // reference to it is held.
        consoleRolesOf(room);
        WorldUser target;
        if (!world.userByNickname(nickname, &target)) {
            refuseRoomAction(c, type, room, QStringLiteral("No such user."));
            return true;
        }
        QVector<QPair<int, QString>>& banned = consoleBanned[room.groupId];
        bool already = false;
        for (const auto& entry : qAsConst(banned))
            already = already || entry.first == target.uid;
        // A repeated ban is quietly accepted. Testing this before the limit keeps it from being
        // refused as a full list.
        if (already)
            return true;
        // With a maximum of 2 and two entries the third ban is refused; a maximum of 0 refuses
        // each new one.
        if (banned.size() >= room.banMaximum) {
            refuseRoomAction(c, type, room, QStringLiteral("The ban list is full."));
            return true;
        }
        // Must precede the append, so that a refused ban leaves no entry behind.
        if (isConsoleAdmin(room, consoleRolesOf(room), target.uid)) {
            refuseRoomAction(c, type, room, QStringLiteral("Admins cannot be banned."));
            return true;
        }
        banned.append({ target.uid, target.nickname });
        // Each of the target's connections in the room is told of the ban and then taken out. If
        // the target is not in the room, nothing happens here and the ban still stands.
        for (int other : roomConnections(room.groupId)) {
            if (sessions.at(other).uid != target.uid)
                continue;
            SvrGroupBounceUID removed;
            removed.set_uid(target.uid);
            removed.set_group_id(room.groupId);
            removed.set_action("ban");
            removed.set_admin_nickname(s.nickname.toStdString());
            emitEvent(other, removed, Svr_GroupBounceUid);
            leaveRoom(other, sessions.at(other), room.groupId);
        }
        broadcastConsoleInfo(room);
        return true;
    }
    case Cli_AdminUnbanMember:
    case Cli_AdminUnbounceMember: {
        // Both requests differ only in message class and list, so this flag has to select the
        // matching cast as well as the matching list.
        const bool unban = type == Cli_AdminUnbanMember;
        const int groupId = unban ? static_cast<const CliAdminUnbanMember&>(m).group_id()
                                  : static_cast<const CliAdminUnbounceMember&>(m).group_id();
        const int targetUid = unban ? static_cast<const CliAdminUnbanMember&>(m).target_uid()
                                    : static_cast<const CliAdminUnbounceMember&>(m).target_uid();
        record(c, type, QStringLiteral("group %1 target %2").arg(groupId).arg(targetUid));
        WorldRoom room;
        if (!requireRoomAdmin(c, s, type, groupId, &room))
            return true;
        // Seeds the lists before the removal; otherwise a later seeding would bring the lifted
        // entry back from the world.
        consoleRolesOf(room);
        QVector<QPair<int, QString>>& list
            = unban ? consoleBanned[room.groupId] : consoleBounced[room.groupId];
        // Walking backwards keeps the remaining indexes valid after a removal, and going through
        // the whole list also drops duplicate entries of the uid.
        for (int i = list.size() - 1; i >= 0; --i) {
            if (list.at(i).first == targetUid)
                list.remove(i);
        }
        broadcastConsoleInfo(room);
        return true;
    }
    case Cli_AdminClearHistory: {
        const auto& r = static_cast<const CliAdminClearHistory&>(m);
        record(c, type, QStringLiteral("group %1").arg(r.group_id()));
        WorldRoom room;
        if (!requireRoomAdmin(c, s, type, r.group_id(), &room))
            return true;
        SvrAdminClearHistory cleared;
        cleared.set_group_id(room.groupId);
        cleared.set_uid(s.uid);
        // The id is the current service time in milliseconds written as decimal text, not the id
        // of a particular message.
        cleared.set_message_id(std::to_string(serviceMSecsSinceEpoch()));
        cleared.set_timestamp(std::to_string(serviceMSecsSinceEpoch()));
        for (int other : roomConnections(room.groupId))
            emitEvent(other, cleared, Svr_AdminClearHistory);
        return true;
    }
    default:
        return false;
    }
}

} // namespace sim
