#pragma once

#include <QMetaType>

namespace brevont::domain {

// The order of the directory's room lists as the user picks it; the same numbers as the gateway's
// RoomDirectorySort.
enum class RoomSortCriteria : int {
    Relevance = 0,
    MemberCount = 1,
    AchievementLevel = 2,
    VideoCount = 3,
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::RoomSortCriteria)
