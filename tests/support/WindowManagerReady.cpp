/*
 * Polls an X display over its own connection, pausing 20 ms between looks, until a window manager
 * has announced itself or the time is up. Absent, mistyped or unreadable properties all read as 0,
 * so a manager halfway through starting just counts as not ready yet.
 */
#include "tests/support/WindowManagerReady.h"

#include <QDeadlineTimer>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace testsupport {

namespace {

// The property's first 32-bit item, or 0 where it is not set.
unsigned long firstItem(Display* display, Window window, const char* name, Atom type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    unsigned long value = 0;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1, False, type, &actualType,
            &format, &count, &after, &data)
            == Success
        && data) {
        // Format 32 items arrive as C longs whatever their width, hence the cast.
        if (actualType == type && format == 32 && count >= 1)
            value = *reinterpret_cast<unsigned long*>(data);
        XFree(data);
    }
    return value;
}

int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

bool waitForWindowManager(const QString& display, int ms)
{
    Display* connection = XOpenDisplay(display.toLocal8Bit().constData());
    if (!connection)
        return false;
    // A check window named while the manager starts may be gone when read.
    const auto previous = XSetErrorHandler(&ignoreErrors);
    const Window root = DefaultRootWindow(connection);
    // With `ms` at 0 the deadline has already passed, so the result is false without a look.
    const QDeadlineTimer deadline(ms);
    bool ready = false;
    while (!ready && !deadline.hasExpired()) {
        const Window check = firstItem(connection, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
        // A zero id stops the test before it is used as a window.
        ready = check && firstItem(connection, check, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) == check
            && firstItem(connection, root, "_NET_SUPPORTED", XA_ATOM) != 0;
        if (!ready)
            QThread::msleep(20);
    }
    // Lets any outstanding error reach ignoreErrors before the previous handler returns.
    XSync(connection, False);
    XSetErrorHandler(previous);
    XCloseDisplay(connection);
    return ready;
}

} // namespace testsupport
