#include "diduda/base/Translucency.h"

#include <QGuiApplication>
#include <QWidget>

#include <X11/Xlib.h>

namespace diduda::base {

namespace {

std::optional<bool>& translucencyOverride()
{
    static std::optional<bool> value;
    return value;
}

bool x11CompositorRunning()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    const Atom atom = XInternAtom(display, selection.constData(), False);
    const bool running = XGetSelectionOwner(display, atom) != None;
    XCloseDisplay(display);
    return running;
}

} // namespace

bool translucentWindowsAvailable()
{
    if (translucencyOverride())
        return *translucencyOverride();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    // Asked once per process: a connection per pop-up would cost a round trip each time.
    static const bool compositing = x11CompositorRunning();
    return compositing;
}

void overrideTranslucentWindows(std::optional<bool> available)
{
    translucencyOverride() = available;
}

bool applyWindowTranslucency(QWidget* window)
{
    const bool translucent = translucentWindowsAvailable();
    if (window) {
        window->setAttribute(Qt::WA_TranslucentBackground, translucent);
        // Turning translucency on also sets this one; an opaque window needs its background back.
        if (!translucent)
            window->setAttribute(Qt::WA_NoSystemBackground, false);
    }
    return translucent;
}

QColor opaqueWindowEdgeColor()
{
    return QColor(176, 176, 176);
}

} // namespace diduda::base
