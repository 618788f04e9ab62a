/*
 * Shows child widgets as rows along one direction, with selection, scrolling and drag and drop.
 * Each row has an ItemInfo record in one ordered list; placeItems() walks it from the bar's
 * position, gives the rows their geometry and hides those outside the viewport. Inserting or
 * removing a row ends in relayoutAfterChange(), which places the rows, gives the bar its range,
 * and places them again if the bar moved. Mouse releases change the selection flags in the
 * records, and drags keep a drop index that opens a gap for the indicator.
 */
#include "diduda/List.h"
#include "diduda/List_p.h"

#include "diduda/IListDragDropHandler.h"
#include "diduda/ListItem.h"
#include "diduda/Scroll.h"
#include "diduda/Separator.h"
#include "duzi/display/DisplayScale.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <climits>

namespace diduda {

namespace {

// The list places its rows itself. This empty layout only takes the notice of a row being shown:
// without a layout Qt posts a layout request to the list for every row, and compresses each one by
// scanning all posted events, which makes a large insertion quadratic.
class ListRowsNoticeLayout : public QLayout
{
public:
    explicit ListRowsNoticeLayout(QWidget* list)
        : QLayout(list)
    {
        setSizeConstraint(QLayout::SetNoConstraint);
        setContentsMargins(0, 0, 0, 0);
    }

    // A layout owns the items added to it, and nothing is kept here, so the item is deleted at
    // once.
    void addItem(QLayoutItem* item) override { delete item; }
    int count() const override { return 0; }
    QLayoutItem* itemAt(int) const override { return nullptr; }
    QLayoutItem* takeAt(int) override { return nullptr; }
    // As for a widget without a layout.
    QSize sizeHint() const override { return QSize(-1, -1); }
    QSize minimumSize() const override { return QSize(-1, -1); }
    void setGeometry(const QRect&) override { }
};

} // namespace

ListPrivate::ItemInfo::ItemInfo(QWidget* row, ListPrivate* parent)
    : QObject(parent)
    , widget(row)
    , row(dynamic_cast<ListItem*>(row))
{
}

// Deleting a record deletes its row too, unless the row is already gone.
ListPrivate::ItemInfo::~ItemInfo()
{
    if (widget) {
        // The list removes the record itself; it need not hear of this deletion.
        widget->disconnect(parent());
        delete widget;
    }
}

// The cast pointer is not cleared when the widget dies, so it is handed out only while widget is
// still set. Rows that are not a ListItem give null, which callers treat as shown and selectable.
ListItem* ListPrivate::ItemInfo::listItem() const
{
    return widget ? row : nullptr;
}

// Also takes the row out of the Shift range, so a caller that marks it as part of one must set
// inRange after this call.
void ListPrivate::ItemInfo::setSelected(bool value)
{
    selected = value;
    inRange = false;
    if (ListItem* row = listItem())
        row->setHighlighted(value);
}

ListPrivate::DropIndicator::~DropIndicator()
{
    delete widget;
}

ListPrivate::ListPrivate(List* q, int orientation)
    : q(q)
    , orientation(orientation)
    , dropIndicator(std::make_unique<DropIndicator>())
{
}

ListPrivate::~ListPrivate()
{
    // Rows go first, while the list and its bars still exist.
    qDeleteAll(items);
    items.clear();
    dropIndicator.reset();
    delete verticalBar;
    delete horizontalBar;
}

Scroll* ListPrivate::bar() const
{
    return vertical() ? verticalBar : horizontalBar;
}

void ListPrivate::placeBar()
{
    if (vertical())
        verticalBar->setGeometry(q->width() - verticalBar->width(), 0, verticalBar->width(), q->height());
    else
        horizontalBar->setGeometry(
            0, q->height() - horizontalBar->height(), q->width(), horizontalBar->height());
}

// A row that asks not to be shown counts as 0, and so takes no space in either the length or the
// placement.
int ListPrivate::extentOf(const ItemInfo* info) const
{
    const ListItem* row = info->listItem();
    if (!info->widget || (row && !row->isShownInList()))
        return 0;
    return vertical() ? info->widget->height() : info->widget->width();
}

int ListPrivate::indicatorExtent() const
{
    return vertical() ? dropIndicator->widget->height() : dropIndicator->widget->width();
}

int ListPrivate::contentLength() const
{
    int length = 0;
    for (const ItemInfo* info : items)
        length += extentOf(info);
    return length;
}

// Returns the length of the rows without the indicator, though the indicator still shifts the rows
// after it. Rows span the full width across, so the bar lies over them. With position 50, a
// viewport of 100 and rows of 40, row 0 runs from -50 to -10 and is hidden; rows 1 to 3 start at
// -10, 30 and 70 and are shown; row 4 starts at 110 and is hidden.
int ListPrivate::placeItems()
{
    const bool showIndicator = dragDropHandler != nullptr;
    const int across = vertical() ? q->width() : q->height();
    const int viewport = vertical() ? q->height() : q->width();
    int along = -bar()->position();
    int length = 0;
    auto place = [this, across](QWidget* widget, int at, int extent) {
        if (vertical())
            widget->setGeometry(0, at, across, extent);
        else
            widget->setGeometry(at, 0, extent, across);
    };
    for (int i = 0; i < items.size(); ++i) {
        if (showIndicator && i == dropIndicator->dropIndex) {
            place(dropIndicator->widget, along, indicatorExtent());
            along += indicatorExtent();
        }
        ItemInfo* info = items.at(i);
        QWidget* widget = info->widget;
        if (!widget)
            continue;
        const int extent = extentOf(info);
        info->placed = extent > 0;
        const bool inView = extent > 0 && along < viewport && along + extent > 0;
        // Hidden before it moves and shown after, so that only rows on screen are ever moved visibly.
        if (!inView && !widget->isHidden())
            widget->setVisible(false);
        // Only rows that moved are touched: an insertion leaves the rows before it alone.
        const QRect target = vertical() ? QRect(0, along, across, extent) : QRect(along, 0, extent, across);
        if (widget->geometry() != target)
            place(widget, along, extent);
        if (inView && widget->isHidden())
            widget->setVisible(true);
        along += extent;
        length += extent;
    }
    // A drop index equal to the count means after the last row, a place the loop does not reach.
    if (showIndicator && dropIndicator->dropIndex == items.size())
        place(dropIndicator->widget, along, indicatorExtent());
    return length;
}

// Leaves the bar's range alone, so it can run in answer to the bar's own position change.
void ListPrivate::layoutItems()
{
    placeBar();
    const int length = placeItems();
    const int viewport = vertical() ? q->height() : q->width();
    bar()->setVisible(viewport < length);
}

// A negative length makes it sum the rows itself; a caller that has just placed them passes the
// sum on. A new range can pull the position back, so the old one is kept to tell whether the rows
// must be placed again.
void ListPrivate::updateScrollRange(bool placeIfMoved, int length)
{
    int page = vertical() ? q->height() : q->width();
    if (dragDropHandler && dropIndicator->dropIndex >= 0)
        page += indicatorExtent();
    const int before = bar()->position();
    // The bar reports its position on every new range; the rows are placed once, below or by the caller.
    settingRange = true;
    bar()->setRange(0, page, length < 0 ? contentLength() : length);
    settingRange = false;
    if (placeIfMoved && bar()->position() != before)
        layoutItems();
}

// Placing comes first because it also yields the length the range needs. If the range then moves
// the bar, as it can after rows at the end are removed, updateScrollRange() places the rows once
// more.
void ListPrivate::relayoutAfterChange()
{
    placeBar();
    const int length = placeItems();
    const int viewport = vertical() ? q->height() : q->width();
    bar()->setVisible(viewport < length);
    updateScrollRange(true, length);
}

// An index outside 0 to the count inserts nothing and leaves the rows as they were. The given
// order is kept: two rows inserted at 3 land at 3 and 4.
void ListPrivate::insertRows(const QVector<QWidget*>& rows, int index)
{
    if (index < 0 || index > items.size())
        return;
    int at = index;
    // A row given twice is skipped the second time, as it is in the list by then. Testing the
    // parent first spares new rows the linear search.
    for (QWidget* row : rows) {
        // A row already in this list stays where it is.
        if (!row || (row->parentWidget() == q && q->indexOf(row) >= 0))
            continue;
        auto* info = new ItemInfo(row, this);
        row->setParent(q);
        connect(row, &QObject::destroyed, this, &ListPrivate::forgetDestroyedRow);
        items.insert(at++, info);
    }
    // New children are stacked on top of their siblings, so the bar is lifted over them again.
    bar()->raise();
    // Rows are shown by the layout once placed: a visible row moved from its first place would make
    // every later insertion cost more.
    relayoutAfterChange();
}

// Runs when a row is deleted from outside the list. The record is matched by address or by a
// widget that already reads null, and it leaves the list before the new layout, which must not
// touch the dying row.
void ListPrivate::forgetDestroyedRow(QObject* widget)
{
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i)->widget == widget || !items.at(i)->widget) {
            ItemInfo* info = items.takeAt(i);
            info->widget = nullptr; // already on its way out
            delete info;
            relayoutAfterChange();
            return;
        }
    }
}

void ListPrivate::deselectAll()
{
    for (ItemInfo* info : qAsConst(items)) {
        if (info->selected)
            info->setSelected(false);
        info->inRange = false;
    }
}

void ListPrivate::clearCurrent()
{
    for (ItemInfo* info : qAsConst(items))
        info->current = false;
}

// Adds or removes one row and ends the Shift range: with the inRange marks cleared, the next Shift
// click leaves those rows selected. The clicked row becomes the anchor even when it was just
// deselected.
void ListPrivate::toggleWithCtrl(int index)
{
    ItemInfo* info = items.at(index);
    const ListItem* row = info->listItem();
    if (row && (!row->isSelectable() || !row->isMultiSelectable()))
        return;
    for (ItemInfo* other : qAsConst(items))
        other->inRange = false;
    info->setSelected(!info->selected);
    clearCurrent();
    info->current = true;
}

// inRange marks the rows the last Shift click added; they are dropped before the new range is
// built, while rows selected otherwise stay. The anchor is the current row and does not move. With
// row 2 current and selected, Shift at 5 adds 3 to 5; Shift at 0 then drops these and adds 0 and
// 1.
void ListPrivate::selectRangeWithShift(int index)
{
    ItemInfo* info = items.at(index);
    const ListItem* row = info->listItem();
    if (row && (!row->isSelectable() || !row->isMultiSelectable()))
        return;
    for (ItemInfo* other : qAsConst(items)) {
        if (other->inRange && other->selected)
            other->setSelected(false);
    }
    int anchor = -1;
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i)->current) {
            anchor = i;
            break;
        }
    }
    // Without a current row, the clicked one is selected and becomes the anchor for the next
    // range.
    if (anchor < 0) {
        info->setSelected(true);
        info->current = true;
        return;
    }
    for (int i = qMin(anchor, index); i <= qMax(anchor, index); ++i) {
        ItemInfo* inRange = items.at(i);
        if (!inRange->selected) {
            inRange->setSelected(true);
            inRange->inRange = true;
        }
    }
}

// Drags the selected rows, or the current one if none is selected; with neither, no drag starts.
// The indexes are remembered so that dragMoveEvent() can refuse drops on the dragged block.
void ListPrivate::startDrag()
{
    std::vector<int> indexes;
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i)->selected)
            indexes.push_back(i);
    if (indexes.empty()) {
        for (int i = 0; i < items.size(); ++i) {
            if (items.at(i)->current) {
                indexes.push_back(i);
                break;
            }
        }
    }
    if (indexes.empty())
        return;
    dropIndicator->draggedIndexes = indexes;

    auto* drag = new QDrag(this);
    drag->setMimeData(dragDropHandler->mimeData(indexes));
    drag->setPixmap(dragDropHandler->dragPixmap(indexes));
    // The drag runs a nested loop in which the list may be destroyed.
    QPointer<ListPrivate> alive(this);
    // Tells dragEnterEvent() that the drag began in this list, so that it keeps the dragged
    // indexes.
    dragging = true;
    drag->exec(Qt::CopyAction, Qt::CopyAction);
    if (alive)
        dragging = false;
}

List::List(int orientation, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ListPrivate>(this, orientation))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    d->dropIndicator->widget = new Separator(this);
    d->dropIndicator->widget->hide();
    if (d->vertical())
        d->dropIndicator->widget->setFixedHeight(dpiScaledY(5));
    else
        d->dropIndicator->widget->setFixedWidth(dpiScaledX(5));
    d->dropIndicator->widget->setContentsMargins(dpiScaledMargins(QMargins(2, 2, 2, 2)));

    d->verticalBar = new Scroll(Qt::Vertical, this);
    d->verticalBar->setFixedWidth(dpiScaledX(16));
    d->verticalBar->setContentsMargins(dpiScaledMargins(QMargins(4, 6, 4, 6)));
    d->horizontalBar = new Scroll(Qt::Horizontal, this);
    d->horizontalBar->setFixedHeight(dpiScaledY(16));
    d->horizontalBar->setContentsMargins(dpiScaledMargins(QMargins(6, 4, 6, 4)));
    for (Scroll* bar : { d->verticalBar, d->horizontalBar }) {
        bar->setHandleHidden(true);
        bar->hide();
        // Connected before the signal is passed on below, so after a scroll the rows have their
        // new places by the time the list's own positionChanged is heard. While a range is being
        // set, placing is left to updateScrollRange() or its caller.
        connect(bar, &Scroll::positionChanged, d.get(), [p = d.get()] {
            if (!p->settingRange)
                p->layoutItems();
        });
        connect(bar, &Scroll::positionChanged, this, &List::positionChanged);
    }

    // The list takes ownership of it as its layout.
    new ListRowsNoticeLayout(this);
    d->layoutItems();
    setAcceptDrops(false);
}

List::~List() = default;

void List::addItem(QWidget* row)
{
    insertItem(row, count());
}

void List::insertItem(QWidget* row, int index)
{
    d->insertRows({ row }, index);
}

void List::insertItems(const QVector<QWidget*>& rows, int index)
{
    d->insertRows(rows, index);
}

void List::removeItem(int index)
{
    if (index < 0 || index >= d->items.size())
        return;
    delete d->items.takeAt(index);
    d->relayoutAfterChange();
}

void List::removeItem(QWidget* row)
{
    // A row that is not in the list gives -1, which the other overload ignores.
    removeItem(indexOf(row));
}

void List::clear()
{
    // Emptied before the rows are deleted, so that code run by their destruction finds a list
    // without them.
    QList<ListPrivate::ItemInfo*> items;
    items.swap(d->items);
    qDeleteAll(items);
}

void List::moveItem(int from, int to)
{
    if (from < 0 || from >= d->items.size() || to < 0 || to >= d->items.size())
        return;
    // The second index is the final one: moving 1 to 3 turns A B C D into A C D B.
    d->items.move(from, to);
    update();
}

int List::count() const
{
    return d->items.size();
}

QWidget* List::item(int index) const
{
    if (index < 0 || index >= d->items.size())
        return nullptr;
    return d->items.at(index)->widget;
}

int List::indexOf(QWidget* row) const
{
    if (!row)
        return -1;
    for (int i = 0; i < d->items.size(); ++i)
        if (d->items.at(i)->widget == row)
            return i;
    return -1;
}

// Returns the count when no row is under the point. Callers that need a real row must compare with
// count(), while for a drop the same value means after the last row.
int List::indexAt(const QPoint& point) const
{
    if (d->items.isEmpty())
        return 0;
    int hit = d->items.size();
    for (int i = 0; i < d->items.size(); ++i) {
        // A row left out of the layout keeps its last geometry (a fixed height cannot shrink to 0);
        // rows outside the viewport are hidden but placed.
        const ListPrivate::ItemInfo* info = d->items.at(i);
        const QWidget* row = info->widget;
        if (row && info->placed && row->geometry().contains(point))
            hit = i;
    }
    return hit;
}

void List::updateLayout()
{
    d->relayoutAfterChange();
    update();
}

void List::scrollToItem(int index)
{
    const QWidget* row = item(index);
    if (!row)
        return;
    // These are viewport coordinates, since placing subtracts the bar's position: a row at -15
    // moves the bar back by 15, which brings its top to 0.
    const int bottom = row->y() + row->height() - 1;
    const int top = row->y();
    int visible = height();
    if (d->dropIndicator->dropIndex >= 0)
        visible += d->dropIndicator->widget->height();
    if (bottom > visible)
        d->verticalBar->setPosition(d->verticalBar->position() + bottom - visible);
    else if (top < 0)
        d->verticalBar->setPosition(d->verticalBar->position() + top);
}

void List::setSelectionMode(int mode)
{
    d->selectionMode = mode;
}

void List::setSelectedIndexes(const std::vector<int>& indexes)
{
    // Clearing the current row as well leaves no anchor for a Shift click. Indexes out of range
    // are skipped, and with NoSelection the call only clears.
    d->deselectAll();
    d->clearCurrent();
    if (d->selectionMode == NoSelection)
        return;
    for (int index : indexes)
        if (index >= 0 && index < d->items.size())
            d->items.at(index)->setSelected(true);
}

QVector<int> List::selectedIndexes() const
{
    QVector<int> selected;
    for (int i = 0; i < d->items.size(); ++i)
        if (d->items.at(i)->selected)
            selected << i;
    return selected;
}

void List::clearSelection()
{
    d->deselectAll();
    d->clearCurrent();
}

void List::setBackgroundColor(const QColor& color)
{
    d->backgroundColor = color;
    update();
}

QColor List::backgroundColor() const
{
    return d->backgroundColor;
}

void List::setDragDropHandler(IListDragDropHandler* handler)
{
    // The handler is not owned: nothing here deletes it, so it must live as long as it is set.
    // Null turns both dragging and dropping off.
    d->dragDropHandler = handler;
    setAcceptDrops(handler != nullptr);
}

void List::setScrollMargins(int orientation, const QMargins& margins)
{
    Scroll* bar = orientation == Qt::Vertical ? d->verticalBar : d->horizontalBar;
    bar->setContentsMargins(margins);
    d->placeBar();
}

void List::mousePressEvent(QMouseEvent* event)
{
    const int index = indexAt(event->pos());
    if (event->button() == Qt::LeftButton && index >= 0 && index < count()) {
        // The selection waits for the release, so a press on one of several selected rows can
        // still start a drag of them all.
        d->pressPosition = event->pos();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void List::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Makes the next release pass without a click. A double click comes as press, release, double
    // click, release, and only the first release selects and reports.
    d->doubleClicked = true;
    const int index = indexAt(event->pos());
    if (index >= 0 && index < count()) {
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void List::mouseReleaseEvent(QMouseEvent* event)
{
    if (d->doubleClicked) {
        d->doubleClicked = false;
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const int index = indexAt(event->pos());
    if (index < 0 || index >= count())
        return;

    // Ctrl is tested first, so with both keys held the row is toggled.
    if (d->selectionMode == ExtendedSelection && (event->modifiers() & Qt::ControlModifier)) {
        d->toggleWithCtrl(index);
    } else if (d->selectionMode == ExtendedSelection && (event->modifiers() & Qt::ShiftModifier)) {
        d->selectRangeWithShift(index);
    } else {
        ListPrivate::ItemInfo* info = d->items.at(index);
        const ListItem* row = info->listItem();
        if (!row || row->isSelectable()) {
            d->deselectAll();
            if (d->selectionMode != NoSelection)
                info->setSelected(true);
            // The row becomes current even with NoSelection, where startDrag() has only the
            // current row to fall back on.
            d->clearCurrent();
            info->current = true;
        }
    }
    d->dropIndicator->draggedIndexes.clear();
    // Sent for rows that cannot be selected too. It comes last, and nothing of the list is read
    // after it, so a receiver may change the rows.
    emit itemClicked(index);
}

void List::mouseMoveEvent(QMouseEvent* event)
{
    // Movement shorter than the platform's drag distance still counts as part of a click.
    if (d->dragDropHandler && (event->buttons() & Qt::LeftButton)
        && (event->pos() - d->pressPosition).manhattanLength() >= QApplication::startDragDistance()) {
        d->startDrag();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void List::wheelEvent(QWheelEvent* event)
{
    Scroll* bar = d->bar();
    if (bar->isHidden()) {
        event->ignore();
        return;
    }
    const QPoint delta = wheelScrollDelta(event, 0.25);
    // Going past an end stops there and ignores the event, so that a surrounding widget can scroll
    // on. From position 10, a delta of 30 asks for -20: the bar goes to 0 and the event is passed
    // up. A delta of 10 lands on 0 exactly and is accepted.
    const int wanted = bar->position() - delta.y();
    if (wanted < bar->minimum()) {
        bar->setPosition(bar->minimum());
        event->ignore();
    } else if (wanted > bar->maximum()) {
        bar->setPosition(bar->maximum());
        event->ignore();
    } else {
        bar->setPosition(wanted);
        event->accept();
    }
}

void List::enterEvent(QEvent* event)
{
    // Only a bar in view fades; layoutItems() hides it when the rows fit.
    for (Scroll* bar : { d->verticalBar, d->horizontalBar })
        if (bar->isVisible())
            bar->fadeIn(200);
    QWidget::enterEvent(event);
}

void List::leaveEvent(QEvent* event)
{
    for (Scroll* bar : { d->verticalBar, d->horizontalBar })
        if (bar->isVisible())
            bar->fadeOut(200);
    QWidget::leaveEvent(event);
}

void List::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), d->backgroundColor);
}

void List::resizeEvent(QResizeEvent* event)
{
    d->placeBar();
    // The range comes before the layout and is told not to place, so the rows are placed once, at
    // the position the new range leaves.
    d->updateScrollRange(false);
    d->layoutItems();
    QWidget::resizeEvent(event);
}

void List::dragEnterEvent(QDragEnterEvent* event)
{
    if (d->dragDropHandler && event->mimeData()) {
        for (const QString& format : event->mimeData()->formats()) {
            if (d->dragDropHandler->canAcceptFormat(format)) {
                // A drag from elsewhere has no rows of this list in it; indexes left from an
                // earlier drag would refuse drops at their places.
                if (!d->dragging)
                    d->dropIndicator->draggedIndexes.clear();
                event->acceptProposedAction();
                return;
            }
        }
    }
    QWidget::dragEnterEvent(event);
}

void List::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
    Separator* indicator = d->dropIndicator->widget;
    // Over the indicator the drop index stays as it is. No row lies there, so indexAt() would give
    // the count and the indicator would jump to the end.
    if (indicator->isVisible() && indicator->geometry().contains(event->pos()))
        return;
    const int at = indexAt(event->pos());
    const std::vector<int>& dragged = d->dropIndicator->draggedIndexes;
    // With no dragged rows lo stays at INT_MAX, so every index passes. With rows 2 and 3 dragged,
    // 2, 3 and 4 are refused, while 1 and 5 are accepted.
    int lo = INT_MAX;
    int hi = 0;
    for (int index : dragged) {
        lo = qMin(lo, index);
        hi = qMax(hi, index);
    }
    // No drop within the dragged block or right after it.
    d->dropIndicator->dropIndex = (at < lo || at > hi + 1) ? at : -1;
    indicator->setVisible(d->dragDropHandler && d->dropIndicator->dropIndex >= 0);
    d->layoutItems();
    d->updateScrollRange();
}

void List::dragLeaveEvent(QDragLeaveEvent* event)
{
    // -1 stands for no drop place. It is set before the layout, which then closes the gap.
    d->dropIndicator->dropIndex = -1;
    d->dropIndicator->widget->hide();
    d->layoutItems();
    d->updateScrollRange();
    QWidget::dragLeaveEvent(event);
}

void List::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    if (d->dropIndicator->dropIndex < 0 || !d->dragDropHandler) {
        QWidget::dropEvent(event);
        return;
    }
    const int index = d->dropIndicator->dropIndex;
    // The handler may destroy the list, after which no member may be touched. The index it gets
    // counts the rows as they stand before the drop, dragged ones included.
    QPointer<List> alive(this);
    d->dragDropHandler->dropMimeData(index, event->mimeData());
    if (!alive)
        return;
    d->dropIndicator->dropIndex = -1;
    d->dropIndicator->widget->hide();
    d->layoutItems();
    d->updateScrollRange();
}

} // namespace diduda
