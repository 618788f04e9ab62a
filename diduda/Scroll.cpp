/*
 * Turns a range and page size into the length and place of a handle along one axis, and drags of
 * that handle back into a position. The position and the handle's place describe the same thing
 * twice, so whichever changes first must be followed by the matching update. setPosition and
 * setRange change the position and derive the handle; the mouse handlers move the handle and
 * derive the position. Listeners get the position cut to an int through positionChanged. One
 * animated colour serves both painting and fading.
 */
#include "diduda/Scroll.h"
#include "diduda/Scroll_p.h"

#include "diduda/base/Presets.h"
#include "duzi/display/DisplayScale.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace diduda {

ScrollPrivate::ScrollPrivate(Scroll* q, int orientation)
    : q(q)
    , orientation(orientation)
    , handleColor(scrollHandleColor())
    , hiddenColor(Qt::transparent)
    , colorAnimation(handleColor)
    , minimumHandleLength(dpiScaledX(50))
{
}

int ScrollPrivate::start() const
{
    const QRect r = q->contentsRect();
    return orientation == Qt::Vertical ? r.top() : r.left();
}

// QRect's bottom() and right() name the last pixel inside, so callers add 1 to get the edge past
// it.
int ScrollPrivate::end() const
{
    const QRect r = q->contentsRect();
    return orientation == Qt::Vertical ? r.bottom() : r.right();
}

int ScrollPrivate::length() const
{
    const QRect r = q->contentsRect();
    return orientation == Qt::Vertical ? r.height() : r.width();
}

int ScrollPrivate::coordinate(const QPoint& point) const
{
    return orientation == Qt::Vertical ? point.y() : point.x();
}

QRect ScrollPrivate::handleRect() const
{
    QRect r = q->contentsRect();
    // setTop and setLeft move one edge and leave the opposite one, so the length must be set after
    // them.
    if (orientation == Qt::Vertical) {
        r.setTop(handlePosition);
        r.setHeight(handleLength);
    } else {
        r.setLeft(handlePosition);
        r.setWidth(handleLength);
    }
    return r;
}

// Maps the position's share of the range to the same share of the handle's travel. With a track
// from 6 to 105, a handle of 20 and a range of 0 to 300, travelEnd is 86 and position 150 gives 6
// + 80 * 0.5 = 46. If the handle is longer than the track, the outer qMax puts it at the start.
void ScrollPrivate::updateHandleFromPosition()
{
    const int first = start();
    const int travelEnd = end() + 1 - handleLength;
    // An empty range would divide by zero below; the handle rests at the start instead.
    if (maximum == minimum) {
        handlePosition = first;
        return;
    }
    const double ratio = (position - minimum) / (maximum - minimum);
    const int placed = static_cast<int>(first + (travelEnd - first) * ratio);
    handlePosition = qMax(first, qMin(travelEnd, placed));
}

void ScrollPrivate::updatePositionFromHandle()
{
    // A handle at least as long as the track cannot travel: the position stays where it is.
    const int travel = length() - handleLength;
    if (travel <= 0)
        return;
    // The inverse of updateHandleFromPosition: on a travel of 80 from 6, a handle at 46 in a range
    // of 0 to 300 gives 300 * 40 / 80 = 150.
    const double moved = minimum + (maximum - minimum) * (handlePosition - start()) / travel;
    const double p = qMax(minimum, qMin(maximum, moved));
    // Compared as real numbers, so a short range on a long track can signal the same int twice in
    // a row.
    if (p != position) {
        position = p;
        emit q->positionChanged(static_cast<int>(p));
    }
}

// Places the handle alone, held within the track; callers run updatePositionFromHandle next to
// bring the position along.
void ScrollPrivate::moveHandleTo(const QPoint& point)
{
    handlePosition = qMin(end() + 1 - handleLength, qMax(start(), coordinate(point) - grabOffset));
}

Scroll::Scroll(int orientation, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ScrollPrivate>(this, orientation))
{
    // Repaints on each step of a fade. update() is overloaded, and qOverload<> picks the one
    // without arguments.
    connect(&d->colorAnimation, &animation::Color::changed, this, qOverload<>(&QWidget::update));
}

Scroll::~Scroll() = default;

int Scroll::position() const
{
    return static_cast<int>(d->position);
}

int Scroll::minimum() const
{
    return static_cast<int>(d->minimum);
}

int Scroll::maximum() const
{
    return static_cast<int>(d->maximum);
}

void Scroll::setPosition(int value)
{
    // The minimum wins when the maximum lies below it.
    const double p = qMax(d->minimum, qMin(d->maximum, static_cast<double>(value)));
    if (p == d->position)
        return;
    d->position = p;
    d->updateHandleFromPosition();
    update();
    emit positionChanged(static_cast<int>(p));
}

void Scroll::setRange(int minimum, int pageSize, int contentSize)
{
    // Both flags are read before the range changes, so a bar resting at an end can stay at that
    // end. With nothing to scroll, start and end coincide, and stickToEnd decides which one is
    // kept.
    const bool atStart = d->position == d->minimum && !d->stickToEnd;
    const bool atEnd = !atStart && d->position == d->maximum;

    d->minimum = minimum;
    // Content shorter than the page counts as one page, which keeps the maximum from falling below
    // 0.
    d->totalSize = qMax(contentSize, pageSize);
    d->pageSize = pageSize;
    d->maximum = d->totalSize - pageSize;

    const double span = d->totalSize - d->minimum;
    int handle = d->minimumHandleLength;
    // The minimum length stands when the span is zero, which would divide by zero, or when the
    // computed length comes out smaller.
    if (span != 0) {
        const double computed = d->start() + d->length() * (pageSize - d->minimum) / span;
        if (computed >= d->minimumHandleLength)
            handle = static_cast<int>(computed);
    }
    d->handleLength = handle;

    // At an end the signal goes out even if the value is the same as before. Slots run before the
    // handle is placed again below.
    if (atStart || d->position < d->minimum) {
        d->position = d->minimum;
        emit positionChanged(static_cast<int>(d->position));
    } else if (atEnd || d->position > d->maximum) {
        d->position = d->maximum;
        emit positionChanged(static_cast<int>(d->position));
    }
    d->updateHandleFromPosition();
    update();
}

// Changes the handle's colour and nothing else: the widget keeps its own shown or hidden state.
void Scroll::setHandleHidden(bool hidden)
{
    d->colorAnimation.setColor(hidden ? d->hiddenColor : d->handleColor);
    update();
}

void Scroll::fadeIn(int milliseconds)
{
    // A fade the other way still running has not left its colour yet: it is turned round.
    if (d->colorAnimation.color() == d->handleColor && !d->colorAnimation.isRunning())
        return;
    // Shown before the fade starts, as the bar may be hidden. fadeOut has no matching hide(): it
    // leaves the widget shown with a transparent handle.
    show();
    d->colorAnimation.animateTo(d->handleColor, milliseconds);
}

void Scroll::fadeOut(int milliseconds)
{
    if (d->colorAnimation.color() == d->hiddenColor && !d->colorAnimation.isRunning())
        return;
    d->colorAnimation.animateTo(d->hiddenColor, milliseconds);
}

void Scroll::setHandleColor(const QColor& color)
{
    d->handleColor = color;
    d->colorAnimation.setColor(color);
}

QColor Scroll::handleColor() const
{
    return d->handleColor;
}

void Scroll::setMinimumHandleLength(int pixels)
{
    d->minimumHandleLength = pixels;
}

void Scroll::setStickToEnd(bool stick)
{
    d->stickToEnd = stick;
}

void Scroll::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Starts from the whole widget and not its contents, so a press in the margin beside the
    // handle grabs it too.
    QRect hit = rect();
    if (d->orientation == Qt::Vertical) {
        hit.setTop(d->handlePosition);
        hit.setHeight(d->handleLength);
    } else {
        hit.setLeft(d->handlePosition);
        hit.setWidth(d->handleLength);
    }
    if (hit.contains(event->pos())) {
        // Keeps the pointer on the same spot of the handle: a press at 50 on a handle at 46 stores
        // 4, and a move to 60 then puts the handle at 56.
        d->grabOffset = d->coordinate(event->pos()) - d->handlePosition;
    } else {
        // The handle's centre jumps to the pointer and the drag goes on from there.
        d->grabOffset = d->handleLength / 2;
        d->moveHandleTo(event->pos());
        d->updatePositionFromHandle();
        update();
    }
    d->dragging = true;
}

void Scroll::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    d->dragging = false;
}

void Scroll::mouseMoveEvent(QMouseEvent* event)
{
    if (!d->dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    d->moveHandleTo(event->pos());
    d->updatePositionFromHandle();
    update();
}

void Scroll::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(d->colorAnimation.color());
    const QRect handle = d->handleRect();
    // Half the shorter side gives fully round ends in either orientation.
    const qreal radius = qMin(handle.width(), handle.height()) / 2.0;
    painter.drawRoundedRect(handle, radius, radius, Qt::AbsoluteSize);
}

} // namespace diduda
