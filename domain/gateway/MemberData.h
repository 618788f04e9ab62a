#pragma once

// One member of a room as the room's member list holds it.

#include <QColor>
#include <QMetaType>
#include <QString>

namespace brevont::domain {

// 0 no subscription, 1..5 the paid tiers from the lowest to the highest.
enum class SubscriptionLevel : int {
    Free = 0,
    AdFree = 1,
    Plus = 2,
    Extreme = 3,
    Vip = 4,
    Rorav = 5,
};

// 0 none, 1 room admin, 2 room super admin, 3 and 4 service staff, 10 owner.
enum class AdminLevel : int {
    Regular = 0,
    RoomAdmin = 1,
    RoomSuperAdmin = 2,
    ZulhelpRedAdmin = 3,
    FullRedAdmin = 4,
    RoomOwner = 10,
};

struct MemberData
{
    int uid = 0;
    QString nickname;
    QString displayName;
    QColor nameColor;
    int achievement = 0;
    int giftId = 0;
    AdminLevel adminLevel = AdminLevel::Regular;
    SubscriptionLevel subscriptionLevel = SubscriptionLevel::Free;
    // Above 0 while the member asks for the microphone.
    qint64 micRequestTime = 0;
    bool isRestricted = false;
    bool isPublishing = false;
    // Meaningful only while isPublishing is true.
    bool publishingOption = false;
    bool flairHidden = false;
    QString flairIconName;
    bool isMuted = false;
    int clientType = 0;
    QString pictureName;
    int bigSpenderTier = 0;
};

// The name the room's join and list records use for the same record.
using RoomMemberData = MemberData;

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::SubscriptionLevel)
Q_DECLARE_METATYPE(brevont::domain::AdminLevel)
Q_DECLARE_METATYPE(brevont::domain::MemberData)
