#pragma once

#include "core/rooms/RoomBrowser.h"

#include <QVector>

namespace core::rooms {

class RoomBrowserPrivate
{
public:
    QVector<QSharedPointer<IInfo>> known;
};

} // namespace core::rooms
