#pragma once

#include <QRect>

class QWidget;

namespace testsupport {

// Where the display server has a shown window with the frame its window manager made for it, in
// the program's logical pixels: the window's ancestor just below the root, asked over a connection
// of its own. The toolkit's own frame geometry is what the test checks, not how it is checked.
QRect frameOnDisplay(const QWidget* window);

} // namespace testsupport
