#include "ScreenRulesX11.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtMath>

#include <X11/Xlib.h>

namespace testsupport::screenrules {

namespace {

// One connection of the rules' own, kept for the run: the checks ask several times a second.
Display* display()
{
    static Display* const connection
        = QGuiApplication::platformName() == QLatin1String("xcb") ? XOpenDisplay(nullptr) : nullptr;
    return connection;
}

QRect logical(int x, int y, int width, int height, qreal ratio)
{
    // Half a logical pixel counts whole: a frame's one-pixel border on a screen scaled twice.
    const int left = qFloor(x / ratio);
    const int top = qFloor(y / ratio);
    const int right = qCeil((x + width) / ratio);
    const int bottom = qCeil((y + height) / ratio);
    return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

} // namespace

std::optional<XPlace> placeOnX(const QWidget* window)
{
    Display* connection = display();
    if (!connection || !window || !window->isWindow() || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const ::Window own = static_cast<::Window>(window->winId());
    ::Window top = own;
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    // Up to the window that stands on the root: the manager's frame, or the window itself.
    bool reached = false;
    while (XQueryTree(connection, top, &root, &parent, &children, &count)) {
        if (children)
            XFree(children);
        children = nullptr;
        if (parent == root || parent == 0) {
            reached = true;
            break;
        }
        top = parent;
    }
    if (!reached)
        return std::nullopt;
    XWindowAttributes frame {};
    XWindowAttributes client {};
    if (!XGetWindowAttributes(connection, top, &frame) || !XGetWindowAttributes(connection, own, &client))
        return std::nullopt;
    int clientX = 0;
    int clientY = 0;
    ::Window ignored = 0;
    if (!XTranslateCoordinates(connection, own, root, 0, 0, &clientX, &clientY, &ignored))
        return std::nullopt;
    XPlace place;
    const qreal ratio = window->devicePixelRatioF();
    const int border = frame.border_width;
    place.frame = logical(frame.x, frame.y, frame.width + 2 * border, frame.height + 2 * border, ratio);
    place.client = logical(clientX, clientY, client.width, client.height, ratio);
    ::Window rootReturn = 0;
    ::Window parentReturn = 0;
    if (XQueryTree(connection, root, &rootReturn, &parentReturn, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            if (children[i] == top)
                place.stackIndex = int(i);
        }
        if (children)
            XFree(children);
    }
    return place;
}

} // namespace testsupport::screenrules
