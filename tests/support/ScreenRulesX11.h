#pragma once

#include <QRect>
#include <QVector>

#include <optional>

class QWidget;

namespace testsupport::screenrules {

// A shown window as the X server has it, in the program's logical pixels.
struct XPlace
{
    // With the window manager's frame; the window itself where none frames it.
    QRect frame;
    // The window's own area.
    QRect client;
    // Its place in the stack of the root's children, bottom first.
    int stackIndex = -1;
};

// Nullopt off X11 or where the server cannot tell.
std::optional<XPlace> placeOnX(const QWidget* window);

} // namespace testsupport::screenrules
