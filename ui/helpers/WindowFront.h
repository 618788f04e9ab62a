#pragma once

class QWidget;

namespace ui::helpers {

// Marks a tool window (one whose parent is another window) that belongs above that window:
// raising the window here brings it along. Window managers keep such windows above their window;
// without one, raising the window alone would bury them.
void keepAboveItsWindow(QWidget* toolWindow);
// Raises the window, then its shown tool windows marked to stay above it.
void raiseWithItsToolWindows(QWidget* window);
// Raises every shown window that belongs to this one (its dialogs, detached views), the tool windows
// marked to stay above it last, without raising the window itself: what the program puts over the
// window (a layer, a card) must not bury them.
void raiseItsWindows(QWidget* window);
// Shows the window as it was (maximized or normal), raises it with its tool windows and activates it.
void bringWindowToFront(QWidget* window);
// The same, then a brief stay-on-top pass so it comes over other programs' windows.
void bringWindowToFrontOnTop(QWidget* window);

} // namespace ui::helpers
