#pragma once

#include <QPoint>
#include <QRect>

#include <optional>

class QWidget;

namespace diduda::base {

// The available area (without panels and docks) of the screen that holds `point`; the primary
// screen's where no screen does.
QRect availableAreaAt(const QPoint& point);

// Stands in for every screen's available area (tests); nullopt returns to the screens'.
void overrideAvailableArea(std::optional<QRect> area);

// `rect` moved the shortest way into `area`, never resized; a rect larger than the area keeps its
// top-left corner inside, where the title bar and the first controls are.
QRect movedInside(const QRect& rect, const QRect& area);

// A window's rectangle with the frame a window manager put round it, as the display has it now.
// The toolkit's own frame geometry may have been read while the manager was still making the frame
// (a one-pixel square) and keeps that until the window next moves: here the margins are asked
// afresh, and never taken as negative.
QRect frameOnScreen(const QWidget* window);

// Keeps a top-level window inside the available area of the screen it opens on, each time it is
// shown; the user may still move it out afterwards.
void keepInsideScreen(QWidget* window);

} // namespace diduda::base
