#pragma once

#include "data/rooms/RoomAdminConsoleImpl.h"

#include <QHash>

namespace brevont::data {

class RoomAdminConsoleImplPrivate
{
public:
    domain::RoomId roomId;
    std::shared_ptr<domain::ServerGateway> gateway;
    bool presentationMode = false;
    QHash<domain::UserId, QString> members;
    bool deleteAllMessagesFromUserAllowed = false;
};

} // namespace brevont::data
