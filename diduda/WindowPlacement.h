#pragma once

#include <QPoint>
#include <QRect>

#include <optional>

class QWidget;

namespace diduda {

// Where the program puts its new windows itself. Without a window manager a window given no
// position opens at the screen's top-left corner, over whatever is there; with one, the window
// manager knows nothing of the program's own windows either.

// Centres a window that belongs to another on its owner's window (on the screen where the owner is
// not shown), inside the screen's available area, then off the other windows as below. For a
// window about to be shown for the first time.
void placeOnOwner(QWidget* window, const QWidget* owner);

// Moves a window about to open down and right in steps taller than a title bar while it would open
// at the spot of another shown window of the program, so that each keeps its title in sight. Where
// the screen ends the steps start again near its top-left corner. The area defaults to the
// available area of the window's screen.
void stepOffOtherWindows(QWidget* window, std::optional<QRect> area = std::nullopt);

// Moves a window about to open at its default place off another shown window of the program it
// would cover so far that less than the other's title and a strip of its content stays in sight:
// beside it where the area has room, right first; else, where the other still stands at its own
// default place, with the other moved along as little as lets the two stand side by side; else a
// step down and right of it (made smaller as far as its minimum size lets it); else the two at
// opposite ends of the area. Where it still lies over another's title or a part it keeps in sight,
// it goes to the place that hides least of them, titles first, made smaller as far as its minimum
// size where that spares one; where no such place leaves every title in sight, below the titles,
// shorter than its minimum (down to half the area). The area defaults to the available area of the
// window's screen.
void moveOffCoveredWindows(QWidget* window, std::optional<QRect> area = std::nullopt);

// Whether the window lies over half or more of another shown window's title.
bool hidesMostOfAnothersTitle(const QWidget* window);

// Declares a part of a window (its header, a chat's text, a list, its controls) that windows opening
// later keep clear of, as they keep clear of its title.
void keepInSight(QWidget* part, bool kept = true);

// Marks a window that is on its way out (a sign-in window once the user is in): windows opening
// meanwhile make no room for it.
void markPassing(QWidget* window, bool passing = true);

// Marks a window as standing at the default place it was given (not one the user chose), or no
// longer: a window opening over it may move it aside until it is moved.
void markPlacedByDefault(QWidget* window, bool placedByDefault = true);

// Makes a shown window no larger than the area with its frame (the available area of its screen by
// default) and moves it inside: never smaller than its minimum size, and where even that does not
// fit, at its minimum with its frame's top-left corner at the area's, its title bar in sight.
void fitInsideAvailableArea(QWidget* window, std::optional<QRect> area = std::nullopt);

// The placement every window of the program takes that no rule of its own placed before it first
// shows (one never moved nor sized to a place): a window that belongs to another opens over its
// owner, one of its own at the screen's centre, each then off the windows already shown. Windows
// placed by their own rule (saved places, cascades, videos beside their room) keep that place and
// are kept inside the screen. Installed once for the whole program; removing it is for tests.
void placeEveryNewWindow(bool place = true);

// How far one step goes (scaled).
QPoint windowCascadeStep();

} // namespace diduda
