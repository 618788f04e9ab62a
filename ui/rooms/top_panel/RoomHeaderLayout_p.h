/*
 * Holds the header layout's item list, which the layout's own destructor empties and deletes.
 */
#pragma once

#include "ui/rooms/top_panel/RoomHeaderLayout.h"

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
