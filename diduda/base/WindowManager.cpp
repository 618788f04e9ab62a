/*
 * Asks the X server directly about window management: whether a manager runs, where a window
 * really stands, whether the left button is up and which areas other programs' windows take; it
 * can also ask the manager to end a move. The free functions check for the xcb platform and give a
 * fixed answer elsewhere, then pass the question to one shared query object with its own Xlib
 * connection. Results leave that object in device pixels and are scaled to the toolkit's
 * coordinates in the free functions. Calls that may meet a vanished window swap in an error
 * handler that ignores errors for their duration.
 */
#include "diduda/base/WindowManager.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <unistd.h>

namespace diduda::base {

namespace {

// Empty means the display is asked. Only windowManagerRunning reads it, so the other queries still
// go to the display while it is set.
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
        // Without a connection nothing can be learnt, so the answer is the one other platforms
        // get: a manager is taken to run.
        if (!display_)
            return true;
        // An EWMH manager names a window of its own on the root window and on that window itself.
        const Window root = DefaultRootWindow(display_);
        const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
        const Window named = windowProperty(root, check);
        // Both windows must agree: a manager that died may leave the root property behind, but the
        // window it names is then gone and reads as 0. A missing root property also gives 0 and
        // skips the second query.
        if (named && windowProperty(named, check) == named)
            return true;
        // Any other manager holds the screen's manager selection.
        const QByteArray selection = "WM_S" + QByteArray::number(DefaultScreen(display_));
        // The selection is named by screen number, WM_S0 on screen 0; an owner of 0 means nobody
        // holds it.
        return XGetSelectionOwner(display_, XInternAtom(display_, selection.constData(), False)) != 0;
    }

    std::optional<QPoint> rootPosition(unsigned long window) const
    {
        if (!display_)
            return std::nullopt;
        // Xlib's default handler ends the process on an error such as BadWindow. The handler is
        // shared by the whole process, so the previous one is kept and put back.
        const auto previous = XSetErrorHandler(&ManagerQuery::ignoreErrors);
        int x = 0;
        int y = 0;
        Window child = 0;
        // Maps the window's own corner (0, 0) to root coordinates, which gives the place of its
        // contents, not of a frame round it.
        const bool known
            = XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
        // Waits for the server to answer everything sent so far, so that a late error still meets
        // the ignoring handler and not the restored one.
        XSync(display_, False);
        XSetErrorHandler(previous);
        if (!known)
            return std::nullopt;
        return QPoint(x, y);
    }

    bool leftButtonUp() const
    {
        // False stands for "not known to be up" as well as for "held down".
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
        // Managers listen on the root window with these masks, so the message goes there and names
        // the window it concerns inside the event.
        XSendEvent(display_, DefaultRootWindow(display_), False,
            SubstructureRedirectMask | SubstructureNotifyMask, &event);
        // Sending only fills Xlib's output buffer; unflushed, the request could wait there until
        // the next query on this connection.
        XFlush(display_);
    }

    // In the display's pixels. The root's children are the managed windows' frames, or without a
    // manager the windows themselves; whose a window is, its _NET_WM_PID says (on it or on the
    // client a frame holds).
    QVector<QRect> otherPrograms() const
    {
        QVector<QRect> windows;
        if (!display_)
            return windows;
        // Stays in place for the whole walk: a window may close between being listed and being
        // asked about, and the helpers called below install no handler themselves.
        const auto previous = XSetErrorHandler(&ManagerQuery::ignoreErrors);
        Window rootReturn = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display_, DefaultRootWindow(display_), &rootReturn, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count; ++i) {
                XWindowAttributes attributes {};
                // Leaves out windows that are gone, minimised or otherwise unmapped, menus and
                // tooltips that bypass the manager, input-only windows and tiny helper windows.
                if (!XGetWindowAttributes(display_, children[i], &attributes)
                    || attributes.map_state != IsViewable || attributes.override_redirect
                    || attributes.c_class == InputOnly || attributes.width <= 1 || attributes.height <= 1)
                    continue;
                const std::optional<Window> client = clientIn(children[i], 3);
                // A window in which no client is found is still counted as another program's.
                if (client && (ownedHere(*client) || desktopOrPanel(*client)))
                    continue;
                // The position is the border's outer corner while the size leaves the border out:
                // 800 wide with a border of 2 covers 804.
                const int border = attributes.border_width;
                windows.append(QRect(attributes.x, attributes.y, attributes.width + 2 * border,
                    attributes.height + 2 * border));
            }
            if (children)
                XFree(children);
        }
        XSync(display_, False);
        XSetErrorHandler(previous);
        return windows;
    }

private:
    static int ignoreErrors(Display*, XErrorEvent*) { return 0; }

    // The window itself where it names a program or a kind, else the first window inside that does.
    std::optional<Window> clientIn(Window window, int depth) const
    {
        // Any one of the three properties is enough. A frame usually has none of them, so the
        // search goes on inside it.
        if (hasProperty(window, "_NET_WM_PID") || hasProperty(window, "_NET_WM_WINDOW_TYPE")
            || hasProperty(window, "WM_CLASS"))
            return window;
        // Bounds the recursion: started with 3, it tests the window and up to three levels below
        // it.
        if (depth == 0)
            return std::nullopt;
        Window rootReturn = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        std::optional<Window> found;
        if (XQueryTree(display_, window, &rootReturn, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count && !found; ++i)
                found = clientIn(children[i], depth - 1);
            if (children)
                XFree(children);
        }
        return found;
    }

    bool hasProperty(Window window, const char* name) const
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        // A length of 0 fetches no contents; the type alone tells, as it is None for a property
        // that isn't set.
        const bool has = XGetWindowProperty(display_, window, XInternAtom(display_, name, False), 0, 0, False,
                             AnyPropertyType, &type, &format, &count, &after, &data)
                == Success
            && type != None;
        if (data)
            XFree(data);
        return has;
    }

    bool ownedHere(Window window) const
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        bool own = false;
        if (XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_PID", False), 0, 1, False,
                XA_CARDINAL, &type, &format, &count, &after, &data)
                == Success
            && data) {
            // Xlib hands out 32-bit items as an array of long, also where long has 64 bits, hence
            // the cast to unsigned long.
            own = type == XA_CARDINAL && format == 32 && count == 1
                && *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(getpid());
            XFree(data);
        }
        return own;
    }

    bool desktopOrPanel(Window window) const
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        bool under = false;
        // A window may list several kinds in order of preference, so up to 16 are read and one
        // match is enough. A property of another type comes back with a count of 0 and matches
        // nothing.
        if (XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_WINDOW_TYPE", False), 0, 16,
                False, XA_ATOM, &type, &format, &count, &after, &data)
                == Success
            && data) {
            const Atom desktop = XInternAtom(display_, "_NET_WM_WINDOW_TYPE_DESKTOP", False);
            const Atom dock = XInternAtom(display_, "_NET_WM_WINDOW_TYPE_DOCK", False);
            const auto* kinds = reinterpret_cast<const Atom*>(data);
            for (unsigned long i = 0; i < count && !under; ++i)
                under = kinds[i] == desktop || kinds[i] == dock;
            XFree(data);
        }
        return under;
    }

    // A stale window id (a manager that went) answers with an error, which is not fatal here.
    Window windowProperty(Window window, Atom property) const
    {
        // Returns 0 for a missing property, one of another type or a window that no longer exists.
        const auto previous = XSetErrorHandler(&ManagerQuery::ignoreErrors);
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        Window value = 0;
        if (XGetWindowProperty(
                display_, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data)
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

// The connection opens on the first question and is kept until the program ends; a failed opening
// is not tried again.
ManagerQuery& displayQuery()
{
    static ManagerQuery query;
    return query;
}

} // namespace

bool windowManagerRunning()
{
    // Comes before the platform check, so an override holds on every platform.
    if (managerOverride())
        return *managerOverride();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    return displayQuery().running();
}

std::optional<QPoint> positionOnDisplay(const QWidget* window)
{
    // winId() would create a native window for a widget that has none yet, so such a widget is
    // turned away first.
    if (!window || !window->isWindow() || !window->testAttribute(Qt::WA_WState_Created)
        || QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    const std::optional<QPoint> device
        = displayQuery().rootPosition(static_cast<unsigned long>(window->winId()));
    if (!device)
        return std::nullopt;
    // Scaled about the screen's corner, as the toolkit scales.
    const QScreen* screen = window->screen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    const qreal ratio = window->devicePixelRatioF();
    // With the screen's corner at (1920, 0) and a ratio of 2, device position (2120, 100) is (200,
    // 100) from the corner, halved to (100, 50), which gives (2020, 50).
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

QVector<QRect> otherProgramsWindowsOnDisplay()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    // The primary screen's ratio and corner are applied to every rectangle, whichever screen it
    // lies on.
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    QVector<QRect> windows;
    for (const QRect& device : displayQuery().otherPrograms()) {
        const QPointF topLeft = QPointF(device.topLeft() - origin) / ratio;
        // Rounds outwards, so no covered pixel is lost: at ratio 2 a window at x 3 and 5 wide
        // spans 1.5 to 4 and becomes 1 to 4.
        windows.append(QRectF(topLeft, QSizeF(device.size()) / ratio).toAlignedRect().translated(origin));
    }
    return windows;
}

void overrideWindowManagerRunning(std::optional<bool> running)
{
    managerOverride() = running;
}

} // namespace diduda::base
