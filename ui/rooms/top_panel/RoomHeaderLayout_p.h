#pragma once

#include "ui/rooms/top_panel/RoomHeaderLayout.h"

#include <QList>
#include <QObject>

namespace ui::rooms {

class RoomHeaderLayoutPrivate : public QObject
{
    Q_OBJECT

public:
    explicit RoomHeaderLayoutPrivate(RoomHeaderLayout* owner)
        : layout(owner)
    {
    }

    RoomHeaderLayout* layout;
    QList<QLayoutItem*> items;
};

} // namespace ui::rooms
