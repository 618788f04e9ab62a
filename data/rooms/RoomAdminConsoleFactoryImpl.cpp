/*
 * Builds admin consoles that share one gateway and one user query. Each create call gives a new
 * console and keeps no reference to it, so the caller's pointer decides how long it lives;
 * construction already requests the room's info from the gateway.
 */
#include "data/rooms/RoomAdminConsoleFactoryImpl.h"
#include "data/rooms/RoomAdminConsoleFactoryImpl_p.h"

#include "data/rooms/RoomAdminConsoleImpl.h"

namespace brevont::data {

RoomAdminConsoleFactoryImpl::RoomAdminConsoleFactoryImpl(std::shared_ptr<domain::ServerGateway> gateway,
    std::shared_ptr<core::helpers::UserInfoQuery> userInfoQuery)
    : d(std::make_unique<RoomAdminConsoleFactoryImplPrivate>())
{
    d->q = this;
    d->gateway = std::move(gateway);
    d->userInfoQuery = std::move(userInfoQuery);
}

RoomAdminConsoleFactoryImpl::~RoomAdminConsoleFactoryImpl() = default;

std::shared_ptr<domain::RoomAdminConsole> RoomAdminConsoleFactoryImpl::create(const domain::RoomId& roomId)
{
    return std::make_shared<RoomAdminConsoleImpl>(roomId, d->gateway, d->userInfoQuery);
}

} // namespace brevont::data
