/*
 * Lays out two panes from one number, separatorPos, the first pane's extent along the splitter's
 * direction. Handle drags, setSeparatorPos and resizes change that number and then call
 * updateGeometries, which bounds it while both panes are shown and places panes and handle. The
 * private part also filters both panes' events, so showing, hiding, resizing or reparenting a pane
 * from outside leads to a new layout. The handle knows nothing of the panes and reports its
 * pointer travel through signals.
 */
#include "ui/widgets/CustomDoubleSplitter.h"

#include "ui/helpers/Dpi.h"
#include "ui/widgets/CustomDoubleSplitter_p.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace ui::widgets {

CustomDoubleSplitterHandlePrivate::CustomDoubleSplitterHandlePrivate(Qt::Orientation orientation)
    : orientation(orientation)
{
}

CustomDoubleSplitterHandle::CustomDoubleSplitterHandle(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<CustomDoubleSplitterHandlePrivate>(orientation))
{
    setCursor(orientation == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
}

CustomDoubleSplitterHandle::~CustomDoubleSplitterHandle() = default;

void CustomDoubleSplitterHandle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    d->isPressed = true;
    // Global coordinates, because the handle moves along with the drag and its local ones would
    // shift under the pointer.
    d->pressPos = event->globalPos();
    emit pressed();
}

void CustomDoubleSplitterHandle::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    d->isPressed = false;
    emit released();
}

void CustomDoubleSplitterHandle::mouseMoveEvent(QMouseEvent* event)
{
    if (!d->isPressed) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint delta = event->globalPos() - d->pressPos;
    emit positionChanged(delta.x(), delta.y());
}

CustomDoubleSplitterPrivate::CustomDoubleSplitterPrivate(CustomDoubleSplitter* q, Qt::Orientation orientation)
    : q(q)
    , orientation(orientation)
    , handleWidth(helpers::dpiScaledX(6))
{
}

int CustomDoubleSplitterPrivate::extent(const QSize& size) const
{
    return orientation == Qt::Horizontal ? size.width() : size.height();
}

int CustomDoubleSplitterPrivate::maxExtent(const QWidget* pane) const
{
    return orientation == Qt::Horizontal ? pane->maximumWidth() : pane->maximumHeight();
}

// An explicit minimum with either side above zero replaces the hint as a whole: 100 by 0 means no
// minimum height, whatever the hint says. An invalid hint counts as zero.
QSize CustomDoubleSplitterPrivate::effectiveMinimumSize(const QWidget* widget)
{
    if (!widget->minimumSize().isNull())
        return widget->minimumSize();
    const QSize hint = widget->minimumSizeHint();
    return hint.isValid() ? hint : QSize(0, 0);
}

bool CustomDoubleSplitterPrivate::isShown(const QWidget* pane) const
{
    // isHidden() rather than isVisible(): a pane counts as shown while the splitter itself is not
    // on screen yet, so the first layout is right.
    return pane && !pane->isHidden();
}

void CustomDoubleSplitterPrivate::setPane(QPointer<QWidget>& pane, QWidget* widget)
{
    if (pane == widget)
        return;
    if (pane)
        pane->removeEventFilter(this);
    pane = widget;
    if (widget) {
        // Reparenting hides a widget, hence the show() below. The filter comes after it, so this
        // move's own ParentChange does not pass through eventFilter.
        widget->setParent(q);
        widget->installEventFilter(this);
        widget->show();
    }
    updateHandleVisibility();
    updateGeometries();
}

// Needs both panes to be set. With 500 in total, minimums of 100 and 150 and maximums of 300 and
// 450, the position may run from max(100, 50) = 100 to min(350, 300) = 300. Where the limits
// contradict each other, lower wins: with 200 in total both bounds become 100, and the second pane
// gets 100 instead of its 150.
void CustomDoubleSplitterPrivate::clampSeparatorPos()
{
    const int total = extent(q->size());
    const int lower = std::max(extent(effectiveMinimumSize(firstWidget)), total - maxExtent(secondWidget));
    const int upper = std::max(
        lower, std::min(total - extent(effectiveMinimumSize(secondWidget)), maxExtent(firstWidget)));
    if (separatorPos < lower)
        separatorPos = lower;
    else if (separatorPos > upper)
        separatorPos = upper;
}

// A pane shown alone fills the splitter and separatorPos stays untouched, so the former split
// returns, bounded anew, once the other pane is shown again.
void CustomDoubleSplitterPrivate::updateGeometries()
{
    if (!firstWidget && !secondWidget)
        return;
    const int w = q->width();
    const int h = q->height();
    if (isShown(firstWidget) && isShown(secondWidget)) {
        clampSeparatorPos();
        const int p = separatorPos;
        if (orientation == Qt::Horizontal) {
            // The first pane leads: on the right under a right-to-left direction.
            const auto place = [this](QWidget* widget, const QRect& leftToRight) {
                widget->setGeometry(QStyle::visualRect(q->layoutDirection(), q->rect(), leftToRight));
            };
            // At 500 wide and position 200 the first pane takes x 0 to 199 and the second the
            // remaining 300, its first handleWidth pixels lying under the handle. Right to left,
            // visualRect mirrors this and the first pane starts at x 300.
            place(firstWidget, QRect(0, 0, p, h));
            place(secondWidget, QRect(p, 0, w - p, h));
            place(handle, QRect(p, 0, handleWidth, h));
        } else {
            firstWidget->setGeometry(0, 0, w, p);
            secondWidget->setGeometry(0, p, w, h - p);
            handle->setGeometry(0, p, w, handleWidth);
        }
    } else if (isShown(firstWidget)) {
        firstWidget->setGeometry(q->rect());
    } else if (isShown(secondWidget)) {
        secondWidget->setGeometry(q->rect());
    }
}

void CustomDoubleSplitterPrivate::updateHandleVisibility()
{
    const bool both = isShown(firstWidget) && isShown(secondWidget);
    handle->setVisible(both);
    // A pane added later is stacked above the handle and would take its mouse events.
    if (both)
        handle->raise();
}

void CustomDoubleSplitterPrivate::scheduleUpdateGeometries()
{
    if (geometryUpdatePending)
        return;
    geometryUpdatePending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the layout, so that a pane resized by it can ask for one more pass. A
        // pass that changes no size sends no Resize, which ends the chain.
        geometryUpdatePending = false;
        updateGeometries();
    });
}

bool CustomDoubleSplitterPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != firstWidget && watched != secondWidget)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        scheduleUpdateGeometries();
        break;
    case QEvent::Show:
    case QEvent::Hide:
    // Also while the splitter itself is not visible (no Show or Hide then).
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        updateHandleVisibility();
        updateGeometries();
        break;
    // A pane moved to another parent is forgotten here and the other one takes over the space.
    // setPane(nullptr) leaves the lost pane's new parent alone.
    case QEvent::ParentChange:
        if (static_cast<QWidget*>(watched)->parentWidget() != q) {
            if (watched == firstWidget)
                q->setFirstWidget(nullptr);
            else
                q->setSecondWidget(nullptr);
        }
        break;
    default:
        break;
    }
    return false;
}

CustomDoubleSplitter::CustomDoubleSplitter(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<CustomDoubleSplitterPrivate>(this, orientation))
{
    d->handle = new CustomDoubleSplitterHandle(orientation, this);
    d->handle->setVisible(true);
    // The handle reports total travel, so each move starts from the position at the press. From
    // 200 with an upper bound of 300, a travel of 150 stops at 300, and coming back to 80 gives
    // 280 at once, without first using up the overshoot.
    connect(d->handle, &CustomDoubleSplitterHandle::pressed, this,
        [this] { d->separatorPosAtPress = d->separatorPos; });
    connect(d->handle, &CustomDoubleSplitterHandle::positionChanged, this, [this](int deltaX, int deltaY) {
        // The separator's place counts from the leading edge, which is the right one right to left.
        const int along = d->orientation == Qt::Horizontal ? (isRightToLeft() ? -deltaX : deltaX) : deltaY;
        d->separatorPos = d->separatorPosAtPress + along;
        d->updateGeometries();
    });
    connect(d->handle, &CustomDoubleSplitterHandle::released, this,
        [this] { emit handleWasMovedByUser(d->separatorPos); });
}

CustomDoubleSplitter::~CustomDoubleSplitter()
{
    // The panes outlive the private part by a moment: their filter must not reach it.
    for (QWidget* pane : { d->firstWidget.data(), d->secondWidget.data() }) {
        if (pane)
            pane->removeEventFilter(d.get());
    }
}

void CustomDoubleSplitter::setFirstWidget(QWidget* widget)
{
    d->setPane(d->firstWidget, widget);
}

void CustomDoubleSplitter::setSecondWidget(QWidget* widget)
{
    d->setPane(d->secondWidget, widget);
}

QWidget* CustomDoubleSplitter::firstWidget() const
{
    return d->firstWidget;
}

QWidget* CustomDoubleSplitter::secondWidget() const
{
    return d->secondWidget;
}

void CustomDoubleSplitter::setHandleWidth(int width)
{
    d->handleWidth = width;
}

// Bounded at once if both panes are shown; otherwise kept as given until a layout with both.
void CustomDoubleSplitter::setSeparatorPos(int position)
{
    d->separatorPos = position;
    d->updateGeometries();
}

void CustomDoubleSplitter::setKeepsSeparatorPosFromStart(bool keeps)
{
    d->keepsSeparatorPosFromStart = keeps;
}

bool CustomDoubleSplitter::keepsSeparatorPosFromStart() const
{
    return d->keepsSeparatorPosFromStart;
}

// Adds up along the splitter and takes the larger across it: 100 by 50 beside 150 by 80 gives 250
// by 80. Hidden panes count too, while the handle adds nothing because it lies over the second
// pane.
QSize CustomDoubleSplitter::minimumSizeHint() const
{
    const QSize a
        = d->firstWidget ? CustomDoubleSplitterPrivate::effectiveMinimumSize(d->firstWidget) : QSize(0, 0);
    const QSize b
        = d->secondWidget ? CustomDoubleSplitterPrivate::effectiveMinimumSize(d->secondWidget) : QSize(0, 0);
    if (d->orientation == Qt::Horizontal)
        return { a.width() + b.width(), std::max(a.height(), b.height()) };
    return { std::max(a.width(), b.width()), a.height() + b.height() };
}

void CustomDoubleSplitter::resizeEvent(QResizeEvent* event)
{
    if (!d->keepsSeparatorPosFromStart && d->isShown(d->firstWidget) && d->isShown(d->secondWidget)) {
        // The panes still have their old sizes here, so this has to run before updateGeometries.
        // With panes of 200 and 300 and a new width of 560, the position grows by 60 to 260 and
        // the second pane keeps its 300.
        const int panes = d->extent(d->firstWidget->size()) + d->extent(d->secondWidget->size());
        d->separatorPos += d->extent(size()) - panes;
    }
    d->updateGeometries();
    QWidget::resizeEvent(event);
}

void CustomDoubleSplitter::changeEvent(QEvent* event)
{
    // A change of direction mirrors the panes without any resize that would lay them out again.
    if (event->type() == QEvent::LayoutDirectionChange)
        d->updateGeometries();
    QWidget::changeEvent(event);
}

CustomDoubleHSplitter::CustomDoubleHSplitter(QWidget* parent)
    : CustomDoubleSplitter(Qt::Horizontal, parent)
{
}

CustomDoubleVSplitter::CustomDoubleVSplitter(QWidget* parent)
    : CustomDoubleSplitter(Qt::Vertical, parent)
{
}

} // namespace ui::widgets
