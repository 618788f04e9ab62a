#pragma once

#include "data/rooms/RoomAdminConsoleFactoryImpl.h"

namespace brevont::data {

class RoomAdminConsoleFactoryImplPrivate
{
public:
    std::shared_ptr<domain::ServerGateway> gateway;
};

} // namespace brevont::data
