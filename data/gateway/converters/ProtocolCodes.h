#pragma once

#include "domain/session/SessionEnums.h"

#include <QString>

namespace brevont
{
namespace data
{

// Subscription levels as the client counts them: 0 no subscription, 1..5 the paid tiers
// from the lowest to the highest.
enum class SubscriptionLevel : int
{
    Free = 0,
    AdFree = 1,
    Plus = 2,
    Extreme = 3,
    Vip = 4,
    Rorav = 5,
};

// Admin levels: 0 none, 1 room admin, 2 room super admin, 3 and 4 service staff, 10 owner.
enum class AdminLevel : int
{
    Regular = 0,
    RoomAdmin = 1,
    RoomSuperAdmin = 2,
    ZulhelpRedAdmin = 3,
    FullRedAdmin = 4,
    RoomOwner = 10,
};

// Server buddy state to the client's online status.
domain::UserOnlineStatus toUserOnlineStatus(int serverBuddyState);
// Online status to the request buddy state of a mode change.
int toServerBuddyState(domain::UserOnlineStatus status);
// Online status (as the login preferences hold it) to the sign-in status of a session request.
int toServerInitStatus(int onlineStatus);

domain::PrivacyLevel toPrivacyLevel(const QString& letter);
QString toServerPrivacyCode(domain::PrivacyLevel level);

SubscriptionLevel toSubscriptionLevel(int tierCode, const QString& tierName);
AdminLevel toAdminLevel(int roleCode);

// Status and reason of a connection report, as text for logs and analytics; empty when unknown.
QString connectionStatusText(int status);
QString connectionReasonText(int reason);

} // namespace data
} // namespace brevont
