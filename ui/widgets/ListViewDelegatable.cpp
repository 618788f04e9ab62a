/*
 * Keeps persistent editors open for just the rows in the viewport of a list view. Scrolling and
 * geometry updates both lead to updateVisibleItems(), which closes the editors of rows that left
 * and opens those of rows that came in. Clicks write to the selection model, and its
 * selectionChanged signal comes back to inform the delegate and scroll, so selections from
 * elsewhere take the same path. openIndexes must match the editors that are really open, which is
 * why reset() empties it.
 */
#include "ui/widgets/ListViewDelegatable.h"

#include "ui/helpers/Dpi.h"
#include "ui/widgets/BaseItemDelegate.h"

#include <QKeyEvent>

#include <algorithm>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QScrollBar>

namespace ui::widgets {

class ListViewDelegatablePrivate : public QObject
{
public:
    explicit ListViewDelegatablePrivate(ListViewDelegatable* view)
        : view(view)
    {
    }

    void updateVisibleItems();
    void onClicked(const QModelIndex& index);
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

    ListViewDelegatable* view;
    // Persistent indexes follow their rows when others are inserted or removed before them.
    QVector<QPersistentModelIndex> openIndexes;
    // The view does not own its delegate; this pointer turns null if the delegate is deleted
    // first.
    QPointer<BaseItemDelegate> delegate;
    // The model whose signal is connected now, remembered so that setSelectionModel() can
    // disconnect it.
    QPointer<QItemSelectionModel> connectedSelection;
};

void ListViewDelegatablePrivate::updateVisibleItems()
{
    QAbstractItemModel* model = view->model();
    if (!model)
        return;
    const QRect area = view->viewport()->rect();
    const QModelIndex first = view->indexAt(area.topLeft());
    // The far end of the visible range lies at the right edge in a left-to-right flow and at the
    // bottom edge otherwise.
    QModelIndex last = view->indexAt(view->flow() == QListView::LeftToRight ? area.topRight() : area.bottomLeft());
    // No item lies at the far edge when the list ends before it, so the range then runs to the
    // model's last row.
    if (!last.isValid())
        last = model->index(model->rowCount() - 1, 0);
    const int firstRow = first.row();
    const int lastRow = last.row();

    // Rows to close are gathered first, because removing from openIndexes inside the loop over it
    // would invalidate the iteration. With rows 2 to 7 open and 4 to 9 visible, 2 and 3 are closed
    // here, and 8 and 9 are opened below.
    QVector<QPersistentModelIndex> released;
    for (const QPersistentModelIndex& open : qAsConst(openIndexes)) {
        if (open.row() < firstRow || open.row() > lastRow)
            released.append(open);
    }
    for (const QPersistentModelIndex& index : qAsConst(released)) {
        openIndexes.removeOne(index);
        view->closePersistentEditor(index);
    }

    QVector<QModelIndex> opening;
    // With no item at the top-left corner firstRow is -1, and the loop opens nothing.
    for (int row = firstRow; row >= 0 && row <= lastRow; ++row) {
        const bool isOpen = std::any_of(openIndexes.cbegin(), openIndexes.cend(),
            [row](const QPersistentModelIndex& open) { return open.row() == row; });
        if (!isOpen)
            opening.append(model->index(row, 0));
    }
    for (const QModelIndex& index : qAsConst(opening)) {
        // Tested again just before opening, and recorded before the editor is made, so that a
        // nested pass set off by opening an editor cannot open the same row twice.
        if (!index.isValid() || openIndexes.contains(index))
            continue;
        openIndexes.append(index);
        view->openPersistentEditor(index);
    }
}

void ListViewDelegatablePrivate::onClicked(const QModelIndex& index)
{
    QItemSelectionModel* selection = view->selectionModel();
    // Clicking the selected row leaves it selected and sends no second change signal.
    if (!selection || selection->selectedIndexes().contains(index))
        return;
    selection->select(index, QItemSelectionModel::ClearAndSelect);
}

void ListViewDelegatablePrivate::onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (delegate)
        delegate->updateSelection(selected, deselected);
    const QModelIndexList indexes = selected.indexes();
    // A cleared selection reaches the delegate but does not scroll.
    if (!indexes.isEmpty())
        view->scrollTo(indexes.first(), QAbstractItemView::EnsureVisible);
}

ListViewDelegatable::ListViewDelegatable(QWidget* parent)
    : QListView(parent)
    , d(std::make_unique<ListViewDelegatablePrivate>(this))
{
    setFlow(QListView::LeftToRight);
    setViewportMargins(helpers::dpiScaledMargins(QMargins(4, 5, 4, 5)));
    setMouseTracking(true);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    horizontalScrollBar()->setSingleStep(helpers::dpiScaledY(8));
    // Turns off the view's built-in selection handling; onClicked() does the selecting instead.
    setSelectionMode(QAbstractItemView::NoSelection);
    connect(this, &QAbstractItemView::clicked, d.get(), &ListViewDelegatablePrivate::onClicked);
}

ListViewDelegatable::~ListViewDelegatable() = default;

void ListViewDelegatable::setDelegate(BaseItemDelegate* delegate)
{
    d->delegate = delegate;
    setItemDelegate(delegate);
}

void ListViewDelegatable::setSelectionModel(QItemSelectionModel* selectionModel)
{
    // Disconnecting first keeps one connection even when the same model is set twice.
    // QAbstractItemView::setModel() also comes through here with a selection model of its own, so
    // a shared one has to be set after the model.
    if (d->connectedSelection) {
        disconnect(d->connectedSelection, &QItemSelectionModel::selectionChanged, d.get(),
            &ListViewDelegatablePrivate::onSelectionChanged);
    }
    d->connectedSelection = selectionModel;
    if (selectionModel) {
        connect(selectionModel, &QItemSelectionModel::selectionChanged, d.get(),
            &ListViewDelegatablePrivate::onSelectionChanged);
    }
    QListView::setSelectionModel(selectionModel);
}

void ListViewDelegatable::reset()
{
    // The base reset drops all editors. Indexes left here would count as open, and their rows
    // would get no new editor.
    d->openIndexes.clear();
    if (QItemSelectionModel* selection = selectionModel())
        selection->clear();
    QListView::reset();
}

void ListViewDelegatable::keyPressEvent(QKeyEvent* event)
{
    // Arrows and pages scroll the bar; no current-item moves, no keyboard search.
    QAbstractScrollArea::keyPressEvent(event);
}

void ListViewDelegatable::scrollContentsBy(int dx, int dy)
{
    // The base call moves the contents first, so that indexAt() answers for the new position;
    // editors opened for it are then put in place by updateEditorGeometries().
    QListView::scrollContentsBy(dx, dy);
    d->updateVisibleItems();
    updateEditorGeometries();
}

void ListViewDelegatable::dataChanged(
    const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    if (topLeft.isValid() && bottomRight.isValid() && d->delegate) {
        // Only open rows have a widget to refresh. A change to rows 2 to 5 while 4 to 9 are open
        // reaches the delegate for 4 and 5.
        for (const QPersistentModelIndex& open : qAsConst(d->openIndexes)) {
            if (open.isValid() && open.row() >= topLeft.row() && open.row() <= bottomRight.row()
                && open.column() >= topLeft.column() && open.column() <= bottomRight.column()
                && open.parent() == topLeft.parent()) {
                d->delegate->itemDataChanged(open, roles);
            }
        }
    }
    QListView::dataChanged(topLeft, bottomRight, roles);
}

void ListViewDelegatable::updateGeometries()
{
    d->updateVisibleItems();
    QListView::updateGeometries();
}

} // namespace ui::widgets
