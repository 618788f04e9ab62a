#include "diduda/base/WindowManager.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace diduda::base {

namespace {

std::optional<bool>& managerOverride()
{
    static std::optional<bool> value;
    return value;
}

// A connection of our own: asked only when a window is to be maximised or restored, so a manager
// that starts or stops after the program is seen then.
class ManagerQuery
{
public:
    ManagerQuery()
        : display_(XOpenDisplay(nullptr))
    {
    }
    ~ManagerQuery()
    {
        if (display_)
            XCloseDisplay(display_);
    }
    ManagerQuery(const ManagerQuery&) = delete;
    ManagerQuery& operator=(const ManagerQuery&) = delete;

    bool running() const
    {
        if (!display_)
            return true;
        // An EWMH manager names a window of its own on the root window and on that window itself.
        const Window root = DefaultRootWindow(display_);
        const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
        const Window named = windowProperty(root, check);
        if (named && windowProperty(named, check) == named)
            return true;
        // Any other manager holds the screen's manager selection.
        const QByteArray selection = "WM_S" + QByteArray::number(DefaultScreen(display_));
        return XGetSelectionOwner(display_, XInternAtom(display_, selection.constData(), False)) != 0;
    }

    std::optional<QPoint> rootPosition(unsigned long window) const
    {
        if (!display_)
            return std::nullopt;
        const auto previous = XSetErrorHandler(&ManagerQuery::ignoreErrors);
        int x = 0;
        int y = 0;
        Window child = 0;
        const bool known
            = XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
        XSync(display_, False);
        XSetErrorHandler(previous);
        if (!known)
            return std::nullopt;
        return QPoint(x, y);
    }

    bool leftButtonUp() const
    {
        if (!display_)
            return false;
        Window root = 0;
        Window child = 0;
        int rootX = 0;
        int rootY = 0;
        int x = 0;
        int y = 0;
        unsigned int mask = 0;
        // The buttons are given even where the pointer is on another screen.
        XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rootX, &rootY, &x, &y, &mask);
        return !(mask & Button1Mask);
    }

    void cancelMove(unsigned long window) const
    {
        if (!display_)
            return;
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display_, "_NET_WM_MOVERESIZE", False);
        event.xclient.format = 32;
        event.xclient.data.l[2] = 11; // _NET_WM_MOVERESIZE_CANCEL
        event.xclient.data.l[3] = Button1;
        event.xclient.data.l[4] = 1; // asked by the application
        XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask,
            &event);
        XFlush(display_);
    }

private:
    static int ignoreErrors(Display*, XErrorEvent*) { return 0; }

    // A stale window id (a manager that went) answers with an error, which is not fatal here.
    Window windowProperty(Window window, Atom property) const
    {
        const auto previous = XSetErrorHandler(&ManagerQuery::ignoreErrors);
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        Window value = 0;
        if (XGetWindowProperty(display_, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count,
                &after, &data)
                == Success
            && data) {
            if (type == XA_WINDOW && format == 32 && count == 1)
                value = *reinterpret_cast<Window*>(data);
            XFree(data);
        }
        XSync(display_, False);
        XSetErrorHandler(previous);
        return value;
    }

    Display* display_ = nullptr;
};

ManagerQuery& displayQuery()
{
    static ManagerQuery query;
    return query;
}

} // namespace

bool windowManagerRunning()
{
    if (managerOverride())
        return *managerOverride();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    return displayQuery().running();
}

std::optional<QPoint> positionOnDisplay(const QWidget* window)
{
    if (!window || !window->isWindow() || !window->testAttribute(Qt::WA_WState_Created)
        || QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    const std::optional<QPoint> device = displayQuery().rootPosition(static_cast<unsigned long>(window->winId()));
    if (!device)
        return std::nullopt;
    // Scaled about the screen's corner, as the toolkit scales.
    const QScreen* screen = window->screen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    const qreal ratio = window->devicePixelRatioF();
    return origin + (QPointF(*device - origin) / ratio).toPoint();
}

bool leftButtonUpOnDisplay()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    return displayQuery().leftButtonUp();
}

void cancelWindowManagerMove(unsigned long window)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        displayQuery().cancelMove(window);
}

void overrideWindowManagerRunning(std::optional<bool> running)
{
    managerOverride() = running;
}

} // namespace diduda::base
