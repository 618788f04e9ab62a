/*
 * Passes the shared-video records arriving at the gateway to the session of the room they name; a
 * record whose room has no session is dropped at the null check.
 */
#include "core/rooms/Manager.h"
#include "core/rooms/Manager_p.h"

#include "core/rooms/Session.h"
#include "domain/ServerGateway.h"
#include "domain/gateway/RoomVideoRecords.h"

namespace core::rooms {

void ManagerPrivate::connectYouTubeRoutes()
{
    using G = brevont::domain::ServerGateway;
    connect(gateway.get(), &G::youTubeControlDataReceived, this,
        [this](const brevont::domain::YouTubeControlData& data) {
            if (QSharedPointer<Session> s = sessionForEvent(data.roomId))
                s->onYouTubeControlData(data);
        });
}

} // namespace core::rooms
