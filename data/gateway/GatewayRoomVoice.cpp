#include "data/gateway/BvlibGateway_p.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace brevont::data {

using domain::RoomId;

void BvlibGateway::groupMuteStateChange(const domain::RoomId& roomId, bool muted)
{
    CliGroupMuteStateChange request;
    request.set_type(Cli_GroupMuteStateChange);
    request.set_group_id(roomId.groupId());
    request.set_muted(muted);
    d->send(request);
}

void BvlibGateway::groupVoiceMikeRequest(const domain::RoomId& roomId)
{
    CliGroupVoiceMikeRequest request;
    request.set_type(Cli_GroupVoiceMikeRequest);
    request.set_group_id(roomId.groupId());
    d->send(request);
}

void BvlibGateway::groupVoiceCancelMikeRequest(const domain::RoomId& roomId)
{
    CliGroupVoiceCancelMikeRequest request;
    request.set_type(Cli_GroupVoiceCancelMikeRequest);
    request.set_group_id(roomId.groupId());
    // 0 names the own request.
    request.set_target_uid(0);
    d->send(request);
}

void BvlibGateway::Impl::onGroupPublisherChanged(const Payload& payload)
{
    SvrGroupPublisherChanged message;
    if (!parse(message, payload))
        return;
    const domain::RoomPublisherChangedData data { RoomId::fromGroupId(message.group_id()), message.uid(),
        message.publishing(), message.publishes_h264() };
    emit owner->publisherChangedReceived(data);
}

void BvlibGateway::Impl::onGroupVoiceIpPort(const Payload& payload)
{
    SvrGroupVoiceIpPort message;
    if (!parse(message, payload))
        return;
    const domain::AudioConnectIpAndPortData data { RoomId::fromGroupId(message.group_id()),
        text(message.endpoint_host()), message.endpoint_port() };
    emit owner->audioConnectIpAndPortReceived(data);
}

void BvlibGateway::Impl::onGroupVoiceNewMikeOwner(const Payload& payload)
{
    SvrGroupVoiceNewMikeOwner message;
    if (!parse(message, payload))
        return;
    const domain::RoomMemberUnrestrictData data { RoomId::fromGroupId(message.group_id()), message.uid() };
    emit owner->memberUnrestrictReceived(data);
}

void BvlibGateway::Impl::onMoveGroupToNewGvs(const Payload& payload)
{
    SvrMoveGroupToNewGvs message;
    if (!parse(message, payload))
        return;
    const domain::AudioReconnectIpAndPortData data { RoomId::fromGroupId(message.group_id()),
        text(message.endpoint_host()), message.endpoint_port() };
    emit owner->audioReconnectIpAndPortReceived(data);
}

void BvlibGateway::Impl::onGroupVoiceRemoveMikeOwner(const Payload& payload)
{
    SvrGroupVoiceRemoveMikeOwner message;
    if (!parse(message, payload))
        return;
    const domain::RoomMemberRestrictData data { RoomId::fromGroupId(message.group_id()), message.uid() };
    emit owner->memberRestrictReceived(data);
}

void BvlibGateway::Impl::onGroupVoiceMikeRequest(const Payload& payload)
{
    // The user comes first in this event and the room second.
    SvrGroupVoiceMikeRequest message;
    if (!parse(message, payload))
        return;
    const domain::MemberMicRequestData data { RoomId::fromGroupId(message.group_id()), message.uid(),
        message.mike_request_stamp() };
    emit owner->memberMicRequestReceived(data);
}

void BvlibGateway::Impl::onGroupNewMembersGetsMike(const Payload& payload)
{
    SvrGroupNewMembersGetsMike message;
    if (!parse(message, payload))
        return;
    // 0 (or nothing) means new members stay silent: the room is restricted.
    const domain::RoomMassRestrictData data { RoomId::fromGroupId(message.group_id()), message.uid(),
        message.gets_mike() == 0 };
    emit owner->massRestrictReceived(data);
}

void BvlibGateway::Impl::onGroupVoiceCancelMikeRequest(const Payload& payload)
{
    SvrGroupVoiceCancelMikeRequest message;
    if (!parse(message, payload))
        return;
    const domain::MemberMicRequestCancelData data { RoomId::fromGroupId(message.group_id()), message.uid() };
    emit owner->memberMicRequestCancelReceived(data);
}

void BvlibGateway::Impl::onGroupMuteStateChangeOut(const Payload& payload)
{
    SvrGroupMuteStateChangeOut message;
    if (!parse(message, payload))
        return;
    const domain::MemberMuteStateChangedData data { RoomId::fromGroupId(message.group_id()), message.uid(),
        message.muted() };
    emit owner->memberMuteStateChangedReceived(data);
}

void BvlibGateway::Impl::onGroupVoiceAdminMuteRequestOut(const Payload& payload)
{
    SvrGroupVoiceAdminMuteRequestOut message;
    if (!parse(message, payload))
        return;
    const domain::AdminMuteMicRequestData data { RoomId::fromGroupId(message.group_id()),
        text(message.admin_nickname()) };
    emit owner->adminMuteMicRequestReceived(data);
}

} // namespace brevont::data
