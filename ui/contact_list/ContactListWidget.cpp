/*
 * Shows a model's top-level rows as live widgets, which the delegate makes for the rows that meet
 * the view. The scroll position is an anchor: Top, Bottom, or a row with the number of its pixels
 * hidden above the view. The wheel and keys leave a distance in pendingScroll, and the scroll bar
 * sets a new anchor; both then run layoutRows, which places widgets outward from the anchor and
 * releases the rest. Row sizes are cached by row number, with their sum beside them, and the
 * handlers of the model's signals must keep both in step with the model before the next layout.
 */
#include "ui/helpers/RowHover.h"
#include "ui/contact_list/ContactListWidget.h"
#include "ui/contact_list/ContactListWidget_p.h"

#include "diduda/FocusFrame.h"
#include "diduda/FocusOrder.h"
#include "diduda/Scroll.h"
#include "duzi/display/DisplayScale.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/BaseItemDelegate.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace ui::contact_list {

namespace {

constexpr double wheelFactor = 0.25;
constexpr int handleFadeMs = 200;
// How far up a layout change looks for a row to stay on when the first shown row goes.
constexpr int anchorFallbackRows = 64;

} // namespace

// Gives an invalid index when there is no model, so callers need no check of their own.
QModelIndex ContactListWidgetPrivate::rowIndex(int row) const
{
    return model ? model->index(row, 0) : QModelIndex();
}

int ContactListWidgetPrivate::rowCount() const
{
    return model ? model->rowCount() : 0;
}

// Builds the option handed to the delegate for measuring, making and placing a row. The rectangle
// stays empty here; placeRow fills it in on its own copy.
QStyleOptionViewItem ContactListWidgetPrivate::viewOptions() const
{
    QStyleOptionViewItem option;
    option.initFrom(q);
    option.font = q->font();
    // initFrom copies the list's own state. Left in, a hovered or focused list would describe each
    // of its rows as hovered or focused.
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    const int iconSize = q->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, q);
    option.decorationSize = QSize(iconSize, iconSize);
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationAlignment = Qt::AlignCenter;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.rect = QRect();
    option.showDecorationSelected
        = q->style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, q);
    option.locale = q->locale();
    // Numbers turned into text through this locale come out without thousands separators: 1234,
    // not 1,234.
    option.locale.setNumberOptions(QLocale::OmitGroupSeparator);
    option.widget = content;
    return option;
}

// Answers from the cache and asks the delegate on a miss. An entry counts while it is valid and as
// wide as the content, so a change of the list's width makes old entries stale without clearing
// them. A negative row gives an invalid size.
QSize ContactListWidgetPrivate::rowSizeHint(int row)
{
    if (row < 0)
        return {};
    // Grows to the model's full row count in one step. The added entries are invalid sizes, which
    // is how a row not measured yet is marked.
    if (row >= sizeHints.size())
        sizeHints.resize(qMax(row + 1, rowCount()));
    const QSize cached = sizeHints.at(row);
    if (cached.isValid() && cached.width() == content->width())
        return cached;
    const QSize size
        = delegate ? delegate->sizeHint(viewOptions(), rowIndex(row)) : QSize(content->width(), 0);
    sizeHints[row] = size;
    return size;
}

// An invalid size has height -1. Raising it to 0 keeps such rows from pulling the sums of heights
// down.
int ContactListWidgetPrivate::rowHeight(int row)
{
    return qMax(0, rowSizeHint(row).height());
}

// Runs before the model reorders its rows, while row numbers still match the cache. Sizes are tied
// to persistent indexes, which follow their rows through the change. To keep those few, the size
// held by most rows is stored once and the exceptions alone get an index.
void ContactListWidgetPrivate::holdSizeHintsForLayoutChange()
{
    // The rows above the first shown one, nearest first: when that row goes with the change, the
    // list stays where it was, on the nearest row above that stays, as after a removal.
    heldAnchorFallbacks.clear();
    if (anchorMode == ContactListWidget::Row && anchorIndex.isValid()) {
        for (int row = anchorIndex.row() - 1; row >= 0 && heldAnchorFallbacks.size() < anchorFallbackRows;
             --row)
            heldAnchorFallbacks.append(QPersistentModelIndex(rowIndex(row)));
    }
    heldSizeHints.clear();
    // Compared with the row count after the change, to tell a pure reordering from one that also
    // added or dropped rows.
    heldRowCount = sizeHints.size();
    // The size most rows share (a majority vote); the rows of other sizes are followed one by one.
    QSize common;
    int votes = 0;
    // With sizes A, A, B, A the votes run 1, 2, 1, 2 and A wins, so one index is held, for B.
    // Without a real majority some occurring size still wins; the result stays right and more
    // indexes are held.
    for (const QSize& size : qAsConst(sizeHints)) {
        if (votes == 0) {
            common = size;
            votes = 1;
        } else {
            votes += size == common ? 1 : -1;
        }
    }
    heldCommonSize = common;
    for (int row = 0; row < sizeHints.size(); ++row) {
        if (sizeHints.at(row) != common)
            heldSizeHints.append({ QPersistentModelIndex(rowIndex(row)), sizeHints.at(row) });
    }
}

// Counterpart of holdSizeHintsForLayoutChange, run once the model has its new order. It fills the
// cache with the common size and writes the exceptions at their new rows: for A, A, B, A with B
// moved to the front, four times A, then B at row 0. It has to run before layoutRows, which would
// otherwise place rows with the sizes of the old order.
void ContactListWidgetPrivate::restoreSizeHintsAfterLayoutChange()
{
    const int rows = rowCount();
    // With the count unchanged the sizes are taken to have just changed places, so the total
    // height is kept.
    if (heldRowCount == rows) {
        sizeHints.fill(heldCommonSize, rows);
    } else {
        // Rows came or went without being reported: measure them again.
        sizeHints = QVector<QSize>(rows);
        contentHeight.reset();
    }
    for (const SizeHintEntry& entry : qAsConst(heldSizeHints)) {
        if (entry.index.isValid() && entry.index.row() < rows)
            sizeHints[entry.index.row()] = entry.size;
    }
    heldSizeHints.clear();
    heldRowCount = -1;
    // The anchor row went with the change. The nearest surviving row above takes its place; if
    // none survives, the anchor stays invalid and layoutRows turns it into Top.
    if (anchorMode == ContactListWidget::Row && !anchorIndex.isValid()) {
        const auto kept = std::find_if(heldAnchorFallbacks.cbegin(), heldAnchorFallbacks.cend(),
            [](const QPersistentModelIndex& index) { return index.isValid(); });
        if (kept != heldAnchorFallbacks.cend())
            anchorIndex = *kept;
    }
    heldAnchorFallbacks.clear();
}

int ContactListWidgetPrivate::viewportHeight() const
{
    return content->height();
}

// Gives 0 for Bottom as well as for Top, so callers have to deal with Bottom before they rely on
// it.
int ContactListWidgetPrivate::firstVisibleRow() const
{
    return anchorMode == ContactListWidget::Row && anchorIndex.isValid() ? anchorIndex.row() : 0;
}

// Moves the anchor down by spending the distance on row heights. With rows 40 high, an anchor on
// row 3 with 10 hidden and a scroll of 50, 60 remain: row 3 uses 40, and the new anchor is row 4
// with 20 hidden. Running out of rows means Bottom. A view not filled to its lower edge is not
// looked for here; layoutRows does that.
void ContactListWidgetPrivate::scrollDownBy(int pixels)
{
    if (anchorMode == ContactListWidget::Bottom)
        return;
    int row = firstVisibleRow();
    int remaining = anchorOffset + pixels;
    const int rows = rowCount();
    while (row < rows) {
        const int height = rowHeight(row);
        // The strict comparison passes over rows of height 0, so none of them becomes the anchor
        // here.
        if (remaining < height) {
            anchorMode = ContactListWidget::Row;
            anchorIndex = rowIndex(row);
            anchorOffset = remaining;
            return;
        }
        remaining -= height;
        ++row;
    }
    anchorMode = ContactListWidget::Bottom;
    anchorIndex = QPersistentModelIndex();
    anchorOffset = 0;
}

// Moves the anchor up. Bottom names no row, so it is first turned into the row at the view's upper
// edge and its hidden part. Running past row 0 means Top.
void ContactListWidgetPrivate::scrollUpBy(int pixels)
{
    if (anchorMode == ContactListWidget::Top)
        return;
    int start = 0;
    if (anchorMode == ContactListWidget::Bottom) {
        // With a view of 100 and rows 40 high, the remainder runs 60, 20, -20: the third row from
        // the end is cut by the upper edge with 20 hidden. If the rows all fit, start stays 0 with
        // nothing hidden, and the walk below ends at Top.
        int remainder = viewportHeight();
        anchorOffset = 0;
        for (int row = rowCount() - 1; row >= 0; --row) {
            remainder -= rowHeight(row);
            if (remainder < 0) {
                start = row;
                anchorOffset = -remainder;
                break;
            }
        }
    } else {
        start = firstVisibleRow();
    }
    int row = start;
    // Counts from the start row's lower edge up to the new top of the view. For a row 40 high with
    // 20 hidden, scrolling up 10 gives 30, so 10 stay hidden; scrolling up 30 gives 50, which
    // passes this row and leaves 10 of the row above showing.
    int remaining = rowHeight(row) + pixels - anchorOffset;
    while (row >= 0) {
        const int height = rowHeight(row);
        if (remaining < height) {
            anchorMode = ContactListWidget::Row;
            anchorIndex = rowIndex(row);
            anchorOffset = height - remaining;
            return;
        }
        remaining -= height;
        --row;
    }
    anchorMode = ContactListWidget::Top;
    anchorIndex = QPersistentModelIndex();
    anchorOffset = 0;
}

// Puts a row at height y of the content, reusing its live widget or having the delegate make one.
// The caller must have checked the delegate. When the delegate makes no widget the row stays
// blank, yet layoutRows still leaves room for its height.
void ContactListWidgetPrivate::placeRow(int row, int y)
{
    const QModelIndex index = rowIndex(row);
    QStyleOptionViewItem option = viewOptions();
    option.rect = QRect(QPoint(0, y), rowSizeHint(row));
    QWidget* widget = nullptr;
    for (const RowWidgetEntry& entry : rowWidgets) {
        if (entry.index == index && entry.widget) {
            widget = entry.widget;
            break;
        }
    }
    if (!widget) {
        widget = delegate->createEditor(content, option, index);
        if (!widget)
            return;
        rowWidgets.append({ widget, QPersistentModelIndex(index) });
    }
    widget->show();
    delegate->updateEditorGeometry(widget, option, index);
}

void ContactListWidgetPrivate::releaseRow(const RowWidgetEntry& entry)
{
    // A row's button with the focus (a room's close) going with its row hands the focus to the
    // list, not to whatever stop follows in the window.
    // The list takes it in the middle of laying out its rows: it lays them out again afterwards.
    QWidget* focused = QApplication::focusWidget();
    if (entry.widget && focused && entry.widget->isAncestorOf(focused) && !handingFocus) {
        // setFocus runs focusInEvent before it returns. The flag keeps that handler from
        // scrolling, which would lay out the rows again while the caller is still going through
        // them.
        handingFocus = true;
        q->setFocus(Qt::OtherFocusReason);
        handingFocus = false;
        scheduleLayout();
    }
    if (entry.widget && delegate)
        delegate->destroyEditor(entry.widget, QModelIndex());
}

// Spends the pending scroll, places the rows from the anchor until the view is full, then releases
// widgets outside the placed range. When the anchor turns out not to fit, it changes the mode and
// runs once more: Row can become Bottom, and Bottom can become Top, but Top stays, so this ends.
void ContactListWidgetPrivate::layoutRows()
{
    // Set by the destructor: from then on no rows may be made.
    if (goingAway)
        return;
    const int rows = rowCount();
    if (rows == 0 || !delegate) {
        clearRows();
        return;
    }
    // Only a model that changed without saying so leaves the sizes out of step.
    if (!sizeHints.isEmpty() && sizeHints.size() != rows)
        sizeHints.clear();
    // Negative is up, positive is down. At Bottom there is nothing further down, so a downward
    // distance is dropped.
    if (pendingScroll < 0)
        scrollUpBy(-pendingScroll);
    else if (pendingScroll > 0 && anchorMode != ContactListWidget::Bottom)
        scrollDownBy(pendingScroll);
    // Cleared before any nested run below, which would otherwise scroll the same distance again.
    pendingScroll = 0;

    int firstPlaced = 0;
    int lastPlaced = -1;
    const int viewport = viewportHeight();
    if (anchorMode == ContactListWidget::Bottom) {
        // Rows are stacked upward from the lower edge. With a view of 100 and rows 40 high they
        // land at 60, 20 and -20, and the last of these, cut by the upper edge, ends the loop.
        int y = viewport;
        int row = rows - 1;
        for (; row >= 0; --row) {
            y -= rowHeight(row);
            placeRow(row, y);
            if (y < 0)
                break;
        }
        firstPlaced = qMax(0, row);
        lastPlaced = rows - 1;
        // The rows ran out below the upper edge, so they are shorter than the view. They belong at
        // the top, with the free space under them.
        if (row < 0 && y > 0) {
            anchorMode = ContactListWidget::Top;
            layoutRows();
            return;
        }
    } else {
        // Row 0 with nothing hidden looks the same as Top but behaves differently: an anchor on
        // the row would keep it in place when others are inserted before it, while Top shows the
        // new ones. An anchor whose row is gone ends up here too.
        if (anchorMode == ContactListWidget::Row
            && (!anchorIndex.isValid() || (anchorIndex.row() == 0 && anchorOffset == 0))) {
            anchorMode = ContactListWidget::Top;
            anchorIndex = QPersistentModelIndex();
            anchorOffset = 0;
        }
        int y = -anchorOffset;
        firstPlaced = firstVisibleRow();
        int row = firstPlaced;
        for (; row < rows; ++row) {
            placeRow(row, y);
            y += rowHeight(row);
            if (y > viewport)
                break;
        }
        // When the loop runs to its end, row equals rows, one past the last.
        lastPlaced = qMin(row, rows - 1);
        // The last row ends at or above the lower edge, so the list has been scrolled too far and
        // snaps to the bottom. While a row is being kept under the pointer, the gap is left open.
        if (anchorMode == ContactListWidget::Row && y <= viewport && !keptForPointer) {
            anchorMode = ContactListWidget::Bottom;
            anchorIndex = QPersistentModelIndex();
            anchorOffset = 0;
            layoutRows();
            return;
        }
    }
    QVector<RowWidgetEntry> kept;
    for (const RowWidgetEntry& entry : rowWidgets) {
        const bool inside = entry.widget && entry.index.isValid() && entry.index.row() >= firstPlaced
            && entry.index.row() <= lastPlaced;
        if (inside)
            kept.append(entry);
        else
            releaseRow(entry);
    }
    rowWidgets = kept;
    // May choose another anchor and lay out once more, so hover and focus ring come after it and
    // see the final places.
    keepRowUnderPointer();
    syncHoverWithPointer();
    updateFocusRing();
}

// Remembers which row lies under the pointer and at what height, before the model or a row's size
// changes. The first call counts until the next layout uses it up: several changes before a
// deferred layout all refer to the place the user last saw.
void ContactListWidgetPrivate::holdRowUnderPointer()
{
    if (!hovered || pointerRowHeld)
        return;
    const QPoint at = content->mapFromGlobal(QCursor::pos());
    for (const RowWidgetEntry& entry : qAsConst(rowWidgets)) {
        if (entry.widget && entry.widget->isVisible() && entry.index.isValid()
            && entry.widget->geometry().contains(at)) {
            pointerRow = entry.index;
            pointerRowY = entry.widget->y();
            pointerRowHeld = true;
            return;
        }
    }
}

// Puts the remembered row back at its old height if the layout just done has moved it, so that a
// click lands on the row the user was aiming at.
void ContactListWidgetPrivate::keepRowUnderPointer()
{
    if (!pointerRowHeld)
        return;
    // Cleared first, as the layout at the end comes back through here.
    pointerRowHeld = false;
    const QPersistentModelIndex held = std::exchange(pointerRow, QPersistentModelIndex());
    if (!hovered || !held.isValid())
        return;
    const auto placed = std::find_if(rowWidgets.cbegin(), rowWidgets.cend(),
        [&](const RowWidgetEntry& entry) { return entry.widget && entry.index == held; });
    if (placed != rowWidgets.cend() && placed->widget->y() == pointerRowY)
        return;
    // The first row shown, and how much of it lies above the view, for the held row at its place.
    int row = held.row();
    int top = pointerRowY;
    // Walks up from the held row to the one that must be first in view. For row 5 held at 90 with
    // rows 40 high, the tops are 50, 10 and -30, so the anchor becomes row 2 with 30 hidden.
    while (row > 0 && top > 0) {
        --row;
        top -= rowHeight(row);
    }
    // Too few rows above to reach the upper edge. Holding the row would leave a gap at the top, so
    // the layout stays as it is.
    if (top > 0)
        return;
    anchorMode = ContactListWidget::Row;
    anchorIndex = rowIndex(row);
    anchorOffset = -top;
    // Lets the layout leave space under the last row. It lasts until the pointer leaves or the
    // wheel turns.
    keptForPointer = true;
    layoutRows();
}

void ContactListWidgetPrivate::syncHoverWithPointer()
{
    // Rows made, moved or kept in place under a pointer that stands still are not told: a row made
    // under it for a moment took the hover, and the row kept under it showed none.
    QVector<QWidget*> rows;
    for (const RowWidgetEntry& entry : qAsConst(rowWidgets))
        rows << entry.widget;
    helpers::giveHoverToRowUnderPointer(content, rows);
}

// Puts the layout off to the event loop, so a model that inserts fifty rows one at a time causes a
// single layout. This object is the timer's context, so the call is dropped if it is destroyed
// first.
void ContactListWidgetPrivate::scheduleLayout()
{
    if (layoutScheduled)
        return;
    layoutScheduled = true;
    QTimer::singleShot(0, this, [this] {
        layoutRows();
        updateScrollBar();
        layoutScheduled = false;
    });
}

// Writes the anchor to the scroll bar as a pixel position: row 3 with 10 hidden and rows 40 high
// gives 130. An unset total means the rows must be summed again, which measures those not yet in
// the cache.
void ContactListWidgetPrivate::updateScrollBar()
{
    // Setting range and position may make the bar report a move. The flag stops
    // onScrollPositionChanged from taking that for the user's and changing the anchor.
    syncingScrollBar = true;
    const int rows = rowCount();
    if (!contentHeight) {
        int total = 0;
        for (int row = 0; row < rows; ++row)
            total += rowHeight(row);
        contentHeight = total;
    }
    int position = 0;
    if (anchorMode == ContactListWidget::Bottom) {
        position = *contentHeight;
    } else if (anchorMode == ContactListWidget::Row && anchorIndex.isValid()) {
        for (int row = 0; row < anchorIndex.row(); ++row)
            position += rowHeight(row);
        position += anchorOffset;
    }
    scrollBar->setRange(0, viewportHeight(), *contentHeight);
    scrollBar->setPosition(position);
    syncingScrollBar = false;
    updateHandleVisibility();
}

void ContactListWidgetPrivate::updateHandleVisibility()
{
    if (scrollBar->minimum() < scrollBar->maximum() && hovered)
        scrollBar->fadeIn(handleFadeMs);
    else
        scrollBar->fadeOut(handleFadeMs);
}

// Turns a position chosen on the bar into an anchor, the reverse of updateScrollBar. The two ends
// become Top and Bottom, so the list sticks to them as rows come and go. In between, position 130
// with rows 40 high falls in row 3, which starts at 120, with 10 hidden. The bar already stands
// there and is not written back.
void ContactListWidgetPrivate::onScrollPositionChanged(int position)
{
    if (syncingScrollBar)
        return;
    int mode = ContactListWidget::Row;
    if (position == 0)
        mode = ContactListWidget::Top;
    else if (position == scrollBar->maximum())
        mode = ContactListWidget::Bottom;
    QPersistentModelIndex anchor;
    int offset = 0;
    if (mode == ContactListWidget::Row) {
        int top = 0;
        for (int row = 0; row < rowCount(); ++row) {
            const int height = rowHeight(row);
            if (top + height > position) {
                anchor = rowIndex(row);
                offset = position - top;
                break;
            }
            top += height;
        }
    }
    if (mode == anchorMode && anchor == anchorIndex && offset == anchorOffset)
        return;
    anchorMode = mode;
    anchorIndex = anchor;
    anchorOffset = offset;
    layoutRows();
}

// Forgets one row's cached size, so the layout measures it again. Indexes of another model or
// below the top level are ignored, and so is a row not measured yet, which is measured when first
// needed.
void ContactListWidgetPrivate::onSizeHintChanged(const QModelIndex& index)
{
    if (!model || index.model() != model.get() || index.parent().isValid())
        return;
    const int row = index.row();
    if (row < 0 || row >= sizeHints.size() || sizeHints.at(row) == QSize())
        return;
    holdRowUnderPointer();
    sizeHints[row] = QSize();
    layoutRows();
}

void ContactListWidgetPrivate::onRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    // Nothing measured yet stays so: rows are measured when first used.
    if (!sizeHints.isEmpty() && first <= sizeHints.size()) {
        // Opens unmeasured entries at the new rows, so the sizes behind them keep matching:
        // inserting rows 2 and 3 shifts the old entry 2 to 4. This must come before the loop
        // below, which stores each new row's size at its own number.
        sizeHints.insert(first, last - first + 1, QSize());
        // The new rows' heights are added to the total rather than every row's summed again.
        if (contentHeight) {
            for (int row = first; row <= last; ++row)
                *contentHeight += rowHeight(row);
        }
    } else {
        sizeHints.clear();
        contentHeight.reset();
    }
    scheduleLayout();
}

// Carries the cached sizes along with the moved rows. A move does not alter the total height, so
// that is left alone.
void ContactListWidgetPrivate::onRowsMoved(const QModelIndex& parent, int start, int end, int destination)
{
    if (parent.isValid())
        return;
    const int count = end - start + 1;
    if (end < sizeHints.size() && destination <= sizeHints.size()) {
        const QVector<QSize> moved = sizeHints.mid(start, count);
        sizeHints.remove(start, count);
        // The model gives the destination in the numbering before the move, while the entries have
        // already been taken out. Moving rows 1 and 2 to before row 5 puts them back at 5 - 2 = 3;
        // a move upward needs no correction.
        const int at = destination > end ? destination - count : destination;
        for (int i = 0; i < count; ++i)
            sizeHints.insert(at + i, moved.at(i));
    } else {
        sizeHints.clear();
    }
    layoutRows();
    updateScrollBar();
}

void ContactListWidgetPrivate::onRowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    if (last < sizeHints.size()) {
        // The removed rows can no longer be measured, so their cached heights are subtracted
        // before the entries go. One unmeasured row among them makes the total unknown: it is
        // reset, and the loop stops.
        for (int row = first; row <= last && contentHeight; ++row) {
            const QSize size = sizeHints.at(row);
            if (size == QSize())
                contentHeight.reset();
            else
                *contentHeight -= qMax(0, size.height());
        }
        sizeHints.remove(first, last - first + 1);
    } else {
        sizeHints.clear();
        contentHeight.reset();
    }
    // The anchor was among the removed rows. The row before the gap takes over; if the gap is at
    // the start, the list goes to Top.
    if (anchorMode == ContactListWidget::Row && !anchorIndex.isValid()) {
        if (first > 0) {
            anchorIndex = rowIndex(first - 1);
        } else {
            anchorMode = ContactListWidget::Top;
            anchorIndex = QPersistentModelIndex();
            anchorOffset = 0;
        }
    }
    scheduleLayout();
}

// Drops the rows, their sizes and the scroll position. Used when there is nothing to lay out and
// when the model is reset.
void ContactListWidgetPrivate::clearRows()
{
    // The member is emptied before the rows are released, so a focus change set off by a release
    // finds no half-removed row in it.
    const auto live = rowWidgets;
    rowWidgets.clear();
    for (const RowWidgetEntry& entry : live)
        releaseRow(entry);
    sizeHints.clear();
    pendingScroll = 0;
    anchorMode = ContactListWidget::Top;
    anchorIndex = QPersistentModelIndex();
    anchorOffset = 0;
    contentHeight.reset();
    updateScrollBar();
    updateFocusRing();
}

// Moves the ringed row by step, kept within the list, and scrolls to it. Without a current row, a
// negative step starts at the last row and any other at the first; Home and End are built on that.
void ContactListWidgetPrivate::moveCurrent(int step)
{
    const int rows = rowCount();
    if (rows == 0)
        return;
    int row = current.isValid() ? current.row() + step : (step < 0 ? rows - 1 : 0);
    row = qBound(0, row, rows - 1);
    // Rows without height (hidden sections) cannot be seen, so they cannot be chosen either.
    while (row > 0 && row < rows - 1 && rowHeight(row) == 0)
        row += step < 0 ? -1 : 1;
    current = rowIndex(row);
    scrollToCurrent();
}

// Finds the smallest scroll that brings the whole current row into view. A row from 200 to 240 in
// a view of 120 at position 100 sticks out by 20, so the list scrolls down 20. The layout runs
// even for a row already in view, since that is what moves the focus ring.
void ContactListWidgetPrivate::scrollToCurrent()
{
    if (!current.isValid())
        return;
    const int row = current.row();
    int top = 0;
    for (int r = 0; r < row; ++r)
        top += rowHeight(r);
    const int bottom = top + rowHeight(row);
    int total = 0;
    for (int r = 0; r < rowCount(); ++r)
        total += rowHeight(r);
    int position = 0;
    if (anchorMode == ContactListWidget::Bottom) {
        position = qMax(0, total - viewportHeight());
    } else if (anchorMode == ContactListWidget::Row && anchorIndex.isValid()) {
        for (int r = 0; r < anchorIndex.row(); ++r)
            position += rowHeight(r);
        position += anchorOffset;
    }
    if (top < position)
        pendingScroll = top - position;
    else if (bottom > position + viewportHeight())
        pendingScroll = bottom - position - viewportHeight();
    layoutRows();
    updateScrollBar();
}

// Draws the ring around the current row while the list has the focus and ringState allows it. A
// current row scrolled out of view has no widget, so the ring hides and comes back with the layout
// that shows the row again.
void ContactListWidgetPrivate::updateFocusRing()
{
    if (!focusRing)
        return;
    QWidget* row
        = current.isValid() && q->hasFocus() && ringState.shows() ? q->rowWidget(current.row()) : nullptr;
    if (!row) {
        focusRing->hide();
        return;
    }
    focusRing->ring(row->geometry());
    focusRing->show();
}

void ContactListWidgetPrivate::activateCurrent()
{
    if (!current.isValid())
        return;
    // Comes first so that the row gets a widget: rowWidget finds none for a row out of view.
    scrollToCurrent();
    // The rows that act on a click report it as clicked(): the key does what that click does. Plain
    // text rows have none.
    QWidget* row = q->rowWidget(current.row());
    if (row && row->metaObject()->indexOfSignal("clicked()") >= 0)
        QMetaObject::invokeMethod(row, "clicked");
}

ContactListWidget::ContactListWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ContactListWidgetPrivate>(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    d->content = new QWidget(this);
    // Made after the content widget, so it is stacked above it and the rows pass beneath the bar.
    d->scrollBar = new diduda::Scroll(2, this);
    d->scrollBar->setFixedWidth(helpers::dpiScaledX(16));
    d->scrollBar->setContentsMargins(helpers::dpiScaledMargins(QMargins(4, 6, 4, 6)));
    d->scrollBar->setMinimumHandleLength(helpers::dpiScaledY(70));
    d->scrollBar->setHandleHidden(true);
    connect(d->scrollBar, &diduda::Scroll::positionChanged, d.get(),
        &ContactListWidgetPrivate::onScrollPositionChanged);
    // Reached with Tab only: a click on a row acts at once and leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    // A child of the content widget, so a row's geometry can be handed to it without conversion.
    d->focusRing = new diduda::FocusFrame(d->content);
    d->focusRing->hide();
    // Rows are made and taken back as they scroll into view: their own buttons follow the list in
    // the rows' order, not in the order their widgets were made.
    diduda::keepFocusOrder(this, [p = d.get()] {
        QVector<RowWidgetEntry> rows;
        for (const RowWidgetEntry& entry : qAsConst(p->rowWidgets)) {
            if (entry.widget && entry.index.isValid())
                rows.append(entry);
        }
        std::sort(rows.begin(), rows.end(),
            [](const RowWidgetEntry& a, const RowWidgetEntry& b) { return a.index.row() < b.index.row(); });
        QList<QWidget*> panels;
        for (const RowWidgetEntry& entry : qAsConst(rows))
            panels << entry.widget.data();
        return panels;
    });
}

ContactListWidget::~ContactListWidget()
{
    // Rows still live go with the content widget; the delegate must not touch them afterwards.
    d->goingAway = true;
    // The editors are destroyed directly and not through releaseRow, which would give the focus to
    // a list that is going away.
    const QVector<RowWidgetEntry> rows = std::exchange(d->rowWidgets, {});
    for (const RowWidgetEntry& entry : rows) {
        if (entry.widget && d->delegate)
            d->delegate->destroyEditor(entry.widget, QModelIndex());
    }
}

// Does not lay out by itself. Set the delegate before the model: setModel lays out at once, and
// without a delegate it shows no rows.
void ContactListWidget::setItemDelegate(std::shared_ptr<widgets::BaseItemDelegate> delegate)
{
    if (d->delegateConnection)
        disconnect(d->delegateConnection);
    d->delegate = std::move(delegate);
    if (d->delegate) {
        d->delegateConnection = connect(d->delegate.get(), &QAbstractItemDelegate::sizeHintChanged, d.get(),
            &ContactListWidgetPrivate::onSizeHintChanged);
    }
}

// Replaces the model and its connections, then lays out. The sizes are cached by row number, so
// those of the earlier model are dropped.
void ContactListWidget::setModel(std::shared_ptr<QAbstractItemModel> model)
{
    for (const auto& connection : d->modelConnections)
        disconnect(connection);
    d->modelConnections.clear();
    d->model = std::move(model);
    if (d->model) {
        auto* m = d->model.get();
        auto* p = d.get();
        d->modelConnections = {
            connect(m, &QAbstractItemModel::dataChanged, p,
                [p](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles) {
                    // Rows without a live widget are passed over: they read their data when they
                    // are made.
                    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                        const QModelIndex index = p->rowIndex(row);
                        for (const RowWidgetEntry& entry : p->rowWidgets) {
                            if (entry.widget && entry.index == index) {
                                p->delegate->itemDataChanged(index, roles);
                                break;
                            }
                        }
                    }
                }),
            connect(m, &QAbstractItemModel::layoutAboutToBeChanged, p,
                [p] {
                    // Both run while the widgets and row numbers are still the old ones; after the
                    // change neither could be told any more.
                    p->holdRowUnderPointer();
                    p->holdSizeHintsForLayoutChange();
                }),
            connect(m, &QAbstractItemModel::layoutChanged, p,
                [p] {
                    p->restoreSizeHintsAfterLayoutChange();
                    p->layoutRows();
                    p->updateScrollBar();
                }),
            connect(m, &QAbstractItemModel::modelReset, p,
                [p] {
                    // After a reset no index can be matched to an earlier row, so the list starts
                    // afresh from the top.
                    p->clearRows();
                    if (p->delegate)
                        p->delegate->clearItemWidgets();
                    p->layoutRows();
                    p->updateScrollBar();
                }),
            connect(m, &QAbstractItemModel::rowsAboutToBeInserted, p, [p] { p->holdRowUnderPointer(); }),
            connect(m, &QAbstractItemModel::rowsAboutToBeRemoved, p, [p] { p->holdRowUnderPointer(); }),
            connect(m, &QAbstractItemModel::rowsAboutToBeMoved, p, [p] { p->holdRowUnderPointer(); }),
            connect(m, &QAbstractItemModel::rowsInserted, p, &ContactListWidgetPrivate::onRowsInserted),
            connect(m, &QAbstractItemModel::rowsMoved, p,
                [p](const QModelIndex& parent, int start, int end, const QModelIndex&, int row) {
                    p->onRowsMoved(parent, start, end, row);
                }),
            connect(m, &QAbstractItemModel::rowsRemoved, p, &ContactListWidgetPrivate::onRowsRemoved),
        };
    }
    d->sizeHints.clear();
    d->contentHeight.reset();
    d->layoutRows();
    d->updateScrollBar();
}

int ContactListWidget::anchorMode() const
{
    return d->anchorMode;
}

int ContactListWidget::anchorRow() const
{
    return d->anchorMode == Row && d->anchorIndex.isValid() ? d->anchorIndex.row() : -1;
}

int ContactListWidget::anchorOffset() const
{
    return d->anchorOffset;
}

QVector<int> ContactListWidget::liveRows() const
{
    QVector<int> rows;
    for (const RowWidgetEntry& entry : d->rowWidgets) {
        if (entry.widget && entry.index.isValid())
            rows.append(entry.index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

QWidget* ContactListWidget::rowWidget(int row) const
{
    for (const RowWidgetEntry& entry : d->rowWidgets) {
        if (entry.widget && entry.index.isValid() && entry.index.row() == row)
            return entry.widget;
    }
    return nullptr;
}

QWidget* ContactListWidget::contentWidget() const
{
    return d->content;
}

void ContactListWidget::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = wheelScrollDelta(event, wheelFactor);
    // Turning the wheel up gives a positive delta, while an upward scroll is negative here: a
    // delta of 30 becomes -30.
    d->pendingScroll = -delta.y();
    d->keptForPointer = false;
    d->layoutRows();
    d->updateScrollBar();
    event->accept();
}

void ContactListWidget::enterEvent(QEvent* event)
{
    // Rows are held under the pointer just while this is set.
    d->hovered = true;
    d->updateHandleVisibility();
    QWidget::enterEvent(event);
}

void ContactListWidget::leaveEvent(QEvent* event)
{
    d->hovered = false;
    d->updateHandleVisibility();
    // With the pointer gone, the list may close up again.
    if (std::exchange(d->keptForPointer, false))
        d->scheduleLayout();
    QWidget::leaveEvent(event);
}

void ContactListWidget::resizeEvent(QResizeEvent* event)
{
    // Resized first, because rows are measured against the content's width and placed against its
    // height. The content spans the full width, so the bar's fading in and out does not change the
    // rows.
    d->content->resize(size());
    d->layoutRows();
    d->scrollBar->setGeometry(width() - d->scrollBar->width(), 0, d->scrollBar->width(), height());
    d->updateScrollBar();
    QWidget::resizeEvent(event);
}

void ContactListWidget::keyPressEvent(QKeyEvent* event)
{
    d->ringState.keyPressed();
    switch (event->key()) {
    case Qt::Key_Up:
        d->moveCurrent(-1);
        break;
    case Qt::Key_Down:
        d->moveCurrent(1);
        break;
    case Qt::Key_Home:
        // Without a current row, moveCurrent starts at the end its step comes from: 1 gives the
        // first row, -1 the last.
        d->current = QPersistentModelIndex();
        d->moveCurrent(1);
        break;
    case Qt::Key_End:
        d->current = QPersistentModelIndex();
        d->moveCurrent(-1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        d->activateCurrent();
        break;
    default:
        // Other keys are left to the base class and not accepted here, so they can go on to the
        // parent.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ContactListWidget::focusInEvent(QFocusEvent* event)
{
    d->ringState.focusIn(event->reason());
    // Focus handed over by releaseRow comes in the middle of a layout, so a current row is chosen
    // without scrolling. Otherwise the list chooses its first row, or scrolls back to the one it
    // was left on.
    if (d->handingFocus) {
        if (!d->current.isValid())
            d->current = d->rowIndex(0);
    } else if (!d->current.isValid()) {
        d->moveCurrent(1);
    } else {
        d->scrollToCurrent();
    }
    d->updateFocusRing();
    QWidget::focusInEvent(event);
}

void ContactListWidget::focusOutEvent(QFocusEvent* event)
{
    d->ringState.focusOut(event->reason());
    d->updateFocusRing();
    QWidget::focusOutEvent(event);
}

void ContactListWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The rows are rebuilt in the new language; the list stays where the user scrolled it.
        const int mode = d->anchorMode;
        const int anchorRow = d->anchorIndex.isValid() ? d->anchorIndex.row() : -1;
        const int anchorOffset = d->anchorOffset;
        emit languageChanged();
        // If the rebuilt list has become too short for the old row, nothing is restored and the
        // list keeps the place the reset gave it.
        const bool rowStays = mode == Row && anchorRow >= 0 && anchorRow < d->rowCount();
        if (mode != d->anchorMode && (mode != Row || rowStays)) {
            d->anchorMode = mode;
            d->anchorIndex = rowStays ? QPersistentModelIndex(d->rowIndex(anchorRow)) : QPersistentModelIndex();
            d->anchorOffset = rowStays ? anchorOffset : 0;
            d->layoutRows();
            d->updateScrollBar();
        }
    }
    QWidget::changeEvent(event);
}

} // namespace ui::contact_list
