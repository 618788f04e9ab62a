#pragma once

#include "domain/RoomId.h"

#include <QMetaType>
#include <QString>

#include <optional>

namespace brevont::domain {

// The user's own room as the server describes it.
struct MyRoomInfo
{
    RoomId roomId;
    QString name;
    int value2 = 0;
    int value10 = 0;
    int rating = 0; // 0 general, 1 restricted, 2 adult
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::MyRoomInfo)
Q_DECLARE_METATYPE(std::optional<brevont::domain::MyRoomInfo>)
