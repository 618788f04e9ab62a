#include "data/rooms/RoomAdminConsoleImpl.h"
#include "data/rooms/RoomAdminConsoleImpl_p.h"

#include "domain/ServerGateway.h"
#include "domain/gateway/RoomFeatureRecords.h"

#include <QTimer>

namespace brevont::data {

RoomAdminConsoleImpl::RoomAdminConsoleImpl(
    domain::RoomId roomId, std::shared_ptr<domain::ServerGateway> gateway)
    : d(std::make_unique<RoomAdminConsoleImplPrivate>())
{
    d->roomId = roomId;
    d->gateway = std::move(gateway);
    connect(d->gateway.get(), &domain::ServerGateway::isDeleteAllMessagesFromUserAllowedReceived, this,
        [this](const domain::RoomId& room, bool allowed) {
            if (room.groupId() == d->roomId.groupId())
                d->deleteAllMessagesFromUserAllowed = allowed;
        });
}

RoomAdminConsoleImpl::~RoomAdminConsoleImpl() = default;

void RoomAdminConsoleImpl::setPresentationMode(bool on)
{
    d->presentationMode = on;
}

void RoomAdminConsoleImpl::addMembers(const QVector<QPair<domain::UserId, QString>>& members)
{
    for (const auto& member : members)
        d->members.insert(member.first, member.second);
}

void RoomAdminConsoleImpl::removeMember(domain::UserId userId)
{
    d->members.remove(userId);
}

void RoomAdminConsoleImpl::setYouTubeFeaturedMode()
{
    d->gateway->adminFeaturedContentMode(d->roomId, static_cast<int>(domain::FeaturedMode::YouTube));
}

void RoomAdminConsoleImpl::setStandardFeaturedMode()
{
    d->gateway->adminFeaturedContentMode(d->roomId, static_cast<int>(domain::FeaturedMode::Standard));
}

void RoomAdminConsoleImpl::bounce(domain::UserId userId, const QString& reason)
{
    d->gateway->groupBounceUID(d->roomId, userId);
    if (!reason.isEmpty())
        d->gateway->groupComplain(d->roomId, userId, reason);
}

void RoomAdminConsoleImpl::takeMic(domain::UserId userId)
{
    d->gateway->groupVoiceRemoveMikeOwner(d->roomId, userId);
}

void RoomAdminConsoleImpl::setStaticMessage(const QString& text)
{
    d->gateway->groupStaticMessage(d->roomId, text);
}

bool RoomAdminConsoleImpl::isPresentationMode() const
{
    return d->presentationMode;
}

QString RoomAdminConsoleImpl::memberNickname(domain::UserId userId) const
{
    return d->members.value(userId);
}

void RoomAdminConsoleImpl::restrictMember(domain::UserId userId)
{
    d->gateway->groupVoiceRemoveMikeOwner(d->roomId, userId);
}

void RoomAdminConsoleImpl::unrestrictMember(domain::UserId userId)
{
    d->gateway->groupVoiceNewMikeOwner(d->roomId, userId);
}

void RoomAdminConsoleImpl::muteMember(domain::UserId userId)
{
    d->gateway->groupVoiceAdminMuteRequest(d->roomId, userId);
}

void RoomAdminConsoleImpl::bounceMember(domain::UserId userId, const QString& reason)
{
    bounce(userId, reason);
}

void RoomAdminConsoleImpl::removeFromMicQueue(domain::UserId userId)
{
    d->gateway->groupVoiceAdminCancelMikeRequest(d->roomId, userId);
}

void RoomAdminConsoleImpl::moveUpInMicQueue(domain::UserId userId)
{
    d->gateway->updateWaitingListPosition(d->roomId, userId, 0);
}

void RoomAdminConsoleImpl::moveDownInMicQueue(domain::UserId userId)
{
    d->gateway->updateWaitingListPosition(d->roomId, userId, 1);
}

void RoomAdminConsoleImpl::moveToTopOfMicQueue(domain::UserId userId)
{
    d->gateway->updateWaitingListPosition(d->roomId, userId, 2);
}

void RoomAdminConsoleImpl::moveToBottomOfMicQueue(domain::UserId userId)
{
    d->gateway->updateWaitingListPosition(d->roomId, userId, 3);
}

void RoomAdminConsoleImpl::deleteAllMessagesFromUser(domain::UserId userId)
{
    d->gateway->groupAdminDeleteAllMessagesFromUser(d->roomId, userId);
}

void RoomAdminConsoleImpl::clearMicQueue()
{
    d->gateway->groupVoiceRemoveHands(d->roomId);
}

void RoomAdminConsoleImpl::restrictAllSpeakers()
{
    d->gateway->disableNewMemberGetsMike(d->roomId);
}

void RoomAdminConsoleImpl::setPresenter(domain::UserId userId)
{
    d->gateway->adminFeaturedHostUID(d->roomId, userId);
    QTimer::singleShot(500, this, [this, userId] { d->gateway->groupVoiceNewMikeOwner(d->roomId, userId); });
}

bool RoomAdminConsoleImpl::isDeleteAllMessagesFromUserAllowed() const
{
    return d->deleteAllMessagesFromUserAllowed;
}

} // namespace brevont::data
