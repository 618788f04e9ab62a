#pragma once

#include "data/rooms/BotApiImpl.h"

#include <QObject>
#include <QSharedPointer>

namespace brevont::domain {
class RoomAdminConsole;
} // namespace brevont::domain
namespace core::rooms {
class Session;
} // namespace core::rooms

namespace brevont::data {

class BotApiImplPrivate : public QObject
{
public:
    BotApiImplPrivate(core::rooms::Manager* manager, BotApiImpl* q);

    // The room's session when it is fully joined, else null.
    QSharedPointer<core::rooms::Session> joinedSession(const domain::RoomId& roomId) const;
    // The admin console for a bot's admin request, or the failure to answer with.
    std::shared_ptr<domain::RoomAdminConsole> adminConsoleFor(
        const domain::RoomId& roomId, domain::BotResult<>* failure) const;

    core::rooms::Manager* manager;
    BotApiImpl* q;
};

} // namespace brevont::data
