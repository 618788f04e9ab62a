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

struct RoomProtectedModeParams
{
};

struct YouWereBannedData
{
};

struct YouWereBouncedData
{
};

struct YouWereKickedWithMessageData
{
};

namespace admin
{

struct AdminUserInfo
{
};

struct UserInfo
{
};

} // namespace admin

} // namespace domain
} // namespace brevont

Q_DECLARE_METATYPE(brevont::domain::RoomProtectedModeParams)
Q_DECLARE_METATYPE(brevont::domain::admin::AdminUserInfo)
Q_DECLARE_METATYPE(brevont::domain::admin::UserInfo)
Q_DECLARE_METATYPE(brevont::domain::YouWereBannedData)
Q_DECLARE_METATYPE(brevont::domain::YouWereBouncedData)
Q_DECLARE_METATYPE(brevont::domain::YouWereKickedWithMessageData)
