#include "data/rooms/RoomAdminConsoleFactoryImpl.h"
#include "data/rooms/RoomAdminConsoleFactoryImpl_p.h"

#include "data/rooms/RoomAdminConsoleImpl.h"

namespace brevont::data {

RoomAdminConsoleFactoryImpl::RoomAdminConsoleFactoryImpl(std::shared_ptr<domain::ServerGateway> gateway)
    : d(std::make_unique<RoomAdminConsoleFactoryImplPrivate>())
{
    d->gateway = std::move(gateway);
}

RoomAdminConsoleFactoryImpl::~RoomAdminConsoleFactoryImpl() = default;

std::shared_ptr<domain::RoomAdminConsole> RoomAdminConsoleFactoryImpl::create(const domain::RoomId& roomId)
{
    return std::make_shared<RoomAdminConsoleImpl>(roomId, d->gateway);
}

} // namespace brevont::data
