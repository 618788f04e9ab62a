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

struct Achievement
{
};

struct Gift
{
};

struct MemberVgiftStatusChangedData
{
};

struct FeaturedModeChangedData
{
};

struct RoomAchievementLevelChangedData
{
};

struct RestrictionTypeChangeData
{
};

} // namespace domain
} // namespace brevont

Q_DECLARE_METATYPE(brevont::domain::Achievement)
Q_DECLARE_METATYPE(brevont::domain::Gift)
Q_DECLARE_METATYPE(brevont::domain::MemberVgiftStatusChangedData)
Q_DECLARE_METATYPE(brevont::domain::FeaturedModeChangedData)
Q_DECLARE_METATYPE(brevont::domain::RoomAchievementLevelChangedData)
Q_DECLARE_METATYPE(brevont::domain::RestrictionTypeChangeData)
