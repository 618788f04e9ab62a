#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

namespace brevont {
namespace domain {

// An emoji or sticker the user picked recently.
struct RecentEmote
{
    QString code;
    uint32_t weight = 1; // use count
    int64_t timestamp = 0; // seconds since the epoch of the last use

    bool operator==(const RecentEmote& other) const
    {
        return code == other.code && weight == other.weight && timestamp == other.timestamp;
    }
};

} // namespace domain
} // namespace brevont

Q_DECLARE_METATYPE(brevont::domain::RecentEmote)
