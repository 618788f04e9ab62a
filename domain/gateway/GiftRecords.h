#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"

#include <QMetaType>
#include <QString>

#include <optional>

namespace brevont::domain {

// A user's or room's achievement level; compared by its number.
class Achievement
{
public:
    constexpr Achievement() = default;
    constexpr explicit Achievement(int value)
        : value_(value)
    {
    }

    constexpr int value() const { return value_; }

    constexpr bool operator==(const Achievement& other) const { return value_ == other.value_; }
    constexpr bool operator!=(const Achievement& other) const { return value_ != other.value_; }

private:
    int value_ = 0;
};

// The id of the gift shown next to a user (0: none); compared by its number.
class Gift
{
public:
    constexpr Gift() = default;
    constexpr explicit Gift(int value)
        : value_(value)
    {
    }

    constexpr int value() const { return value_; }

    constexpr bool operator==(const Gift& other) const { return value_ == other.value_; }
    constexpr bool operator!=(const Gift& other) const { return value_ != other.value_; }

private:
    int value_ = 0;
};

struct MemberVgiftStatusChangedData
{
    RoomId roomId;
    UserId userId = 0;
    // The gift now shown for the member, 0 for none.
    int vgiftId = 0;
};

struct FeaturedModeChangedData
{
    RoomId roomId;
    // 0 standard, 1 presentation (webcam), 2 YouTube.
    int featuredMode = 0;
    std::optional<int> presenterId;
    std::optional<QString> presenterName;

    // The name the room session reads.
    int mode() const { return featuredMode; }
};

struct RoomAchievementLevelChangedData
{
    RoomId roomId;
    int level = 0;

    Achievement achievement() const { return Achievement(level); }
};

struct RestrictionTypeChangeData
{
    RoomId roomId;
    // Set or clear the room session's restriction bits 4 and 2.
    bool restrictionFlag4 = false;
    bool restrictionFlag2 = false;

    // What the bits mean to the room session: red-dot text and red-dot video.
    bool textRestricted() const { return restrictionFlag4; }
    bool webcamRestricted() const { return restrictionFlag2; }
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::Achievement)
Q_DECLARE_METATYPE(brevont::domain::Gift)
Q_DECLARE_METATYPE(brevont::domain::MemberVgiftStatusChangedData)
Q_DECLARE_METATYPE(brevont::domain::FeaturedModeChangedData)
Q_DECLARE_METATYPE(brevont::domain::RoomAchievementLevelChangedData)
Q_DECLARE_METATYPE(brevont::domain::RestrictionTypeChangeData)
