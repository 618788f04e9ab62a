#include "data/gateway/BvlibGateway_p.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <algorithm>
#include <map>

namespace brevont::data {

namespace {

// Every room-addressed admin request: its type and the room's group id.
template <typename M> M roomRequest(CliMsgType type, const domain::RoomId& roomId)
{
    M m;
    m.set_type(type);
    m.set_group_id(roomId.groupId());
    return m;
}

// Requests that name one member of the room.
template <typename M>
void sendMemberRequest(
    BvlibGateway::Impl& d, CliMsgType type, const domain::RoomId& roomId, domain::UserId userId)
{
    auto m = roomRequest<M>(type, roomId);
    m.set_target_uid(userId);
    d.send(m);
}

// The admin-list family: rooms are named by table id here, and the member is left out for
// the room-wide switch.
void sendAdminManagement(BvlibGateway::Impl& d, const domain::RoomId& roomId,
    std::optional<domain::UserId> userId, AdminManagementAction action)
{
    CliGroupAdminManagementRequest m;
    m.set_type(Cli_GroupAdminManagementRequest);
    m.set_action(action);
    m.set_table_id(roomId.tableId());
    if (userId)
        m.set_target_uid(*userId);
    d.send(m);
}

// Queue-move codes of the admin console to the steps the server knows; built once.
const std::map<int, MikeQueueMove>& queueMoves()
{
    static const std::map<int, MikeQueueMove> moves {
        { 0, MOVE_UP_ONE },
        { 1, MOVE_DOWN_ONE },
        { 2, MOVE_TO_TOP },
        { 3, MOVE_TO_BOTTOM },
    };
    return moves;
}

qint64 decimalOf(const std::string& decimal)
{
    bool ok = false;
    const qint64 value = QByteArray::fromStdString(decimal).toLongLong(&ok, 10);
    return ok ? value : 0;
}

qint32 adminListLevelOf(int roomRole)
{
    // The console's levels share their numbers with the admin levels.
    return static_cast<qint32>(toAdminLevel(roomRole));
}

template <typename Element>
std::vector<domain::admin::UserInfo> usersOf(const google::protobuf::RepeatedPtrField<Element>& elements)
{
    std::vector<domain::admin::UserInfo> users;
    users.reserve(static_cast<size_t>(elements.size()));
    for (const auto& element : elements)
        users.push_back({ element.uid(), text(element.nickname()) });
    return users;
}

} // namespace

void BvlibGateway::adminGetGroupInfo(const domain::RoomId& roomId)
{
    d->send(roomRequest<CliAdminGetGroupInfo>(Cli_AdminGetGroupInfo, roomId));
}

void BvlibGateway::adminCloseGroup(const domain::RoomId& roomId)
{
    d->send(roomRequest<CliAdminCloseGroup>(Cli_AdminCloseGroup, roomId));
}

void BvlibGateway::adminProtectedMode(
    const domain::RoomId& roomId, const domain::RoomProtectedModeParams& params)
{
    auto m = roomRequest<CliAdminAdjustGroupControls>(Cli_AdminAdjustGroupControls, roomId);
    auto* settings = m.mutable_protected_mode();
    settings->set_enabled(params.enabled);
    settings->set_account_age_days(params.accountAgeDays);
    settings->set_minutes_in_room(params.minutesInRoom);
    d->send(m);
}

void BvlibGateway::adminFeaturedContentMode(const domain::RoomId& roomId, const int& mode)
{
    auto m = roomRequest<CliAdminFeaturedContentMode>(Cli_AdminFeaturedContentMode, roomId);
    m.set_mode(mode == 1 ? WebCam : mode == 2 ? YouTube : Standard);
    d->send(m);
}

void BvlibGateway::adminFeaturedHostUID(const domain::RoomId& roomId, domain::UserId userId)
{
    sendMemberRequest<CliAdminFeaturedHostUID>(*d, Cli_AdminFeaturedHostUID, roomId, userId);
}

void BvlibGateway::adminMicTimerDuration(const domain::RoomId& roomId, int seconds)
{
    auto m = roomRequest<CliAdminAdjustGroupControls>(Cli_AdminAdjustGroupControls, roomId);
    m.set_mic_timer_duration(seconds);
    d->send(m);
}

void BvlibGateway::adminNewUserGetsMike(const domain::RoomId& roomId, bool flag)
{
    // The console's switch restricts newcomers; the request says whether they may speak.
    auto m = roomRequest<CliAdminNewUserGetsMike>(Cli_AdminNewUserGetsMike, roomId);
    m.set_enabled(flag ? 0 : 1);
    d->send(m);
}

void BvlibGateway::adminRedDotVideoMode(const domain::RoomId& roomId, bool flag)
{
    auto m = roomRequest<CliAdminRedDotVideoMode>(Cli_AdminRedDotVideoMode, roomId);
    m.set_enabled(flag ? 1 : 0);
    d->send(m);
}

void BvlibGateway::adminRedDotTextMode(const domain::RoomId& roomId, bool flag)
{
    auto m = roomRequest<CliAdminRedDotTextMode>(Cli_AdminRedDotTextMode, roomId);
    m.set_enabled(flag ? 1 : 0);
    d->send(m);
}

void BvlibGateway::groupVoiceRemoveMikeOwner(const domain::RoomId& roomId, domain::UserId userId)
{
    sendMemberRequest<CliGroupVoiceRemoveMikeOwner>(*d, Cli_GroupVoiceRemoveMikeOwner, roomId, userId);
}

void BvlibGateway::groupVoiceNewMikeOwner(const domain::RoomId& roomId, domain::UserId userId)
{
    sendMemberRequest<CliGroupVoiceNewMikeOwner>(*d, Cli_GroupVoiceNewMikeOwner, roomId, userId);
}

void BvlibGateway::disableNewMemberGetsMike(const domain::RoomId& roomId)
{
    auto m = roomRequest<CliGroupNewMemberGetsMike>(Cli_GroupNewMemberGetsMike, roomId);
    m.set_enabled(false);
    d->send(m);
}

void BvlibGateway::enableNewMemberGetsMike(const domain::RoomId& roomId)
{
    auto m = roomRequest<CliGroupNewMemberGetsMike>(Cli_GroupNewMemberGetsMike, roomId);
    m.set_enabled(true);
    d->send(m);
}

void BvlibGateway::groupBounceUID(const domain::RoomId& roomId, domain::UserId userId)
{
    sendMemberRequest<CliGroupBounceUID>(*d, Cli_GroupBounceUID, roomId, userId);
}

void BvlibGateway::adminUnbounceMember(const domain::RoomId& roomId, domain::UserId userId)
{
    sendMemberRequest<CliAdminUnbounceMember>(*d, Cli_AdminUnbounceMember, roomId, userId);
}

void BvlibGateway::groupComplain(const domain::RoomId& roomId, domain::UserId userId, const QString& reason)
{
    auto m = roomRequest<CliGroupComplain>(Cli_GroupComplain, roomId);
    m.set_target_uid(userId);
    m.set_reason(utf8(reason));
    d->send(m);
}

void BvlibGateway::banNickname(const domain::RoomId& roomId, const QString& nickname)
{
    auto m = roomRequest<CliBanNickname>(Cli_BanNickname, roomId);
    m.set_nickname(utf8(nickname));
    d->send(m);
}

void BvlibGateway::adminUnbanMember(const domain::RoomId& roomId, domain::UserId userId)
{
    sendMemberRequest<CliAdminUnbanMember>(*d, Cli_AdminUnbanMember, roomId, userId);
}

void BvlibGateway::groupVoiceAdminMuteRequest(const domain::RoomId& roomId, domain::UserId userId)
{
    sendMemberRequest<CliGroupVoiceAdminMuteRequest>(*d, Cli_GroupVoiceAdminMuteRequest, roomId, userId);
}

void BvlibGateway::updateWaitingListPosition(const domain::RoomId& roomId, domain::UserId userId, int action)
{
    const auto& moves = queueMoves();
    const auto move = moves.find(action);
    if (move == moves.end()) {
        qCWarning(lcGateway) << "updateWaitingListPosition: unknown action";
        return;
    }
    auto m = roomRequest<CliGroupAdminModifyMikeRequest>(Cli_GroupAdminModifyMikeRequest, roomId);
    m.set_target_uid(userId);
    m.set_move(move->second);
    d->send(m);
}

void BvlibGateway::groupVoiceAdminCancelMikeRequest(const domain::RoomId& roomId, domain::UserId userId)
{
    sendMemberRequest<CliGroupVoiceCancelMikeRequest>(*d, Cli_GroupVoiceCancelMikeRequest, roomId, userId);
}

void BvlibGateway::groupVoiceRemoveHands(const domain::RoomId& roomId)
{
    d->send(roomRequest<CliGroupVoiceRemoveHands>(Cli_GroupVoiceRemoveHands, roomId));
}

void BvlibGateway::addAdmin(const domain::RoomId& roomId, domain::UserId userId)
{
    sendAdminManagement(*d, roomId, userId, Request_AddAdmin);
}

void BvlibGateway::addSuperadmin(const domain::RoomId& roomId, domain::UserId userId)
{
    sendAdminManagement(*d, roomId, userId, Request_AddSuperadmin);
}

void BvlibGateway::removeAdmin(const domain::RoomId& roomId, domain::UserId userId)
{
    sendAdminManagement(*d, roomId, userId, Request_RemoveAdmin);
}

void BvlibGateway::promoteSuperadmin(const domain::RoomId& roomId, domain::UserId userId)
{
    sendAdminManagement(*d, roomId, userId, Request_PromoteSuperadmin);
}

void BvlibGateway::demoteSuperadmin(const domain::RoomId& roomId, domain::UserId userId)
{
    sendAdminManagement(*d, roomId, userId, Request_DemoteSuperadmin);
}

void BvlibGateway::setSuperAdminsCanManageAdmins(const domain::RoomId& roomId, bool allow)
{
    sendAdminManagement(*d, roomId, std::nullopt,
        allow ? Request_AllowSuperAdminsToManageAdmins : Request_DisallowSuperAdminsToManageAdmins);
}

void BvlibGateway::groupAdminWhisper(const domain::RoomId& roomId, const QString& text)
{
    auto m = roomRequest<CliGroupAdminWhisper>(Cli_GroupAdminWhisper, roomId);
    m.set_text(utf8(text));
    d->send(m);
}

void BvlibGateway::groupAdminDeleteAllMessagesFromUser(const domain::RoomId& roomId, domain::UserId userId)
{
    sendMemberRequest<CliGroupAdminDeleteAllMessagesFromUser>(
        *d, Cli_GroupAdminDeleteAllMessagesFromUser, roomId, userId);
}

void BvlibGateway::adminClearHistory(const domain::RoomId& roomId)
{
    d->send(roomRequest<CliAdminClearHistory>(Cli_AdminClearHistory, roomId));
}

void BvlibGateway::adminUpdateUseHistory(const domain::RoomId& roomId, bool flag)
{
    auto m = roomRequest<CliAdminUpdateUseHistory>(Cli_AdminUpdateUseHistory, roomId);
    m.set_use_history(flag);
    d->send(m);
}

void BvlibGateway::Impl::onGroupBounceUid(const Payload& payload)
{
    SvrGroupBounceUID m;
    if (!parse(m, payload))
        return;
    const auto roomId = domain::RoomId::fromGroupId(m.group_id());
    const QString reason = text(m.admin_nickname());
    const QString kind = text(m.action());
    const QString message = text(m.message());
    if (m.uid() != 0 && kind == QLatin1String("ban")) {
        emit owner->youWereBannedReceived(domain::YouWereBannedData { roomId, reason });
        return;
    }
    if (m.uid() != 0 && kind == QLatin1String("bounce")) {
        emit owner->youWereBouncedReceived(domain::YouWereBouncedData { roomId, reason });
        return;
    }
    emit owner->youWereKickedWithMessageReceived(domain::YouWereKickedWithMessageData { roomId, message });
}

void BvlibGateway::Impl::onAdminGetInfo(const Payload& payload)
{
    SvrAdminGetInfo m;
    if (!parse(m, payload))
        return;
    const auto roomId = domain::RoomId::fromGroupId(m.group_id());
    auto flagOf
        = [](bool present, bool value) { return present ? std::optional<bool>(value) : std::nullopt; };

    if (m.has_auto_restrict() || m.has_webcam_restrict() || m.has_text_restrict()) {
        emit owner->restrictionsDataReceived(roomId, flagOf(m.has_auto_restrict(), m.auto_restrict()),
            flagOf(m.has_webcam_restrict(), m.webcam_restrict()),
            flagOf(m.has_text_restrict(), m.text_restrict()));
    }

    if (m.has_protected_mode() || m.has_protected_mode_limit_12() || m.has_protected_mode_limit_13()) {
        domain::RoomProtectedModeParams params;
        params.enabled = m.protected_mode();
        params.minutesInRoom = std::max(0, m.protected_mode_limit_13());
        params.accountAgeDays = std::max(0, m.protected_mode_limit_12());
        emit owner->protectedModeDataReceived(roomId, params);
    }

    std::vector<domain::admin::AdminUserInfo> admins;
    admins.reserve(static_cast<size_t>(m.admins_size()));
    for (const auto& admin : m.admins())
        admins.push_back({ admin.uid(), text(admin.nickname()), adminListLevelOf(admin.role()) });
    emit owner->adminsListReceived(roomId, admins);
    emit owner->bouncedUsersListReceived(roomId, usersOf(m.bounced_members()));
    emit owner->bannedUsersListReceived(roomId, usersOf(m.banned_members()));

    // The console expects the permissions in this order, not in field order.
    if (m.has_max_ban_count())
        emit owner->maxBanCountReceived(roomId, m.max_ban_count());
    if (m.has_super_admins_manage_admins())
        emit owner->isAllowedSuperAdminsToManageAdminsReceived(roomId, m.super_admins_manage_admins());
    if (m.has_presentation_mode_allowed())
        emit owner->isPresentationModeAllowedReceived(roomId, m.presentation_mode_allowed());
    if (m.has_clear_history_allowed())
        emit owner->isClearRoomHistoryAllowedReceived(roomId, m.clear_history_allowed());
    if (m.has_history_mode_change_allowed())
        emit owner->isHistoryModeChangeAllowedReceived(roomId, m.history_mode_change_allowed());
    if (m.has_delete_all_messages_allowed())
        emit owner->isDeleteAllMessagesFromUserAllowedReceived(roomId, m.delete_all_messages_allowed());
    if (m.has_history_enabled())
        emit owner->isRoomHistoryEnabledReceived(roomId, m.history_enabled());
    if (m.has_mic_timer_seconds())
        emit owner->micTimerDurationReceived(roomId, m.mic_timer_seconds());
}

void BvlibGateway::Impl::onGroupAdminManagementResponse(const Payload& payload)
{
    SvrGroupAdminManagementResponse m;
    if (!parse(m, payload))
        return;
    const auto roomId = domain::RoomId::fromTableId(m.table_id());
    if (!m.success()) {
        const QString error = text(m.error_text());
        qCDebug(lcGateway).noquote()
            << QStringLiteral("AdminManagement command(%1) failed: %2").arg(int(m.response())).arg(error);
        emit owner->adminManagementRequestFailed(roomId, error);
        return;
    }
    switch (m.response()) {
    case Response_AddAdmin:
        emit owner->addAdminSucceeded(roomId, m.uid());
        break;
    case Response_AddSuperadmin:
        emit owner->addSuperAdminSucceeded(roomId, m.uid());
        break;
    case Response_RemoveAdmin:
        emit owner->removeAdminSucceeded(roomId, m.uid());
        break;
    case Response_PromoteSuperadmin:
        emit owner->promoteToSuperAdminSucceeded(roomId, m.uid());
        break;
    case Response_DemoteSuperadmin:
        emit owner->demoteSuperAdminSucceeded(roomId, m.uid());
        break;
    case Response_AllowSuperAdminsToManageAdmins:
        emit owner->allowSuperAdminsToManageAdminsSucceeded(roomId);
        break;
    case Response_DisallowSuperAdminsToManageAdmins:
        emit owner->disallowSuperAdminsToManageAdminsSucceeded(roomId);
        break;
    case Response_Invalid:
        break;
    }
}

void BvlibGateway::Impl::onAdminClearHistory(const Payload& payload)
{
    SvrAdminClearHistory m;
    if (!parse(m, payload))
        return;
    emit owner->roomChatHistoryCleared(domain::RoomId::fromGroupId(m.group_id()), m.uid(),
        QDateTime::fromMSecsSinceEpoch(decimalOf(m.timestamp())), decimalOf(m.message_id()));
}

void BvlibGateway::Impl::onGroupAdminDeleteAllMessagesFromUserOut(const Payload& payload)
{
    SvrGroupAdminDeleteAllMessagesFromUserOut m;
    if (!parse(m, payload))
        return;
    if (m.uid() <= 0)
        return;
    emit owner->allMessagesFromUserDeleted(
        domain::RoomId::fromGroupId(m.group_id()), m.uid(), m.admin_uid(), text(m.admin_nickname()));
}

} // namespace brevont::data
