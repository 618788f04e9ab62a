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

enum class ZezBrowserType : int
{
};

enum class UpgradeStrategy : int
{
};

struct ZulOnlineState
{
};

struct MemberBigSpenderTierChangedData
{
};

} // namespace domain
} // namespace brevont

Q_DECLARE_METATYPE(brevont::domain::ZezBrowserType)
Q_DECLARE_METATYPE(brevont::domain::UpgradeStrategy)
Q_DECLARE_METATYPE(brevont::domain::ZulOnlineState)
Q_DECLARE_METATYPE(brevont::domain::MemberBigSpenderTierChangedData)
