#include "diduda/WindowGeometryController.h"

#include "diduda/WindowGeometryController_p.h"
#include "duzi/display/DisplayScale.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace diduda {

namespace {

// One counter for every cascaded window of the program (GUI thread only).
int cascadeCounter = 0;

bool windowGeometryOnScreen(const QRect& geometry)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return false;
    for (const QPoint& corner :
        { geometry.topLeft(), geometry.topRight(), geometry.bottomRight(), geometry.bottomLeft() }) {
        bool inside = false;
        for (const QScreen* screen : screens)
            inside = inside || screen->geometry().contains(corner);
        if (!inside)
            return false;
    }
    return true;
}

} // namespace

WindowGeometryControllerPrivate::WindowGeometryControllerPrivate(WindowGeometryController* controller,
    QWidget* target, const WindowGeometryController::Defaults& sizes, int rule,
    std::function<void(const QByteArray&)> saveFunction)
    : q(controller)
    , window(target)
    , defaults(sizes)
    , placement(rule)
    , save(std::move(saveFunction))
{
}

void WindowGeometryControllerPrivate::flush()
{
    if (pendingGeometry.isEmpty())
        return;
    const QByteArray bytes = pendingGeometry;
    pendingGeometry.clear();
    if (save)
        save(bytes);
}

void WindowGeometryControllerPrivate::placeByDefault()
{
    window->resize(defaults.size);
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    QRect frame(QPoint(), window->size());
    frame.moveCenter(primary->availableGeometry().center());
    const QPoint centred = frame.topLeft();
    if (placement == WindowGeometryController::Cascade) {
        const QPoint step(dpiScaledX(50), dpiScaledY(50));
        const QPoint candidates[] = { centred - step, centred, centred + step };
        window->move(candidates[cascadeCounter]);
        cascadeCounter = (cascadeCounter + 1) % 3;
    } else if (placement == WindowGeometryController::Centered) {
        window->move(centred);
    }
}

WindowGeometryController::WindowGeometryController(QWidget* window, const Defaults& defaults,
    Placement placement, std::function<void(const QByteArray&)> save)
    : QObject(window)
    , d(std::make_unique<WindowGeometryControllerPrivate>(this, window, defaults, placement, std::move(save)))
{
    if (d->save)
        window->installEventFilter(this);
    d->saveTimer.setSingleShot(true);
    d->saveTimer.setInterval(d->saveDelay);
    connect(&d->saveTimer, &QTimer::timeout, d.get(), &WindowGeometryControllerPrivate::flush);
    window->setMinimumSize(defaults.minimumSize);
    window->setMaximumSize(defaults.maximumSize);
}

WindowGeometryController::~WindowGeometryController()
{
    d->flush();
}

void WindowGeometryController::restoreGeometry(const QByteArray& geometry)
{
    if (!d->window)
        return;
    if (d->window->restoreGeometry(geometry) && windowGeometryOnScreen(d->window->geometry()))
        return;
    d->placeByDefault();
}

void WindowGeometryController::setSaveDelay(int ms)
{
    d->saveDelay = ms;
    d->saveTimer.setInterval(ms);
}

bool WindowGeometryController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == d->window) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            d->pendingGeometry = d->window->saveGeometry();
            if (!d->saveTimer.isActive())
                d->saveTimer.start();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace diduda
