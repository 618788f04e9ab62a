/*
 * Sorts a point into a resize border or corner, the caption or the client area by testing in a
 * fixed order where the first match wins: header controls, then borders, then the header band. A
 * resize hit can then be turned into the Qt edges it moves. Nothing is kept between calls.
 */
#include "diduda/WindowHitTest.h"

namespace diduda {

namespace {

// One bit per side, so that a corner is the union of two: top and left give 4 | 1 = 5.
constexpr int kHitLeftBit = 1;
constexpr int kHitRightBit = 2;
constexpr int kHitTopBit = 4;
constexpr int kHitBottomBit = 8;

} // namespace

WindowHit hitTest(const QPoint& point, const QSize& size, const QMargins& resizeMargins,
    bool canResizeHorizontally, bool canResizeVertically, bool maximized, int headerHeight,
    const std::function<bool(const QPoint&)>& isHeaderControlAt)
{
    const bool hasHeader = headerHeight >= 0;
    // Asked before the borders, so a control reaching into a resize margin still gets its clicks.
    // An empty function is skipped, as calling it would throw.
    if (hasHeader && isHeaderControlAt && isHeaderControlAt(point))
        return WindowHit::Client;
    if (!maximized) {
        const int right = size.width() - 1;
        const int bottom = size.height() - 1;
        int bits = 0;
        if (canResizeHorizontally && point.x() < resizeMargins.left())
            bits |= kHitLeftBit;
        // With width 100 and a margin of 5, right is 99 and x from 95 to 99 hits, five columns
        // like 0 to 4 on the left.
        if (canResizeHorizontally && point.x() > right - resizeMargins.right())
            bits |= kHitRightBit;
        if (canResizeVertically && point.y() < resizeMargins.top())
            bits |= kHitTopBit;
        if (canResizeVertically && point.y() > bottom - resizeMargins.bottom())
            bits |= kHitBottomBit;
        switch (bits) {
        case kHitLeftBit:
            return WindowHit::Left;
        case kHitRightBit:
            return WindowHit::Right;
        case kHitTopBit:
            return WindowHit::Top;
        case kHitTopBit | kHitLeftBit:
            return WindowHit::TopLeft;
        case kHitTopBit | kHitRightBit:
            return WindowHit::TopRight;
        case kHitBottomBit:
            return WindowHit::Bottom;
        case kHitBottomBit | kHitLeftBit:
            return WindowHit::BottomLeft;
        case kHitBottomBit | kHitRightBit:
            return WindowHit::BottomRight;
        default:
            // Opposite sides both matched, for example 1 | 2 = 3; the point goes on to the header
            // test.
            break; // none, or a window too small for its borders
        }
    }
    if (hasHeader && point.y() <= headerHeight)
        return WindowHit::Caption;
    return WindowHit::Client;
}

Qt::Edges windowHitEdges(WindowHit hit)
{
    switch (hit) {
    case WindowHit::Left:
        return Qt::LeftEdge;
    case WindowHit::Right:
        return Qt::RightEdge;
    case WindowHit::Top:
        return Qt::TopEdge;
    case WindowHit::TopLeft:
        return Qt::TopEdge | Qt::LeftEdge;
    case WindowHit::TopRight:
        return Qt::TopEdge | Qt::RightEdge;
    case WindowHit::Bottom:
        return Qt::BottomEdge;
    case WindowHit::BottomLeft:
        return Qt::BottomEdge | Qt::LeftEdge;
    case WindowHit::BottomRight:
        return Qt::BottomEdge | Qt::RightEdge;
    // Named instead of a default, so compilers that check enum switches can report a value added
    // later.
    case WindowHit::Client:
    case WindowHit::Caption:
        break;
    }
    return {};
}

} // namespace diduda
