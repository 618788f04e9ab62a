#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"

#include <QColor>
#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace brevont::domain {

// How loudly a followed room notifies the user.
enum class RoomNotificationLevel : int {
    None = 0,
    MentionsOnly = 1,
    All = 2,
};

// A member started or stopped following a room.
struct RoomFollowerChangedData
{
    RoomId roomId;
    UserId userId = 0;
    bool isFollowing = false;
};

// The room directory's record of one room. The room-list events fill only a few members;
// everything else keeps its default (empty, zero, false, invalid colour, null time, no value).
struct RoomInfoModel
{
    RoomId id;
    QString name;
    QColor nameColor;
    int category = 0;
    int subcategory = 0;
    int memberCount = 0;
    int publisherCount = 0;
    int followerCount = 0;
    int unreadCount = 0;
    bool hasMentions = false;
    QDateTime lastActive;
    int achievementLevel = 0;
    std::optional<int> ownerUid;
    bool online = false;
    bool hasNameColor = false;
    bool locked = false;
    bool followedByMe = false;
    bool administered = false;
    bool speakersRestricted = false;
    std::vector<std::pair<QString, int>> tags;
    QString ownerNick;
    std::optional<QString> profilePictureName;
    int rating = 0; // 0 "G", 1 "R", 2 "A"
    int subscription = 0;
    QDateTime lastVisited;
    int notificationLevel = 0; // a RoomNotificationLevel
    std::optional<QString> joinToken; // private rooms only
    // Where in the program the room was joined from; set by the room session for analytics.
    int joinSource = 0;
};

// Unread state of one room.
struct RoomUnreadInfo
{
    RoomId roomId;
    int unreadCount = 0;
    bool hasMention = false;
    bool hasConditionalMention = false;
};

// The server's answer to a change of a followed room's notification level; the change failed
// when errorMessage holds a value or level holds none.
struct RoomUpdateNotificationLevelData
{
    std::optional<int> tableId;
    std::optional<QString> joinToken;
    std::optional<QString> errorMessage;
    std::optional<RoomNotificationLevel> level;
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::RoomNotificationLevel)
Q_DECLARE_METATYPE(brevont::domain::RoomFollowerChangedData)
Q_DECLARE_METATYPE(brevont::domain::RoomInfoModel)
Q_DECLARE_METATYPE(brevont::domain::RoomUnreadInfo)
Q_DECLARE_METATYPE(brevont::domain::RoomUpdateNotificationLevelData)
