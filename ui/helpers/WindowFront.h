#pragma once

class QWidget;

namespace ui::helpers {

// Shows the window as it was (maximized or normal), raises and activates it.
void bringWindowToFront(QWidget* window);
// The same, then a brief stay-on-top pass so it comes over other programs' windows.
void bringWindowToFrontOnTop(QWidget* window);

} // namespace ui::helpers
