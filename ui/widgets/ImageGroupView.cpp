/*
 * Keeps a record for the titles and items that lie in the viewport, with a persistent editor
 * opened for each record. Model and delegate changes bring `groupHeights` up to date, set
 * `rangeDirty` and schedule a delayed layout. Qt then calls `updateGeometries`, which sets the
 * scroll range, lets `updateVisibleItems` drop and make records, and ends in the base class, which
 * places the editors by asking `visualRect`. The built-in vertical scroll bar is hidden but holds
 * the position, and `diduda::Scroll` is tied to it in both directions. Scrolling and selection
 * drive each other, with `selectingFromScroll` breaking the circle.
 */
#include "ui/widgets/ImageGroupView.h"

#include "diduda/Scroll.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/BaseItemDelegate.h"

#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <vector>

namespace ui::widgets {

namespace {

constexpr int kGroupViewFadeMs = 200;

// One laid-out title or item. `setItemRect` makes it and opens its editor; `releaseAll` and
// `releaseOutside` drop it and close the editor, while `reset` leaves the closing to the base
// class.
struct ItemRect
{
    // Persistent, so it follows its row when the model changes and still names the right editor
    // when that is closed.
    QPersistentModelIndex index;
    // In viewport coordinates: the scroll value is already subtracted, so the rectangle is out of
    // date after a scroll until the next layout.
    QRect rect;
    // The index when the record was made: its key in the lookup. Records are all released once rows
    // are inserted, removed or moved; until then the keys are marked stale.
    QModelIndex key;
    // (group row, item row) of the key; a title has item row -1.
    std::pair<int, int> position;
    // The size hint the rectangle was made with; dropped when the item's data change.
    bool sizeKnown = false;
};

// Model order of a two-level index: (group row, item row), a title before its items.
std::pair<int, int> groupViewOrderKey(const QModelIndex& index)
{
    if (index.parent().isValid())
        return { index.parent().row(), index.row() };
    return { index.row(), -1 };
}

} // namespace

// A QObject so that it can be the receiver of the view's connections, which lets `setModel` cut
// them by receiver.
class ImageGroupViewPrivate : public QObject
{
public:
    explicit ImageGroupViewPrivate(ImageGroupView* view)
        : view(view)
    {
    }

    QSize sizeOf(const QModelIndex& index) const;
    int titleHeight(const QModelIndex& group) const { return sizeOf(group).height(); }
    // Rows past the stored heights count as 0, so a group the list does not cover yet takes no
    // room.
    int heightOfRow(int row) const { return row >= 0 && row < groupHeights.size() ? groupHeights.at(row) : 0; }
    int heightsBefore(int row) const;
    int computeGroupHeight(const QModelIndex& group) const;
    void updateGroupHeight(const QModelIndex& group);
    void rebuildGroups();
    void updateScrollRange();
    QModelIndex indexAtY(int y, bool bottom) const;
    void updateVisibleItems();
    void layoutGrouped(const QModelIndex& first, const QModelIndex& last);
    void layoutFlat(int top, int bottom);
    // The record of the index, null for an invalid index.
    ItemRect* setItemRect(const QModelIndex& index, const QRect& rect);
    ItemRect* recordOf(const QModelIndex& index) const;
    void releaseAll();
    void releaseOutside(const QModelIndex& first, const QModelIndex& last);
    void applyScrollVisibility();
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void markDirtyAndLayout()
    {
        rangeDirty = true;
        view->scheduleDelayedItemsLayout();
    }

    ImageGroupView* view;
    // Held by pointer because `byIndex` stores the raw addresses: they stay valid when the vector
    // grows or erases.
    std::vector<std::unique_ptr<ItemRect>> items;
    // Records by index: Qt asks for every widget's rectangle after each layout, and each layout
    // sets every visible one, so a search through the records would cost a viewport squared.
    QHash<QModelIndex, ItemRect*> byIndex;
    // Rows are moving under the records: their keys may no longer be their indexes.
    bool keysStale = false;
    // Heights by top-level row (0 for a group without items): rows shift with insertions and
    // removals, persistent keys would not stay ordered.
    QVector<int> groupHeights;
    int columnCount = 5;
    int leftMargin = 0;
    int horizontalSpacing = 0;
    int verticalSpacing = 0;
    bool hovered = false;
    bool grouped = true;
    // Tells the next `updateGeometries` to recompute the scroll range. Set it before the layout
    // runs; plain scrolling leaves it unset and so avoids walking the groups for the range.
    bool rangeDirty = false;
    bool selectingFromScroll = false;
    diduda::Scroll* scroll = nullptr;
    QPointer<BaseItemDelegate> delegate;
    QPointer<QItemSelectionModel> connectedSelection;
};

QSize ImageGroupViewPrivate::sizeOf(const QModelIndex& index) const
{
    // Zero instead of Qt's invalid size of -1 by -1, which would take a pixel off every sum it
    // enters. The delegate gets a default style option, so its hint can depend on the index but
    // not on the view's state.
    if (!delegate || !index.isValid())
        return QSize(0, 0);
    const QSize size = delegate->sizeHint(QStyleOptionViewItem(), index);
    return size.isValid() ? size : QSize(0, 0);
}

int ImageGroupViewPrivate::heightsBefore(int row) const
{
    int sum = 0;
    for (int r = 0; r < row && r < groupHeights.size(); ++r)
        sum += groupHeights.at(r);
    return sum;
}

// Height of spacing, title and item rows, with the first item's height taken for all rows. With 12
// items in 5 columns, spacing 4, title 30 and items 60 high, there are (12 - 1) / 5 + 1 = 3 rows
// and the height is 4 + 30 + 3 * 64 = 226. `indexAtY` and `layoutGrouped` use the same arithmetic,
// so the three must change together.
int ImageGroupViewPrivate::computeGroupHeight(const QModelIndex& group) const
{
    QAbstractItemModel* model = view->model();
    const int n = model ? model->rowCount(group) : 0;
    if (n <= 0)
        return 0;
    const int rows = (n - 1) / columnCount + 1;
    const int itemHeight = sizeOf(model->index(0, 0, group)).height();
    return verticalSpacing + titleHeight(group) + rows * (itemHeight + verticalSpacing);
}

void ImageGroupViewPrivate::updateGroupHeight(const QModelIndex& group)
{
    const int row = group.row();
    if (row < 0)
        return;
    if (groupHeights.size() <= row)
        groupHeights.resize(row + 1);
    groupHeights[row] = computeGroupHeight(group);
}

// Full recount for changes that can touch any group. Editors are closed too, and the delayed
// layout reopens those that are visible.
void ImageGroupViewPrivate::rebuildGroups()
{
    groupHeights.clear();
    if (QAbstractItemModel* model = view->model()) {
        const int groups = model->rowCount();
        groupHeights.resize(groups);
        for (int row = 0; row < groups; ++row)
            groupHeights[row] = computeGroupHeight(model->index(row, 0));
    }
    releaseAll();
    markDirtyAndLayout();
}

// The maximum is the greatest scroll value, not the content height. For group heights 300, 0 and
// 200 in a viewport of 250, it is 500 - 200 = 300; in a viewport of 150 the last group does not
// fit, and the end of the content stops at the bottom edge with 500 - 150 = 350.
void ImageGroupViewPrivate::updateScrollRange()
{
    rangeDirty = false;
    QAbstractItemModel* model = view->model();
    int maximum = 0;
    const int viewHeight = view->viewport()->height();
    if (model && grouped) {
        int total = 0;
        int lastHeight = -1;
        for (int h : qAsConst(groupHeights)) {
            total += h;
            // Groups without items have height 0 and are passed over, so the last group with items
            // sets the limit.
            if (h > 0)
                lastHeight = h;
        }
        // The last group scrolls up until its title reaches the top.
        if (lastHeight >= 0 && viewHeight >= lastHeight)
            maximum = total - lastHeight;
        else
            maximum = std::max(0, total - viewHeight);
    } else if (model) {
        int count = 0;
        int itemHeight = 0;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex group = model->index(row, 0);
            const int n = model->rowCount(group);
            count += n;
            if (n > 0)
                itemHeight = sizeOf(model->index(0, 0, group)).height();
        }
        if (count > 0) {
            // Flat rows run on across groups, so items are summed first and then rounded up: 12
            // items in 5 columns make (12 + 4) / 5 = 3 rows.
            const int rows = (count + columnCount - 1) / columnCount;
            maximum = std::max(0, rows * (verticalSpacing + itemHeight) - viewHeight);
        }
    }
    view->verticalScrollBar()->setRange(0, maximum);
}

// Finds what lies at `y`, counted from the top of the content. Inside an item row it gives the
// row's first item, or its last one when `bottom` is set, so that a range between two results
// covers whole rows. The result is invalid above or below the groups. With the 226 pixel group
// described at `computeGroupHeight`, y = 100 falls in row (100 - 34) / 64 = 1: item 5, or item 9
// for `bottom`.
QModelIndex ImageGroupViewPrivate::indexAtY(int y, bool bottom) const
{
    QAbstractItemModel* model = view->model();
    if (!model)
        return QModelIndex();
    int top = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const int height = heightOfRow(row);
        if (top <= y && y < top + height) {
            const QModelIndex group = model->index(row, 0);
            const int n = model->rowCount(group);
            const int titleBlock = verticalSpacing + titleHeight(group);
            if (y > top + titleBlock && n > 0) {
                const int pitch = sizeOf(model->index(0, 0, group)).height() + verticalSpacing;
                // Without a spacing and an item height the division below would be by zero.
                if (pitch <= 0)
                    return group;
                const int itemRow = (y - top - titleBlock) / pitch;
                const int e = bottom ? columnCount * (itemRow + 1) - 1 : columnCount * itemRow;
                // The last row may be partly filled: with 12 items, its bottom index 14 becomes
                // 11.
                return model->index(std::min(e, n - 1), 0, group);
            }
            return group;
        }
        top += height;
    }
    return QModelIndex();
}

// Works out the visible range from the scroll value, so the range of the scroll bar has to be set
// before. Records outside are released first, then the rest are placed or made.
void ImageGroupViewPrivate::updateVisibleItems()
{
    QAbstractItemModel* model = view->model();
    if (!model || !delegate)
        return;
    const int top = view->verticalScrollBar()->value();
    const int bottom = top + view->viewport()->height();
    if (!grouped) {
        layoutFlat(top, bottom);
        return;
    }
    const QModelIndex first = indexAtY(top, false);
    if (!first.isValid()) {
        releaseAll();
        return;
    }
    QModelIndex last = indexAtY(bottom, true);
    // The viewport reaches past the content, so the range ends with the model's last item, or with
    // the last group's title if that group is empty.
    if (!last.isValid()) {
        const QModelIndex lastGroup = model->index(model->rowCount() - 1, 0);
        const int n = model->rowCount(lastGroup);
        last = n > 0 ? model->index(n - 1, 0, lastGroup) : lastGroup;
    }
    releaseOutside(first, last);
    layoutGrouped(first, last);

    const QModelIndex group = first.parent().isValid() ? first.parent() : first;
    QItemSelectionModel* selection = view->selectionModel();
    // The group at the top becomes the selected one. The selection signal arrives during `select`,
    // and without the flag `onSelectionChanged` would scroll to the group's title, throwing the
    // user back to its start.
    if (selection && !selection->isSelected(group)) {
        selectingFromScroll = true;
        selection->select(group, QItemSelectionModel::ClearAndSelect);
        selectingFromScroll = false;
    }
}

// Places the titles and items from `first` to `last`, both included. If `first` is an item, its
// group's title has been scrolled past and gets no rectangle.
void ImageGroupViewPrivate::layoutGrouped(const QModelIndex& first, const QModelIndex& last)
{
    QAbstractItemModel* model = view->model();
    const bool firstIsTitle = !first.parent().isValid();
    const bool lastIsTitle = !last.parent().isValid();
    const int g0 = firstIsTitle ? first.row() : first.parent().row();
    const int g1 = lastIsTitle ? last.row() : last.parent().row();
    const int width = view->viewport()->width();
    // Top of the first visible group, often negative: with 300 pixels of groups before it and a
    // scroll value of 340, it starts at -40.
    int y = heightsBefore(g0) - view->verticalScrollBar()->value();
    if (firstIsTitle)
        setItemRect(first, QRect(leftMargin, y, width, titleHeight(first)));
    for (int j = g0; j <= g1; ++j) {
        // A group without items has no room of its own: its title would cover the next one's.
        if (heightOfRow(j) == 0)
            continue;
        const QModelIndex group = model->index(j, 0);
        if (j > g0)
            setItemRect(group, QRect(leftMargin, y, width, titleHeight(group)));
        if (j == g1 && lastIsTitle)
            break;
        const int s = (j == g0 && !firstIsTitle) ? first.row() : 0;
        const int e = j == g1 ? last.row() : model->rowCount(group) - 1;
        const int title = titleHeight(group);
        for (int i = s; i <= e; ++i) {
            const QModelIndex item = model->index(i, 0, group);
            const ItemRect* shown = recordOf(item);
            // A size already fetched is reused, which spares a `sizeHint` call per item while
            // scrolling. `dataChanged` clears `sizeKnown` to have it asked again.
            const QSize size = shown && shown->sizeKnown ? shown->rect.size() : sizeOf(item);
            // Column from the remainder, row from the quotient. With 5 columns, item 7 goes to
            // column 2 and row 1; at left margin 10, width 50 and spacing 6, its x is 10 + 56 * 2
            // = 122.
            ItemRect* record = setItemRect(item,
                QRect(leftMargin + (horizontalSpacing + size.width()) * (i % columnCount),
                    y + verticalSpacing + title + (verticalSpacing + size.height()) * (i / columnCount),
                    size.width(), size.height()));
            if (record)
                record->sizeKnown = true;
        }
        y += heightOfRow(j);
    }
}

// Lays the items of all groups out as one run, using the first item's size for each cell. With
// pitch 64, 5 columns, `top` 130 and `bottom` 330, it covers rows 2 to 5, which are the sequence
// numbers 10 to 29.
void ImageGroupViewPrivate::layoutFlat(int top, int bottom)
{
    QAbstractItemModel* model = view->model();
    const int groups = model->rowCount();
    QModelIndex firstItem;
    for (int row = 0; row < groups && !firstItem.isValid(); ++row) {
        const QModelIndex group = model->index(row, 0);
        if (model->rowCount(group) > 0)
            firstItem = model->index(0, 0, group);
    }
    if (!firstItem.isValid()) {
        releaseAll();
        return;
    }
    const QSize cell = sizeOf(firstItem);
    const int pitch = verticalSpacing + cell.height();
    if (pitch <= 0) {
        releaseAll();
        return;
    }
    const int startRow = top / pitch;
    const int startSeq = startRow * columnCount;
    const int endSeq = (bottom / pitch + 1) * columnCount - 1;

    int firstGroup = -1, firstOffset = 0, lastGroup = -1, lastOffset = 0;
    int total = 0;
    for (int row = 0; row < groups; ++row) {
        const int n = model->rowCount(model->index(row, 0));
        // Turns sequence numbers into a group and an offset. With groups of 8, 0 and 12 items,
        // number 10 is not below 8 but is below 20, so it is item 2 of group 2. The strict
        // comparison keeps an empty group from being chosen.
        if (firstGroup < 0 && total + n > startSeq) {
            firstGroup = row;
            firstOffset = startSeq - total;
        }
        if (lastGroup < 0 && total + n > endSeq) {
            lastGroup = row;
            lastOffset = endSeq - total;
        }
        total += n;
    }
    // The scroll value lies beyond the last item, so nothing is visible.
    if (firstGroup < 0) {
        releaseAll();
        return;
    }
    if (lastGroup < 0) {
        // The grid ends inside the viewport: up to the last group that has items.
        for (int row = groups - 1; row >= 0; --row) {
            const int n = model->rowCount(model->index(row, 0));
            if (n > 0) {
                lastGroup = row;
                lastOffset = n - 1;
                break;
            }
        }
    }
    const QModelIndex firstGroupIndex = model->index(firstGroup, 0);
    const QModelIndex lastGroupIndex = model->index(lastGroup, 0);
    releaseOutside(model->index(firstOffset, 0, firstGroupIndex), model->index(lastOffset, 0, lastGroupIndex));

    // The first row is usually cut by the upper edge: 64 * 2 - 130 = -2.
    int y = pitch * startRow - top;
    int column = startSeq % columnCount;
    for (int row = firstGroup; row <= lastGroup; ++row) {
        const QModelIndex group = model->index(row, 0);
        const int from = row == firstGroup ? firstOffset : 0;
        const int to = row == lastGroup ? lastOffset : model->rowCount(group) - 1;
        for (int i = from; i <= to; ++i) {
            setItemRect(model->index(i, 0, group),
                QRect(leftMargin + (horizontalSpacing + cell.width()) * column, y, cell.width(), cell.height()));
            if (++column == columnCount) {
                column = 0;
                y += pitch;
            }
        }
    }
}

// Moves an existing record or makes a new one. The returned record belongs to `items` and is valid
// until it is released.
ItemRect* ImageGroupViewPrivate::setItemRect(const QModelIndex& index, const QRect& rect)
{
    if (!index.isValid())
        return nullptr;
    if (ItemRect* record = recordOf(index)) {
        record->rect = rect;
        return record;
    }
    auto record = std::make_unique<ItemRect>();
    record->index = index;
    record->rect = rect;
    record->key = index;
    record->position = groupViewOrderKey(index);
    ItemRect* made = record.get();
    byIndex.insert(index, made);
    items.push_back(std::move(record));
    // Must come after the record is stored: opening an editor asks `visualRect` for its place,
    // which looks the record up.
    view->openPersistentEditor(index);
    return made;
}

ItemRect* ImageGroupViewPrivate::recordOf(const QModelIndex& index) const
{
    if (!keysStale)
        return byIndex.value(index, nullptr);
    // The hash may be filed under outdated indexes now, so the persistent indexes are compared one
    // by one. This lasts until `releaseAll` or `reset` clears the flag.
    for (const auto& record : items) {
        if (record->index == index)
            return record.get();
    }
    return nullptr;
}

void ImageGroupViewPrivate::releaseAll()
{
    std::vector<std::unique_ptr<ItemRect>> released;
    // The records leave `items` before any editor is closed, so a call back into the view finds
    // none of them; they live in `released` until their indexes have been used.
    released.swap(items);
    byIndex.clear();
    keysStale = false;
    for (const auto& record : released)
        view->closePersistentEditor(record->index);
}

void ImageGroupViewPrivate::releaseOutside(const QModelIndex& first, const QModelIndex& last)
{
    // Pairs compare by group, then by item. With `first` (1, 4) and `last` (3, -1), the title (1,
    // -1) and item (1, 3) go, while (1, 4), the whole of group 2 and the title of group 3 stay.
    const auto from = groupViewOrderKey(first);
    const auto to = groupViewOrderKey(last);
    std::vector<std::unique_ptr<ItemRect>> released;
    for (auto it = items.begin(); it != items.end();) {
        const QPersistentModelIndex& index = (*it)->index;
        const auto key = keysStale ? groupViewOrderKey(index) : (*it)->position;
        const bool flatTitle = !grouped && key.second < 0;
        if (!index.isValid() || flatTitle || key < from || to < key) {
            // Uses the key the record was filed under, which may differ from its present index.
            byIndex.remove((*it)->key);
            released.push_back(std::move(*it));
            it = items.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& record : released)
        view->closePersistentEditor(record->index);
}

void ImageGroupViewPrivate::applyScrollVisibility()
{
    if (scroll->maximum() > 0 && hovered)
        scroll->fadeIn(kGroupViewFadeMs);
    else
        scroll->fadeOut(kGroupViewFadeMs);
}

// Passes the change to the delegate, then scrolls to the first newly selected index. A pure
// deselection does not scroll.
void ImageGroupViewPrivate::onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (delegate)
        delegate->updateSelection(selected, deselected);
    const QModelIndexList indexes = selected.indexes();
    if (!indexes.isEmpty() && !selectingFromScroll)
        view->scrollTo(indexes.first(), QAbstractItemView::EnsureVisible);
}

ImageGroupView::ImageGroupView(QWidget* parent)
    : QAbstractItemView(parent)
    , d(std::make_unique<ImageGroupViewPrivate>(this))
{
    setMouseTracking(true);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setAutoScroll(false);
    setDragEnabled(false);
    setFrameShape(QFrame::NoFrame);
    // Both built-in bars stay out of sight, yet the vertical one still keeps the range and value
    // that the layout reads.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalScrollBar()->setSingleStep(helpers::dpiScaledY(24));
    verticalScrollBar()->setPageStep(helpers::dpiScaledY(24));
    setSelectionMode(QAbstractItemView::NoSelection);

    d->scroll = new diduda::Scroll(Qt::Vertical, this);
    d->scroll->setFixedWidth(helpers::dpiScaledX(16));
    d->scroll->setContentsMargins(helpers::dpiScaledMargins(QMargins(4, 6, 4, 6)));
    d->scroll->setHandleHidden(true);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, d.get(), [this](int min, int max) {
        const int page = viewport()->height();
        // The bar's maximum is the last top position, so a page is added to get the content's end:
        // a maximum of 300 with a viewport of 250 is passed on as 0, 250, 550.
        d->scroll->setRange(min, page, max + page);
        d->applyScrollVisibility();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, d->scroll, &diduda::Scroll::setPosition);
    // The two connections do not loop: QScrollBar emits nothing when it is set to the value it
    // already has.
    connect(d->scroll, &diduda::Scroll::positionChanged, verticalScrollBar(), &QScrollBar::setValue);
}

// Defined here because the unique_ptr needs the complete private class to delete it.
ImageGroupView::~ImageGroupView() = default;

void ImageGroupView::setColumnCount(int count)
{
    // The count is used as a divisor throughout the layout, so it must not fall below 1.
    count = std::max(1, count);
    if (count == d->columnCount)
        return;
    d->columnCount = count;
    // Rows per group follow the column count.
    if (model() && d->delegate)
        d->rebuildGroups();
    else
        scheduleDelayedItemsLayout();
}

void ImageGroupView::setLeftMargin(int margin)
{
    if (margin == d->leftMargin)
        return;
    d->leftMargin = margin;
    // The margin shifts rectangles sideways and leaves heights alone, so neither `groupHeights`
    // nor the range is recomputed.
    scheduleDelayedItemsLayout();
}

void ImageGroupView::setHorizontalSpacing(int spacing)
{
    if (spacing == d->horizontalSpacing)
        return;
    d->horizontalSpacing = spacing;
    scheduleDelayedItemsLayout();
}

void ImageGroupView::setVerticalSpacing(int spacing)
{
    if (spacing == d->verticalSpacing)
        return;
    d->verticalSpacing = spacing;
    // Group heights include the spacings.
    if (model() && d->delegate)
        d->rebuildGroups();
    else
        scheduleDelayedItemsLayout();
}

void ImageGroupView::setGrouped(bool grouped)
{
    if (grouped == d->grouped)
        return;
    d->grouped = grouped;
    // Group heights are kept in both modes; just the range and the records depend on the mode. The
    // titles' editors are closed by `releaseOutside` during the next flat layout.
    if (model())
        d->markDirtyAndLayout();
}

bool ImageGroupView::isGrouped() const
{
    return d->grouped;
}

void ImageGroupView::setDelegate(BaseItemDelegate* delegate)
{
    d->delegate = delegate;
    setItemDelegate(delegate);
    // Heights come from the delegate's size hints, so they are all counted again.
    if (model())
        d->rebuildGroups();
}

void ImageGroupView::setModel(QAbstractItemModel* newModel)
{
    if (newModel == model())
        return;
    // Cuts the connections made below, as they have `d` as receiver; the base class handles its
    // own.
    if (model())
        disconnect(model(), nullptr, d.get(), nullptr);
    QAbstractItemView::setModel(newModel);
    if (newModel) {
        connect(newModel, &QAbstractItemModel::layoutChanged, d.get(), [this] { d->rebuildGroups(); });
        // Moved rows change group sizes and the indexes the records were made for.
        connect(newModel, &QAbstractItemModel::rowsMoved, d.get(), [this] { d->rebuildGroups(); });
        // Between these signals and the matching finished one, lookups go by persistent index. The
        // finished signals lead to `releaseAll`, which ends the stale state.
        const auto markStale = [this] { d->keysStale = true; };
        connect(newModel, &QAbstractItemModel::rowsAboutToBeInserted, d.get(), markStale);
        connect(newModel, &QAbstractItemModel::rowsAboutToBeMoved, d.get(), markStale);
        connect(newModel, &QAbstractItemModel::layoutAboutToBeChanged, d.get(), markStale);
        if (d->delegate)
            d->rebuildGroups();
    }
}

// Also runs during `setModel`, because the base class gives each new model a new selection model.
// The former one is remembered so that it can be disconnected, and the QPointer covers its having
// been deleted.
void ImageGroupView::setSelectionModel(QItemSelectionModel* selectionModel)
{
    if (d->connectedSelection) {
        disconnect(d->connectedSelection, &QItemSelectionModel::selectionChanged, d.get(),
            &ImageGroupViewPrivate::onSelectionChanged);
    }
    d->connectedSelection = selectionModel;
    if (selectionModel) {
        connect(selectionModel, &QItemSelectionModel::selectionChanged, d.get(),
            &ImageGroupViewPrivate::onSelectionChanged);
    }
    QAbstractItemView::setSelectionModel(selectionModel);
}

// Empty for an index without a record, that is, one outside the viewport at the last layout.
QRect ImageGroupView::visualRect(const QModelIndex& index) const
{
    const ItemRect* record = d->recordOf(index);
    return record ? record->rect : QRect();
}

// The hint is ignored: a group's title is brought to the top of the viewport, as far as the scroll
// range allows. With heights 300, 0 and 200, group 2 is scrolled to at 300.
void ImageGroupView::scrollTo(const QModelIndex& index, ScrollHint)
{
    if (!index.isValid())
        return;
    verticalScrollBar()->setValue(d->heightsBefore(index.row()));
}

QModelIndex ImageGroupView::indexAt(const QPoint& point) const
{
    if (!model())
        return QModelIndex();
    for (const auto& record : d->items) {
        if (record->rect.contains(point))
            return record->index;
    }
    return QModelIndex();
}

// Drops the records without closing editors one by one, since the base `reset` releases them. The
// hash is emptied along with the records it points to.
void ImageGroupView::reset()
{
    d->byIndex.clear();
    d->keysStale = false;
    d->items.clear();
    d->groupHeights.clear();
    if (QItemSelectionModel* selection = selectionModel())
        selection->clear();
    QAbstractItemView::reset();
}

int ImageGroupView::groupHeight(const QModelIndex& group) const
{
    // An item index gives 0; its row number would otherwise be taken for that of a group.
    return group.isValid() && !group.parent().isValid() ? d->heightOfRow(group.row()) : 0;
}

int ImageGroupView::openItemCount() const
{
    // Titles have records as well and are counted in grouped mode.
    return int(d->items.size());
}

void ImageGroupView::enterEvent(QEvent* event)
{
    d->hovered = true;
    d->applyScrollVisibility();
    QWidget::enterEvent(event);
}

void ImageGroupView::leaveEvent(QEvent* event)
{
    d->hovered = false;
    d->applyScrollVisibility();
    QWidget::leaveEvent(event);
}

void ImageGroupView::resizeEvent(QResizeEvent* event)
{
    // Set before the base call, which runs `updateGeometries` at once. The range depends on the
    // viewport's height.
    d->rangeDirty = true;
    const int scrollWidth = d->scroll->width();
    d->scroll->setGeometry(width() - scrollWidth, 0, scrollWidth, height());
    QAbstractItemView::resizeEvent(event);
}

void ImageGroupView::scrollContentsBy(int, int)
{
    // Moves no pixels: the rectangles contain the scroll value and are computed afresh in the
    // delayed layout.
    viewport()->update();
    scheduleDelayedItemsLayout();
}

void ImageGroupView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    if (topLeft.isValid() && bottomRight.isValid() && d->delegate) {
        // The indexes are collected first, so that the delegate is not called while `items` is
        // being walked.
        QVector<QModelIndex> changed;
        for (const auto& record : d->items) {
            const QPersistentModelIndex& index = record->index;
            if (index.isValid() && index.row() >= topLeft.row() && index.row() <= bottomRight.row()
                && index.column() >= topLeft.column() && index.column() <= bottomRight.column()
                && index.parent() == topLeft.parent()) {
                record->sizeKnown = false;
                changed.append(index);
            }
        }
        for (const QModelIndex& index : qAsConst(changed))
            d->delegate->itemDataChanged(index, roles);
    }
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void ImageGroupView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    if (parent.isValid()) {
        d->updateGroupHeight(parent);
    } else {
        // Zeros are inserted to shift the heights of later groups, then filled in. If fewer
        // heights are stored than `start`, the clamp makes the loop count the rows between as
        // well: with 2 heights and rows 5 to 6 inserted, rows 2 to 6 are computed.
        start = std::clamp(start, 0, d->groupHeights.size());
        d->groupHeights.insert(start, end - start + 1, 0);
        for (int row = start; row <= end; ++row)
            d->updateGroupHeight(model()->index(row, 0));
    }
    d->releaseAll();
    d->markDirtyAndLayout();
}

void ImageGroupView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    if (parent.isValid()) {
        // Rows still counted here; the next rebuild or insertion brings the height up to date.
        d->updateGroupHeight(parent);
    } else if (start < d->groupHeights.size()) {
        const int last = std::min(end, d->groupHeights.size() - 1);
        d->groupHeights.remove(start, last - start + 1);
    }
    // Done while the rows still exist, so each editor can be closed by a valid index. The layout
    // is delayed and therefore runs after the removal.
    d->releaseAll();
    d->markDirtyAndLayout();
}

void ImageGroupView::updateGeometries()
{
    // Every widget of the viewport moves here: one repaint of the viewport afterwards, not a
    // repaint of the old and the new place of each.
    QWidget* port = viewport();
    // Updates are turned back on only if they were on before, so a caller that disabled them keeps
    // them disabled.
    const bool repaintOnce = port->updatesEnabled();
    if (repaintOnce)
        port->setUpdatesEnabled(false);
    // The order matters: a new range can change the scroll value that `updateVisibleItems` reads,
    // and the base class places editors by the rectangles made there.
    if (d->rangeDirty)
        d->updateScrollRange();
    d->updateVisibleItems();
    QAbstractItemView::updateGeometries();
    if (repaintOnce)
        port->setUpdatesEnabled(true);
}

QModelIndex ImageGroupView::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    // Whatever the key, the cursor goes to the first group.
    return model() ? model()->index(0, 0) : QModelIndex();
}

int ImageGroupView::horizontalOffset() const
{
    return 0;
}

int ImageGroupView::verticalOffset() const
{
    // The layout has already taken the scroll value off the rectangles; an offset here would count
    // it twice.
    return 0;
}

bool ImageGroupView::isIndexHidden(const QModelIndex&) const
{
    return false;
}

// Left empty, so dragging or clicking in the viewport selects nothing.
void ImageGroupView::setSelection(const QRect&, QItemSelectionModel::SelectionFlags)
{
}

QRegion ImageGroupView::visualRegionForSelection(const QItemSelection&) const
{
    return QRegion();
}

} // namespace ui::widgets
