#pragma once

#include <QPoint>
#include <QRect>
#include <QVector>

#include <optional>

class QWidget;

namespace diduda::base {

// Whether a window manager runs on the display: one that draws frames, maximises, raises and places
// windows when asked. A bare X server has none; there a frameless window does such things itself.
// Platforms other than X11 place their windows themselves and count as having one.
bool windowManagerRunning();

// Where the display server has a shown window's own area now (its top-left corner, in the program's
// logical pixels); nullopt off X11 or where it cannot tell. A window manager that frames a window
// may leave the toolkit believing the window stands at the frame's corner, which it keeps until the
// window next moves.
std::optional<QPoint> positionOnDisplay(const QWidget* window);

// Whether the display has the left mouse button up by now: its release may be there before the
// program has handled the press or motion before it. False where that cannot be asked (off X11).
bool leftButtonUpOnDisplay();

// Tells the window manager to drop a move or resize it was asked for on the window (a native id)
// and has not ended: where the release came before it took the pointer, it would wait for another.
void cancelWindowManagerMove(unsigned long window);

// The windows of other programs shown on the display, each with its frame, in the program's
// logical pixels: what the display server stacks at the top (no menus, tool tips, desktops or
// panels). Empty off X11.
QVector<QRect> otherProgramsWindowsOnDisplay();

// Overrides the answer (tests); nullopt returns to the display's answer.
void overrideWindowManagerRunning(std::optional<bool> running);

} // namespace diduda::base
