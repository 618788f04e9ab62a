#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"
#include "domain/gateway/RoomFeatureRecords.h"

#include <QMetaType>
#include <QString>

namespace brevont::domain {

// A media-server address as the server sent it.
struct NetworkEndpoint
{
    QString host;
    int port = 0;
};

// A member started viewing the own camera.
struct MemberStartedViewingYouData
{
    UserId userId = 0;
};

// The room's shared YouTube playback state.
struct YouTubeControlData
{
    RoomId roomId;
    YouTubeVideo youTubeVideo;
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::NetworkEndpoint)
Q_DECLARE_METATYPE(brevont::domain::MemberStartedViewingYouData)
Q_DECLARE_METATYPE(brevont::domain::YouTubeControlData)
