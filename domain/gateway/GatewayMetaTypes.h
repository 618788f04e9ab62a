/*
 * Gives each container a short alias, then declares that alias to Qt's meta-type system, so the
 * type can travel in a QVariant or as a queued signal argument. The work has two stages: the
 * macros at the end act at compile time, while registerGatewayMetaTypes() makes the names known at
 * run time and so belongs before the first queued delivery that looks a type up by its name. The
 * record headers are included in full because the containers hold these records by value and Qt
 * must be able to copy and destroy them.
 */
#pragma once

// Meta-types of the container types that gateway signals carry, so that the signals can be
// queued and observed through the meta-object.

#include "domain/RoomId.h"
#include "domain/UserGeneralInfo.h"
#include "domain/UserId.h"
#include "domain/gateway/AccountRecords.h"
#include "domain/gateway/GiftRecords.h"
#include "domain/gateway/InstantMessageRecords.h"
#include "domain/gateway/MessageIds.h"
#include "domain/gateway/NoticeRecords.h"
#include "domain/gateway/PrivateRoomRecords.h"
#include "domain/gateway/RoomAdminRecords.h"
#include "domain/gateway/RoomJoinRecords.h"
#include "domain/gateway/RoomListRecords.h"
#include "domain/gateway/RoomMessageRecords.h"
#include "domain/gateway/RoomVideoRecords.h"
#include "domain/gateway/RoomVoiceRecords.h"
#include "domain/session/SessionEnums.h"

#include <QMetaType>
#include <QPair>
#include <QString>
#include <QVector>

#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace brevont::domain::metatypes {
using UserIdNamePairs = QVector<QPair<brevont::domain::UserId, QString>>;
using RoomInfoModels = QVector<brevont::domain::RoomInfoModel>;
using RoomUnreadInfos = QVector<brevont::domain::RoomUnreadInfo>;
using RecentConversations = QVector<brevont::domain::im::RecentConversation>;
using PrivateRoomInfos = QVector<brevont::domain::rooms::RoomInfo>;
using OptionalBool = std::optional<bool>;
using OptionalRoomId = std::optional<brevont::domain::RoomId>;
using OptionalZezMessageContext = std::optional<brevont::domain::ZezMessageContext>;
using OptionalInt32 = std::optional<qint32>;
using UserGeneralInfos = std::vector<brevont::domain::UserGeneralInfo>;
using ZezButtons = std::vector<brevont::domain::ZezButton>;
using AdminUserInfos = std::vector<brevont::domain::admin::AdminUserInfo>;
using AdminListUserInfos = std::vector<brevont::domain::admin::UserInfo>;
using ZulList = std::vector<std::pair<brevont::domain::UserId, QString>>;
using LiveNotificationUsers = std::vector<std::pair<brevont::domain::UserId, bool>>;
using UserSearchResults
    = std::vector<std::tuple<QString, brevont::domain::UserId, brevont::domain::UserOnlineStatus>>;
} // namespace brevont::domain::metatypes

namespace brevont::domain {

// Registers every type a gateway signal carries, under the name its signature spells (done once).
void registerGatewayMetaTypes();
} // namespace brevont::domain

// These lines stay outside every namespace because the macro specializes a Qt template, which is
// also why the names are fully qualified. The macro takes one argument, and the preprocessor
// splits at commas that only angle brackets enclose: std::vector<std::pair<UserId, bool>> written
// here directly would arrive as two arguments, while LiveNotificationUsers arrives as one. An
// alias is not a new type, so two aliases of the same container would define the same
// specialization twice and fail to compile. ZulList and UserIdNamePairs can both stand here
// because std::vector and QVector are different templates.
Q_DECLARE_METATYPE(brevont::domain::metatypes::UserIdNamePairs)
Q_DECLARE_METATYPE(brevont::domain::metatypes::RoomInfoModels)
Q_DECLARE_METATYPE(brevont::domain::metatypes::RoomUnreadInfos)
Q_DECLARE_METATYPE(brevont::domain::metatypes::RecentConversations)
Q_DECLARE_METATYPE(brevont::domain::metatypes::PrivateRoomInfos)
Q_DECLARE_METATYPE(brevont::domain::metatypes::OptionalBool)
Q_DECLARE_METATYPE(brevont::domain::metatypes::OptionalRoomId)
Q_DECLARE_METATYPE(brevont::domain::metatypes::OptionalZezMessageContext)
Q_DECLARE_METATYPE(brevont::domain::metatypes::OptionalInt32)
Q_DECLARE_METATYPE(brevont::domain::metatypes::UserGeneralInfos)
Q_DECLARE_METATYPE(brevont::domain::metatypes::ZezButtons)
Q_DECLARE_METATYPE(brevont::domain::metatypes::AdminUserInfos)
Q_DECLARE_METATYPE(brevont::domain::metatypes::AdminListUserInfos)
Q_DECLARE_METATYPE(brevont::domain::metatypes::ZulList)
Q_DECLARE_METATYPE(brevont::domain::metatypes::LiveNotificationUsers)
Q_DECLARE_METATYPE(brevont::domain::metatypes::UserSearchResults)
