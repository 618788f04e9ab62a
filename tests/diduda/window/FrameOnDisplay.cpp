#include "tests/diduda/window/FrameOnDisplay.h"

#include <QWidget>
#include <QtMath>

#include <X11/Xlib.h>

namespace testsupport {

QRect frameOnDisplay(const QWidget* window)
{
    if (!window || !window->isWindow() || !window->testAttribute(Qt::WA_WState_Created))
        return {};
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    ::Window child = static_cast<::Window>(window->winId());
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    // Up to the window that stands on the root: the manager's frame, or the window itself.
    while (XQueryTree(display, child, &root, &parent, &children, &count)) {
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            break;
        child = parent;
    }
    XWindowAttributes attributes {};
    const bool known = XGetWindowAttributes(display, child, &attributes);
    XCloseDisplay(display);
    if (!known)
        return {};
    // Half a logical pixel counts whole: a frame's one-pixel border on a screen scaled twice.
    const qreal ratio = window->devicePixelRatioF();
    const int border = attributes.border_width;
    const int left = qFloor(attributes.x / ratio);
    const int top = qFloor(attributes.y / ratio);
    const int right = qCeil((attributes.x + attributes.width + 2 * border) / ratio);
    const int bottom = qCeil((attributes.y + attributes.height + 2 * border) / ratio);
    return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

} // namespace testsupport
