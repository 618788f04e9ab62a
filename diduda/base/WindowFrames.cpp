#include "diduda/base/WindowFrames.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QPointer>
#include <QWidget>
#include <QVariant>
#include <QWindow>

#include <X11/Xlib.h>
#include <xcb/xproto.h>
// Xlib names an event type so; Qt names its own alike.
#undef Expose

namespace diduda::base {

namespace {

// Set on a window shown and not yet drawn since.
const char* const kFrameToRead = "diduda_frameToRead";

// A top-level window of the program's own widgets, by its native window.
QWindow* widgetWindowOf(unsigned long native)
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->handle() && window->winId() == native && window->inherits("QWidgetWindow"))
            return window;
    }
    return nullptr;
}

// The widget keeps the frame the toolkit last read for it; a move to where it already stands makes
// the toolkit read the frame again and tells the widget nothing else.
void readFrameAgain(QWindow* window)
{
    if (!window || !window->handle())
        return;
    QMoveEvent again(window->position(), window->position());
    QCoreApplication::sendEvent(window, &again);
}

class WindowFrames : public QObject, public QAbstractNativeEventFilter
{
public:
    WindowFrames(QObject* parent, unsigned long frameExtents)
        : QObject(parent)
        , frameExtents_(frameExtents)
    {
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, long*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* changed = static_cast<const xcb_property_notify_event_t*>(message);
        if (changed->atom != frameExtents_)
            return false;
        // The toolkit takes the new frame in after this filter: read it once that is done.
        QPointer<QWindow> window = widgetWindowOf(changed->window);
        if (window)
            QMetaObject::invokeMethod(
                this, [window] { readFrameAgain(window); }, Qt::QueuedConnection);
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWindowType())
            return false;
        auto* window = static_cast<QWindow*>(watched);
        // Once each time it maps, before anyone else hears that the window is drawn: the frame is
        // known by then. Exposures of a window already drawn (uncovered) change no frame.
        const bool ours = window->isTopLevel() && window->inherits("QWidgetWindow");
        if (event->type() == QEvent::Show || (event->type() == QEvent::Expose && !window->isExposed())) {
            if (ours)
                window->setProperty(kFrameToRead, true);
        } else if (event->type() == QEvent::Expose && window->property(kFrameToRead).toBool()) {
            window->setProperty(kFrameToRead, QVariant());
            readFrameAgain(window);
        }
        return false;
    }

private:
    const unsigned long frameExtents_;
};

unsigned long frameExtentsAtom()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 0;
    const Atom atom = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    XCloseDisplay(display);
    return atom;
}

} // namespace

void keepWindowFramesCurrent()
{
    static bool installed = false;
    if (installed || !QCoreApplication::instance() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    installed = true;
    auto* frames = new WindowFrames(QCoreApplication::instance(), frameExtentsAtom());
    QCoreApplication::instance()->installEventFilter(frames);
    QCoreApplication::instance()->installNativeEventFilter(frames);
}

} // namespace diduda::base
