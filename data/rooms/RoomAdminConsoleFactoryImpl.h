#pragma once

#include "domain/rooms/RoomAdminConsole.h"

#include <QObject>

#include <memory>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace core::helpers {
class UserInfoQuery;
} // namespace core::helpers

namespace brevont::data {

class RoomAdminConsoleFactoryImplPrivate;

// Makes the admin console of each room the user joined as an admin.
class RoomAdminConsoleFactoryImpl : public QObject, public domain::RoomAdminConsoleFactory
{
    Q_OBJECT

public:
    // Without a user query makeAdmin fails at once (tests that never promote anybody).
    RoomAdminConsoleFactoryImpl(std::shared_ptr<domain::ServerGateway> gateway,
        std::shared_ptr<core::helpers::UserInfoQuery> userInfoQuery = nullptr);
    ~RoomAdminConsoleFactoryImpl() override;

    std::shared_ptr<domain::RoomAdminConsole> create(const domain::RoomId& roomId) override;

private:
    std::unique_ptr<RoomAdminConsoleFactoryImplPrivate> d;
};

} // namespace brevont::data
