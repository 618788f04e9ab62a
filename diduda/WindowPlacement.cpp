#include "diduda/WindowPlacement.h"

#include "diduda/StandInTitleBar.h"
#include "diduda/base/ScreenArea.h"
#include "duzi/display/DisplayScale.h"

#include <QApplication>
#include <QVector>
#include <QWidget>

namespace diduda {

namespace {

// The windows a user moves and stacks; pop-ups, tool tips and the like come and go by themselves.
bool isStackedWindow(const QWidget* widget)
{
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}

QVector<QPoint> otherWindowCorners(const QWidget* window)
{
    QVector<QPoint> corners;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && !other->isMinimized() && isStackedWindow(other))
            corners.append(other->frameGeometry().topLeft());
    }
    return corners;
}

// Taken where another window's corner is nearer than a step both ways: one of the two titles
// would lie under the other window.
bool spotTaken(const QPoint& spot, const QVector<QPoint>& corners, const QPoint& step)
{
    for (const QPoint& corner : corners) {
        if (qAbs(corner.x() - spot.x()) < step.x() && qAbs(corner.y() - spot.y()) < step.y())
            return true;
    }
    return false;
}

// A window that fits the area with room for a few steps stays inside it whole; a larger one may
// reach past the right and bottom edges by those few steps, its title and most of it in sight.
bool showsEnough(const QRect& frame, const QRect& area, const QPoint& step)
{
    if (area.isEmpty())
        return true;
    const QSize room = area.size() - QSize(4 * step.x(), 4 * step.y());
    const QSize needed = frame.size().boundedTo(room.expandedTo(QSize(1, 1)));
    return area.contains(QRect(frame.topLeft(), needed));
}

} // namespace

QPoint windowCascadeStep()
{
    // Taller than the stand-in title bar and the window managers' title bars.
    return { dpiScaledX(40), dpiScaledY(40) };
}

void stepOffOtherWindows(QWidget* window, std::optional<QRect> area)
{
    if (!window)
        return;
    const QPoint start = window->pos();
    const QRect within = area ? *area : base::availableAreaAt(window->geometry().center());
    const QVector<QPoint> corners = otherWindowCorners(window);
    const QPoint step = windowCascadeStep();
    const QSize size = window->frameGeometry().size();
    QPoint spot = start;
    int restarts = 0;
    // Bounded: a screen full of windows ends with the window where it was asked to be.
    for (int tries = 0; tries < 256 && spotTaken(spot, corners, step); ++tries) {
        QPoint next = spot + step;
        if (!showsEnough(QRect(next, size), within, step)) {
            // Each new diagonal starts a step further right than the one before.
            next = within.topLeft() + QPoint(restarts * step.x(), 0);
            ++restarts;
            if (!showsEnough(QRect(next, size), within, step)) {
                next = within.topLeft();
                restarts = 1;
            }
        }
        spot = next;
    }
    if (spot != start && !spotTaken(spot, corners, step))
        window->move(spot);
}

void placeOnOwner(QWidget* window, const QWidget* owner)
{
    if (!window)
        return;
    // The size it would take when shown, so that it is centred as it will be.
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    const QWidget* ownerWindow = owner ? owner->window() : nullptr;
    const bool ownerShown
        = ownerWindow && ownerWindow != window && ownerWindow->isVisible() && !ownerWindow->isMinimized();
    QRect frame(QPoint(), window->size());
    // The frame a window manager adds is not known before the window maps; the owner's is the
    // best guess, both having the same kind of frame.
    const bool framed = !(window->windowFlags() & Qt::FramelessWindowHint);
    if (ownerShown && framed && !(ownerWindow->windowFlags() & Qt::FramelessWindowHint)) {
        const QRect outer = ownerWindow->frameGeometry();
        const QRect inner = ownerWindow->geometry();
        frame.adjust(0, 0, outer.width() - inner.width(), outer.height() - inner.height());
    }
    // Where no window manager runs, the window grows by its own title bar as it shows.
    if (const auto* bar = window->findChild<StandInTitleBar*>(QString(), Qt::FindDirectChildrenOnly))
        frame.setHeight(frame.height() + bar->heightToAdd());
    QRect area;
    if (ownerShown) {
        const QPoint centre = ownerWindow->frameGeometry().center();
        area = base::availableAreaAt(centre);
        frame.moveCenter(centre);
    } else {
        // The screen at the origin is the primary one on usual desktops.
        area = base::availableAreaAt(QPoint());
        frame.moveCenter(area.center());
    }
    window->move(base::movedInside(frame, area).topLeft());
    stepOffOtherWindows(window, area);
}

} // namespace diduda
