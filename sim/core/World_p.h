#pragma once

#include "sim/core/PrivateRooms.h"
#include "sim/core/World.h"

#include <mutex>

namespace sim {

class WorldPrivate
{
public:
    mutable std::mutex mutex;
    QVector<WorldUser> users;
    QVector<WorldRoom> rooms;
    QVector<WorldCategory> categories;
    QVector<WorldConversation> conversations;
    qint64 lastMessageId = 1000;
    PrivateRooms privateRooms;

    void clear();
};

} // namespace sim
