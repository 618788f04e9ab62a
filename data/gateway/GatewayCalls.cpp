#include "data/gateway/BvlibGateway_p.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace brevont::data {

namespace {

CliInviteToPrivateTransientRoomReply inviteReply(domain::UserId inviterId, bool accept)
{
    CliInviteToPrivateTransientRoomReply m;
    m.set_type(Cli_InviteToPrivateTransientRoomReply);
    m.set_inviter_uid(inviterId);
    m.set_accept(accept);
    return m;
}

} // namespace

void BvlibGateway::inviteToPrivateTransientRoom(domain::UserId userId)
{
    CliInviteToPrivateTransientRoom m;
    m.set_type(Cli_InviteToPrivateTransientRoom);
    m.set_target_uid(userId);
    d->send(m);
}

void BvlibGateway::inviteToPrivateTransientRoomCancel(domain::UserId userId)
{
    CliInviteToPrivateTransientRoomCancel m;
    m.set_type(Cli_InviteToPrivateTransientRoomCancel);
    m.set_target_uid(userId);
    d->send(m);
}

void BvlibGateway::acceptPrivateTransientRoomInvite(domain::UserId userId)
{
    d->send(inviteReply(userId, true));
}

void BvlibGateway::declinePrivateTransientRoomInvite(domain::UserId userId)
{
    d->send(inviteReply(userId, false));
}

// The gateway keeps no list of open invitations: every event is passed on as it comes.

void BvlibGateway::Impl::onInviteToPrivateTransientRoomOut(const Payload& payload)
{
    SvrInviteToPrivateTransientRoomOut m;
    if (!parse(m, payload))
        return;
    emit owner->incomingCallReceived(m.uid(), text(m.nickname()));
}

void BvlibGateway::Impl::onInviteToPrivateTransientRoomReplyOut(const Payload& payload)
{
    SvrInviteToPrivateTransientRoomReplyOut m;
    if (!parse(m, payload))
        return;
    if (m.accepted())
        emit owner->outgoingCallAccepted(m.uid());
    else
        emit owner->outgoingCallRejected(m.uid());
}

void BvlibGateway::Impl::onInviteToPrivateTransientRoomCancelOut(const Payload& payload)
{
    SvrInviteToPrivateTransientRoomCancelOut m;
    if (!parse(m, payload))
        return;
    emit owner->incomingCallCanceled(m.uid());
}

} // namespace brevont::data
