#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

namespace brevont::domain {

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

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::RecentEmote)
