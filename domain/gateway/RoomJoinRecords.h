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

struct RoomJoinFailure
{
};

struct RoomInvitation
{
};

struct RoomJoinData
{
};

struct PublicRoomPasswordRequiredData
{
};

struct PrivateRoomPasswordRequiredData
{
};

struct MemberListData
{
};

struct MemberJoinedData
{
};

struct MemberLeftData
{
};

struct RefreshRoomInfoData
{
};

} // namespace domain
} // namespace brevont

Q_DECLARE_METATYPE(brevont::domain::RoomJoinFailure)
Q_DECLARE_METATYPE(brevont::domain::RoomInvitation)
Q_DECLARE_METATYPE(brevont::domain::RoomJoinData)
Q_DECLARE_METATYPE(brevont::domain::PublicRoomPasswordRequiredData)
Q_DECLARE_METATYPE(brevont::domain::PrivateRoomPasswordRequiredData)
Q_DECLARE_METATYPE(brevont::domain::MemberListData)
Q_DECLARE_METATYPE(brevont::domain::MemberJoinedData)
Q_DECLARE_METATYPE(brevont::domain::MemberLeftData)
Q_DECLARE_METATYPE(brevont::domain::RefreshRoomInfoData)
