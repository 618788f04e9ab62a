/*
 * Draws a shadowed frame and a list that keeps widgets only for the rows in view. relayout
 * measures the rows through the delegate into rowRects, updates the scroll range, hands back
 * widgets that left the view and makes the missing ones; showing the list, inserted or removed
 * rows, a reset and a changed row height lead to it. Scrolling reuses rowRects without measuring.
 * These are in list coordinates, and subtracting scrollOffset gives a row's place in the content
 * widget.
 */
#include "ui/rooms/edit_box/MentionSuggestionList.h"
#include "ui/rooms/edit_box/MentionSuggestionList_p.h"

#include "diduda/Scroll.h"
#include "duzi/display/DisplayScale.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/BaseItemDelegate.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace ui {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

// Used only for the height hint; the rows themselves take their heights from the delegate. 3 rows
// give 108, while 6 would give 216 and are capped at 208, before display scaling.
constexpr int kSuggestionRowHeight = 36;
constexpr int kSuggestionViewMaxHeight = 208;
constexpr int kScrollBarWidth = 16;
constexpr int kFadeMs = 200;

} // namespace

// --- frame

MentionSuggestionList::MentionSuggestionList(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<MentionSuggestionListPrivate>())
{
    d->q = this;
    d->shadow.setSize(dpiScaledX(3));
    d->shadow.setColor(QColor(0, 0, 0, 150));
    d->layout = new QVBoxLayout(this);
    d->layout->setContentsMargins(shadowMargins());
    d->layout->setSpacing(0);
}

MentionSuggestionList::~MentionSuggestionList() = default;

QMargins MentionSuggestionList::shadowMargins()
{
    return helpers::dpiScaledMargins(QMargins(5, 5 + dpiScaledY(2), 5, 5 + dpiScaledY(4)));
}

void MentionSuggestionList::addWidget(QWidget* widget)
{
    d->layout->addWidget(widget, 0, Qt::AlignHCenter);
}

void MentionSuggestionList::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect full = rect();
    const QRect inner = full.adjusted(5, 5, -5, -5 - dpiScaledY(2));
    const qreal rx = dpiScaledX(8);
    const qreal ry = dpiScaledY(8);
    QPainterPath ring;
    ring.addRoundedRect(full, rx, ry);
    ring.addRoundedRect(inner, rx, ry);
    // Odd-even filling leaves just the band between the two rounded rectangles, so the shadow does
    // not spread under the white panel.
    painter.setClipPath(ring);
    d->shadow.paint(&painter, full);
    // Replaces the ring clip; within the ring the panel would be cut away.
    painter.setClipRect(inner);
    painter.setPen(QPen(QColor(QStringLiteral("#DDDDDE")), dpiScaledX(1)));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(inner, rx, ry);
    painter.end();
    QWidget::paintEvent(event);
}

// --- view

MentionSuggestionListViewPrivate::MentionSuggestionListViewPrivate(MentionSuggestionListView* view)
    : q(view)
{
}

int MentionSuggestionListViewPrivate::viewHeight() const
{
    // Taken from the hint, not the current height, so rows can be worked out before a layout has
    // resized the view.
    return q->sizeHint().height();
}

bool MentionSuggestionListViewPrivate::isVisibleRow(int row) const
{
    if (row < 0 || row >= rowRects.size())
        return false;
    const QRect& r = rowRects.at(row);
    // A row covering 36 to 71 is still visible at offset 71 and gone at 72. In a view of 208 at
    // offset 0, a row with its top at 208 is not yet visible.
    return r.top() < scrollOffset + viewHeight() && r.bottom() >= scrollOffset;
}

QStyleOptionViewItem MentionSuggestionListViewPrivate::viewOptions() const
{
    QStyleOptionViewItem option;
    option.initFrom(q);
    // Hover and focus of the whole list are not passed on to its rows.
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    option.widget = content;
    option.font = q->font();
    option.fontMetrics = q->fontMetrics();
    option.locale = q->locale();
    return option;
}

// Stacks the rows from 0: heights of 36 give tops of 0, 36 and 72. The widest row sets
// calculatedWidth. The signal goes out on every run, even when the width stays the same.
void MentionSuggestionListViewPrivate::calculateRowRects()
{
    rowRects.clear();
    int y = 0;
    int widest = 0;
    const QStyleOptionViewItem option;
    for (int i = 0; i < model->rowCount(); ++i) {
        const QSize size = delegate ? delegate->sizeHint(option, model->index(i, 0)) : QSize();
        rowRects << QRect(QPoint(0, y), size);
        y += size.height();
        widest = std::max(widest, size.width());
    }
    calculatedWidth = widest;
    emit q->calculatedWidthChanged();
    q->updateGeometry();
}

void MentionSuggestionListViewPrivate::placeScrollBar()
{
    scroll->setGeometry(q->width() - scroll->width() + 1, 0, scroll->width(), q->height());
}

void MentionSuggestionListViewPrivate::updateScrollRange()
{
    // While this is set, a position change moves the offset but neither makes nor drops row
    // widgets nor fetches a page; relayout does the row work itself afterwards.
    layoutInProgress = true;
    placeScrollBar();
    const int position = scroll->position();
    const QRect last = rowRects.isEmpty() ? QRect() : rowRects.last();
    scroll->setRange(0, viewHeight(), last.y() + last.height() + dpiScaledY(bottomPadding));
    scroll->setPosition(position);
    updateScrollBarVisibility();
    layoutInProgress = false;
}

void MentionSuggestionListViewPrivate::updateScrollBarVisibility()
{
    if (scroll->maximum() > scroll->minimum()) {
        scroll->fadeIn(kFadeMs);
    } else {
        scroll->fadeOut(kFadeMs);
        // With nothing to scroll, a leftover offset would shift the rows out of place.
        scrollOffset = 0;
    }
}

std::shared_ptr<ItemSlot> MentionSuggestionListViewPrivate::slotFor(int row) const
{
    for (const auto& slot : itemSlots)
        if (slot->index.isValid() && slot->index.row() == row)
            return slot;
    return nullptr;
}

// The order matters: the rectangles feed the scroll range and the visibility test, and widgets out
// of view go back before new ones are made. An empty model returns at once.
void MentionSuggestionListViewPrivate::relayout()
{
    if (!model || model->rowCount() == 0)
        return;
    calculateRowRects();
    updateScrollRange();
    // Walks a copy, because releaseItemSlot takes entries out of itemSlots.
    for (const auto& slot : QVector<std::shared_ptr<ItemSlot>>(itemSlots))
        if (!slot->index.isValid() || !isVisibleRow(slot->index.row()))
            releaseItemSlot(slot);
    layoutVisibleRows();
}

void MentionSuggestionListViewPrivate::relayoutIfVisible()
{
    if (model && model->rowCount() > 0 && q->isVisible())
        relayout();
}

void MentionSuggestionListViewPrivate::layoutVisibleRows()
{
    for (int row = 0; row < model->rowCount(); ++row) {
        if (const auto slot = slotFor(row))
            updateItemSlotGeometry(slot);
        else if (isVisibleRow(row))
            createItemSlot(row);
    }
}

void MentionSuggestionListViewPrivate::updateItemSlotGeometry(const std::shared_ptr<ItemSlot>& slot)
{
    if (!delegate || !slot->index.isValid())
        return;
    QRect r = rowRects.value(slot->index.row()).translated(0, -scrollOffset);
    // Row widgets share the width of the widest row, whatever their own hint.
    r.setWidth(calculatedWidth);
    QStyleOptionViewItem option = viewOptions();
    option.rect = r;
    delegate->updateEditorGeometry(slot->widget, option, slot->index);
}

void MentionSuggestionListViewPrivate::createItemSlot(int row)
{
    if (!delegate)
        return;
    const QModelIndex index = model->index(row, 0);
    QStyleOptionViewItem option = viewOptions();
    option.rect = QRect();
    auto slot = std::make_shared<ItemSlot>();
    slot->widget = delegate->createEditor(content, option, index);
    slot->index = index;
    if (!slot->widget)
        return;
    itemSlots << slot;
    updateItemSlotGeometry(slot);
    // A child created under an already visible parent stays hidden until it is shown.
    slot->widget->show();
}

// The caller must hold its own shared pointer: a reference into itemSlots would not survive
// removeAll.
void MentionSuggestionListViewPrivate::releaseItemSlot(const std::shared_ptr<ItemSlot>& slot)
{
    itemSlots.removeAll(slot);
    if (delegate)
        delegate->destroyEditor(slot->widget, QModelIndex());
}

void MentionSuggestionListViewPrivate::releaseAllItems()
{
    for (const auto& slot : QVector<std::shared_ptr<ItemSlot>>(itemSlots))
        releaseItemSlot(slot);
    itemSlots.clear();
    // Zeroed first, so a position signal raised by setPosition(0) moves the content by nothing.
    scrollOffset = 0;
    scroll->setPosition(0);
    relayout();
}

void MentionSuggestionListViewPrivate::onScrollPositionChanged(int position)
{
    // Moves the live widgets by the difference at once: from offset 0 to 36 they go up by 36.
    content->scroll(0, scrollOffset - position);
    scrollOffset = position;
    if (layoutInProgress || !model)
        return;
    bool lastVisible = false;
    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        const auto slot = slotFor(row);
        if (isVisibleRow(row)) {
            if (slot)
                updateItemSlotGeometry(slot);
            else
                createItemSlot(row);
            // Ends up true only when the model's last row is in view, as each later visible row
            // overwrites the value.
            lastVisible = row == rows - 1;
        } else if (slot) {
            releaseItemSlot(slot);
        }
    }
    // Done after the loop, because a model that inserts rows at once triggers relayout, which
    // changes rowRects and itemSlots.
    if (lastVisible && model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
}

void MentionSuggestionListViewPrivate::onDataChanged(
    const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (!delegate)
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex index = model->index(row, 0, topLeft.parent());
        if (!slotFor(row))
            continue;
        delegate->itemDataChanged(index, {});
        const QSize size = delegate->sizeHint(QStyleOptionViewItem(), index);
        // Another height moves the rows beneath as well, so refreshing one widget is not enough.
        if (size.height() != rowRects.value(row).height()) {
            relayout();
            return;
        }
    }
}

// Runs while the indexes still resolve; after the removal, the rowsRemoved handler closes the gap
// if the list is visible.
void MentionSuggestionListViewPrivate::onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        for (const auto& slot : QVector<std::shared_ptr<ItemSlot>>(itemSlots)) {
            if (slot->index != index)
                continue;
            QWidget* widget = slot->widget;
            if (delegate)
                delegate->destroyEditor(widget, QModelIndex());
            itemSlots.erase(std::remove_if(itemSlots.begin(), itemSlots.end(),
                                [widget](const auto& s) { return s->widget == widget; }),
                itemSlots.end());
        }
    }
}

void MentionSuggestionListViewPrivate::onModelReset()
{
    if (!model || model->rowCount() == 0)
        return;
    releaseAllItems();
    relayoutIfVisible();
}

MentionSuggestionListView::MentionSuggestionListView(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<MentionSuggestionListViewPrivate>(this))
{
    d->scroll = new diduda::Scroll(Qt::Vertical, this);
    d->scroll->setFixedWidth(dpiScaledX(kScrollBarWidth));
    d->scroll->setContentsMargins(helpers::dpiScaledMargins(QMargins(4, 6, 4, 6)));
    d->scroll->setHandleHidden(true);
    d->content = new QWidget(this);
    connect(d->scroll, &diduda::Scroll::positionChanged, d.get(),
        [this](int position) { d->onScrollPositionChanged(position); });
}

MentionSuggestionListView::~MentionSuggestionListView()
{
    // Row widgets belong to the delegate: hand them back before the content widget goes.
    for (const auto& slot : QVector<std::shared_ptr<ItemSlot>>(d->itemSlots))
        d->releaseItemSlot(slot);
}

void MentionSuggestionListView::setBottomPadding(int padding)
{
    // Kept unscaled and read the next time the scroll range is updated.
    d->bottomPadding = padding;
}

void MentionSuggestionListView::setItemDelegate(widgets::BaseItemDelegate* delegate)
{
    // Only stored, with no layout to follow, so it belongs before setModel; without a delegate no
    // row widget is made.
    d->delegate = delegate;
}

void MentionSuggestionListView::setModel(QAbstractItemModel* model)
{
    if (d->model)
        disconnect(d->model, nullptr, d.get(), nullptr);
    d->model = model;
    if (!model)
        return;
    auto* p = d.get();
    connect(model, &QAbstractItemModel::dataChanged, p,
        [p](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
            p->onDataChanged(topLeft, bottomRight);
        });
    connect(model, &QAbstractItemModel::modelReset, p, [p] { p->onModelReset(); });
    connect(model, &QAbstractItemModel::rowsInserted, p, [p] { p->relayoutIfVisible(); });
    connect(model, &QAbstractItemModel::rowsRemoved, p, [p] { p->relayoutIfVisible(); });
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, p,
        [p](const QModelIndex& parent, int first, int last) {
            p->onRowsAboutToBeRemoved(parent, first, last);
        });
    if (model->rowCount() > 0 && isVisible())
        d->relayout();
}

void MentionSuggestionListView::scrollTo(const QModelIndex& index)
{
    // rowRects follow the last layout, so a row inserted since then may have no rectangle yet.
    if (!index.isValid() || index.row() >= d->rowRects.size())
        return;
    const QRect r = d->rowRects.at(index.row());
    const int top = r.y() - d->scroll->position();
    const int h = d->viewHeight();
    if (top >= 0 && top < h)
        return;
    // Puts the row's lower edge at the bottom of the view: for a row at 216 with height 36 in a
    // view of 208, the position is 44.
    d->scroll->setPosition(r.y() + r.height() - h);
}

QSize MentionSuggestionListView::sizeHint() const
{
    // A layout pass may ask before the controller hands over the model.
    if (!d->model)
        return QSize(dpiScaledX(kScrollBarWidth), 0);
    return QSize(d->calculatedWidth + dpiScaledX(kScrollBarWidth),
        dpiScaledY(std::min(d->model->rowCount() * kSuggestionRowHeight, kSuggestionViewMaxHeight)));
}

QSize MentionSuggestionListView::minimumSizeHint() const
{
    return sizeHint();
}

int MentionSuggestionListView::scrollOffset() const
{
    return d->scrollOffset;
}

int MentionSuggestionListView::liveRowCount() const
{
    return d->itemSlots.size();
}

QWidget* MentionSuggestionListView::rowWidget(int row) const
{
    const auto slot = d->slotFor(row);
    return slot ? slot->widget : nullptr;
}

QWidget* MentionSuggestionListView::scrollBar() const
{
    return d->scroll;
}

void MentionSuggestionListView::showEvent(QShowEvent* event)
{
    // Rows inserted while the list is hidden cause no layout, so showing it has to catch up, once
    // control is back in the event loop. With the private object as context, the timer does
    // nothing after the view is gone.
    QTimer::singleShot(0, d.get(), [this] { d->relayout(); });
    QWidget::showEvent(event);
}

void MentionSuggestionListView::resizeEvent(QResizeEvent* event)
{
    d->content->resize(width() - dpiScaledX(kScrollBarWidth), height());
    d->placeScrollBar();
    QWidget::resizeEvent(event);
}

void MentionSuggestionListView::changeEvent(QEvent* event)
{
    // Translated text can change row sizes, so the widgets are rebuilt and measured again.
    if (event->type() == QEvent::LanguageChange && d->model && d->model->rowCount() > 0) {
        d->releaseAllItems();
        d->relayoutIfVisible();
    }
    QWidget::changeEvent(event);
}

void MentionSuggestionListView::enterEvent(QEvent* event)
{
    d->updateScrollBarVisibility();
    QWidget::enterEvent(event);
}

void MentionSuggestionListView::leaveEvent(QEvent* event)
{
    d->updateScrollBarVisibility();
    QWidget::leaveEvent(event);
}

void MentionSuggestionListView::wheelEvent(QWheelEvent* event)
{
    // Accepted even without a model, so the wheel does not go on to the parent widgets.
    event->accept();
    if (!d->model)
        return;
    const int delta = wheelScrollDelta(event, 1.0 / 3.0).y();
    // At offset 50 a delta of 80 gives -30, which is raised to 0.
    d->scroll->setPosition(std::max(0, d->scrollOffset - delta));
}

void MentionSuggestionListView::mouseReleaseEvent(QMouseEvent* event)
{
    // The content widget stays at the view's origin, so row geometry and the event position share
    // coordinates.
    for (const auto& slot : d->itemSlots)
        if (slot->widget && slot->widget->geometry().contains(event->pos())) {
            // A receiver may change itemSlots, so the walk ends right after the signal.
            emit clicked(slot->index);
            break;
        }
    QWidget::mouseReleaseEvent(event);
}

} // namespace ui
