#include "diduda/WindowPlacement.h"

#include "diduda/StandInTitleBar.h"
#include "diduda/base/ScreenArea.h"
#include "diduda/base/WindowManager.h"
#include "duzi/display/DisplayScale.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QVariant>
#include <QVector>
#include <QWidget>
#include <QWindow>

#include <tuple>

namespace diduda {

namespace {
// Set on a window on its way out.
const char* const kPassingProperty = "diduda_passing";

bool passing(const QWidget* window)
{
    return window->property(kPassingProperty).toBool();
}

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

bool isFramed(const QWidget* window)
{
    return !(window->windowFlags() & Qt::FramelessWindowHint);
}

QMargins frameMarginsOf(const QWidget* shown)
{
    const QRect outer = base::frameOnScreen(shown);
    const QRect inner = shown->geometry();
    return { inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom() };
}

// The frame a window manager puts around a window is known only once it maps (a window showing
// for the first time counts as visible already, its frame still unknown): until then, that of a
// shown window of the program with a frame of the same kind, known, the preferred one first.
QMargins guessedFrameMargins(const QWidget* window, const QWidget* preferred)
{
    if (!isFramed(window))
        return {};
    const auto known = [](const QWidget* shown) {
        return shown && shown->isVisible() && isFramed(shown) ? frameMarginsOf(shown) : QMargins();
    };
    if (const QMargins own = known(window); !own.isNull())
        return own;
    if (const QMargins given = known(preferred); !given.isNull())
        return given;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || !isStackedWindow(other))
            continue;
        if (const QMargins margins = known(other); !margins.isNull())
            return margins;
    }
    return {};
}

// The frame a window is placed with. One no shown window tells of yet, where a window manager
// runs: the sides it gives at least, so that fitted inside the area the window does not come to lie
// over another, and a title bar as tall as the usual ones, so that it does not come to lie over
// another's title.
QMargins placingFrameMargins(const QWidget* window)
{
    const QMargins margins = guessedFrameMargins(window, nullptr);
    if (!margins.isNull() || !isFramed(window) || !base::windowManagerRunning())
        return margins;
    const int border = dpiScaledX(4);
    return { border, windowCascadeStep().y() / 2, border, border };
}

// The window's size as it will show: with the frame and, where no window manager runs, the
// stand-in title bar it grows by.
QSize sizeAsShown(const QWidget* window, const QMargins& frame)
{
    QSize size = window->size().grownBy(frame);
    if (const auto* bar = window->findChild<StandInTitleBar*>(QString(), Qt::FindDirectChildrenOnly))
        size.rheight() += bar->heightToAdd();
    return size;
}

// Where the other windows' own areas start (inside their frames): compared with the window's own,
// whose frame is not there yet.
QVector<QPoint> otherWindowCorners(const QWidget* window)
{
    QVector<QPoint> corners;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && !other->isMinimized() && isStackedWindow(other)
            && !passing(other))
            corners.append(other->geometry().topLeft());
    }
    // Other programs' windows (another client of the service among them) take their spots too.
    const QMargins frame = guessedFrameMargins(window, nullptr);
    for (const QRect& other : base::otherProgramsWindowsOnDisplay())
        corners.append(other.topLeft() + QPoint(frame.left(), frame.top()));
    return corners;
}

// Moves the window's own area by the offset. Before the window exists natively a position is taken
// as that of its own area once set as geometry, and as that of its frame once moved to: stay with
// the first.
void shiftWindow(QWidget* window, const QPoint& offset)
{
    if (window->testAttribute(Qt::WA_WState_Created))
        window->move(window->pos() + offset);
    else
        window->setGeometry(window->geometry().translated(offset));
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

// A window stays wholly inside the area where it fits; one wider or taller than the area may reach
// past its right or bottom edge by a few steps, its title and most of it in sight.
bool showsEnough(const QRect& frame, const QRect& area, const QPoint& step)
{
    if (area.isEmpty())
        return true;
    const int width = frame.width() <= area.width() ? frame.width() : qMax(1, area.width() - 4 * step.x());
    const int height
        = frame.height() <= area.height() ? frame.height() : qMax(1, area.height() - 4 * step.y());
    return area.contains(QRect(frame.topLeft(), QSize(width, height)));
}

// Where a window given its default place stood then (dynamic property, a QPoint).
const char* const kDefaultPlaceProperty = "diduda_defaultPlace";

// Set on a part of a window that windows opening later keep clear of (a header, a chat's text).
const char* const kKeptInSightProperty = "diduda_keptInSight";

struct ShownWindow
{
    // None for another program's window, which stays where it is.
    QWidget* widget;
    QRect frame;
};

// The windows another one may cover: a maximised or full-screen one is covered by any; another
// program's as well, unless it fills the area.
QVector<ShownWindow> otherShownWindows(const QWidget* window)
{
    QVector<ShownWindow> shown;
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && isStackedWindow(other) && !other->isMinimized()
            && !other->isMaximized() && !other->isFullScreen() && !passing(other))
            shown.append({ other, base::frameOnScreen(other) });
    }
    for (const QRect& other : base::otherProgramsWindowsOnDisplay()) {
        const QRect area = base::availableAreaAt(other.center());
        if (!area.isEmpty() && other.width() >= area.width() && other.height() >= area.height())
            continue;
        shown.append({ nullptr, other });
    }
    return shown;
}

// Of the other window, its title and a strip of its content stay in sight beside the frame: a
// column at least a step wide on its left or right, or a band along its top two steps tall (a step
// is taller than a title bar).
bool keepsInSight(const QRect& other, const QRect& frame, const QPoint& step)
{
    return !other.intersects(frame) || frame.left() >= other.left() + step.x()
        || frame.right() <= other.right() - step.x() || frame.top() >= other.top() + 2 * step.y();
}

bool allKeptInSight(const QVector<ShownWindow>& others, const QRect& frame, const QPoint& step)
{
    for (const ShownWindow& other : others) {
        if (!keepsInSight(other.frame, frame, step))
            return false;
    }
    return true;
}

qint64 overlapArea(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// Still where it was placed by default: moves of less than a step are a window manager's framing.
bool standsAtDefaultPlace(const QWidget* window, const QPoint& step)
{
    if (!window)
        return false;
    const QVariant place = window->property(kDefaultPlaceProperty);
    if (!place.isValid())
        return false;
    const QPoint moved = window->pos() - place.toPoint();
    return qAbs(moved.x()) < step.x() && qAbs(moved.y()) < step.y();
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
    const QPoint start = window->geometry().topLeft();
    const QRect within = area ? *area : base::availableAreaAt(window->geometry().center());
    const QVector<QPoint> corners = otherWindowCorners(window);
    const QPoint step = windowCascadeStep();
    const QMargins frame = guessedFrameMargins(window, nullptr);
    const QPoint frameOffset(frame.left(), frame.top());
    QSize size = sizeAsShown(window, frame);
    // The stand-in title bar keeps its window on the screen as it shows, no taller than the screen:
    // count where it will end up.
    const auto* bar = window->findChild<StandInTitleBar*>(QString(), Qt::FindDirectChildrenOnly);
    const bool keptInside = bar && bar->heightToAdd() > 0 && !within.isEmpty();
    if (keptInside)
        size = size.boundedTo(within.size());
    const auto landing = [&](const QPoint& spot) {
        if (!keptInside)
            return spot;
        return base::movedInside(QRect(spot - frameOffset, size), within).topLeft() + frameOffset;
    };
    QPoint spot = landing(start);
    int restarts = 0;
    // Bounded: a screen full of windows ends with the window where it was asked to be.
    for (int tries = 0; tries < 256 && spotTaken(spot, corners, step); ++tries) {
        QPoint next = spot + step;
        if (!showsEnough(QRect(next - frameOffset, size), within, step)) {
            // Each new diagonal starts a step further right than the one before.
            next = within.topLeft() + frameOffset + QPoint(restarts * step.x(), 0);
            ++restarts;
            if (!showsEnough(QRect(next - frameOffset, size), within, step)) {
                next = within.topLeft() + frameOffset;
                restarts = 1;
            }
        }
        spot = landing(next);
    }
    if (spot != start && !spotTaken(spot, corners, step))
        shiftWindow(window, spot - start);
}

namespace {

void moveBesideCoveredWindows(QWidget* window, std::optional<QRect> area)
{
    const QVector<ShownWindow> others = otherShownWindows(window);
    const QPoint step = windowCascadeStep();
    const QMargins margins = placingFrameMargins(window);
    const QPoint frameOffset(margins.left(), margins.top());
    const QSize asShown = sizeAsShown(window, margins);
    // What the frame and a stand-in title bar add to the window's own size.
    const QSize added = asShown - window->size();
    const QRect frame(window->geometry().topLeft() - frameOffset, asShown);
    const QRect within = area ? *area : base::availableAreaAt(frame.center());
    if (others.isEmpty() || within.isEmpty() || allKeptInSight(others, frame, step))
        return;
    // The window is fitted to the area as it shows.
    const QSize size = asShown.boundedTo(within.size());
    const QSize least = window->minimumSize().grownBy(QMargins(0, 0, added.width(), added.height()));
    const int top = qMax(within.top(), qMin(frame.top(), within.bottom() + 1 - size.height()));
    const auto place = [&](const QRect& to) {
        const QSize own = to.size() - added;
        if (own != window->size())
            window->resize(own);
        shiftWindow(window, to.topLeft() - frame.topLeft());
    };
    QVector<ShownWindow> covered;
    for (const ShownWindow& other : others) {
        if (!keepsInSight(other.frame, frame, step))
            covered.append(other);
    }
    // First so that every window stays in sight; where none does, the window the place is found
    // for alone, and those it would not have hidden anyway (another one may be closing just then).
    const auto othersKept = [&](const QRect& to, const QWidget* target, const QWidget* moved, bool strict) {
        for (const ShownWindow& other : others) {
            if (moved && other.widget == moved)
                continue;
            const bool hiddenAnyway = !keepsInSight(other.frame, frame, step);
            const bool isTarget = target ? other.widget == target : false;
            if ((strict || isTarget || !hiddenAnyway) && !keepsInSight(other.frame, to, step))
                return false;
        }
        return true;
    };
    struct Pair
    {
        QWidget* other;
        QRect from;
        QRect to;
        QRect window;
    };
    const auto placePair = [&](const Pair& p) {
        p.other->move(p.other->pos() + (p.to.topLeft() - p.from.topLeft()));
        markPlacedByDefault(p.other);
        place(p.window);
    };
    for (const bool strict : { true, false }) {
        for (const ShownWindow& other : qAsConst(covered)) {
            const QRect beside[] = { QRect(QPoint(other.frame.right() + 1, top), size),
                QRect(QPoint(other.frame.left() - size.width(), top), size) };
            for (const QRect& to : beside) {
                if (within.contains(to) && othersKept(to, other.widget, nullptr, strict)) {
                    place(to);
                    return;
                }
            }
        }

        // A window in the way that still stands where it was put by default, not where the user
        // put it, moves along as little as lets the two stand side by side, or where the area is
        // too narrow for both, at its opposite ends, the other's nearer end in sight; never over a
        // third.
        std::optional<Pair> pair;
        const auto fine = [&](const Pair& p) {
            if (!within.contains(p.to) || !within.contains(p.window) || !keepsInSight(p.to, p.window, step)
                || !othersKept(p.window, p.other, p.other, strict))
                return false;
            // Never further over a third than it already was: frames guessed before they are known
            // may leave two windows touching by a pixel or two.
            for (const ShownWindow& shown : others) {
                if (shown.widget != p.other
                    && overlapArea(shown.frame, p.to) > overlapArea(shown.frame, p.from))
                    return false;
            }
            return true;
        };
        for (const ShownWindow& other : qAsConst(covered)) {
            if (!standsAtDefaultPlace(other.widget, step))
                continue;
            const QRect from = other.frame;
            // To the right of the other, then to its left.
            Pair right { other.widget, from, from, QRect(QPoint(from.right() + 1, top), size) };
            const int pastRight = right.window.right() - within.right();
            if (pastRight > 0) {
                right.to.translate(-qMin(pastRight, from.left() - within.left()), 0);
                right.window.moveRight(within.right());
            }
            Pair left { other.widget, from, from, QRect(QPoint(), size) };
            left.window.moveTopRight(QPoint(from.left() - 1, top));
            const int pastLeft = within.left() - left.window.left();
            if (pastLeft > 0) {
                left.to.translate(qMin(pastLeft, within.right() - from.right()), 0);
                left.window.moveLeft(within.left());
            }
            for (const Pair& p : { right, left }) {
                const int moved = qAbs(p.to.left() - p.from.left());
                if (fine(p) && (!pair || moved < qAbs(pair->to.left() - pair->from.left())))
                    pair = p;
            }
        }
        if (pair && !pair->to.intersects(pair->window)) {
            placePair(*pair);
            return;
        }

        // Cascaded: the other keeps the left end of its title and a column of its content.
        for (const ShownWindow& other : qAsConst(covered)) {
            QRect cascaded(other.frame.topLeft() + step, size);
            cascaded.setRight(qMin(cascaded.right(), within.right()));
            cascaded.setBottom(qMin(cascaded.bottom(), within.bottom()));
            if (cascaded.width() >= least.width() && cascaded.height() >= least.height()
                && within.contains(cascaded) && othersKept(cascaded, other.widget, nullptr, strict)) {
                place(cascaded);
                return;
            }
        }
        if (pair) {
            placePair(*pair);
            return;
        }
    }
}

// The band along a window's top that holds its title: the window manager's title bar, or the
// stand-in bar, or else the header a frameless window draws itself; a step tall at least, so that
// a window kept off it leaves the title readable and a line beneath it to click.
QRect titleStripOf(const QWidget* window, const QRect& frame)
{
    int height = 0;
    if (window)
        height = window->geometry().top() - frame.top();
    if (const auto* bar
        = window ? window->findChild<StandInTitleBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr)
        height += bar->addedHeight();
    height = qMin(qMax(height, windowCascadeStep().y()), frame.height());
    return QRect(frame.topLeft(), QSize(frame.width(), height));
}

// The parts of a shown window it declared must stay in sight, in screen coordinates.
QVector<QRect> keptPartsOf(const QWidget* window)
{
    QVector<QRect> parts;
    if (!window)
        return parts;
    const auto children = window->findChildren<QWidget*>();
    for (const QWidget* child : children) {
        // From the window's own place, which a move sets at once; the native window, which
        // mapToGlobal asks, follows only once the display server has moved it.
        if (child->isVisible() && child->property(kKeptInSightProperty).toBool())
            parts.append(QRect(window->geometry().topLeft() + child->mapTo(window, QPoint()), child->size())
                             .intersected(window->geometry()));
    }
    return parts;
}

struct SightOfOthers
{
    QRect frame;
    QRect title;
    QVector<QRect> parts;
};

// What a window at a place hides of the others, compared in this order: another's very place
// (the one below shows nothing at all), their titles, how far the window is made shorter than its
// least size to spare them, what the others declared must stay in sight, how much smaller than
// asked the window is made, the rest of the others, and how far it moves.
struct Hiding
{
    qint64 samePlace = 0;
    qint64 titles = 0;
    qint64 belowLeast = 0;
    qint64 parts = 0;
    qint64 shrunk = 0;
    qint64 frames = 0;
    qint64 distance = 0;

    bool hidesNothing() const { return !samePlace && !titles && !parts && !frames; }
    bool operator<(const Hiding& o) const
    {
        return std::tie(samePlace, titles, belowLeast, parts, shrunk, frames, distance)
            < std::tie(o.samePlace, o.titles, o.belowLeast, o.parts, o.shrunk, o.frames, o.distance);
    }
};

Hiding hidingOf(const QRect& frame, const QVector<SightOfOthers>& others)
{
    const QPoint step = windowCascadeStep();
    Hiding hiding;
    for (const SightOfOthers& other : others) {
        const QPoint apart = frame.topLeft() - other.frame.topLeft();
        if (qAbs(apart.x()) < step.x() && qAbs(apart.y()) < step.y())
            ++hiding.samePlace;
        hiding.titles += overlapArea(frame, other.title);
        for (const QRect& part : other.parts)
            hiding.parts += overlapArea(frame, part);
        hiding.frames += overlapArea(frame, other.frame);
    }
    return hiding;
}

void addUnique(QVector<int>& values, int value)
{
    if (!values.contains(value))
        values.append(value);
}

// Where the window placed so far still lies over another's title or a part it keeps in sight, it
// moves to the place that hides least of them: beside the others, below their titles, at the
// cascade's places, or anywhere on the area in steps; made smaller, as far as its least size, where
// that spares a title or a declared part. Where the screen has no room for that (a screen scaled
// twice, its windows all about as large as it), it goes below the titles it would cover, shorter
// than its least size, down to half the area's height: the others' titles stay in sight one below
// the other, as in a cascade.
void keepOthersInSight(QWidget* window, std::optional<QRect> area)
{
    QVector<SightOfOthers> others;
    for (const ShownWindow& shown : otherShownWindows(window))
        others.append({ shown.frame, titleStripOf(shown.widget, shown.frame), keptPartsOf(shown.widget) });
    if (others.isEmpty())
        return;
    const QMargins margins = placingFrameMargins(window);
    const QPoint frameOffset(margins.left(), margins.top());
    const QRect frame(window->geometry().topLeft() - frameOffset, sizeAsShown(window, margins));
    const QRect within = area ? *area : base::availableAreaAt(frame.center());
    if (within.isEmpty())
        return;
    // What the frame and a stand-in title bar add to the window's own size.
    const QSize added = frame.size() - window->size();
    const QSize size = frame.size().boundedTo(within.size());
    const QSize least
        = window->minimumSize().grownBy(QMargins(0, 0, added.width(), added.height())).boundedTo(size);
    const QRect start = base::movedInside(QRect(frame.topLeft(), size), within);
    const auto hidingAt = [&](const QRect& to) {
        Hiding hiding = hidingOf(to, others);
        hiding.belowLeast = qMax(0, least.height() - to.height());
        hiding.shrunk = qint64(size.width()) * size.height() - qint64(to.width()) * to.height();
        const QPoint off = to.topLeft() - start.topLeft();
        hiding.distance = qint64(off.x()) * off.x() + qint64(off.y()) * off.y();
        return hiding;
    };
    Hiding bestHiding = hidingAt(start);
    if (bestHiding.hidesNothing())
        return;
    QRect best = start;
    const QPoint step = windowCascadeStep();
    const QPoint cascade(dpiScaledX(50), dpiScaledY(50));
    QRect centred(QPoint(), size);
    centred.moveCenter(within.center());

    // The lefts for a width and the tops for a height: along the others' edges and below their
    // titles, at the cascade's places, and in steps over the whole area.
    const auto leftsFor = [&](int width) {
        QVector<int> xs { start.left(), within.left(), within.right() + 1 - width, centred.left(),
            centred.left() - cascade.x(), centred.left() + cascade.x() };
        for (const SightOfOthers& other : qAsConst(others)) {
            xs << other.frame.left() << other.frame.right() + 1 << other.frame.left() - width
               << other.frame.left() + step.x();
            for (const QRect& part : other.parts)
                xs << part.right() + 1 << part.left() - width;
        }
        for (int x = within.left(); x + width <= within.right() + 1; x += step.x())
            xs << x;
        return xs;
    };
    QVector<int> tops { start.top(), within.top(), centred.top(), centred.top() - cascade.y(),
        centred.top() + cascade.y() };
    // Where a rectangle of a height ends at what lies below it.
    QVector<int> bottoms { within.bottom() + 1 };
    for (const SightOfOthers& other : qAsConst(others)) {
        tops << other.frame.top() << other.title.bottom() + 1 << other.frame.bottom() + 1;
        bottoms << other.frame.top() << other.frame.bottom() + 1;
        for (const QRect& part : other.parts) {
            tops << part.bottom() + 1;
            bottoms << part.top();
        }
    }
    for (int y = within.top(); y <= within.bottom(); y += step.y())
        tops << y;
    QVector<int> widths { size.width() };
    addUnique(widths, least.width());
    QVector<int> heights { size.height() };
    addUnique(heights, least.height());

    const auto consider = [&](const QRect& to) {
        if (!within.contains(to))
            return;
        const Hiding hiding = hidingAt(to);
        if (hiding < bestHiding) {
            best = to;
            bestHiding = hiding;
        }
    };
    // At its size or its least, from a top down or ending at what lies below; or as tall as fits
    // between a top and what lies below.
    const auto search = [&](int floorHeight, int ceilingHeight) {
        QVector<QPair<int, int>> spans;
        for (const int height : qAsConst(heights)) {
            if (height < floorHeight || height > ceilingHeight)
                continue;
            for (const int top : qAsConst(tops))
                spans << qMakePair(top, height);
            for (const int bottom : qAsConst(bottoms))
                spans << qMakePair(bottom - height, height);
        }
        for (const int top : qAsConst(tops)) {
            for (const int bottom : qAsConst(bottoms)) {
                if (bottom - top >= floorHeight)
                    spans << qMakePair(top, qMin(bottom - top, ceilingHeight));
            }
        }
        for (const int width : qAsConst(widths)) {
            const QVector<int> lefts = leftsFor(width);
            for (const auto& span : qAsConst(spans)) {
                for (const int left : lefts)
                    consider(QRect(left, span.first, width, span.second));
            }
        }
    };
    search(least.height(), size.height());
    if (bestHiding.titles > 0 || bestHiding.samePlace > 0) {
        // No place at its least size leaves every title in sight: shorter than that, below them.
        const int floorHeight = qMin(least.height(), within.height() / 2);
        search(floorHeight, least.height() - 1);
    }
    if (best == QRect(frame.topLeft(), frame.size()))
        return;
    const QSize own = best.size() - added;
    if (own != window->size()) {
        // Smaller than its least size only here, where the screen leaves it no more room.
        if (own.width() < window->minimumWidth() || own.height() < window->minimumHeight())
            window->setMinimumSize(window->minimumSize().boundedTo(own));
        window->resize(own);
    }
    shiftWindow(window, best.topLeft() - frame.topLeft());
}

} // namespace

bool hidesMostOfAnothersTitle(const QWidget* window)
{
    if (!window)
        return false;
    const QRect frame = base::frameOnScreen(window);
    for (const ShownWindow& shown : otherShownWindows(window)) {
        const QRect title = titleStripOf(shown.widget, shown.frame);
        if (2 * overlapArea(frame, title) >= qint64(title.width()) * title.height())
            return true;
    }
    return false;
}

void moveOffCoveredWindows(QWidget* window, std::optional<QRect> area)
{
    if (!window)
        return;
    moveBesideCoveredWindows(window, area);
    keepOthersInSight(window, area);
}

void markPassing(QWidget* window, bool passing)
{
    if (window)
        window->setProperty(kPassingProperty, passing ? QVariant(true) : QVariant());
}

void keepInSight(QWidget* part, bool kept)
{
    if (part)
        part->setProperty(kKeptInSightProperty, kept ? QVariant(true) : QVariant());
}

void markPlacedByDefault(QWidget* window, bool placedByDefault)
{
    if (window)
        window->setProperty(kDefaultPlaceProperty, placedByDefault ? QVariant(window->pos()) : QVariant());
}

void fitInsideAvailableArea(QWidget* window, std::optional<QRect> area)
{
    if (!window || !window->isVisible() || window->isMaximized() || window->isFullScreen())
        return;
    const QRect frame = base::frameOnScreen(window);
    const QRect within = area ? *area : base::availableAreaAt(frame.center());
    if (within.isEmpty())
        return;
    const QMargins margins = frameMarginsOf(window);
    const QSize room = within.size().shrunkBy(margins).expandedTo(QSize(1, 1));
    const QSize size = window->size().boundedTo(room).expandedTo(window->minimumSize());
    if (size != window->size())
        window->resize(size);
    // A window that could not be made small enough shows its top-left corner, where the title is.
    const QRect shown = base::frameOnScreen(window);
    const QRect inside = base::movedInside(shown, within);
    if (inside != shown)
        window->move(window->pos() + (inside.topLeft() - shown.topLeft()));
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
    const QMargins margins = guessedFrameMargins(window, ownerShown ? ownerWindow : nullptr);
    QRect frame(QPoint(), sizeAsShown(window, margins));
    QRect area;
    if (ownerShown) {
        const QPoint centre = base::frameOnScreen(ownerWindow).center();
        area = base::availableAreaAt(centre);
        frame.moveCenter(centre);
    } else {
        // The screen at the origin is the primary one on usual desktops.
        area = base::availableAreaAt(QPoint());
        frame.moveCenter(area.center());
    }
    frame = base::movedInside(frame, area);
    if (window->testAttribute(Qt::WA_WState_Created))
        window->move(frame.topLeft());
    else
        window->setGeometry(QRect(frame.topLeft() + QPoint(margins.left(), margins.top()), window->size()));
    stepOffOtherWindows(window, area);
}

namespace {

// Marks a window already seen showing once.
const char* const kFirstShownProperty = "diduda_firstShown";

// Set on a window shown and not yet drawn since: its place is read back from the display then.
const char* const kPlaceToReadProperty = "diduda_placeToRead";

// A window manager that frames a window as it maps may leave the toolkit believing it stands at
// the frame's corner (a frameless window at the screen's corner, where it is not): every later
// placement, and every menu opened from it, would go from there. Once drawn, the window takes the
// place the display has it at.
void takePlaceFromDisplay(QWindow* handle)
{
    QWidget* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == handle) {
            window = top;
            break;
        }
    }
    if (!window || !window->property(kPlaceToReadProperty).toBool() || !handle->isExposed())
        return;
    window->setProperty(kPlaceToReadProperty, QVariant());
    if (window->isMaximized() || window->isFullScreen())
        return;
    const std::optional<QPoint> shown = base::positionOnDisplay(window);
    const QPoint believed = window->geometry().topLeft();
    if (shown && *shown != believed)
        window->move(window->pos() + (*shown - believed));
}

// The program's windows as they stack where no window manager stacks them: the last raised or
// shown on top.
QVector<QPointer<QWidget>>& stackingOrder()
{
    static QVector<QPointer<QWidget>> order;
    return order;
}

void putOnTop(QWidget* window)
{
    auto& order = stackingOrder();
    order.removeAll(QPointer<QWidget>());
    order.removeAll(QPointer<QWidget>(window));
    order.append(window);
}

// The windows that belong to this one (its cards and consoles), shown.
QVector<QWidget*> cardsOf(const QWidget* window)
{
    QVector<QWidget*> cards;
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && isStackedWindow(other) && other->parentWidget()
            && other->parentWidget()->window() == window)
            cards.append(other);
    }
    return cards;
}

class NewWindowPlacer : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::MouseButtonPress:
            break;
        case QEvent::Expose:
            if (auto* handle = qobject_cast<QWindow*>(watched))
                takePlaceFromDisplay(handle);
            return false;
        default:
            return false;
        }
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::MouseButtonPress) {
            raiseWithoutWindowManager(widget->window());
            return false;
        }
        if (!widget->isWindow() || !isStackedWindow(widget) || event->spontaneous())
            return false;
        if (event->type() == QEvent::Hide) {
            focusWindowBelow(widget);
            return false;
        }
        putOnTop(widget);
        widget->setProperty(kPlaceToReadProperty, true);
        if (widget->property(kFirstShownProperty).toBool())
            return false;
        widget->setProperty(kFirstShownProperty, true);
        if (widget->testAttribute(Qt::WA_Moved) || widget->isMaximized() || widget->isFullScreen())
            return false;
        // Nothing gave it a place: without a window manager it would open at the screen's
        // top-left corner, over whatever stands there.
        const QWidget* owner = widget->parentWidget();
        if (owner && owner->window()->isVisible()) {
            placeOnOwner(widget, owner);
        } else {
            placeOnOwner(widget, nullptr);
            moveOffCoveredWindows(widget);
        }
        return false;
    }

private:
    // A click into a window another one covers brings it up, its cards with it, as a window
    // manager would.
    static void raiseWithoutWindowManager(QWidget* window)
    {
        if (!window || !isStackedWindow(window) || base::windowManagerRunning())
            return;
        auto& order = stackingOrder();
        if (!order.isEmpty() && order.last() == window && cardsOf(window).isEmpty())
            return;
        window->raise();
        putOnTop(window);
        for (QWidget* card : cardsOf(window)) {
            card->raise();
            putOnTop(card);
        }
    }

    // The window that closes had the keyboard: the one below it takes it, as a window manager
    // gives it. Without one no window would have it.
    static void focusWindowBelow(QWidget* window)
    {
        auto& order = stackingOrder();
        order.removeAll(QPointer<QWidget>(window));
        if (base::windowManagerRunning())
            return;
        const QWidget* active = QApplication::activeWindow();
        if (active && active != window && active->isVisible())
            return;
        for (int i = order.size() - 1; i >= 0; --i) {
            QWidget* below = order.at(i);
            if (below && below->isVisible() && !below->isMinimized() && below->isEnabled()) {
                below->activateWindow();
                return;
            }
        }
    }
};

QPointer<NewWindowPlacer>& placer()
{
    static QPointer<NewWindowPlacer> instance;
    return instance;
}

} // namespace

void placeEveryNewWindow(bool place)
{
    if (!qApp)
        return;
    if (place && !placer()) {
        placer() = new NewWindowPlacer(qApp);
        qApp->installEventFilter(placer());
    } else if (!place && placer()) {
        delete placer().data();
    }
}

} // namespace diduda
