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

enum class RoomNotificationLevel : int
{
};

struct RoomFollowerChangedData
{
};

struct RoomInfoModel
{
};

struct RoomUnreadInfo
{
};

struct RoomUpdateNotificationLevelData
{
};

} // namespace domain
} // namespace brevont

Q_DECLARE_METATYPE(brevont::domain::RoomNotificationLevel)
Q_DECLARE_METATYPE(brevont::domain::RoomFollowerChangedData)
Q_DECLARE_METATYPE(brevont::domain::RoomInfoModel)
Q_DECLARE_METATYPE(brevont::domain::RoomUnreadInfo)
Q_DECLARE_METATYPE(brevont::domain::RoomUpdateNotificationLevelData)
