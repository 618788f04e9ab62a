#pragma once

#include "domain/rooms/RoomAdminConsole.h"

#include <memory>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace brevont::data {

class RoomAdminConsoleFactoryImplPrivate;

// Makes the admin console of each room the user joined as an admin.
class RoomAdminConsoleFactoryImpl : public domain::RoomAdminConsoleFactory
{
public:
    explicit RoomAdminConsoleFactoryImpl(std::shared_ptr<domain::ServerGateway> gateway);
    ~RoomAdminConsoleFactoryImpl() override;

    std::shared_ptr<domain::RoomAdminConsole> create(const domain::RoomId& roomId) override;

private:
    std::unique_ptr<RoomAdminConsoleFactoryImplPrivate> d;
};

} // namespace brevont::data
