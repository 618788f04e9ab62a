#pragma once

// Meta-types of the container types that gateway signals carry, so that the signals can be
// queued and observed through the meta-object.

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/UserGeneralInfo.h"
#include "domain/gateway/MessageIds.h"
#include "domain/session/SessionEnums.h"
#include "domain/gateway/AccountRecords.h"
#include "domain/gateway/NoticeRecords.h"
#include "domain/gateway/InstantMessageRecords.h"
#include "domain/gateway/RoomJoinRecords.h"
#include "domain/gateway/RoomMessageRecords.h"
#include "domain/gateway/RoomVoiceRecords.h"
#include "domain/gateway/RoomVideoRecords.h"
#include "domain/gateway/GiftRecords.h"
#include "domain/gateway/RoomAdminRecords.h"
#include "domain/gateway/RoomListRecords.h"
#include "domain/gateway/PrivateRoomRecords.h"

#include <QMetaType>
#include <QPair>
#include <QString>
#include <QVector>

#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace brevont
{
namespace domain
{
namespace metatypes
{
using GatewayType0 = QVector<QPair<brevont::domain::UserId,QString>>;
using GatewayType1 = QVector<brevont::domain::RoomInfoModel>;
using GatewayType2 = QVector<brevont::domain::RoomUnreadInfo>;
using GatewayType3 = QVector<brevont::domain::im::RecentConversation>;
using GatewayType4 = QVector<brevont::domain::rooms::RoomInfo>;
using GatewayType6 = std::optional<bool>;
using GatewayType8 = std::optional<brevont::domain::RoomId>;
using GatewayType9 = std::optional<brevont::domain::ZezMessageContext>;
using GatewayType10 = std::optional<qint32>;
using GatewayType11 = std::vector<brevont::domain::UserGeneralInfo>;
using GatewayType12 = std::vector<brevont::domain::ZezButton>;
using GatewayType13 = std::vector<brevont::domain::admin::AdminUserInfo>;
using GatewayType14 = std::vector<brevont::domain::admin::UserInfo>;
using GatewayType15 = std::vector<std::pair<brevont::domain::UserId,QString>>;
using GatewayType16 = std::vector<std::pair<brevont::domain::UserId,bool>>;
using GatewayType17 = std::vector<std::tuple<QString,brevont::domain::UserId,brevont::domain::UserOnlineStatus>>;
} // namespace metatypes
} // namespace domain
} // namespace brevont

Q_DECLARE_METATYPE(brevont::domain::metatypes::GatewayType0)
Q_DECLARE_METATYPE(brevont::domain::metatypes::GatewayType1)
Q_DECLARE_METATYPE(brevont::domain::metatypes::GatewayType2)
Q_DECLARE_METATYPE(brevont::domain::metatypes::GatewayType3)
Q_DECLARE_METATYPE(brevont::domain::metatypes::GatewayType4)
Q_DECLARE_METATYPE(brevont::domain::metatypes::GatewayType6)
Q_DECLARE_METATYPE(brevont::domain::metatypes::GatewayType8)
Q_DECLARE_METATYPE(brevont::domain::metatypes::GatewayType9)
Q_DECLARE_METATYPE(brevont::domain::metatypes::GatewayType10)
Q_DECLARE_METATYPE(brevont::domain::metatypes::GatewayType11)
Q_DECLARE_METATYPE(brevont::domain::metatypes::GatewayType12)
Q_DECLARE_METATYPE(brevont::domain::metatypes::GatewayType13)
Q_DECLARE_METATYPE(brevont::domain::metatypes::GatewayType14)
Q_DECLARE_METATYPE(brevont::domain::metatypes::GatewayType15)
Q_DECLARE_METATYPE(brevont::domain::metatypes::GatewayType16)
Q_DECLARE_METATYPE(brevont::domain::metatypes::GatewayType17)
