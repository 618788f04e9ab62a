/*
 * Holds what the factory hands to each console; the user query may be null, the gateway may not.
 */
#pragma once

#include "data/rooms/RoomAdminConsoleFactoryImpl.h"

namespace brevont::data {

class RoomAdminConsoleFactoryImplPrivate : public QObject
{
    Q_OBJECT

public:
    RoomAdminConsoleFactoryImpl* q = nullptr;
    std::shared_ptr<domain::ServerGateway> gateway;
    std::shared_ptr<core::helpers::UserInfoQuery> userInfoQuery;
};

} // namespace brevont::data
