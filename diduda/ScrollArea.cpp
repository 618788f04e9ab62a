/*
 * Sizes one content widget inside a viewport and scrolls it by moving it to minus the bar's
 * position. Resizes of the area or the content, and layout requests reaching the viewport, lead to
 * updateContentGeometry, which sizes the content, then sets the bar's range, then places the
 * content. Wheel events and scrollToTop set the bar's position, and its positionChanged signal
 * moves the content. Content and bar are guarded pointers: a deleted bar is made again by
 * verticalScroll, and absent content ends the geometry update early.
 */
#include "diduda/ScrollArea.h"
#include "diduda/ScrollArea_p.h"

#include "diduda/Scroll.h"
#include "duzi/display/DisplayScale.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QWheelEvent>

namespace diduda {

namespace {

// The smallest and largest sizes a layout would give the content (Qt's rules for a layout item).
QSize contentSmallestSize(const QWidget* w)
{
    const QSize hint = w->sizeHint();
    const QSize minHint = w->minimumSizeHint();
    const QSize minSize = w->minimumSize();
    const QSizePolicy policy = w->sizePolicy();
    auto axis = [](int minimum, QSizePolicy::Policy p, int hintValue, int minHintValue) {
        if (minimum > 0)
            return minimum;
        // Tested before the shrink flag because Ignored contains that flag. With a hint of 120 and
        // a minimum hint of 80, Ignored gives 0, Preferred 80 and Fixed 120.
        if (p == QSizePolicy::Ignored)
            return 0;
        if (p & QSizePolicy::ShrinkFlag)
            return minHintValue;
        return qMax(hintValue, minHintValue);
    };
    return QSize(axis(minSize.width(), policy.horizontalPolicy(), hint.width(), minHint.width()),
        axis(minSize.height(), policy.verticalPolicy(), hint.height(), minHint.height()));
}

QSize contentLargestSize(const QWidget* w)
{
    QSize largest = w->maximumSize();
    const QSize hint = w->sizeHint().expandedTo(w->minimumSize());
    const QSizePolicy policy = w->sizePolicy();
    // An explicit maximum is kept. An untouched one is cut to the hint when the policy cannot
    // grow, so a Fixed content is not stretched to the viewport.
    if (largest.width() == QWIDGETSIZE_MAX && !(policy.horizontalPolicy() & QSizePolicy::GrowFlag))
        largest.setWidth(hint.width());
    if (largest.height() == QWIDGETSIZE_MAX && !(policy.verticalPolicy() & QSizePolicy::GrowFlag))
        largest.setHeight(hint.height());
    return largest;
}

} // namespace

ScrollAreaPrivate::ScrollAreaPrivate(ScrollArea* q)
    : q(q)
{
}

Scroll* ScrollAreaPrivate::makeBar()
{
    bar = new Scroll(Qt::Vertical, q);
    bar->hide();
    bar->setFixedWidth(dpiScaledX(16));
    // Before scaling, 16 less 4 on either side leaves a handle 8 wide.
    bar->setContentsMargins(dpiScaledMargins(QMargins(4, 6, 4, 6)));
    Scroll* created = bar;
    // The bar is also the context object, so the connection ends with it and a replacement bar
    // gets its own. The content pointer is read at each signal, so changing the content needs no
    // new connection.
    QObject::connect(
        created, &Scroll::positionChanged, created,
        [this](int position) {
            if (content)
                content->move(0, -position);
        },
        Qt::DirectConnection);
    return created;
}

void ScrollAreaPrivate::placeBar()
{
    if (bar)
        bar->setGeometry(q->width() - bar->width(), 0, bar->width(), q->height());
}

ScrollArea::ScrollArea(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ScrollAreaPrivate>(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::WheelFocus);

    d->viewport = new QWidget(this);
    d->viewport->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    d->viewport->installEventFilter(this);

    // Made after the viewport and therefore stacked above it. It stays out of the layout, which
    // lets it float over the content without taking width from it.
    d->makeBar();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->viewport);
}

ScrollArea::~ScrollArea()
{
    // Children go after this; the filter must not reach a half-destroyed area.
    d->viewport->removeEventFilter(this);
    if (d->content)
        d->content->removeEventFilter(this);
}

void ScrollArea::setWidget(QWidget* widget)
{
    if (widget == d->content)
        return;
    if (d->content) {
        d->content->removeEventFilter(this);
        delete d->content;
    }
    d->content = widget;
    if (!widget) {
        if (d->bar)
            d->bar->hide();
        return;
    }
    widget->setParent(d->viewport);
    // A widget that was never given a size starts from its hint; an explicit size is kept until
    // updateContentGeometry fits it.
    if (!widget->testAttribute(Qt::WA_Resized))
        widget->resize(widget->sizeHint());
    widget->installEventFilter(this);
    // Reset before the new range is set: a bar resting at the old content's end would otherwise
    // jump to the new content's end.
    verticalScroll()->setPosition(0);
    updateContentGeometry();
    // setParent hides a widget, so it has to be shown again.
    widget->show();
}

QWidget* ScrollArea::widget() const
{
    return d->content;
}

Scroll* ScrollArea::verticalScroll()
{
    if (!d->bar) {
        d->makeBar();
        d->placeBar();
    }
    return d->bar;
}

void ScrollArea::setWheelStepFactor(float factor)
{
    d->wheelStepFactor = factor;
}

void ScrollArea::setStickToEnd(bool stick)
{
    verticalScroll()->setStickToEnd(stick);
}

void ScrollArea::updateContentGeometry()
{
    QWidget* content = d->content;
    if (!content)
        return;
    const QSize viewportSize = d->viewport->size();
    QSize smallest = contentSmallestSize(content);
    const QSize largest = contentLargestSize(content);

    const bool heightForWidth = (content->layout() && content->layout()->hasHeightForWidth())
        || content->sizePolicy().hasHeightForWidth();
    // Settles the width first, then raises the least height to what that width needs. A 300 x 200
    // viewport with content needing 500 at width 300 ends at 300 x 500, which gives the bar a
    // maximum of 300.
    if (heightForWidth) {
        const QSize s = viewportSize.expandedTo(smallest).boundedTo(largest);
        smallest = QSize(s.width(), qMax(s.height(), content->heightForWidth(s.width())));
    }
    // The upper bound is applied last and wins over both viewport and smallest size. The Resize
    // event this causes comes back here through eventFilter; once the size settles, resizing to
    // the same size sends no further event.
    content->resize(viewportSize.expandedTo(smallest).boundedTo(largest));

    Scroll* bar = verticalScroll();
    bar->setRange(0, viewportSize.height(), content->height());
    bar->setVisible(viewportSize.height() < content->height());
    // setRange signals just when the position rests at an end or is out of range, so the content
    // is placed here for the other cases.
    content->move(0, -bar->position());
}

void ScrollArea::scrollToTop()
{
    verticalScroll()->setPosition(0);
}

bool ScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport has no layout, so Qt sends it a LayoutRequest when the visible content's hints
    // change. The viewport's own resizes are covered by resizeEvent.
    if ((watched == d->content && event->type() == QEvent::Resize)
        || (watched == d->viewport && event->type() == QEvent::LayoutRequest))
        updateContentGeometry();
    return QWidget::eventFilter(watched, event);
}

QSize ScrollArea::sizeHint() const
{
    if (!d->content)
        return QSize();
    const QMargins margins = contentsMargins();
    return d->content->sizeHint() + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// An invalid size sets no lower limit, so the area can be made smaller than its content.
QSize ScrollArea::minimumSizeHint() const
{
    return QSize();
}

void ScrollArea::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = wheelScrollDelta(event, d->wheelStepFactor);
    Scroll* bar = verticalScroll();
    // A positive y moves back towards the top; setPosition holds the result within the range.
    bar->setPosition(bar->position() - delta.y());
    // The application ignores a wheel event before each delivery: accept it so that an enclosing
    // widget does not scroll too.
    event->accept();
}

void ScrollArea::resizeEvent(QResizeEvent* event)
{
    // The area's layout handles the resize before this handler runs, so the viewport already has
    // its new size.
    updateContentGeometry();
    d->placeBar();
    QWidget::resizeEvent(event);
}

} // namespace diduda
