/*
 * Shows the rows of a model as live widgets in a viewport and scrolls by choosing which row meets
 * the bottom edge and how far it hangs below it. Model signals, the wheel, the scroll bar, resizes
 * and margin changes lead to layoutRows, which applies the pending scroll, places rows through the
 * delegate and hands back the widgets that left the viewport. updateScrollBar then derives the bar
 * from the scroll mode and anchor, unless the bar itself started the move. Row heights come from a
 * cache that a new viewport width outdates. An event filter on the row widgets lets a drag select
 * whole rows.
 */
#include "ui/helpers/RowHover.h"
#include "ui/chatlog/ChatlogView.h"
#include "ui/chatlog/ChatlogView_p.h"

#include "diduda/Scroll.h"
#include "duzi/display/DisplayScale.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/BaseItemDelegate.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QChildEvent>
#include <QCursor>
#include <QEnterEvent>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace ui::chatlog {

namespace {

// Entries of rows far from the screen are dropped once the cache holds more than this.
constexpr int chatlogViewSizeCacheLimit = 256;
constexpr int chatlogViewHandleFadeMs = 200;
// A layout that changes its mode starts again; twice is the most a consistent model needs.
constexpr int chatlogViewLayoutAttempts = 4;

} // namespace

ChatlogViewPrivate::ChatlogViewPrivate(ChatlogView* q)
    : q(q)
{
}

// The model is held in a QPointer, so a destroyed model counts as an empty log here and layoutRows
// then resets the view.
int ChatlogViewPrivate::rowCount() const
{
    return model ? model->rowCount() : 0;
}

QModelIndex ChatlogViewPrivate::indexOfRow(int row) const
{
    return model ? model->index(row, 0) : QModelIndex();
}

QStyleOptionViewItem ChatlogViewPrivate::viewOptions() const
{
    QStyleOptionViewItem option;
    option.initFrom(q);
    // Hover and focus were copied from the view as a whole; left in, they would make every row
    // look hovered or focused.
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    option.font = q->font();
    const int icon = q->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, q);
    option.decorationSize = QSize(icon, icon);
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationAlignment = Qt::AlignCenter;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.rect = QRect();
    option.showDecorationSelected
        = q->style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, q);
    option.locale = q->locale();
    // Numbers in rows come out without thousands separators, 1234 and not 1,234.
    option.locale.setNumberOptions(QLocale::OmitGroupSeparator);
    option.widget = viewport;
    return option;
}

// Returns the cached size while its width equals the viewport's, so a resize in width makes each
// row measured again when next needed. An invalid size never counts as cached, and the delegate is
// asked on each call. The shared pointer keeps the entry alive if a sizeHintChanged raised inside
// sizeHint drops it from the cache.
QSize ChatlogViewPrivate::rowSizeHint(const QModelIndex& index)
{
    std::shared_ptr<ChatlogSizeEntry> entry;
    for (const auto& e : qAsConst(sizeCache)) {
        if (e->index == index) {
            entry = e;
            break;
        }
    }
    if (!entry) {
        entry = std::make_shared<ChatlogSizeEntry>();
        entry->index = index;
        sizeCache.append(entry);
    }
    entry->pass = pass;
    if (entry->size.isValid() && entry->size.width() == viewport->width())
        return entry->size;
    entry->size = delegate ? delegate->sizeHint(viewOptions(), index) : QSize();
    return entry->size;
}

int ChatlogViewPrivate::rowHeight(int row)
{
    // A row kind the delegate cannot size takes no room rather than pushing every row down.
    const QSize size = rowSizeHint(indexOfRow(row));
    return size.isValid() ? qMax(0, size.height()) : 0;
}

// Returns the index of the first row that does not fit whole, which equals the number of rows that
// do. With a viewport of 100 and rows of 40 the rest runs 60, 20, -20, so the result is 2, and
// bottomOverflowFromTop gives 20, the hidden part of row 2.
int ChatlogViewPrivate::fullyVisibleRowsFromTop()
{
    const int rows = rowCount();
    int rest = viewport->height();
    for (int row = 0; row < rows; ++row) {
        rest -= rowHeight(row);
        if (rest < 0)
            return row;
    }
    return rows;
}

int ChatlogViewPrivate::bottomOverflowFromTop()
{
    const int rows = rowCount();
    int rest = viewport->height();
    for (int row = 0; row < rows; ++row) {
        rest -= rowHeight(row);
        if (rest < 0)
            return -rest;
    }
    return 0;
}

// Names the row that touches the bottom edge in the current mode. Pinned to the top this is the
// first row that does not fit whole, or the last row when all fit. An empty log or a lost anchor
// gives -1.
int ChatlogViewPrivate::bottomRow()
{
    switch (scrollMode) {
    case ChatlogView::PinnedToBottom:
        return rowCount() - 1;
    case ChatlogView::Anchored:
        return anchor.isValid() ? anchor.row() : -1;
    case ChatlogView::PinnedToTop:
        return qMin(fullyVisibleRowsFromTop(), rowCount() - 1);
    }
    return -1;
}

void ChatlogViewPrivate::anchorOn(int row, int offset)
{
    anchor = indexOfRow(row);
    anchorOffset = offset;
    scrollMode = ChatlogView::Anchored;
}

void ChatlogViewPrivate::pinToTop()
{
    scrollMode = ChatlogView::PinnedToTop;
    anchor = QPersistentModelIndex();
    anchorOffset = 0;
}

void ChatlogViewPrivate::pinToBottom()
{
    scrollMode = ChatlogView::PinnedToBottom;
    anchor = QPersistentModelIndex();
    anchorOffset = 0;
}

// Turns the pending pixels into a new anchor row and offset; positive deltas go towards newer
// rows. The delta is cleared before any return, so a scroll against an end that is already reached
// is forgotten and not saved up.
void ChatlogViewPrivate::applyPendingScroll()
{
    const int delta = pendingScrollDelta;
    pendingScrollDelta = 0;
    if (delta == 0)
        return;
    const int rows = rowCount();
    if (delta > 0) {
        if (scrollMode == ChatlogView::PinnedToBottom)
            return;
        if (scrollMode == ChatlogView::PinnedToTop)
            anchorOffset = bottomOverflowFromTop();
        const int start = bottomRow();
        if (start < 0)
            return;
        // The rest is the distance from the top of the start row to the new bottom edge. With rows
        // of 50, an offset of 20 and a delta of 30 it is 60: the start row takes 50, and the next
        // one becomes the anchor with 10 pixels showing and an offset of 40.
        int rest = rowHeight(start) + delta - anchorOffset;
        for (int row = start; row < rows; ++row) {
            const int h = rowHeight(row);
            if (rest < h) {
                anchorOn(row, h - rest);
                return;
            }
            rest -= h;
        }
        // The scroll ran past the newest row. placeRows sees the last row at offset 0 and switches
        // to PinnedToBottom.
        anchorOn(rows - 1, 0);
        return;
    }
    if (scrollMode == ChatlogView::PinnedToTop)
        return;
    const int start = bottomRow();
    if (start < 0)
        return;
    // Here the rest is how far the start row's bottom would hang below the edge. With rows of 50,
    // an offset of 10 and a delta of -60 it is 70, more than the row's height, so the row above
    // becomes the anchor with an offset of 20.
    int rest = anchorOffset - delta;
    for (int row = start; row >= 0; --row) {
        const int h = rowHeight(row);
        if (rest < h) {
            anchorOn(row, rest);
            return;
        }
        rest -= h;
    }
    anchorOn(0, 0);
}

// Reuses the live widget of the row or has the delegate create one; a row for which it creates
// none stays without a widget and keeps its space. The new row joins visibleRows before
// indexEnteredVisibleArea is emitted, so a slot already finds it through rowWidget.
void ChatlogViewPrivate::placeRow(int row, const QRect& rect)
{
    const QModelIndex index = indexOfRow(row);
    QWidget* widget = nullptr;
    for (const auto& live : qAsConst(visibleRows)) {
        if (live->index.isValid() && live->index.row() == row) {
            widget = live->widget;
            break;
        }
    }
    QStyleOptionViewItem option = viewOptions();
    option.rect = rect;
    if (!widget) {
        if (!delegate)
            return;
        widget = delegate->createEditor(viewport, option, index);
        if (!widget)
            return;
        auto live = std::make_shared<ChatlogLiveRow>();
        live->widget = widget;
        live->index = index;
        visibleRows.append(live);
        watchRowWidget(widget);
        emit q->indexEnteredVisibleArea(index);
    }
    // Sized before it shows: a new row lays out its text once, at its own width.
    delegate->updateEditorGeometry(widget, option, index);
    widget->show();
}

// Places rows upwards from the bottom edge, or downwards from row 0 when pinned to the top, and
// reports the first and last row placed. When the rows cannot fill the viewport in the current
// mode it changes the mode and sets restart, and the caller runs it again for the new positions.
void ChatlogViewPrivate::placeRows(int& top, int& bottom, bool& restart)
{
    const int rows = rowCount();
    const int height = viewport->height();
    const int width = viewport->width();
    if (scrollMode != ChatlogView::PinnedToTop) {
        // An anchor on the last row with nothing hanging below the edge is the bottom position.
        // Changing the mode makes later rows scroll into view, where an anchor would stay put.
        if (scrollMode == ChatlogView::Anchored && anchor.isValid() && anchor.row() == rows - 1
            && anchorOffset == 0) {
            pinToBottom();
            emit q->scrolledToBottom();
        }
        const int start
            = scrollMode == ChatlogView::Anchored ? (anchor.isValid() ? anchor.row() : -1) : rows - 1;
        int y = anchorOffset + height;
        bool filled = false;
        for (int row = start; row >= 0; --row) {
            const int h = rowHeight(row);
            y -= h;
            // An anchor held below the edge may lie wholly under the viewport: no widget for it.
            if (y >= height && h > 0)
                continue;
            placeRow(row, QRect(0, y, width, h));
            top = row;
            if (bottom < 0)
                bottom = row;
            if (y < 0) {
                filled = true;
                break;
            }
            // A row starting on the viewport's top edge fills it when any row lies above; that row
            // would be wholly outside, so it gets no widget.
            if (y == 0) {
                filled = row > 0;
                break;
            }
        }
        // A gap above the oldest row, or an anchor that is no longer valid, ends at the top.
        // PinnedToBottom is left out: a short log rests on the bottom edge with its gap above.
        if (scrollMode == ChatlogView::Anchored && !filled) {
            pinToTop();
            emit q->scrolledToTop();
            restart = true;
        }
        return;
    }
    int y = 0;
    bool filled = false;
    for (int row = 0; row < rows; ++row) {
        const int h = rowHeight(row);
        placeRow(row, QRect(0, y, width, h));
        y += h;
        if (top < 0)
            top = row;
        bottom = row;
        if (height <= y) {
            filled = true;
            break;
        }
    }
    // The whole log is shorter than the viewport, so it goes to the bottom, a mode that never
    // restarts. Two rows of 40 in a viewport of 100, anchored on row 0, go from Anchored to
    // PinnedToTop to PinnedToBottom and end at y 20 and 60.
    if (!filled && y < height) {
        pinToBottom();
        emit q->scrolledToBottom();
        restart = true;
    }
}

// Signals and delegate calls made during a layout can lead back here; layingOut turns such nested
// calls into no-ops, so visibleRows is not rearranged under a running loop. The pending scroll is
// applied once, before the attempts, since a repeat must not scroll again.
void ChatlogViewPrivate::layoutRows()
{
    if (layingOut)
        return;
    if (rowCount() == 0) {
        resetRows();
        return;
    }
    layingOut = true;
    ++pass;
    applyPendingScroll();
    int top = -1;
    int bottom = -1;
    for (int attempt = 0; attempt < chatlogViewLayoutAttempts; ++attempt) {
        top = -1;
        bottom = -1;
        bool restart = false;
        placeRows(top, bottom, restart);
        if (!restart)
            break;
    }
    releaseRowsOutside(top, bottom);
    layingOut = false;
    syncHoverWithPointer();
}

void ChatlogViewPrivate::syncHoverWithPointer()
{
    // New lines, the wheel and the scroll bar move rows under a pointer that stands still, and
    // nobody tells them: the row that slid away kept its highlight and menu button, and the row
    // now under the pointer, the one a click reaches, showed none.
    QVector<QWidget*> rows;
    for (const auto& live : qAsConst(visibleRows))
        rows << live->widget;
    helpers::giveHoverToRowUnderPointer(viewport, rows);
}

void ChatlogViewPrivate::releaseRow(const std::shared_ptr<ChatlogLiveRow>& live)
{
    // Out of the live list first: releasing may write the row's data back (a sticker's frame), and
    // that change must not refill a widget on its way to the cache.
    visibleRows.removeOne(live);
    if (delegate && live->widget)
        delegate->destroyEditor(live->widget, live->index);
}

void ChatlogViewPrivate::releaseRowsOutside(int top, int bottom)
{
    // Collected first because releaseRow removes from visibleRows, which must not change while it
    // is iterated. Rows whose index became invalid count as -1 and are released too, as are all
    // rows when nothing was placed.
    QVector<std::shared_ptr<ChatlogLiveRow>> outside;
    for (const auto& live : qAsConst(visibleRows)) {
        const int row = live->index.isValid() ? live->index.row() : -1;
        if (row < 0 || row < top || row > bottom)
            outside.append(live);
    }
    for (const auto& live : qAsConst(outside))
        releaseRow(live);
}

void ChatlogViewPrivate::resetRows()
{
    const auto rows = visibleRows;
    for (const auto& live : rows)
        releaseRow(live);
    sizeCache.clear();
    pressedIndex = QPersistentModelIndex();
    // layoutRows returns for an empty model before it applies the scroll; a delta left here would
    // move the next rows that arrive.
    pendingScrollDelta = 0;
    pinToBottom();
    updateScrollBar();
}

// Setting the range and position can report back through positionChanged; updatingScrollBar keeps
// onScrollBarMoved from taking that for a move by the user and replacing the pixel offset with a
// whole row.
void ChatlogViewPrivate::updateScrollBar()
{
    updatingScrollBar = true;
    const int rows = rowCount();
    // Positions name the row at the bottom edge, so the lowest useful one is the last row that
    // fits whole from the top. With a viewport of 100 and rows of 40 it is 1: anchoring row 1
    // leaves a gap of 20 above row 0, which placeRows turns into PinnedToTop.
    const int minimum = qMax(0, fullyVisibleRowsFromTop() - 1);
    scrollBar->setRange(minimum, 1, rows);
    int position = 0;
    switch (scrollMode) {
    case ChatlogView::PinnedToTop:
        position = qMax(0, minimum);
        break;
    case ChatlogView::PinnedToBottom:
        position = rows - 1;
        break;
    case ChatlogView::Anchored:
        position = anchor.isValid() ? anchor.row() : 0;
        break;
    }
    scrollBar->setPosition(position);
    updatingScrollBar = false;
    fadeHandle();
    trimSizeCache();
}

void ChatlogViewPrivate::fadeHandle()
{
    if (scrollBar->minimum() < scrollBar->maximum() && hovered)
        scrollBar->fadeIn(chatlogViewHandleFadeMs);
    else
        scrollBar->fadeOut(chatlogViewHandleFadeMs);
}

void ChatlogViewPrivate::trimSizeCache()
{
    // The size is tested while nothing has been erased yet, so above the limit every entry unused
    // since the last pass goes, not just the surplus: of 300 entries with 20 in use, 20 stay. The
    // top rows measured by updateScrollBar count as used.
    auto stale = [this](const std::shared_ptr<ChatlogSizeEntry>& e) {
        return !e->index.isValid() || (sizeCache.size() > chatlogViewSizeCacheLimit && e->pass != pass);
    };
    sizeCache.erase(std::remove_if(sizeCache.begin(), sizeCache.end(), stale), sizeCache.end());
}

// A row without an entry has no known height to outdate, so it causes no new layout.
void ChatlogViewPrivate::dropSizeEntry(const QModelIndex& index)
{
    for (int i = 0; i < sizeCache.size(); ++i) {
        if (sizeCache.at(i)->index == index) {
            sizeCache.remove(i);
            scheduleLayout();
            return;
        }
    }
}

void ChatlogViewPrivate::scheduleLayout()
{
    if (layoutScheduled)
        return;
    layoutScheduled = true;
    // Many changes in one turn of the event loop share one layout. The flag falls only after it,
    // so size changes raised by the layout itself do not queue another. With this object as
    // context, the timer does nothing once the view is gone.
    QTimer::singleShot(0, this, [this] {
        layoutRows();
        updateScrollBar();
        layoutScheduled = false;
    });
}

void ChatlogViewPrivate::onDataChanged(
    const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    const int first = topLeft.row();
    const int last = bottomRight.row();
    // Iterates over a copy, since the delegate's reaction to the change may alter the live list.
    const auto rows = visibleRows;
    for (const auto& live : rows) {
        const int row = live->index.isValid() ? live->index.row() : -1;
        if (row >= first && row <= last && live->widget && delegate)
            delegate->itemDataChanged(live->index, roles);
    }
    bool dropped = false;
    for (int i = sizeCache.size() - 1; i >= 0; --i) {
        const QPersistentModelIndex& index = sizeCache.at(i)->index;
        if (index.isValid() && index.row() >= first && index.row() <= last) {
            sizeCache.remove(i);
            dropped = true;
        }
    }
    if (dropped)
        scheduleLayout();
}

void ChatlogViewPrivate::onRowsAboutToBeInserted(const QModelIndex&, int first, int)
{
    // Older rows arriving above would push the picture down while the view is pinned to row 0. The
    // anchor must be taken before the insertion, while the heights from row 0 still describe the
    // screen; the persistent index then follows its row.
    if (scrollMode == ChatlogView::PinnedToTop && first == 0 && rowCount() > 0)
        q->holdScrollPosition();
}

void ChatlogViewPrivate::onRowsRemoved(const QModelIndex&, int first, int)
{
    sizeCache.erase(std::remove_if(sizeCache.begin(), sizeCache.end(),
                        [](const std::shared_ptr<ChatlogSizeEntry>& e) { return !e->index.isValid(); }),
        sizeCache.end());
    if (scrollMode == ChatlogView::Anchored && !anchor.isValid()) {
        // Persistent indexes of removed rows are invalid by now. If rows 5 to 7 went and 6 was the
        // anchor, row 4 takes over with the same offset; with nothing left above, the view goes to
        // the top.
        if (first > 0) {
            anchor = indexOfRow(first - 1);
        } else {
            pinToTop();
            emit q->scrolledToTop();
        }
    }
    scheduleLayout();
}

void ChatlogViewPrivate::onScrollBarMoved(int position)
{
    emit q->scrollPositionChanged();
    if (updatingScrollBar)
        return;
    const int rows = rowCount();
    ChatlogView::ScrollMode mode = ChatlogView::Anchored;
    QModelIndex target;
    // With a single row, position 0 is both ends; the top wins, and the layout moves on to the
    // bottom if the row does not fill the viewport.
    if (position == 0)
        mode = ChatlogView::PinnedToTop;
    else if (position == rows - 1)
        mode = ChatlogView::PinnedToBottom;
    else
        target = indexOfRow(position);
    const bool dropped = mode == ChatlogView::Anchored && !target.isValid();
    // A position that names the current anchor again changes nothing, so the pixel offset left by
    // the wheel survives. A new target starts at offset 0.
    if (!dropped && (mode != scrollMode || QModelIndex(anchor) != target)) {
        scrollMode = mode;
        anchor = target;
        anchorOffset = 0;
        if (mode == ChatlogView::PinnedToTop)
            emit q->scrolledToTop();
        else if (mode == ChatlogView::PinnedToBottom)
            emit q->scrolledToBottom();
        layoutRows();
    }
    if (mode == ChatlogView::PinnedToBottom)
        emit q->scrolledToBottom();
    emit q->scrolledByUser();
}

void ChatlogViewPrivate::installSelectionModel(QItemSelectionModel* selection)
{
    QItemSelection old;
    if (selectionModel) {
        // Indexes of another model mean nothing to the delegate now, so the old selection is
        // reported as deselected only when the model stayed the same.
        if (selectionModel->model() == selection->model())
            old = selectionModel->selection();
        disconnect(selectionModel, nullptr, this, nullptr);
    }
    selectionModel = selection;
    connect(selection, &QItemSelectionModel::selectionChanged, this,
        [this](const QItemSelection& selected, const QItemSelection& deselected) {
            if (delegate)
                delegate->updateSelection(selected, deselected);
        });
    if (delegate)
        delegate->updateSelection(selection->selection(), old);
}

QModelIndex ChatlogViewPrivate::indexAt(const QPoint& viewPos) const
{
    const QPoint p = viewport->mapFrom(q, viewPos);
    for (const auto& live : visibleRows) {
        if (live->widget && live->index.isValid() && live->widget->geometry().contains(p))
            return live->index;
    }
    return {};
}

void ChatlogViewPrivate::pressAt(const QPoint& viewPos)
{
    if (selectionModel)
        selectionModel->clearSelection();
    pressedIndex = indexAt(viewPos);
}

void ChatlogViewPrivate::dragTo(const QPoint& viewPos, Qt::MouseButtons buttons)
{
    if (buttons != Qt::LeftButton || !pressedIndex.isValid() || !selectionModel || !model)
        return;
    if (!mouseGrabbed) {
        // Inside the pressed row the row itself selects text.
        QWidget* pressed = q->rowWidget(pressedIndex);
        if (pressed && pressed->geometry().contains(viewport->mapFrom(q, viewPos)))
            return;
        // From here the moves reach the view and no longer the pressed row, even outside the
        // window. The grab lasts until release(), which must give it back.
        q->grabMouse();
        mouseGrabbed = true;
    }
    const QRect area = viewport->geometry();
    // A pointer beyond the viewport selects up to the row at its edge. QRect's right and bottom
    // are the last pixels inside, so the point still hits a row there.
    const QPoint clamped(
        qBound(area.left(), viewPos.x(), area.right()), qBound(area.top(), viewPos.y(), area.bottom()));
    const QModelIndex over = indexAt(clamped);
    if (!over.isValid())
        return;
    // The selection is rebuilt on each move, so it shrinks when the pointer turns back. Pressing
    // row 7 and dragging to row 3 selects 3 to 7 and makes 3 current.
    const int from = qMin(pressedIndex.row(), over.row());
    const int to = qMax(pressedIndex.row(), over.row());
    selectionModel->clearSelection();
    selectionModel->select(QItemSelection(indexOfRow(from), indexOfRow(to)), QItemSelectionModel::Select);
    selectionModel->setCurrentIndex(over, QItemSelectionModel::NoUpdate);
}

void ChatlogViewPrivate::release()
{
    pressedIndex = QPersistentModelIndex();
    if (mouseGrabbed) {
        q->releaseMouse();
        mouseGrabbed = false;
    }
}

void ChatlogViewPrivate::watchRowWidget(QWidget* widget)
{
    // Row parts that take the press themselves (labels selecting text) keep the view from seeing
    // it; watching them lets a drag that leaves the row still select whole rows.
    widget->removeEventFilter(this);
    widget->installEventFilter(this);
    // The search takes in nested children as well; those added later are picked up by the
    // ChildAdded case of eventFilter.
    const auto children = widget->findChildren<QWidget*>();
    for (QWidget* child : children) {
        child->removeEventFilter(this);
        child->installEventFilter(this);
    }
}

bool ChatlogViewPrivate::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter stays installed when a row is released, so widgets kept elsewhere may still
    // report here. mapTo also needs the view to be an ancestor of the widget.
    if (!widget || !viewport->isAncestorOf(widget))
        return false;
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            watchRowWidget(child);
        break;
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        // A press that a row part ignores travels on to its parents and the view, so pressAt may
        // run more than once for it; the same point gives the same row each time.
        if (e->button() == Qt::LeftButton)
            pressAt(widget->mapTo(q, e->pos()));
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        dragTo(widget->mapTo(q, e->pos()), e->buttons());
        break;
    }
    case QEvent::MouseButtonRelease:
        release();
        break;
    default:
        break;
    }
    // Events are only watched, so links, buttons and text selection inside the rows keep working.
    return false;
}

ChatlogView::ChatlogView(QWidget* parent)
    : QWidget(parent)
    , d(new ChatlogViewPrivate(this))
{
    // Created before the scroll bar so that the bar lies on top: the viewport spans the full width
    // and the bar covers its right edge.
    d->viewport = new QWidget(this);
    d->scrollBar = new diduda::Scroll(Qt::Vertical, this);
    d->scrollBar->setFixedWidth(ui::helpers::dpiScaledX(16));
    d->scrollBar->setContentsMargins(ui::helpers::dpiScaledMargins(QMargins(4, 6, 4, 6)));
    d->scrollBar->setMinimumHandleLength(ui::helpers::dpiScaledY(70));
    d->scrollBar->setHandleHidden(true);
    connect(
        d->scrollBar, &diduda::Scroll::positionChanged, d.get(), [this](int p) { d->onScrollBarMoved(p); });
}

// Defined here because unique_ptr needs the complete ChatlogViewPrivate to delete it. It goes
// before the child widgets do, which also ends the connections that use it as context.
ChatlogView::~ChatlogView() = default;

ui::widgets::BaseItemDelegate* ChatlogView::itemDelegate() const
{
    return d->delegate;
}

// Nothing is laid out here, and rows get no widgets without a delegate; set before the model, it
// lets setModel show the rows at once.
void ChatlogView::setItemDelegate(ui::widgets::BaseItemDelegate* delegate)
{
    QObject::disconnect(d->delegateConnection);
    d->delegate = delegate;
    if (!delegate)
        return;
    d->delegateConnection = connect(delegate, &QAbstractItemDelegate::sizeHintChanged, d.get(),
        [this](const QModelIndex& index) { d->dropSizeEntry(index); });
}

void ChatlogView::setModel(QAbstractItemModel* model)
{
    for (const auto& c : qAsConst(d->modelConnections))
        QObject::disconnect(c);
    d->modelConnections.clear();
    d->model = model;
    if (!model)
        return;
    auto* p = d.get();
    d->modelConnections << connect(model, &QAbstractItemModel::dataChanged, p,
        [p](const QModelIndex& tl, const QModelIndex& br, const QVector<int>& roles) {
            p->onDataChanged(tl, br, roles);
        });
    d->modelConnections << connect(model, &QAbstractItemModel::modelReset, p, [p] {
        p->layoutRows();
        p->updateScrollBar();
    });
    d->modelConnections << connect(model, &QAbstractItemModel::rowsAboutToBeInserted, p,
        [p](const QModelIndex& parent, int first, int last) {
            p->onRowsAboutToBeInserted(parent, first, last);
        });
    d->modelConnections << connect(model, &QAbstractItemModel::rowsInserted, p, [p] {
        p->layoutRows();
        p->updateScrollBar();
    });
    d->modelConnections << connect(model, &QAbstractItemModel::rowsMoved, p, [p] {
        p->layoutRows();
        p->updateScrollBar();
    });
    d->modelConnections << connect(model, &QAbstractItemModel::rowsRemoved, p,
        [p](const QModelIndex& parent, int first, int last) { p->onRowsRemoved(parent, first, last); });
    auto* selection = new QItemSelectionModel(model, this);
    connect(model, &QObject::destroyed, selection, &QObject::deleteLater);
    d->installSelectionModel(selection);
    d->layoutRows();
    d->updateScrollBar();
}

QAbstractItemModel* ChatlogView::model() const
{
    return d->model;
}

QItemSelectionModel* ChatlogView::selectionModel() const
{
    return d->selectionModel;
}

void ChatlogView::scrollToBottom()
{
    if (d->scrollMode == PinnedToBottom)
        return;
    d->pinToBottom();
    d->layoutRows();
    d->updateScrollBar();
    emit scrolledToBottom();
}

// The layout may settle on another mode: the last row becomes PinnedToBottom, while a row too near
// the top to fill the viewport, or an invalid index, ends as PinnedToTop.
void ChatlogView::scrollToIndex(const QModelIndex& index)
{
    d->anchor = index;
    d->anchorOffset = 0;
    d->scrollMode = Anchored;
    d->layoutRows();
    d->updateScrollBar();
}

bool ChatlogView::isScrolledToBottom() const
{
    return d->scrollMode == PinnedToBottom;
}

// Row and offset are read before anchorOn changes the mode they depend on. Held at the bottom, the
// anchor is the last row at offset 0, which the next layout pins to the bottom again unless newer
// rows have come by then.
void ChatlogView::holdScrollPosition()
{
    const int row = d->bottomRow();
    const int offset = d->bottomOverflowFromTop();
    // Pinned to the bottom the last row's edge already is the viewport's edge.
    d->anchorOn(row, d->scrollMode == PinnedToTop ? offset : d->anchorOffset);
}

// The order is that in which the widgets were created, not row order, and removed rows stay in as
// invalid indexes until the next layout.
QVector<QModelIndex> ChatlogView::visibleIndexes() const
{
    QVector<QModelIndex> indexes;
    indexes.reserve(d->visibleRows.size());
    for (const auto& live : qAsConst(d->visibleRows))
        indexes.append(live->index);
    return indexes;
}

// Growing the margin from 0 to 40 gives a delta of -40: an anchor 60 high at offset 0 then hangs
// 40 below the raised edge, at the same place on screen.
void ChatlogView::setBottomMargin(int margin)
{
    margin = qMax(0, margin);
    if (margin == d->bottomMargin)
        return;
    // Anchored rows keep their place on screen while the viewport's edge moves over them: a scroll
    // by the change, towards older rows when the margin grows.
    if (d->scrollMode == Anchored)
        d->pendingScrollDelta += d->bottomMargin - margin;
    d->bottomMargin = margin;
    d->viewport->resize(width(), qMax(0, height() - margin));
    d->layoutRows();
    d->updateScrollBar();
}

int ChatlogView::bottomMargin() const
{
    return d->bottomMargin;
}

ChatlogView::ScrollMode ChatlogView::scrollMode() const
{
    return d->scrollMode;
}

// Invalid while the view is pinned to either end, as pinning clears the anchor.
QModelIndex ChatlogView::anchorIndex() const
{
    return d->anchor;
}

int ChatlogView::anchorOffset() const
{
    return d->anchorOffset;
}

QWidget* ChatlogView::rowWidget(const QModelIndex& index) const
{
    for (const auto& live : qAsConst(d->visibleRows)) {
        if (live->index.isValid() && live->index == index)
            return live->widget;
    }
    return nullptr;
}

QWidget* ChatlogView::viewport() const
{
    return d->viewport;
}

diduda::Scroll* ChatlogView::scrollBar() const
{
    return d->scrollBar;
}

void ChatlogView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        d->pressAt(event->pos());
    QWidget::mousePressEvent(event);
}

void ChatlogView::mouseReleaseEvent(QMouseEvent* event)
{
    d->release();
    QWidget::mouseReleaseEvent(event);
}

void ChatlogView::mouseMoveEvent(QMouseEvent* event)
{
    d->dragTo(event->pos(), event->buttons());
    QWidget::mouseMoveEvent(event);
}

void ChatlogView::wheelEvent(QWheelEvent* event)
{
    // Pending deltas count towards newer rows, hence the minus; layoutRows consumes the value.
    d->pendingScrollDelta = -wheelScrollDelta(event, 1.0 / 3.0).y();
    d->layoutRows();
    d->updateScrollBar();
    event->accept();
    emit scrolledByUser();
}

void ChatlogView::enterEvent(QEvent* event)
{
    d->hovered = true;
    d->fadeHandle();
    QWidget::enterEvent(event);
}

void ChatlogView::leaveEvent(QEvent* event)
{
    d->hovered = false;
    d->fadeHandle();
    QWidget::leaveEvent(event);
}

void ChatlogView::resizeEvent(QResizeEvent* event)
{
    // The viewport must have its new size first, since the layout reads its width for the row
    // heights and its height for the bottom edge.
    d->viewport->resize(width(), qMax(0, height() - d->bottomMargin));
    d->layoutRows();
    d->scrollBar->setGeometry(width() - d->scrollBar->width(), 0, d->scrollBar->width(), height());
    d->updateScrollBar();
    QWidget::resizeEvent(event);
}

} // namespace ui::chatlog
