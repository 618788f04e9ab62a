#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"
#include "domain/session/SessionEnums.h"

#include <QColor>
#include <QDate>
#include <QMetaType>
#include <QString>

namespace brevont::domain {

// Where the server wants an upgrade page opened.
enum class ZezBrowserType : int {
    Default = 0,
    NewWindow = 1,
    SystemBrowser = 2,
};

// When the client should offer a newer version.
enum class UpgradeStrategy : int {
    Recurring = 0,
    AtSignOut = 1,
};

// The live state of one contact as the server reports it.
struct ZulOnlineState
{
    UserId userId = 0;
    UserOnlineStatus status = UserOnlineStatus::Offline;
    QString statusText;
    // Empty (no part set) when the contact is in no room.
    RoomId room;
    // 0 desktop, 1 web, 2 Android, 3 iPhone, 4 iPad, 5 other.
    int platform = 5;
    int achievementLevel = 0;
    int level = 0;
    QColor color;
    // Null when the server gave no date.
    QDate since;
    QString detailText;
    int royalStatus = 0;
    QString iconName;
    int subscriptionTier = 0;
};

struct MemberBigSpenderTierChangedData
{
    UserId userId = 0;
    int tier = 0;
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::ZezBrowserType)
Q_DECLARE_METATYPE(brevont::domain::UpgradeStrategy)
Q_DECLARE_METATYPE(brevont::domain::ZulOnlineState)
Q_DECLARE_METATYPE(brevont::domain::MemberBigSpenderTierChangedData)
