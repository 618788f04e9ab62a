#pragma once

// Pure translations between the chat protocol's codes and the domain's enumerations. Each is a
// fixed table with a default for values the table does not list; none of them fails.

#include "domain/gateway/ContentRating.h"
#include "domain/gateway/MemberData.h"
#include "domain/gateway/RoomListRecords.h"
#include "domain/session/SessionEnums.h"

#include <QString>

namespace brevont::data {

using domain::AdminLevel;
using domain::SubscriptionLevel;

// A subscription as the server names it: tier code and tier name.
struct ServerSubscriptionTier
{
    int tierCode = 0;
    QString tierName;
};

// Server buddy state to the client's online status. Invisible is kept only for the own user;
// the callers decide that.
domain::UserOnlineStatus toUserOnlineStatus(int serverBuddyState);
// Status code of the web user-info service (and of the general user information event).
domain::UserOnlineStatus onlineStatusFromWebCode(int code);
// Online status to the request buddy state of a mode change.
int toServerBuddyState(domain::UserOnlineStatus status);
// Online status (as the login preferences hold it) to the sign-in status of a session request.
int toServerInitStatus(int onlineStatus);

domain::PrivacyLevel toPrivacyLevel(const QString& letter);
QString toServerPrivacyCode(domain::PrivacyLevel level);

SubscriptionLevel toSubscriptionLevel(int tierCode, const QString& tierName);
ServerSubscriptionTier toServerSubscriptionTier(SubscriptionLevel level);
AdminLevel toAdminLevel(int roleCode);

domain::RoomNotificationLevel toRoomNotificationLevel(int serverLevel);
int toServerNotificationLevel(domain::RoomNotificationLevel level);

domain::ContentRating toContentRating(const QString& letter);

// The flow word of a custom-auth request; empty for an unknown flow.
QString authFlowWord(domain::AuthFlow flow);

// Status and reason of a connection report, as text for logs and analytics; empty when unknown.
QString connectionStatusText(int status);
QString connectionReasonText(int reason);

} // namespace brevont::data
