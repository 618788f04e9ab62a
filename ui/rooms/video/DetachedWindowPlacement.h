#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

namespace ui::video {

// What placing a new detached video window depends on, in global coordinates.
struct DetachedWindowPlacement
{
    QRect area;                // the screen's available area
    QVector<QRect> windows;    // the open windows, in the order they opened
    int overlap = 0;           // the shadow margin a window's neighbour on the right lies over
    QVector<QRect> keepClear;  // the room's title bar and leave controls, covered only when nothing else is free
    QPoint cascadeStep;        // how far each new round of rows starts right of and below the last
};

// Windows open in rows, left to right and top to bottom, each right of the last one; when the
// screen is full the rows start again a cascade step further, so no window opens exactly over
// another, and a window that fits nowhere else only then covers what is to be kept clear.
QPoint nextDetachedWindowPosition(const DetachedWindowPlacement& placement, const QSize& size);

} // namespace ui::video
