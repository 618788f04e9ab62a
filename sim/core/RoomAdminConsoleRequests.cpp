// The admin console's own requests: the room's admin information, admin management and clearing
// the room's history.

#include "sim/core/ChatServer_p.h"

#include "sim/core/World.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QDateTime>

namespace sim {

namespace {

bool isConsoleAdmin(const WorldRoom& room, const QMap<int, int>& roles, int uid)
{
    return room.ownerUid == uid || room.admins.contains(uid) || roles.contains(uid);
}

} // namespace

QMap<int, int>& ChatServerPrivate::consoleRolesOf(const WorldRoom& room)
{
    auto it = consoleAdminRoles.find(room.groupId);
    if (it != consoleAdminRoles.end())
        return *it;
    // Seeded from the world: the owner, the first admin as a super admin, the others as admins.
    QMap<int, int> roles;
    if (room.ownerUid > 0)
        roles.insert(room.ownerUid, RoleRoomOwner);
    for (int i = 0; i < room.admins.size(); ++i) {
        if (room.admins.at(i) != room.ownerUid)
            roles.insert(room.admins.at(i), i == 0 ? RoleRoomSuperAdmin : RoleRoomAdmin);
    }
    return *consoleAdminRoles.insert(room.groupId, roles);
}

bool ChatServerPrivate::onRoomAdminConsoleRequest(
    int c, Session& s, int type, const google::protobuf::MessageLite& m)
{
    switch (type) {
    case Cli_AdminGetGroupInfo: {
        const auto& r = static_cast<const CliAdminGetGroupInfo&>(m);
        record(c, type, QStringLiteral("group %1").arg(r.group_id()));
        WorldRoom room;
        if (!requireRoomAdmin(c, s, type, r.group_id(), &room))
            return true;
        const QMap<int, int>& roles = consoleRolesOf(room);
        SvrAdminGetInfo info;
        info.set_group_id(room.groupId);
        info.set_auto_restrict(false);
        info.set_webcam_restrict(false);
        info.set_text_restrict(false);
        info.set_max_ban_count(50);
        info.set_int_7(0);
        for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
            WorldUser user;
            if (!world.user(it.key(), &user))
                continue;
            SvrRoomAdminInfo* admin = info.add_admins();
            admin->set_uid(user.uid);
            admin->set_nickname(user.nickname.toStdString());
            admin->set_role(static_cast<RoomRole>(it.value()));
        }
        for (const auto& [uid, nickname] : consoleBounced.value(room.groupId)) {
            SvrRoomBouncedMemberInfo* bounced = info.add_bounced_members();
            bounced->set_uid(uid);
            bounced->set_nickname(nickname.toStdString());
        }
        info.set_protected_mode(false);
        info.set_protected_mode_limit_12(0);
        info.set_protected_mode_limit_13(0);
        info.set_super_admins_manage_admins(consoleSuperAdminsManage.value(room.groupId, false));
        info.set_presentation_mode_allowed(true);
        info.set_delete_all_messages_allowed(true);
        info.set_clear_history_allowed(room.keepsHistory);
        info.set_history_enabled(room.keepsHistory);
        info.set_history_mode_change_allowed(true);
        info.set_mic_timer_seconds(room.micTimerSeconds);
        emitEvent(c, info, Svr_AdminGetInfo);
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
        if (!world.roomByTable(r.table_id(), &room) || !requireRoomAdmin(c, s, type, room.groupId, &room))
            return true;
        QMap<int, int>& roles = consoleRolesOf(room);
        SvrGroupAdminManagementResponse answer;
        answer.set_table_id(r.table_id());
        answer.set_uid(r.target_uid());
        answer.set_success(true);
        answer.set_error_text(std::string());
        // Request_AddAdmin (1) .. Request_DisallowSuperAdminsToManageAdmins (7) answer as Response 2 .. 8.
        answer.set_response(static_cast<Response>(int(r.action()) + 1));
        const bool needsTarget = r.action() <= Request_DemoteSuperadmin;
        WorldUser target;
        if (needsTarget && !world.user(r.target_uid(), &target)) {
            answer.set_success(false);
            answer.set_error_text("No such user.");
        } else if (r.action() == Request_AddAdmin && isConsoleAdmin(room, roles, r.target_uid())) {
            answer.set_success(false);
            answer.set_error_text("This user is already an admin.");
        } else {
            switch (r.action()) {
            case Request_AddAdmin:
                roles.insert(r.target_uid(), RoleRoomAdmin);
                break;
            case Request_AddSuperadmin:
            case Request_PromoteSuperadmin:
                roles.insert(r.target_uid(), RoleRoomSuperAdmin);
                break;
            case Request_RemoveAdmin:
                roles.remove(r.target_uid());
                break;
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
        emitEvent(c, answer, Svr_GroupAdminManagementResponse);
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
        cleared.set_message_id(std::to_string(QDateTime::currentMSecsSinceEpoch()));
        cleared.set_timestamp(std::to_string(QDateTime::currentMSecsSinceEpoch()));
        for (int other : roomConnections(room.groupId))
            emitEvent(other, cleared, Svr_AdminClearHistory);
        return true;
    }
    default:
        return false;
    }
}

} // namespace sim
