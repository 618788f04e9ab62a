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

namespace rooms
{

struct CreateRequest
{
};

struct CreateResponse
{
};

struct RoomInfo
{
};

struct RegenerateJoinTokenResponse
{
};

struct DeleteRoomResponse
{
};

struct GetPasswordResponse
{
};

struct ClearPasswordResponse
{
};

struct AdminUpdateResponse
{
};

struct ClearRoomHistoryResponse
{
};

} // namespace rooms

} // namespace domain
} // namespace brevont

Q_DECLARE_METATYPE(brevont::domain::rooms::CreateRequest)
Q_DECLARE_METATYPE(brevont::domain::rooms::CreateResponse)
Q_DECLARE_METATYPE(brevont::domain::rooms::RoomInfo)
Q_DECLARE_METATYPE(brevont::domain::rooms::RegenerateJoinTokenResponse)
Q_DECLARE_METATYPE(brevont::domain::rooms::DeleteRoomResponse)
Q_DECLARE_METATYPE(brevont::domain::rooms::GetPasswordResponse)
Q_DECLARE_METATYPE(brevont::domain::rooms::ClearPasswordResponse)
Q_DECLARE_METATYPE(brevont::domain::rooms::AdminUpdateResponse)
Q_DECLARE_METATYPE(brevont::domain::rooms::ClearRoomHistoryResponse)
