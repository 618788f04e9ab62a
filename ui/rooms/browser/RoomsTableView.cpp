/*
 * Stacks the rows as rectangles in content coordinates and keeps widgets for those that the scroll
 * offset brings into the viewport. Model changes, resizing and showing lead to relayout, which
 * measures rows, sets the scroll range, releases widgets out of view and opens or places the
 * others; scrolling does the widget part alone. The rectangles, the live entries and the offset
 * are shared by these paths and must stay in step. Code scrolls by moving the scroll bar, whose
 * signal then updates the offset. The delegate is called without a null check, so it must be set
 * before rows are laid out.
 */
#include "ui/rooms/browser/RoomsTableView.h"

#include "ui/rooms/browser/RowWidgetViewsShared.h"
#include "ui/rooms/tiles/RoomTiles.h"

#include "diduda/FocusFrame.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QSharedPointer>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QWheelEvent>

#include <algorithm>
#include <utility>
#include <vector>

namespace ui::rooms {

namespace {

using TableRowEntry = rowviews::RowEntry;

} // namespace

// A QObject so that it can be the context of the view's lambda connections, which Qt drops when it
// is deleted.
class RoomsTableViewPrivate : public QObject
{
public:
    explicit RoomsTableViewPrivate(RoomsTableView* q)
        : q(q)
    {
    }

    // The rows that have a widget now. The position in this list says nothing about the row
    // number; find an entry with entryFor.
    std::vector<QSharedPointer<TableRowEntry>> items;
    // One rectangle per laid out row, at the row's number. Here y 0 is the top of the first row,
    // whatever the scroll position.
    std::vector<QRect> rects;
    // Unscaled; updateScrollBar applies the DPI factor.
    int bottomMargin = 17;
    // The content y shown at the top edge of the viewport.
    int offset = 0;
    // Set while updateScrollBar adjusts the bar: position changes it causes then move the offset
    // but open no widgets, which relayout does itself afterwards.
    bool updatingScrollBar = false;
    QAbstractItemModel* model = nullptr;
    widgets::BaseItemDelegate* delegate = nullptr;
    QWidget* viewport = nullptr;
    diduda::Scroll* scrollBar = nullptr;
    // The keyboard's row: moved by the arrows, ringed while the view has the focus.
    QPersistentModelIndex current;
    diduda::FocusFrame* focusRing = nullptr;
    diduda::FocusRingState ringState { [this] { updateFocusRing(); } };
    RoomsTableView* q;

    int rowCount() const { return model ? model->rowCount() : 0; }

    QStyleOptionViewItem viewOptions() const
    {
        QStyleOptionViewItem option = rowviews::rowOption(q, viewport);
        option.rect = QRect();
        return option;
    }

    // Rows not laid out yet (inserted while hidden) count as not visible.
    bool isRowVisible(int row) const
    {
        if (row < 0 || row >= static_cast<int>(rects.size()))
            return false;
        const QRect& r = rects[static_cast<size_t>(row)];
        // QRect::bottom() is top plus height minus 1. With rows 90 high, offset 90 and a viewport
        // 300 high, row 0 ends at 89 and is out, row 4 starts at 360, before 390, and is in, and
        // row 5 starts at 450 and is out.
        return r.top() < offset + viewport->height() && r.bottom() >= offset;
    }

    // The rows whose rectangles meet the visible area, found by halving: [first, last], empty when
    // first > last. Rows are laid out top to bottom without gaps.
    std::pair<int, int> visibleRows() const
    {
        const int count = static_cast<int>(rects.size());
        const int top = offset;
        const int bottom = offset + viewport->height();
        auto firstBelowTop = std::partition_point(
            rects.begin(), rects.end(), [top](const QRect& r) { return r.bottom() < top; });
        auto firstPastBottom = std::partition_point(
            firstBelowTop, rects.end(), [bottom](const QRect& r) { return r.top() < bottom; });
        // With the same numbers the searches stop at rows 1 and 5, giving {1, 4}. Without
        // rectangles the result is {0, -1}, so loops over it do not run.
        const int first = static_cast<int>(firstBelowTop - rects.begin());
        const int last = std::min(count, static_cast<int>(firstPastBottom - rects.begin())) - 1;
        return { first, last };
    }

    QSharedPointer<TableRowEntry> entryFor(const QModelIndex& index) const
    {
        return rowviews::entryFor(items, index);
    }

    void layoutRows() { layoutRowsFrom(0); }

    // Rows before `first` keep their rectangles: appending a chunk measures the new rows only.
    void layoutRowsFrom(int first)
    {
        first = std::min(first, static_cast<int>(rects.size()));
        rects.resize(static_cast<size_t>(first));
        const QStyleOptionViewItem option = viewOptions();
        // Uses y plus height, since bottom() is one less and would make rows overlap by a pixel.
        // If 20 rows of 90 are kept, the next one starts at 1710 + 90 = 1800.
        int y = rects.empty() ? 0 : rects.back().y() + rects.back().height();
        for (int i = first; i < model->rowCount(); ++i) {
            QSize size = delegate->sizeHint(option, model->index(i, 0));
            size.setWidth(viewport->width());
            rects.emplace_back(QPoint(0, y), size);
            y += size.height();
        }
    }

    void updateScrollBarVisibility() { rowviews::updateScrollBarVisibility(scrollBar, offset); }

    void updateScrollBar()
    {
        updatingScrollBar = true;
        scrollBar->setGeometry(q->width() - scrollBar->width(), 0, scrollBar->width(), q->height());
        // Needs at least one rectangle, which relayout checks before calling.
        const QRect& last = rects.back();
        const int contentHeight = last.y() + last.height() + helpers::dpiScaledY(bottomMargin);
        // Read before the range changes and set again after it, so that a list that grows keeps
        // its place.
        const int position = scrollBar->position();
        scrollBar->setRange(0, viewport->height(), contentHeight);
        scrollBar->setPosition(position);
        updateScrollBarVisibility();
        updatingScrollBar = false;
    }

    // The order matters: the rectangles give the scroll range, setting the range may move the
    // offset, and only then is it known which rows are in view. Widgets out of view are released
    // before others are opened, and the ring comes last because it follows a placed widget.
    void relayout(int firstChangedRow = 0)
    {
        if (!model)
            return;
        if (model->rowCount() == 0) {
            closeAll();
            rects.clear();
            return;
        }
        layoutRowsFrom(firstChangedRow);
        if (!rects.empty())
            updateScrollBar();
        // Releasing works on the items list itself, so the loop runs over a copy.
        const auto snapshot = items;
        for (const auto& entry : snapshot) {
            if (!entry->index.isValid() || !isRowVisible(entry->index.row()))
                closeItem(entry);
        }
        syncItemWidgets();
        updateFocusRing();
    }

    void relayoutIfVisible()
    {
        if (model && model->rowCount() > 0 && q->isVisible())
            relayout();
    }

    // Live rows are all visible once released ones are gone, so only the visible range is looked at.
    void syncItemWidgets()
    {
        const auto [first, last] = visibleRows();
        for (int i = first; i <= last && i < model->rowCount(); ++i) {
            const QModelIndex index = model->index(i, 0);
            if (auto entry = entryFor(index))
                placeItem(entry);
            else
                openItem(index);
        }
    }

    void openItem(const QModelIndex& index)
    {
        // A row for which the delegate makes no widget gets no entry, so later passes ask for it
        // again while it is in view.
        QWidget* widget = delegate->createEditor(viewport, viewOptions(), index);
        if (!widget)
            return;
        auto entry = QSharedPointer<TableRowEntry>::create();
        entry->widget = widget;
        entry->index = index;
        items.push_back(entry);
        // Placed before it is shown, so the widget first appears at its row and not in the
        // viewport's corner.
        placeItem(entry);
        widget->show();
    }

    void placeItem(const QSharedPointer<TableRowEntry>& entry)
    {
        const int row = entry->index.row();
        if (row < 0 || row >= static_cast<int>(rects.size()))
            return;
        QStyleOptionViewItem option = viewOptions();
        // From content to viewport coordinates: a row at y 360 with offset 90 goes to y 270.
        option.rect = rects[static_cast<size_t>(row)].translated(0, -offset);
        delegate->updateEditorGeometry(entry->widget, option, entry->index);
    }

    void closeItem(const QSharedPointer<TableRowEntry>& entry)
    {
        rowviews::releaseEntry(items, entry, delegate);
    }

    void closeAll()
    {
        const auto snapshot = items;
        for (const auto& entry : snapshot)
            closeItem(entry);
    }

    // Also for a model that went empty: no widget or rectangle of the old rows stays.
    void reset()
    {
        // Widgets and rectangles go before the bar moves. If moving it reports a change, the
        // handler finds offset 0 and no rectangles, so it shifts nothing, opens nothing and
        // fetches nothing.
        closeAll();
        rects.clear();
        offset = 0;
        scrollBar->setPosition(0);
    }

    void onScrollPositionChanged(int position)
    {
        // QWidget::scroll moves the child widgets too: going from 0 to 90 shifts them by -90,
        // upwards. The offset must still hold the old position here, so it is updated afterwards.
        viewport->scroll(0, offset - position);
        offset = position;
        // A hidden table opens no widgets: showing it lays out and fills the rows then in view.
        if (updatingScrollBar || !model || !q->isVisible())
            return;
        // Rows outside the visible range can only hold a widget when it is live: those are released,
        // then the visible range is placed or opened.
        const int count = model->rowCount();
        const auto snapshot = items;
        for (const auto& entry : snapshot) {
            if (!entry->index.isValid() || !isRowVisible(entry->index.row()))
                closeItem(entry);
        }
        const auto [first, last] = visibleRows();
        for (int i = first; i <= last && i < count; ++i) {
            const QModelIndex index = model->index(i, 0);
            if (auto entry = entryFor(index))
                placeItem(entry);
            else
                openItem(index);
        }
        updateFocusRing();
        // Done last because a model may insert rows inside fetchMore, which runs relayout through
        // rowsInserted; this pass no longer needs its indexes or range by then. With 20 rows, the
        // fetch happens once row 19 is in view.
        const bool lastRowVisible = count > 0 && last == count - 1;
        if (lastRowVisible && model->canFetchMore(QModelIndex()))
            model->fetchMore(QModelIndex());
    }

    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
    {
        const QStyleOptionViewItem option = viewOptions();
        for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
            const QModelIndex index = model->index(row, 0, topLeft.parent());
            if (!entryFor(index))
                continue;
            delegate->itemDataChanged(index, {});
            const int height = delegate->sizeHint(option, index).height();
            // A new height moves the rows below it, so refreshing the widget in place is not
            // enough and the rows are stacked again.
            if (row < static_cast<int>(rects.size()) && height != rects[static_cast<size_t>(row)].height()) {
                relayout();
                return;
            }
        }
    }

    void moveCurrent(int step)
    {
        const int count = std::min(rowCount(), static_cast<int>(rects.size()));
        if (count == 0)
            return;
        // Without a current row, any step lands on row 0. Otherwise the row stops at either end
        // instead of wrapping round.
        const int row = current.isValid() ? std::clamp(current.row() + step, 0, count - 1) : 0;
        current = model->index(row, 0);
        const QRect& rect = rects[static_cast<size_t>(row)];
        // Scrolls just far enough to show the whole row. In a viewport 300 high at offset 0, a row
        // from 270 to 359 ends too low, so the position becomes 359 + 1 - 300 = 60 and the row's
        // lower edge meets the viewport's.
        if (rect.top() < offset)
            scrollBar->setPosition(rect.top());
        else if (rect.bottom() >= offset + viewport->height())
            scrollBar->setPosition(rect.bottom() + 1 - viewport->height());
        // Comes after the scroll, whose handler opens the widget of a row that was out of view;
        // without a widget there is nothing to ring.
        updateFocusRing();
    }

    void updateFocusRing()
    {
        // A current row scrolled out of view has no entry, so the ring hides. The row itself stays
        // current, and the ring returns with it.
        const auto entry
            = current.isValid() && q->hasFocus() && ringState.shows() ? entryFor(current) : nullptr;
        if (!entry) {
            focusRing->hide();
            return;
        }
        // The ring and the row widgets share the viewport as parent, so the geometry fits without
        // conversion.
        focusRing->ring(entry->widget->geometry());
        focusRing->show();
    }

    // What a click on the ringed room does; loading rows and group headers have no such click.
    void activateCurrent()
    {
        const auto entry = current.isValid() ? entryFor(current) : nullptr;
        // Emitting the tile's own signal reaches whatever is connected to a mouse click. A current
        // row out of view has no widget, so the key does nothing.
        if (auto* tile = entry ? qobject_cast<RoomTiles*>(entry->widget) : nullptr)
            emit tile->clicked(tile->roomId());
    }

    // Must run before the removal, while these row numbers still lead to the entries of the rows
    // that go away.
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
    {
        for (int row = first; row <= last; ++row) {
            if (auto entry = entryFor(model->index(row, 0, parent)))
                closeItem(entry);
        }
    }

    QList<QMetaObject::Connection> modelConnections;
};

RoomsTableView::RoomsTableView(QWidget* parent)
    : QWidget(parent)
    , d(new RoomsTableViewPrivate(this))
{
    d->scrollBar = rowviews::createScrollBar(this);
    d->viewport = new QWidget(this);
    d->viewport->setObjectName(QStringLiteral("RoomsTableView_Viewport"));
    d->viewport->move(0, 0);
    // The viewport was created later and would otherwise lie above the bar.
    d->scrollBar->raise();
    connect(d->scrollBar, &diduda::Scroll::positionChanged, d,
        [this](int position) { d->onScrollPositionChanged(position); });
    // Reached with the keyboard only: a click on a room acts at once.
    setFocusPolicy(Qt::TabFocus);
    d->focusRing = new diduda::FocusFrame(d->viewport);
    d->focusRing->hide();
}

RoomsTableView::~RoomsTableView()
{
    for (const auto& connection : d->modelConnections)
        disconnect(connection);
    // The scroll bar and the viewport are children of the view, deleted by QWidget's destructor
    // after this; connections with d as context are gone by then.
    delete d;
}

void RoomsTableView::setItemDelegate(widgets::BaseItemDelegate* delegate)
{
    d->delegate = delegate;
}

void RoomsTableView::setModel(QAbstractItemModel* model)
{
    // Without this, signals of the earlier model would go on changing rows that now belong to
    // another one.
    for (const auto& connection : d->modelConnections)
        disconnect(connection);
    d->modelConnections.clear();
    // Widgets of an earlier model are never reused for the new one's rows.
    if (d->model)
        d->closeAll();
    d->model = model;
    if (!model)
        return;
    d->modelConnections << connect(model, &QAbstractItemModel::dataChanged, d,
        [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
            d->onDataChanged(topLeft, bottomRight);
        });
    // Widgets are released while the old indexes are still valid; the rectangles and the offset
    // follow once the reset is done.
    d->modelConnections << connect(
        model, &QAbstractItemModel::modelAboutToBeReset, d, [this] { d->closeAll(); });
    d->modelConnections << connect(model, &QAbstractItemModel::modelReset, d, [this] {
        d->reset();
        d->relayoutIfVisible();
    });
    // Rows before the change keep their rectangles: a chunk appended at the end lays out its rows only.
    d->modelConnections << connect(
        model, &QAbstractItemModel::rowsInserted, d, [this](const QModelIndex&, int first) {
            if (isVisible())
                d->relayout(first);
        });
    d->modelConnections << connect(
        model, &QAbstractItemModel::rowsRemoved, d, [this](const QModelIndex&, int first) {
            if (isVisible())
                d->relayout(first);
        });
    d->modelConnections << connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, d,
        [this](const QModelIndex& parent, int first, int last) {
            d->onRowsAboutToBeRemoved(parent, first, last);
        });
    d->relayoutIfVisible();
}

void RoomsTableView::scrollToRow(const QModelIndex& index)
{
    // An invalid index has row -1 and is ignored, as is a row that has no rectangle yet.
    const int row = index.row();
    if (row < 0 || row >= static_cast<int>(d->rects.size()))
        return;
    const QRect& rect = d->rects[static_cast<size_t>(row)];
    if (d->offset >= rect.bottom())
        d->scrollBar->setPosition(rect.top());
}

void RoomsTableView::setBottomMargin(int margin)
{
    // Only stored: the scroll range takes it in at the next relayout.
    d->bottomMargin = margin;
}

void RoomsTableView::setScrollPosition(int position)
{
    d->scrollBar->setPosition(position);
}

int RoomsTableView::scrollPosition() const
{
    return d->offset;
}

int RoomsTableView::liveRowCount() const
{
    return static_cast<int>(d->items.size());
}

void RoomsTableView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Drops the widgets and rectangles so that rows are measured and opened anew, which also
        // takes the list back to its top.
        d->reset();
        d->relayoutIfVisible();
    }
}

void RoomsTableView::enterEvent(QEvent* event)
{
    d->updateScrollBarVisibility();
    QWidget::enterEvent(event);
}

void RoomsTableView::leaveEvent(QEvent* event)
{
    d->updateScrollBarVisibility();
    QWidget::leaveEvent(event);
}

void RoomsTableView::resizeEvent(QResizeEvent* event)
{
    // The strip of 16 scaled pixels on the right is kept free of rows for the scroll bar.
    const int w = width() - helpers::dpiScaledX(16);
    for (QRect& rect : d->rects)
        rect.setWidth(w);
    // Resized before relayout, which takes the row width and the visible height from the viewport.
    d->viewport->resize(w, height());
    d->relayout();
    QWidget::resizeEvent(event);
}

void RoomsTableView::showEvent(QShowEvent* event)
{
    d->relayout();
    QWidget::showEvent(event);
}

void RoomsTableView::wheelEvent(QWheelEvent* event)
{
    // The target starts from the present offset. The event is accepted even when the list cannot
    // move further, so a parent does not scroll instead.
    d->scrollBar->setPosition(rowviews::wheelScrollTarget(event, d->offset));
    event->accept();
}

void RoomsTableView::keyPressEvent(QKeyEvent* event)
{
    d->ringState.keyPressed();
    switch (event->key()) {
    case Qt::Key_Up:
        d->moveCurrent(-1);
        break;
    case Qt::Key_Down:
        d->moveCurrent(1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        d->activateCurrent();
        break;
    default:
        // Other keys go to QWidget, which ignores them so that they reach the parent; returning
        // here skips the accept below.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void RoomsTableView::focusInEvent(QFocusEvent* event)
{
    // The ring state learns the reason first, because both moveCurrent and updateFocusRing ask it
    // whether the ring shows.
    d->ringState.focusIn(event->reason());
    // The rows of a new list or search start from the top.
    if (!d->current.isValid())
        d->moveCurrent(0);
    d->updateFocusRing();
    QWidget::focusInEvent(event);
}

void RoomsTableView::focusOutEvent(QFocusEvent* event)
{
    d->ringState.focusOut(event->reason());
    d->updateFocusRing();
    QWidget::focusOutEvent(event);
}

void RoomsTableView::mouseReleaseEvent(QMouseEvent* event)
{
    // The viewport sits at 0,0 of the view, so the event's position needs no conversion to find a
    // row widget. A release below the last row matches no entry and emits nothing.
    if (const auto entry = rowviews::entryAt(d->items, event->pos()))
        emit clicked(QModelIndex(entry->index));
    QWidget::mouseReleaseEvent(event);
}

} // namespace ui::rooms
