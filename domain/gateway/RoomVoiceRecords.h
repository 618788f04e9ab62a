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

struct AudioConnectIpAndPortData
{
};

struct AudioReconnectIpAndPortData
{
};

struct RoomMassRestrictData
{
};

struct RoomMemberRestrictData
{
};

struct RoomMemberUnrestrictData
{
};

struct MemberMicRequestData
{
};

struct MemberMicRequestCancelData
{
};

struct RoomPublisherChangedData
{
};

struct MemberMuteStateChangedData
{
};

struct AdminMuteMicRequestData
{
};

} // namespace domain
} // namespace brevont

Q_DECLARE_METATYPE(brevont::domain::AudioConnectIpAndPortData)
Q_DECLARE_METATYPE(brevont::domain::AudioReconnectIpAndPortData)
Q_DECLARE_METATYPE(brevont::domain::RoomMassRestrictData)
Q_DECLARE_METATYPE(brevont::domain::RoomMemberRestrictData)
Q_DECLARE_METATYPE(brevont::domain::RoomMemberUnrestrictData)
Q_DECLARE_METATYPE(brevont::domain::MemberMicRequestData)
Q_DECLARE_METATYPE(brevont::domain::MemberMicRequestCancelData)
Q_DECLARE_METATYPE(brevont::domain::RoomPublisherChangedData)
Q_DECLARE_METATYPE(brevont::domain::MemberMuteStateChangedData)
Q_DECLARE_METATYPE(brevont::domain::AdminMuteMicRequestData)
