/*
 * Turns invitation requests into gateway sends, and gateway signals into invitations for the rest
 * of the program. Limits from the own-user information replace the defaults, remainingInvites()
 * weighs them against the stamps in sentTimes, and inviteUsers() asks it first and adds stamps
 * after sending. Incoming invitations take a separate path, through the room browser when a join
 * token has to be resolved.
 */
#include "data/rooms/RoomInvitesRepositoryImpl.h"
#include "data/rooms/RoomInvitesRepositoryImpl_p.h"

#include "core/rooms/RoomBrowser.h"
#include "domain/ServerGateway.h"
#include "domain/session/MyUserInfoData.h"
#include "duzi/base/Reply.h"

#include <algorithm>

namespace brevont::data {

void RoomInvitesRepositoryImplPrivate::onMyInfoChanged(const domain::MyUserInfoData& data)
{
    // Stamps already recorded stay: a lowered limit may leave nothing to send for a while.
    if (data.roomInvitesPerRequestLimit)
        invitesPerBatch = *data.roomInvitesPerRequestLimit;
    if (data.roomInvitesPerPeriodLimit)
        invitesPerWindow = *data.roomInvitesPerPeriodLimit;
    if (data.roomInvitesPeriodMs)
        windowMsecs = qint64(*data.roomInvitesPeriodMs);
}

// An invitation to a public room, or to a private one without a token, is emitted at once. One
// with a token is emitted after the token has been resolved to a room id, and dropped if that
// fails.
void RoomInvitesRepositoryImplPrivate::onInvitationReceived(const domain::RoomInvitation& invitation)
{
    if (!roomBrowser)
        return;
    const auto& room = invitation.room;
    if (!room.id.isPrivate() || !room.joinToken) {
        emit q->roomInvitationReceived(invitation);
        return;
    }
    auto* reply = roomBrowser->resolveJoinToken(*room.joinToken);
    if (!reply)
        return;
    // Captured by value: the reference ends with this call, while the reply may complete later.
    reply->subscribe(this, [this, invitation](duzi::base::Reply<domain::RoomId>* resolved) {
        if (!resolved->hasValue())
            return;
        domain::RoomInvitation named = invitation;
        named.room.id = resolved->value();
        emit q->roomInvitationReceived(named);
    });
}

RoomInvitesRepositoryImpl::RoomInvitesRepositoryImpl(std::shared_ptr<domain::ServerGateway> gateway)
    : d(std::make_unique<RoomInvitesRepositoryImplPrivate>(this))
{
    d->serverGateway = std::move(gateway);
    if (!d->serverGateway)
        return;
    // The private object is the receiver, so both connections end when it is destroyed.
    connect(d->serverGateway.get(), &domain::ServerGateway::myInfoChanged, d.get(),
        [this](const domain::MyUserInfoData& data) { d->onMyInfoChanged(data); });
    connect(d->serverGateway.get(), &domain::ServerGateway::roomInvitationReceived, d.get(),
        [this](const domain::RoomInvitation& invitation) { d->onInvitationReceived(invitation); });
}

RoomInvitesRepositoryImpl::~RoomInvitesRepositoryImpl() = default;

void RoomInvitesRepositoryImpl::setRoomBrowser(std::shared_ptr<core::rooms::RoomBrowser> roomBrowser)
{
    d->roomBrowser = std::move(roomBrowser);
}

void RoomInvitesRepositoryImpl::setClock(std::function<qint64()> nowMs)
{
    d->clock = std::move(nowMs);
}

qint32 RoomInvitesRepositoryImpl::remainingInvites()
{
    const qint64 oldest = d->clock() - d->windowMsecs;
    auto& times = d->sentTimes;
    // Stamps ascend, so erasing up to the first one inside the window removes the expired ones. A
    // stamp exactly windowMsecs old still counts.
    times.erase(times.begin(),
        std::find_if(times.begin(), times.end(), [oldest](qint64 t) { return t >= oldest; }));
    // With the defaults and 48 stamps left this is min(5, 50 - 48) = 2. It drops below zero when a
    // lowered window limit is smaller than the number of stamps.
    return std::min(d->invitesPerBatch, d->invitesPerWindow - qint32(times.size()));
}

void RoomInvitesRepositoryImpl::inviteUsers(
    const domain::RoomId& roomId, const std::vector<qint32>& userIds, const QString& message)
{
    const qint32 allowance = remainingInvites();
    // The sign is tested before the cast, since a negative allowance would become a huge size_t.
    const auto count = allowance <= 0 ? size_t(0) : std::min(userIds.size(), size_t(allowance));
    if (count == 0 || !d->serverGateway)
        return;
    const std::vector<domain::UserId> sent(userIds.begin(), userIds.begin() + std::ptrdiff_t(count));
    d->serverGateway->askToJoinGroupMulti(roomId, sent, message);
    d->sentTimes.insert(d->sentTimes.end(), count, d->clock());
}

} // namespace brevont::data
