#include "data/rooms/RoomAdminConsoleImpl.h"
#include "data/rooms/RoomAdminConsoleImpl_p.h"

#include "domain/ServerGateway.h"
#include "domain/gateway/RoomFeatureRecords.h"

namespace brevont::data {

RoomAdminConsoleImpl::RoomAdminConsoleImpl(
    domain::RoomId roomId, std::shared_ptr<domain::ServerGateway> gateway)
    : d(std::make_unique<RoomAdminConsoleImplPrivate>())
{
    d->roomId = roomId;
    d->gateway = std::move(gateway);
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

} // namespace brevont::data
