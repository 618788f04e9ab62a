#include "data/gateway/BvlibGateway_p.h"
#include "data/gateway/converters/MemberConverters.h"
#include "data/gateway/converters/RoomFeatureConverters.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace brevont::data {

namespace {

// The room the server's join answer names.
domain::RoomId joinedRoomId(const SvrGroupJoin& m)
{
    domain::RoomId id = domain::RoomId::fromGroupId(m.group_id());
    const bool privateRoom = m.group_class() == 1;
    if (privateRoom && m.private_kind() == 2)
        id.setPrivateId(m.private_id());
    else if (privateRoom && m.private_kind() == 3)
        id.setTransientPrivate(true);
    if (!privateRoom)
        id.setTableId(m.table_id());
    return id;
}

domain::RoomJoinData toRoomJoinData(const SvrGroupJoin& m)
{
    domain::RoomJoinData d;
    d.roomId = joinedRoomId(m);
    d.answerField4 = m.category_id();
    d.answerField5 = m.subcategory_id();
    d.answerFlag6 = m.bool_6();
    d.name = text(m.group_name());
    d.rating = text(m.rating());
    d.profilePictureName = text(m.image_name());
    d.answerField13 = m.camera_setting();
    if (m.has_webcam_required())
        d.answerFlag20 = m.webcam_required();
    d.isAdmin = m.is_admin();
    d.isInvisible = m.is_invisible();
    d.ownerNickname = text(m.owner_nickname());
    d.ownerId = m.owner_uid();
    d.audioParameterA = m.audio_setting_1();
    // A room always lets at least one member speak.
    d.audioChannelCount = m.audio_channel_count() == 0 ? 1 : m.audio_channel_count();
    d.audioParameterB = m.audio_setting_3();
    if (m.has_history_token())
        d.chatHistoryToken = text(m.history_token());
    if (m.has_mic_timer_seconds())
        d.micTimerDuration = m.mic_timer_seconds();
    if (m.has_reddot_text_mode())
        d.restrictionFlag4 = m.reddot_text_mode();
    if (m.has_reddot_video_mode())
        d.restrictionFlag2 = m.reddot_video_mode();
    if (m.has_featured_content_mode())
        d.featuredMode = int(toFeaturedMode(int(m.featured_content_mode())));
    if (m.has_featured_host_uid() && m.featured_host_uid() > 0)
        d.presenterId = m.featured_host_uid();
    if (m.has_featured_host_name() && !m.featured_host_name().empty())
        d.presenterName = text(m.featured_host_name());
    if (m.has_video())
        d.youTubeVideo = toYouTubeVideo(m.video());
    return d;
}

// What invitations to public and to private rooms carry alike.
template <typename M>
domain::RoomInvitation invitationOf(const M& m)
{
    domain::RoomInvitation invitation;
    invitation.inviterName = text(m.inviter_nickname());
    invitation.inviterId = m.inviter_uid();
    invitation.room.name = text(m.group_name());
    invitation.room.memberCount = m.member_count();
    invitation.room.publisherCount = m.publisher_count();
    invitation.room.locked = m.locked();
    return invitation;
}

} // namespace

void BvlibGateway::askToJoinGroupMulti(
    const domain::RoomId& roomId, const std::vector<domain::UserId>& userIds, const QString& text)
{
    CliAskToJoinGroupMulti m;
    m.set_type(Cli_AskToJoinGroupMulti);
    m.set_group_id(roomId.groupId());
    m.mutable_target_uids()->Reserve(static_cast<int>(userIds.size()));
    for (domain::UserId uid : userIds)
        m.add_target_uids(uid);
    if (!text.isEmpty())
        m.set_text(utf8(text));
    d->send(m);
}

void BvlibGateway::groupJoinByTableID(const domain::RoomId& roomId, const QString& password, bool invisible)
{
    // The password goes out in the request only; it is never logged.
    if (roomId.hasTableId()) {
        CliGroupJoinByTableID m;
        m.set_type(Cli_GroupJoinByTableID);
        m.set_table_id(roomId.tableId());
        m.set_password(utf8(password));
        m.set_invisible(invisible);
        d->send(m);
    } else if (roomId.hasGroupId()) {
        CliJoinGroup m;
        m.set_type(Cli_JoinGroup);
        m.set_group_id(roomId.groupId());
        m.set_password(utf8(password));
        m.set_invisible(invisible);
        d->send(m);
    }
}

void BvlibGateway::groupJoinAsAdminByTableID(const domain::RoomId& roomId)
{
    CliGroupJoinAsAdminByTableID m;
    m.set_type(Cli_GroupJoinAsAdminByTableID);
    m.set_table_id(roomId.tableId());
    d->send(m);
}

void BvlibGateway::joinPrivateGroup(const QString& joinToken, const QString& password)
{
    CliJoinPrivateGroup m;
    m.set_type(Cli_JoinPrivateGroup);
    m.set_join_token(utf8(joinToken));
    m.set_lockword(utf8(password));
    d->send(m);
}

void BvlibGateway::groupRemove(const domain::RoomId& roomId)
{
    CliGroupRemove m;
    m.set_type(Cli_GroupRemove);
    m.set_group_id(roomId.groupId());
    d->send(m);
}

void BvlibGateway::groupReconnectTcp(const domain::RoomId& roomId)
{
    CliGroupReconnectTcp m;
    m.set_type(Cli_GroupReconnectTcp);
    m.set_group_id(roomId.groupId());
    d->send(m);
}

void BvlibGateway::Impl::onGroupJoin(const Payload& payload)
{
    SvrGroupJoin m;
    if (!parse(m, payload))
        return;
    emit owner->joined(toRoomJoinData(m));
}

void BvlibGateway::Impl::onGroupMember(const Payload& payload)
{
    SvrGroupMember m;
    if (!parse(m, payload))
        return;
    domain::MemberListData data;
    data.roomId = domain::RoomId::fromGroupId(m.group_id());
    data.members.reserve(m.members_size());
    for (const GroupMember& member : m.members())
        data.members.append(toMemberData(member, memberValueThreshold));
    data.listCompleted = m.list_complete();
    emit owner->memberListReceived(data);
}

void BvlibGateway::Impl::onGroupLostMember(const Payload& payload)
{
    SvrGroupLostMember m;
    if (!parse(m, payload))
        return;
    domain::MemberLeftData data;
    data.roomId = domain::RoomId::fromGroupId(m.group_id());
    data.userId = m.uid();
    emit owner->memberLeftReceived(data);
}

void BvlibGateway::Impl::onGroupHasNewMember(const Payload& payload)
{
    SvrGroupHasNewMember m;
    if (!parse(m, payload))
        return;
    domain::MemberJoinedData data;
    data.roomId = domain::RoomId::fromGroupId(m.group_id());
    data.member = toMemberData(m.member(), memberValueThreshold);
    emit owner->memberJoinedReceived(data);
}

void BvlibGateway::Impl::onGroupIsLocked(const Payload& payload)
{
    SvrGroupIsLocked m;
    if (!parse(m, payload))
        return;
    domain::PublicRoomPasswordRequiredData data;
    data.roomId = domain::RoomId::fromGroupId(m.group_id());
    emit owner->publicRoomPasswordRequired(data);
}

void BvlibGateway::Impl::onGroupAskToJoin(const Payload& payload)
{
    SvrGroupAskToJoin m;
    if (!parse(m, payload))
        return;
    domain::RoomInvitation invitation = invitationOf(m);
    domain::RoomInfoModel& room = invitation.room;
    room.id = domain::RoomId::fromGroupId(m.group_id());
    room.id.setTableId(m.table_id());
    room.rating = int(toContentRating(text(m.rating())));
    room.speakersRestricted = m.room_flag();
    room.achievementLevel = m.achievement_level();
    emit owner->roomInvitationReceived(invitation);
}

void BvlibGateway::Impl::onRefreshGroupInfo(const Payload& payload)
{
    SvrRefreshGroupInfo m;
    if (!parse(m, payload))
        return;
    domain::RefreshRoomInfoData data;
    data.roomId = domain::RoomId::fromGroupId(m.group_id());
    if (m.has_string_5())
        data.text5 = text(m.string_5());
    if (m.has_string_8())
        data.text8 = text(m.string_8());
    if (m.has_image_name())
        data.profilePictureName = text(m.image_name());
    if (m.has_audio_setting_1())
        data.audioParameterA = m.audio_setting_1();
    if (m.has_audio_channel_count())
        data.audioChannelCount = m.audio_channel_count();
    if (m.has_audio_setting_3())
        data.audioParameterB = m.audio_setting_3();
    if (m.has_mic_timer_seconds())
        data.micTimerDuration = m.mic_timer_seconds();
    emit owner->refreshRoomInfoDataReceived(data);
}

void BvlibGateway::Impl::onGroupJoinPrivateRequiresLockword(const Payload& payload)
{
    SvrGroupJoinPrivateRequiresLockword m;
    if (!parse(m, payload))
        return;
    domain::PrivateRoomPasswordRequiredData data;
    if (m.has_private_id())
        data.roomId = domain::RoomId::fromPrivateId(m.private_id());
    data.serverText = text(m.string_2());
    emit owner->privateRoomPasswordRequired(data);
}

void BvlibGateway::Impl::onPrivateGroupAskToJoin(const Payload& payload)
{
    SvrPrivateGroupAskToJoin m;
    if (!parse(m, payload))
        return;
    domain::RoomInvitation invitation = invitationOf(m);
    domain::RoomInfoModel& room = invitation.room;
    if (m.has_group_id()) {
        room.id = domain::RoomId::fromGroupId(m.group_id());
        room.id.setTransientPrivate(true);
    }
    room.ownerNick = text(m.owner_nickname());
    if (m.has_join_token())
        room.joinToken = text(m.join_token());
    emit owner->roomInvitationReceived(invitation);
}

} // namespace brevont::data
