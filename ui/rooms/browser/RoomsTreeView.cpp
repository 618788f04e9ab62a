/*
 * Shows the rows of a model as real widgets made by a delegate, and keeps only those near the
 * visible part alive. Changes to the model, the expansion or the size go through
 * updateScrollRange, which measures the content and sets the scroll bar, and updateItems, which
 * releases, places and creates widgets. Scrolling goes through the bar: its signal sets the offset
 * from which row rectangles are computed. Heights and expansion are stored by persistent index, so
 * they follow their rows when others are inserted or removed.
 */
#include "ui/rooms/browser/RoomsTreeView.h"

#include "ui/rooms/browser/RowWidgetViewsShared.h"

#include "diduda/FocusFrame.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHash>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

namespace ui::rooms {

namespace {

using TreeRowEntry = rowviews::RowEntry;

// Widgets live only inside this band around the viewport.
constexpr int kTreeBand = 300;

} // namespace

// A QObject, so that it can be the context of the view's connections and the parent of the layout
// timer: both end with it.
class RoomsTreeViewPrivate : public QObject
{
public:
    explicit RoomsTreeViewPrivate(RoomsTreeView* q)
        : q(q)
    {
    }

    // One entry per live row widget, in order of creation and not of display, because createItem
    // appends; find a row with entryFor, not by position.
    std::vector<std::shared_ptr<TreeRowEntry>> items;
    // Keyed by persistent index, so that the lookups of every row of every layout pass are not scans;
    // entries of removed rows go with their rows.
    QSet<QPersistentModelIndex> expandedIndexes;
    QHash<QPersistentModelIndex, QSize> sizeCache;
    // Pixels scrolled since the last updateItems. Signed, so 200 px down and 200 px back count as
    // 0.
    int scrollAccumulator = 0;
    // Content y at the top edge of the viewport: with an offset of 450, a row at content y 500 is
    // placed at 50.
    int offset = 0;
    // True while updateScrollRange runs, so that a position change it causes moves the widgets
    // without scheduling another layout pass.
    bool updatingRange = false;
    QPointer<QAbstractItemModel> model;
    widgets::BaseItemDelegate* delegate = nullptr;
    QPointer<QItemSelectionModel> selectionModel;
    QWidget* viewport = nullptr;
    int contentHeight = 0;
    diduda::Scroll* scrollBar = nullptr;
    QTimer* layoutTimer = nullptr;
    RoomsTreeView* q;
    QList<QMetaObject::Connection> modelConnections;
    QMetaObject::Connection selectionConnection;

    diduda::FocusFrame* focusRing = nullptr;
    diduda::FocusRingState ringState { [this] { updateFocusRing(); } };
    // The row the keys are on: Up and Down walk the shown rows, Return and Space act as a click.
    QPersistentModelIndex current;

    QStyleOptionViewItem itemOption() const { return rowviews::rowOption(q, q); }

    // The rows as they show, top to bottom: the top rows and the children of the expanded ones.
    QVector<QModelIndex> shownRows() const
    {
        QVector<QModelIndex> rows;
        for (int j = 0; model && j < model->rowCount(); ++j) {
            const QModelIndex top = model->index(j, 0);
            rows << top;
            for (int i = 0; isExpanded(top) && i < model->rowCount(top); ++i)
                rows << model->index(i, 0, top);
        }
        return rows;
    }

    // The chosen row when there is one, the first row otherwise.
    QModelIndex startingRow() const
    {
        const QVector<QModelIndex> rows = shownRows();
        if (selectionModel) {
            for (const QModelIndex& selected : selectionModel->selectedIndexes()) {
                // A selected child of a collapsed row is not among the shown rows and is passed
                // over.
                if (rows.contains(selected))
                    return selected;
            }
        }
        return rows.isEmpty() ? QModelIndex() : rows.first();
    }

    // Stops at both ends without wrapping: with 5 rows, a step of 1 from row 4 stays on row 4.
    // When the current row is no longer shown, either key goes to the first row.
    void moveCurrent(int step)
    {
        const QVector<QModelIndex> rows = shownRows();
        if (rows.isEmpty())
            return;
        const int at = rows.indexOf(QModelIndex(current));
        const int row = at < 0 ? 0 : std::clamp(at + step, 0, static_cast<int>(rows.size()) - 1);
        current = rows.at(row);
        // Scrolls just far enough to show the whole row. QRect::bottom() is the last pixel inside,
        // hence the + 1: in a viewport of 400, a row at 380 with height 40 has its bottom at 419,
        // so the position grows by 20.
        const QRect rect = itemRect(current);
        if (rect.top() < 0)
            scrollBar->setPosition(std::max(0, offset + rect.top()));
        else if (rect.bottom() >= viewport->height())
            scrollBar->setPosition(offset + rect.bottom() + 1 - viewport->height());
        updateFocusRing();
    }

    // The ring needs a live widget to surround. A current row without one has no ring until
    // updateItems has created the widget, which is why that method ends with this call.
    void updateFocusRing()
    {
        const auto entry = current.isValid() && q->hasFocus() && ringState.shows() ? entryFor(current) : nullptr;
        if (!entry) {
            focusRing->hide();
            return;
        }
        focusRing->ring(entry->widget->geometry());
        focusRing->show();
        // Row widgets created after the ring are stacked above it, so it has to be raised each
        // time.
        focusRing->raise();
    }

    bool isExpanded(const QModelIndex& index) const
    {
        return index.isValid() && expandedIndexes.contains(QPersistentModelIndex(index));
    }

    QSize itemSize(const QModelIndex& index)
    {
        // operator[] inserts a default QSize, which is invalid, and that marks a row not measured
        // yet. The reference lets the measured size land directly in the cache.
        QSize& size = sizeCache[QPersistentModelIndex(index)];
        if (!size.isValid())
            size = delegate->sizeHint(QStyleOptionViewItem(), index);
        return size;
    }

    // Compares without the column, so an index of any column finds its row. An invalid index
    // matches nothing, which itemOffset relies on to measure the whole content.
    static bool sameRow(const QModelIndex& a, const QModelIndex& b)
    {
        return a.isValid() && a.parent() == b.parent() && a.row() == b.row();
    }

    // Adds up the heights of the shown rows above the index. With top rows of 30 and 40 and two
    // children of 20 under the expanded first, the second top row is at 70; an invalid index
    // matches no row and gives the full height, 110. So does a child whose parent is collapsed.
    // Each call walks the rows from the start.
    int itemOffset(const QModelIndex& index)
    {
        int total = 0;
        if (!model || model->rowCount() <= 0)
            return 0;
        for (int j = 0; j < model->rowCount(); ++j) {
            const QModelIndex top = model->index(j, 0);
            const int children = model->rowCount(top);
            if (sameRow(index, top))
                return total;
            total += itemSize(top).height();
            if (isExpanded(top) && children > 0) {
                for (int i = 0; i < children; ++i) {
                    const QModelIndex child = model->index(i, 0, top);
                    if (sameRow(index, child))
                        return total;
                    total += itemSize(child).height();
                }
            }
        }
        return total;
    }

    void removeCachedSize(const QModelIndex& index) { sizeCache.remove(QPersistentModelIndex(index)); }

    // After rows went (with their children) or the model was reset, their persistent indexes are
    // invalid: nothing can find those entries any more, so they go too.
    void dropEntriesOfRemovedRows()
    {
        // erase returns the following entry, so the iterator is advanced by hand only when an
        // entry is kept.
        for (auto it = sizeCache.begin(); it != sizeCache.end();)
            it = it.key().isValid() ? std::next(it) : sizeCache.erase(it);
        for (auto it = expandedIndexes.begin(); it != expandedIndexes.end();)
            it = it->isValid() ? std::next(it) : expandedIndexes.erase(it);
    }

    // In viewport coordinates: y is negative for rows that start above the visible part.
    QRect itemRect(const QModelIndex& index)
    {
        return QRect(0, itemOffset(index) - offset, viewport->width(), itemSize(index).height());
    }

    // Judged by the top edge alone, limits excluded: in a viewport of 600, y may run from -299 to
    // 899.
    bool inBand(const QRect& rect) const
    {
        return rect.y() > -kTreeBand && rect.y() < viewport->height() + kTreeBand;
    }

    bool isShownRow(const QModelIndex& index) const
    {
        return !index.parent().isValid() || isExpanded(index.parent());
    }

    void updateScrollBarVisibility() { rowviews::updateScrollBarVisibility(scrollBar, offset); }

    void updateScrollRange()
    {
        // setRange may move the position, and onScrollPositionChanged must then not start a layout
        // pass from within this method.
        updatingRange = true;
        if (model) {
            // The viewport takes its new height first, because the range set below is computed
            // from it.
            viewport->setFixedHeight(q->height());
            contentHeight = itemOffset(QModelIndex());
        }
        scrollBar->setGeometry(q->width() - scrollBar->width(), 0, scrollBar->width(), q->height());
        scrollBar->setRange(0, viewport->height(), contentHeight + 19);
        updateScrollBarVisibility();
        updatingRange = false;
    }

    // Brings the widgets in line with the offset, the expansion and the model: first releases
    // those no longer wanted, then lets populate place the rest and fill the gaps. It also settles
    // any pending pass, so the timer and the scroll count start afresh.
    void updateItems()
    {
        if (!model)
            return;
        scrollAccumulator = 0;
        layoutTimer->stop();
        // releaseEntry works on the list itself, so the loop runs over a copy; the copied pointers
        // also keep each entry alive during its release.
        const auto snapshot = items;
        for (const auto& entry : snapshot) {
            // Validity has to be tested first: an invalid index has no parent, so isShownRow would
            // take it for a top row.
            const bool keep
                = entry->index.isValid() && isShownRow(entry->index) && inBand(itemRect(entry->index));
            if (!keep)
                releaseEntry(entry);
        }
        populate(QModelIndex());
        updateFocusRing();
    }

    // Visits each top row and, by recursion, the children of expanded ones. A live widget is moved
    // to its current rectangle, since rows above it may have grown, opened or gone; a row without
    // one gets it only inside the band.
    void populate(const QModelIndex& parent)
    {
        for (int c = 0; c < model->rowCount(parent); ++c) {
            const QModelIndex s = model->index(c, 0, parent);
            if (auto entry = entryFor(s)) {
                QStyleOptionViewItem option = itemOption();
                option.rect = itemRect(entry->index);
                delegate->updateEditorGeometry(entry->widget, option, entry->index);
            } else if (isShownRow(s) && inBand(itemRect(s))) {
                createItem(s);
            }
            if (isExpanded(s))
                populate(s);
        }
    }

    void createItem(const QModelIndex& index)
    {
        QStyleOptionViewItem option = itemOption();
        option.rect = itemRect(index);
        QWidget* widget = delegate->createEditor(viewport, option, index);
        // Without a widget no entry is stored, so the next pass asks the delegate again.
        if (!widget)
            return;
        delegate->updateEditorGeometry(widget, option, index);
        // Qt does not show a child added to an already visible parent by itself.
        widget->show();
        auto entry = std::make_shared<TreeRowEntry>();
        entry->widget = widget;
        entry->index = index;
        items.push_back(entry);
    }

    std::shared_ptr<TreeRowEntry> entryFor(const QModelIndex& index) const
    {
        return rowviews::entryFor(items, index);
    }

    void releaseEntry(const std::shared_ptr<TreeRowEntry>& entry)
    {
        rowviews::releaseEntry(items, entry, delegate);
    }

    // Drops widgets and heights and returns to the top, but leaves the expanded rows expanded.
    // Callers that want the rows back call refresh afterwards.
    void clearItems()
    {
        sizeCache.clear();
        const auto snapshot = items;
        for (const auto& entry : snapshot)
            releaseEntry(entry);
        // Zeroed before the bar moves, so that a resulting position signal of 0 gives a delta of 0
        // and scrolls nothing.
        offset = 0;
        scrollBar->setPosition(0);
        updateScrollRange();
    }

    // Does nothing while the view is hidden; showEvent catches up.
    void refresh()
    {
        if (!model || model->rowCount() == 0)
            return;
        if (q->isVisible()) {
            updateScrollRange();
            updateItems();
        }
    }

    void onScrollPositionChanged(int position)
    {
        // Moving from 100 to 160 gives -60: the widgets shift up by 60 px, without being laid out
        // again.
        const int delta = offset - position;
        offset = position;
        viewport->scroll(0, delta);
        if (updatingRange)
            return;
        scrollAccumulator += delta;
        // Widgets reach only about one band beyond the viewport, so after more than 300 px in one
        // direction waiting for the timer could leave blank space.
        if (std::abs(scrollAccumulator) > kTreeBand)
            updateItems();
        // A running timer is not restarted, otherwise steady scrolling would keep putting the pass
        // off.
        if (!layoutTimer->isActive())
            layoutTimer->start();
    }

    // Tests only the top left corner of the row. If that is outside, the row is scrolled towards
    // the top edge: an offset of 100 and a corner at y 500 ask for position 600.
    void ensureVisible(const QModelIndex& index)
    {
        const QPoint corner = itemRect(index).topLeft();
        if (viewport->rect().contains(corner))
            return;
        scrollBar->setPosition(std::max(0, offset + corner.y()));
    }

    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
    {
        for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
            const QModelIndex index = model->index(row, 0, topLeft.parent());
            if (auto entry = entryFor(index)) {
                QStyleOptionViewItem option = itemOption();
                option.rect = itemRect(entry->index);
                delegate->updateEditorGeometry(entry->widget, option, entry->index);
                delegate->itemDataChanged(index, {});
            }
            // The new data may need another height; updateScrollRange below measures the row
            // again.
            removeCachedSize(index);
        }
        const int before = contentHeight;
        updateScrollRange();
        // With an unchanged total the widgets stay where they are and no layout pass is run.
        if (contentHeight != before)
            updateItems();
    }

    // Runs while the rows still exist, as their indexes can no longer be built afterwards. Widgets
    // of the children of a removed top row are left to updateItems, which finds their indexes
    // invalid.
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
    {
        for (int row = first; row <= last; ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            if (auto entry = entryFor(index))
                releaseEntry(entry);
            removeCachedSize(index);
        }
    }
};

RoomsTreeView::RoomsTreeView(QWidget* parent)
    : QWidget(parent)
    , d(new RoomsTreeViewPrivate(this))
{
    d->layoutTimer = new QTimer(d);
    d->layoutTimer->setSingleShot(true);
    d->layoutTimer->setInterval(10);
    connect(d->layoutTimer, &QTimer::timeout, d, [this] { d->updateItems(); });
    d->scrollBar = rowviews::createScrollBar(this);
    d->viewport = new QWidget(this);
    d->viewport->setAccessibleName(QStringLiteral("Viewport"));
    d->viewport->setAccessibleDescription(QStringLiteral("Viewport"));
    // The viewport was created after the bar and would otherwise cover it.
    d->scrollBar->raise();
    connect(d->scrollBar, &diduda::Scroll::positionChanged, d,
        [this](int position) { d->onScrollPositionChanged(position); });
    // Reached with the keyboard only: a click on a row acts at once.
    setFocusPolicy(Qt::TabFocus);
    d->focusRing = new diduda::FocusFrame(d->viewport);
    d->focusRing->hide();
}

// Connections are cut before the private object goes, since their handlers use it. The child
// widgets go later, in the QWidget destructor.
RoomsTreeView::~RoomsTreeView()
{
    for (const auto& connection : d->modelConnections)
        disconnect(connection);
    disconnect(d->selectionConnection);
    delete d;
}

void RoomsTreeView::setItemDelegate(widgets::BaseItemDelegate* delegate)
{
    d->delegate = delegate;
}

void RoomsTreeView::setModel(QAbstractItemModel* model)
{
    if (d->model) {
        for (const auto& connection : d->modelConnections)
            disconnect(connection);
        d->modelConnections.clear();
        // Cleared before clearItems, so that updateScrollRange does not measure the old model
        // again.
        d->model = nullptr;
        d->clearItems();
    }
    d->model = model;
    d->modelConnections << connect(model, &QAbstractItemModel::dataChanged, d,
        [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
            d->onDataChanged(topLeft, bottomRight);
        });
    d->modelConnections << connect(model, &QAbstractItemModel::modelReset, d, [this] {
        // A reset invalidates all persistent indexes, so no row stays expanded. clearItems alone
        // would leave the dead entries in the expanded set.
        d->dropEntriesOfRemovedRows();
        d->clearItems();
        d->refresh();
    });
    auto onRowsChanged = [this] {
        if (isVisible()) {
            d->updateScrollRange();
            d->updateItems();
        }
    };
    d->modelConnections << connect(model, &QAbstractItemModel::rowsInserted, d, onRowsChanged);
    d->modelConnections << connect(model, &QAbstractItemModel::rowsRemoved, d, [this, onRowsChanged] {
        d->dropEntriesOfRemovedRows();
        onRowsChanged();
    });
    d->modelConnections << connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, d,
        [this](const QModelIndex& parent, int first, int last) {
            d->onRowsAboutToBeRemoved(parent, first, last);
        });
    // Each model gets a fresh selection model, which replaces one set earlier; a selection model
    // of the caller's own has to be set after this call.
    auto* selection = new QItemSelectionModel(model, this);
    connect(model, &QObject::destroyed, selection, &QObject::deleteLater);
    setSelectionModel(selection);
    d->refresh();
}

QItemSelectionModel* RoomsTreeView::selectionModel() const
{
    return d->selectionModel;
}

void RoomsTreeView::setSelectionModel(QItemSelectionModel* selectionModel)
{
    // On the first call the connection is still empty and disconnecting it has no effect.
    disconnect(d->selectionConnection);
    d->selectionModel = selectionModel;
    d->selectionConnection = connect(selectionModel, &QItemSelectionModel::selectionChanged, d,
        [this](const QItemSelection& selected, const QItemSelection& deselected) {
            if (d->delegate)
                d->delegate->updateSelection(selected, deselected);
        });
}

// The range grows before the rows are laid out, and the row is brought into view last, when the
// bar already knows the longer content.
void RoomsTreeView::expand(const QModelIndex& index)
{
    if (d->isExpanded(index))
        return;
    d->expandedIndexes.insert(QPersistentModelIndex(index));
    d->updateScrollRange();
    d->updateItems();
    d->ensureVisible(index);
}

// The children's widgets are released by updateItems, as isShownRow no longer holds for them;
// their heights stay cached for the next expansion.
void RoomsTreeView::collapse(const QModelIndex& index)
{
    if (!d->isExpanded(index))
        return;
    d->expandedIndexes.remove(QPersistentModelIndex(index));
    d->updateScrollRange();
    d->updateItems();
}

bool RoomsTreeView::isExpanded(const QModelIndex& index) const
{
    return d->isExpanded(index);
}

void RoomsTreeView::scrollTo(const QModelIndex& index)
{
    d->ensureVisible(index);
}

void RoomsTreeView::scrollToTop()
{
    d->scrollBar->setPosition(0);
}

void RoomsTreeView::reset()
{
    d->clearItems();
    d->refresh();
}

int RoomsTreeView::liveRowCount() const
{
    return static_cast<int>(d->items.size());
}

int RoomsTreeView::scrollPosition() const
{
    return d->offset;
}

int RoomsTreeView::measuredRowCount() const
{
    return d->sizeCache.size();
}

int RoomsTreeView::expandedRowCount() const
{
    return d->expandedIndexes.size();
}

void RoomsTreeView::keyPressEvent(QKeyEvent* event)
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
        if (d->current.isValid())
            emit clicked(QModelIndex(d->current));
        break;
    default:
        // QWidget ignores keys it has no use for, so they travel on to the parent; the early
        // return keeps accept from undoing that.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void RoomsTreeView::focusInEvent(QFocusEvent* event)
{
    d->ringState.focusIn(event->reason());
    // The earlier row is kept when focus returns, unless it was removed or its parent has been
    // collapsed.
    if (!d->current.isValid() || !d->shownRows().contains(QModelIndex(d->current)))
        d->current = d->startingRow();
    d->updateFocusRing();
    QWidget::focusInEvent(event);
}

void RoomsTreeView::focusOutEvent(QFocusEvent* event)
{
    d->ringState.focusOut(event->reason());
    d->updateFocusRing();
    QWidget::focusOutEvent(event);
}

void RoomsTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    if (const auto entry = rowviews::entryAt(d->items, event->pos()))
        emit clicked(QModelIndex(entry->index));
    QWidget::mouseReleaseEvent(event);
}

void RoomsTreeView::wheelEvent(QWheelEvent* event)
{
    // Only the bar is told; the offset follows through its position signal.
    d->scrollBar->setPosition(rowviews::wheelScrollTarget(event, d->offset));
    event->accept();
}

void RoomsTreeView::enterEvent(QEvent* event)
{
    d->updateScrollBarVisibility();
    QWidget::enterEvent(event);
}

void RoomsTreeView::leaveEvent(QEvent* event)
{
    d->updateScrollBarVisibility();
    QWidget::leaveEvent(event);
}

// Cached heights survive a resize: sizeHint is asked with an empty option and is not told the
// width.
void RoomsTreeView::resizeEvent(QResizeEvent* event)
{
    d->viewport->resize(width() - helpers::dpiScaledX(16), height());
    d->updateScrollRange();
    d->updateItems();
    QWidget::resizeEvent(event);
}

// Makes up for model changes that refresh and the row handlers skipped while the view was hidden.
void RoomsTreeView::showEvent(QShowEvent* event)
{
    d->updateItems();
    d->updateScrollRange();
    QWidget::showEvent(event);
}

void RoomsTreeView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Heights and widgets may depend on translated text, so both are made anew; this also
        // returns the list to the top.
        d->clearItems();
        if (d->model)
            d->refresh();
    }
}

} // namespace ui::rooms
