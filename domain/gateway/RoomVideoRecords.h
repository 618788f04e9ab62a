#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"

#include <QMetaType>
#include <QString>

namespace brevont
{
namespace domain
{

struct NetworkEndpoint
{
};

struct MemberStartedViewingYouData
{
};

struct YouTubeControlData
{
};

} // namespace domain
} // namespace brevont

Q_DECLARE_METATYPE(brevont::domain::NetworkEndpoint)
Q_DECLARE_METATYPE(brevont::domain::MemberStartedViewingYouData)
Q_DECLARE_METATYPE(brevont::domain::YouTubeControlData)
