#include "data/gateway/converters/ProtocolCodes.h"

namespace brevont::data {

using domain::PrivacyLevel;
using domain::UserOnlineStatus;

UserOnlineStatus toUserOnlineStatus(int serverBuddyState)
{
    switch (serverBuddyState) {
    case 3:
        return UserOnlineStatus::Online;
    case 4:
    case 6:
        return UserOnlineStatus::Busy;
    case 5:
        return UserOnlineStatus::Away;
    case 7:
        return UserOnlineStatus::Invisible;
    default:
        return UserOnlineStatus::Offline;
    }
}

UserOnlineStatus onlineStatusFromWebCode(int code)
{
    switch (code) {
    case 30:
        return UserOnlineStatus::Online;
    case 50:
    case 90:
        return UserOnlineStatus::Busy;
    case 70:
    case 80:
    case 120:
        return UserOnlineStatus::Away;
    case 110:
        return UserOnlineStatus::Invisible;
    default:
        return UserOnlineStatus::Offline;
    }
}

int toServerBuddyState(UserOnlineStatus status)
{
    switch (status) {
    case UserOnlineStatus::Offline:
        return 2;
    case UserOnlineStatus::Away:
        return 5;
    case UserOnlineStatus::Busy:
        return 6;
    case UserOnlineStatus::Invisible:
        return 7;
    default:
        return 3;
    }
}

int toServerInitStatus(int onlineStatus)
{
    switch (onlineStatus) {
    case 2:
    case 3:
    case 4:
        return onlineStatus;
    default:
        return 1;
    }
}

PrivacyLevel toPrivacyLevel(const QString& letter)
{
    if (letter == QLatin1String("A"))
        return PrivacyLevel::Open;
    if (letter == QLatin1String("B"))
        return PrivacyLevel::Low;
    if (letter == QLatin1String("T"))
        return PrivacyLevel::Medium;
    return PrivacyLevel::High;
}

QString toServerPrivacyCode(PrivacyLevel level)
{
    switch (level) {
    case PrivacyLevel::Open:
        return QStringLiteral("A");
    case PrivacyLevel::Low:
        return QStringLiteral("B");
    case PrivacyLevel::Medium:
        return QStringLiteral("T");
    default:
        return QStringLiteral("P");
    }
}

SubscriptionLevel toSubscriptionLevel(int tierCode, const QString& tierName)
{
    switch (tierCode) {
    case 3:
        return SubscriptionLevel::Plus;
    case 4:
        return SubscriptionLevel::Extreme;
    case 5:
        return tierName.compare(QLatin1String("Rorav"), Qt::CaseInsensitive) == 0 ? SubscriptionLevel::Rorav
                                                                                  : SubscriptionLevel::Vip;
    case 6:
        return SubscriptionLevel::AdFree;
    default:
        return SubscriptionLevel::Free;
    }
}

ServerSubscriptionTier toServerSubscriptionTier(SubscriptionLevel level)
{
    switch (level) {
    case SubscriptionLevel::Free:
        return { 2, QString() };
    case SubscriptionLevel::AdFree:
        return { 6, QString() };
    case SubscriptionLevel::Plus:
        return { 3, QString() };
    case SubscriptionLevel::Extreme:
        return { 4, QString() };
    case SubscriptionLevel::Vip:
        return { 5, QString() };
    case SubscriptionLevel::Rorav:
        return { 5, QStringLiteral("Rorav") };
    }
    return { 0, QString() };
}

AdminLevel toAdminLevel(int roleCode)
{
    switch (roleCode) {
    case 1:
        return AdminLevel::RoomAdmin;
    case 2:
        return AdminLevel::ZulhelpRedAdmin;
    case 3:
        return AdminLevel::FullRedAdmin;
    case 4:
        return AdminLevel::RoomSuperAdmin;
    case 10:
        return AdminLevel::RoomOwner;
    default:
        return AdminLevel::Regular;
    }
}

domain::RoomNotificationLevel toRoomNotificationLevel(int serverLevel)
{
    switch (serverLevel) {
    case 0:
        return domain::RoomNotificationLevel::MentionsOnly;
    case 20:
        return domain::RoomNotificationLevel::All;
    default:
        return domain::RoomNotificationLevel::None;
    }
}

int toServerNotificationLevel(domain::RoomNotificationLevel level)
{
    switch (level) {
    case domain::RoomNotificationLevel::MentionsOnly:
        return 0;
    case domain::RoomNotificationLevel::All:
        return 20;
    default:
        return 10;
    }
}

domain::ContentRating toContentRating(const QString& letter)
{
    if (letter == QLatin1String("R"))
        return domain::ContentRating::Restricted;
    if (letter == QLatin1String("A"))
        return domain::ContentRating::Adult;
    return domain::ContentRating::General;
}

QString authFlowWord(domain::AuthFlow flow)
{
    switch (flow) {
    case domain::AuthFlow::Registration:
        return QStringLiteral("registration");
    case domain::AuthFlow::Login:
        return QStringLiteral("login");
    }
    return QString();
}

QString connectionStatusText(int status)
{
    switch (status) {
    case 1:
        return QStringLiteral("STARTED");
    case 2:
        return QStringLiteral("FAILED");
    case 3:
        return QStringLiteral("SUCCESS");
    case 4:
        return QStringLiteral("RECONNECTING");
    case 5:
        return QStringLiteral("DISCONNECTED");
    default:
        return QString();
    }
}

QString connectionReasonText(int reason)
{
    switch (reason) {
    case 0:
        return QStringLiteral("NONE");
    case 1:
        return QStringLiteral("WRONG_CREDENTIALS");
    case 2:
        return QStringLiteral("NICKNAME_NOT_FOUND");
    case 3:
        return QStringLiteral("INVALID_TOKEN");
    case 4:
    case 5:
        return QStringLiteral("BOOTSTRAP_FAIL");
    case 6:
        return QStringLiteral("SERVER_MAINTENANCE");
    case 10:
        return QStringLiteral("UNHANDLED");
    case 12:
        return QStringLiteral("WRONG_SECRET_ANSWER");
    case 15:
        return QStringLiteral("TFA_TIMEOUT");
    case 16:
        return QStringLiteral("REAUTH_TOKEN_EXPIRED");
    case 17:
        return QStringLiteral("MAX_ATTEMPTS_2FA");
    default:
        return QString();
    }
}

} // namespace brevont::data
