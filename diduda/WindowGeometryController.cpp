#include "diduda/WindowGeometryController.h"

#include "diduda/StandInTitleBar.h"
#include "diduda/WindowGeometryController_p.h"
#include "diduda/WindowPlacement.h"
#include "diduda/base/ScreenArea.h"
#include "diduda/base/WindowManager.h"
#include "duzi/display/DisplayScale.h"

#include <QDataStream>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace diduda {

namespace {

// One counter for every cascaded window of the program (GUI thread only).
int cascadeCounter = 0;

std::optional<QRect>& screenAreaOverride()
{
    static std::optional<QRect> area;
    return area;
}

bool windowGeometryOnScreen(const QRect& geometry)
{
    QList<QRect> screens;
    if (screenAreaOverride()) {
        screens.append(*screenAreaOverride());
    } else {
        for (const QScreen* screen : QGuiApplication::screens())
            screens.append(screen->geometry());
    }
    if (screens.isEmpty())
        return false;
    for (const QPoint& corner :
        { geometry.topLeft(), geometry.topRight(), geometry.bottomRight(), geometry.bottomLeft() }) {
        bool inside = false;
        for (const QRect& screen : qAsConst(screens))
            inside = inside || screen.contains(corner);
        if (!inside)
            return false;
    }
    return true;
}

// A size that fits the area; an empty area (no screen) leaves it alone.
QSize sizeWithin(const QSize& size, const QRect& area)
{
    return area.isEmpty() ? size : size.boundedTo(area.size());
}

// Shifts a window rectangle as little as possible to lie inside the area; one larger than the area
// keeps its top-left corner in it.
QPoint topLeftWithin(const QRect& frame, const QRect& area)
{
    if (area.isEmpty())
        return frame.topLeft();
    const int x = qMax(area.left(), qMin(frame.left(), area.right() + 1 - frame.width()));
    const int y = qMax(area.top(), qMin(frame.top(), area.bottom() + 1 - frame.height()));
    return { x, y };
}

// The toolkit's geometry bytes (format 3 and later), field by field.
struct SavedGeometry
{
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect frame;
    QRect normal;
    qint32 screen = 0;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    qint32 screenWidth = 0;
    QRect rect;
    // Nothing follows the fields above: the bytes can be written again from them alone.
    bool whole = false;
};

std::optional<SavedGeometry> readSavedGeometry(const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_0);
    SavedGeometry g;
    in >> g.magic >> g.major >> g.minor;
    if (g.magic != 0x1D9D0CB || g.major < 3)
        return std::nullopt;
    in >> g.frame >> g.normal >> g.screen >> g.maximized >> g.fullScreen >> g.screenWidth >> g.rect;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    g.whole = in.atEnd();
    return g;
}

// The window's own rectangle as the geometry bytes carry it, when it was saved neither maximised
// nor full screen.
std::optional<QRect> savedNormalRect(const QByteArray& geometry)
{
    const std::optional<SavedGeometry> g = readSavedGeometry(geometry);
    if (!g || g->maximized || g->fullScreen || !g->rect.isValid())
        return std::nullopt;
    return g->rect;
}

QByteArray writeSavedGeometry(const SavedGeometry& g)
{
    QByteArray result;
    QDataStream out(&result, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    out << g.magic << g.major << g.minor << g.frame << g.normal << g.screen << g.maximized << g.fullScreen
        << g.screenWidth << g.rect;
    return result;
}

// The window's geometry bytes as a window manager's frame would leave them: without the stand-in
// title bar the window grows by when it shows, or every window restored from them would grow again.
QByteArray geometryWithoutStandInBar(QWidget* window)
{
    const QByteArray bytes = window->saveGeometry();
    const auto* bar = window->findChild<StandInTitleBar*>(QString(), Qt::FindDirectChildrenOnly);
    const int barHeight = bar ? bar->addedHeight() : 0;
    if (barHeight <= 0)
        return bytes;
    std::optional<SavedGeometry> g = readSavedGeometry(bytes);
    if (!g || !g->whole || g->maximized || g->fullScreen)
        return bytes;
    g->normal.setHeight(qMax(1, g->normal.height() - barHeight));
    g->rect.setHeight(qMax(1, g->rect.height() - barHeight));
    return writeSavedGeometry(*g);
}

QByteArray geometryMovedBy(const QByteArray& bytes, const QPoint& offset)
{
    std::optional<SavedGeometry> g = readSavedGeometry(bytes);
    if (!g || !g->whole)
        return bytes;
    g->frame.translate(offset);
    g->normal.translate(offset);
    g->rect.translate(offset);
    return writeSavedGeometry(*g);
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

bool WindowGeometryControllerPrivate::placedByUser()
{
    if (userPlaced || !placedByDefault)
        return true;
    if (window->isMaximized() || window->isFullScreen()) {
        userPlaced = true;
        return true;
    }
    // A window manager moves a window by its frame as it maps, and fitting it takes a few pixels
    // off: less than a step either way is still the program's place.
    const QRect now = window->geometry();
    const QPoint step = windowCascadeStep();
    const QPoint moved = now.topLeft() - programGeometry.topLeft();
    const QSize sized = now.size() - programGeometry.size();
    userPlaced = qAbs(moved.x()) >= step.x() || qAbs(moved.y()) >= step.y() || qAbs(sized.width()) >= step.x()
        || qAbs(sized.height()) >= step.y();
    return userPlaced;
}

QByteArray WindowGeometryControllerPrivate::geometryToSave()
{
    if (!placedByUser())
        return QByteArray();
    const QByteArray bytes = geometryWithoutStandInBar(window);
    if (steppedBy.isNull())
        return bytes;
    // A window manager may still shift it by its frame; a move of a step or more is the user's,
    // and the place is theirs from then on.
    const QPoint moved = window->pos() - steppedTo;
    const QPoint step = windowCascadeStep();
    if (qAbs(moved.x()) >= step.x() || qAbs(moved.y()) >= step.y()) {
        steppedBy = QPoint();
        return bytes;
    }
    return geometryMovedBy(bytes, -steppedBy);
}

void WindowGeometryControllerPrivate::placeByDefault()
{
    const QRect area = WindowGeometryController::screenArea();
    window->resize(sizeWithin(defaults.size, area));
    if (area.isEmpty())
        return;
    QRect frame(QPoint(), window->size());
    frame.moveCenter(area.center());
    const QPoint centred = frame.topLeft();
    if (placement == WindowGeometryController::Cascade) {
        const QPoint step(dpiScaledX(50), dpiScaledY(50));
        const QPoint candidates[] = { centred - step, centred, centred + step };
        frame.moveTopLeft(candidates[cascadeCounter]);
        cascadeCounter = (cascadeCounter + 1) % 3;
    } else if (placement != WindowGeometryController::Centered) {
        return;
    }
    window->move(topLeftWithin(frame, area));
}

void WindowGeometryControllerPrivate::fitAgain()
{
    // Not while its own resizing and moving come back, and a few times at most: a frame never
    // reported leaves the window to the user.
    fitOnExpose = false;
    const bool wasUsers = userPlaced;
    fitOnExpose = !fitWithFrame() && ++fitTries < 4;
    if (!wasUsers)
        programGeometry = window->geometry();
}

bool WindowGeometryControllerPrivate::fitWithFrame()
{
    const QRect inner = window->geometry();
    // Asked afresh: the toolkit's frame geometry may be one read while the manager was still making
    // the frame. Not known yet while the window manager has not framed the window (the frame then
    // is smaller than the window, or none round a window that is to have a title bar): fitted
    // without it for now, and again as the frame comes.
    const QMargins asked = window->windowHandle() ? window->windowHandle()->frameMargins()
                                                  : QMargins();
    const QRect frame = inner.marginsAdded(asked);
    const bool decorated = !(window->windowFlags() & Qt::FramelessWindowHint);
    const bool managerFrames
        = QGuiApplication::platformName() == QLatin1String("xcb") && base::windowManagerRunning();
    const bool framed = frame.contains(inner) && !(decorated && asked.isNull() && managerFrames);
    const QRect area = screenAreaOverride() ? *screenAreaOverride() : base::availableAreaAt(inner.center());
    if (area.isEmpty())
        return true;
    // The least size, like the defaults, leaves room for the frame.
    const QMargins margins = framed ? QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                                 frame.right() - inner.right(), frame.bottom() - inner.bottom())
                                    : QMargins();
    QSize room = area.size().shrunkBy(margins).expandedTo(QSize(1, 1));
    // Not below what a layout holds its content to.
    const QLayout* layout = window->layout();
    if (layout && layout->sizeConstraint() != QLayout::SetDefaultConstraint
        && layout->sizeConstraint() != QLayout::SetNoConstraint)
        room = room.expandedTo(layout->totalMinimumSize());
    if (window->minimumWidth() > room.width() || window->minimumHeight() > room.height())
        window->setMinimumSize(window->minimumSize().boundedTo(room));
    if (framed) {
        fitInsideAvailableArea(window, area);
        return true;
    }
    const QSize size = window->size().boundedTo(room).expandedTo(window->minimumSize());
    if (size != window->size())
        window->resize(size);
    const QRect inside = base::movedInside(QRect(inner.topLeft(), size), area);
    if (inside.topLeft() != inner.topLeft())
        window->move(window->pos() + (inside.topLeft() - inner.topLeft()));
    return false;
}

WindowGeometryController::WindowGeometryController(QWidget* window, const Defaults& defaults,
    Placement placement, std::function<void(const QByteArray&)> save)
    : QObject(window)
    , d(std::make_unique<WindowGeometryControllerPrivate>(this, window, defaults, placement, std::move(save)))
{
    // Also for the first showing, to fit the window with its frame once that is known.
    window->installEventFilter(this);
    d->saveTimer.setSingleShot(true);
    d->saveTimer.setInterval(d->saveDelay);
    connect(&d->saveTimer, &QTimer::timeout, d.get(), &WindowGeometryControllerPrivate::flush);
    window->setMinimumSize(sizeWithin(defaults.minimumSize, screenArea()));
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
    bool defaultPlace = true;
    const bool restored = d->window->restoreGeometry(geometry);
    const std::optional<QRect> savedRect = restored ? savedNormalRect(geometry) : std::nullopt;
    if (restored && !windowGeometryOnScreen(d->window->geometry()) && savedRect && windowGeometryOnScreen(*savedRect)) {
        // Saved on the screen, but grown past its edge by a least size larger than the saved one
        // (a window the user put on half the screen): it keeps its place, moved in just so far.
        const QRect area = screenArea();
        const QRect grown(savedRect->topLeft(), d->window->size());
        if (!area.isEmpty() && grown.width() <= area.width() && grown.height() <= area.height())
            d->window->setGeometry(base::movedInside(grown, area));
    }
    if (restored && windowGeometryOnScreen(d->window->geometry())) {
        // The toolkit keeps room above a window for a title bar it assumes; a window that draws
        // its own header has none, and goes back exactly where it was.
        const std::optional<QRect> saved = savedNormalRect(geometry);
        if ((d->window->windowFlags() & Qt::FramelessWindowHint) && saved && windowGeometryOnScreen(*saved)) {
            QRect to(saved->topLeft(),
                saved->size().expandedTo(d->window->minimumSize()).boundedTo(d->window->maximumSize()));
            if (!windowGeometryOnScreen(to) && !screenArea().isEmpty())
                to = base::movedInside(to, screenArea());
            d->window->setGeometry(to);
        }
        defaultPlace = false;
    } else {
        d->placeByDefault();
    }
    d->placedByDefault = defaultPlace;
    // Windows that share one saved place, or a cascade that came round again, would open exactly
    // over one another.
    const QPoint asked = d->window->pos();
    stepOffOtherWindows(d->window, screenAreaOverride());
    // The place asked for stays the one saved: the next window alone opens there again.
    d->steppedBy = d->window->pos() - asked;
    d->steppedTo = d->window->pos();
    markPlacedByDefault(d->window, defaultPlace);
    d->programGeometry = d->window->geometry();
    d->userPlaced = false;
}

QRect WindowGeometryController::screenArea()
{
    if (screenAreaOverride())
        return *screenAreaOverride();
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->availableGeometry() : QRect();
}

void WindowGeometryController::overrideScreenArea(std::optional<QRect> area)
{
    screenAreaOverride() = area;
}

void WindowGeometryController::setSaveDelay(int ms)
{
    d->saveDelay = ms;
    d->saveTimer.setInterval(ms);
}

bool WindowGeometryController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == d->fittedHandle && event->type() == QEvent::Expose && d->fitOnExpose && d->window
        && d->fittedHandle->isExposed()) {
        // The window manager's frame is known once the window is mapped and framed: the window
        // and its frame fit the screen, as far as its minimum size lets it. Framed later, it is
        // fitted as the manager moves it into its frame.
        d->fitAgain();
        return QObject::eventFilter(watched, event);
    }
    if (watched == d->window) {
        if (d->fitOnExpose && d->fittedHandle && d->fittedHandle->isExposed()
            && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            d->fitAgain();
        switch (event->type()) {
        case QEvent::Show:
            if (!event->spontaneous() && !d->shownOnce) {
                d->shownOnce = true;
                // Not over another window, where that would hide it: the windows shown as it shows.
                // Restored from a place another window already stands at (a second room, a
                // second conversation), or over most of another's title (Settings opened again
                // where a conversation has opened since): that place is taken, and this one makes
                // room for the others like a window placed by default. The place saved stays the
                // one asked for.
                if (!d->placedByDefault
                    && (!d->steppedBy.isNull() || hidesMostOfAnothersTitle(d->window))) {
                    const QPoint before = d->window->pos();
                    d->placing = true;
                    moveOffCoveredWindows(d->window, screenAreaOverride());
                    d->placing = false;
                    d->steppedBy += d->window->pos() - before;
                    d->steppedTo = d->window->pos();
                } else if (d->placedByDefault) {
                    moveOffCoveredWindows(d->window, screenAreaOverride());
                    markPlacedByDefault(d->window);
                    d->programGeometry = d->window->geometry();
                    // The stand-in title bar may still grow it and move it inside the screen as it
                    // shows: that too is the program's place.
                    QTimer::singleShot(0, d.get(), [d = d.get()] {
                        if (d->window && !d->userPlaced)
                            d->programGeometry = d->window->geometry();
                    });
                }
                if (QWindow* handle = d->window->windowHandle()) {
                    d->fittedHandle = handle;
                    d->fitOnExpose = true;
                    handle->installEventFilter(this);
                }
            } else if (!event->spontaneous() && hidesMostOfAnothersTitle(d->window)) {
                // Shown again where a window opened meanwhile: it makes room as a new one does;
                // the place saved stays where it was shown from.
                const QPoint before = d->window->pos();
                d->placing = true;
                moveOffCoveredWindows(d->window, screenAreaOverride());
                d->placing = false;
                if (d->window->pos() != before && d->userPlaced) {
                    d->steppedBy += d->window->pos() - before;
                    d->steppedTo = d->window->pos();
                } else if (d->window->pos() != before) {
                    d->programGeometry = d->window->geometry();
                }
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            if (!d->save || d->placing)
                break;
            d->pendingGeometry = d->geometryToSave();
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
