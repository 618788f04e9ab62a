#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

#include <optional>

namespace ui::video {

// What placing a new detached video window depends on, in global coordinates.
struct DetachedWindowPlacement
{
    QRect area; // the screen's available area
    QVector<QRect> windows; // the open windows, in the order they opened
    int overlap = 0; // the shadow margin a window's neighbour may lie over
    QRect room; // the window that shows the room, covered as little as may be
    QVector<QRect> keepClear; // the room's title bar and controls, covered only when nothing else is free
    QPoint cascadeStep; // how far apart two windows' corners stay at least
};

// The place for a new window: never where another window's corner is (within half the cascade
// step); while another place exists, never over what is kept clear, then none that leaves another
// window less than a quarter in sight, then none over another window's picture but its edge (a
// cascade step wide); of those, one that covers nothing of the room nor of another video window,
// else the one that covers the least of them; on a tie the first in reading order (top to bottom,
// left to right). Inside the screen where the window fits; a larger one keeps its top-left corner
// inside.
QPoint nextDetachedWindowPosition(const DetachedWindowPlacement& placement, const QSize& size);

// The place for a new window that covers nothing kept clear and of the other windows no more than
// their side shadow margins, as above among such places; none where the screen has no such place.
std::optional<QPoint> freeDetachedWindowPlace(const DetachedWindowPlacement& placement, const QSize& size);

} // namespace ui::video
