#pragma once

#include "ui/room/toppanel/RoomHeaderLayout.h"

#include <QList>
#include <QObject>

namespace ui::rooms {

class RoomHeaderLayoutPrivate : public QObject
{
    Q_OBJECT

public:
    explicit RoomHeaderLayoutPrivate(RoomHeaderLayout* q)
        : q(q)
    {
    }

    RoomHeaderLayout* q;
    QList<QLayoutItem*> items;
};

} // namespace ui::rooms
