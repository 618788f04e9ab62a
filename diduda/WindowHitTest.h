#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>

#include <functional>

namespace diduda {

// Where a point of a frameless window lies, with the values the native non-client hit test uses.
enum class WindowHit : int {
    Client = 1,
    Caption = 2,
    Left = 10,
    Right = 11,
    Top = 12,
    TopLeft = 13,
    TopRight = 14,
    Bottom = 15,
    BottomLeft = 16,
    BottomRight = 17,
};

// The frameless window's hit test. `point` is in window coordinates, `size` the window's size;
// the resize borders exist only in directions the window can be resized in, and not while it is
// maximised. `headerHeight` below 0 means there is no header; a point on one of the header's
// controls (isHeaderControlAt, given the window point) stays with the window's widgets.
WindowHit hitTest(const QPoint& point, const QSize& size, const QMargins& resizeMargins,
    bool canResizeHorizontally, bool canResizeVertically, bool maximized, int headerHeight,
    const std::function<bool(const QPoint&)>& isHeaderControlAt);

// The window edges a resize hit moves; none for Client and Caption.
Qt::Edges windowHitEdges(WindowHit hit);

} // namespace diduda
