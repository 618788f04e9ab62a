/*
 * Keeps a fixed table of cells and changes how much of its top-left part is visible. Growing only
 * uncovers cells, while shrinking clears the lines that disappear, one by one from the outside, by
 * moving, shrinking, relocating or removing the groups on them. Free places are searched on an
 * occupancy matrix of the visible part, which GridPacking works on. Creation times, taken from a
 * replaceable clock, decide which group gives way when space runs out.
 */
#include "ui/video/Grid.h"

#include "duzi/base/Clock.h"
#include "ui/video/CellGroup.h"

#include <QPointer>

#include <algorithm>

namespace ui::video {

class GridPrivate
{
public:
    int rowCount = 1;
    int columnCount = 1;
    // Has its full size from construction on; resizing the grid changes only the two counts above.
    QVector<QVector<QSharedPointer<Cell>>> table;
    std::function<QDateTime()> clock = [] { return duzi::base::currentDateTime(); };
    // The groups a step of setSize still has to handle; a relocation may take one out.
    QVector<QPointer<CellGroup>> pending;

    bool isVisible(const Cell* cell) const { return cell->row() < rowCount && cell->column() < columnCount; }
};

Grid::Grid(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<GridPrivate>())
{
    d->table.resize(MaxGridSide);
    for (int r = 0; r < MaxGridSide; ++r) {
        d->table[r].reserve(MaxGridSide);
        for (int c = 0; c < MaxGridSide; ++c) {
            auto cell = QSharedPointer<Cell>::create(r, c, this);
            // The grid starts as 1 x 1, so only cell (0, 0) is inside at first.
            cell->setOutside(r >= d->rowCount || c >= d->columnCount);
            d->table[r].append(cell);
        }
    }
}

Grid::~Grid() = default;

// Null only beyond the table: a cell outside the visible part is still returned, which setSize()
// relies on to reach the lines being cut.
Cell* Grid::cellAt(int row, int column) const
{
    if (row < 0 || column < 0 || row >= MaxGridSide || column >= MaxGridSide)
        return nullptr;
    return d->table[row][column].data();
}

Cell* Grid::cellAt(const CellIndex& index) const
{
    return cellAt(index.first, index.second);
}

// Covers the visible part only, 1 for taken and 0 for free, so searches built on it never offer a
// hidden cell.
OccupancyMatrix Grid::cells() const
{
    OccupancyMatrix matrix(d->rowCount, std::vector<int>(d->columnCount, 0));
    for (int r = 0; r < d->rowCount; ++r) {
        for (int c = 0; c < d->columnCount; ++c)
            matrix[r][c] = d->table[r][c]->isFree() ? 0 : 1;
    }
    return matrix;
}

int Grid::rowCount() const
{
    return d->rowCount;
}

int Grid::columnCount() const
{
    return d->columnCount;
}

namespace {

// Groups owning a visible cell, each once, in the order a row-by-row scan meets them, newest
// first (a stable sort keeps that order among groups made in the same millisecond).
QVector<CellGroup*> newestVisibleGroups(const Grid& grid, bool multiCellOnly)
{
    QVector<CellGroup*> groups;
    QHash<CellGroup*, int> visibleCells;
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.columnCount(); ++c) {
            CellGroup* group = grid.cellAt(r, c)->group();
            if (!group || group->isRemoved())
                continue;
            // The old count is zero only at the first meeting, so each group is listed once while
            // its visible cells are counted.
            if (visibleCells[group]++ == 0)
                groups.append(group);
        }
    }
    // Counts visible cells, not owned ones: a 2 x 2 group with a single cell still inside is left
    // out.
    if (multiCellOnly) {
        groups.erase(std::remove_if(groups.begin(), groups.end(),
                         [&](CellGroup* group) { return !group->isMultiCell() || visibleCells[group] < 2; }),
            groups.end());
    }
    std::stable_sort(groups.begin(), groups.end(),
        [](const CellGroup* a, const CellGroup* b) { return a->isNewerThan(b); });
    return groups;
}

// The searches and relocate() report "no place" with negative indexes.
bool isGridPlace(const CellIndex& index)
{
    return index.first >= 0 && index.second >= 0;
}

} // namespace

void Grid::setSize(int rows, int columns)
{
    // The table holds 20 × 20 cells: a taller or wider area (a portrait 4K screen) shows that many.
    rows = std::clamp(rows, 1, int(MaxGridSide));
    columns = std::clamp(columns, 1, int(MaxGridSide));
    const int oldRows = d->rowCount;
    const int oldColumns = d->columnCount;
    // Set before the sweeps, so that the free-place searches already see the new area and no tile
    // is relocated into a line about to vanish.
    d->rowCount = rows;
    d->columnCount = columns;

    // A one-cell group that cannot move: a free cell, else room made by shrinking the newest
    // multi-cell group, else by removing the newest group when it is newer than this one.
    const auto relocate = [this](CellGroup* group) -> CellIndex {
        CellIndex place = findFreeSquare(1);
        if (isGridPlace(place))
            return place;
        const QVector<CellGroup*> multi = newestVisibleGroups(*this, true);
        if (!multi.isEmpty()) {
            CellGroup* taken = multi.first();
            d->pending.removeAll(taken);
            // Stops at the first free cell, so the group loses no more size than needed.
            while (taken->isMultiCell()) {
                taken->shrink();
                place = findFreeSquare(1);
                if (isGridPlace(place))
                    return place;
            }
        }
        // Reached when there was nothing to shrink or shrinking freed no cell. A group gives way
        // only to an older one; if none is newer, the caller removes the group it wanted to place.
        const QVector<CellGroup*> all = newestVisibleGroups(*this, false);
        if (!all.isEmpty() && all.first()->isNewerThan(group)) {
            // remove() marks it, so a sweep that still lists it passes it by.
            all.first()->remove();
            return findFreeSquare(1);
        }
        return { -1, -1 };
    };

    // Goes from the outermost line inwards: from 5 columns to 3 it clears column 4, then column 3.
    // Groups are collected afresh for each line, so one that moved off column 4 but still covers
    // column 3 is handled again.
    const auto sweep = [&](bool byColumn, int from, int to, int across, MoveDirection direction) {
        for (int line = from; line >= to; --line) {
            d->pending.clear();
            for (int i = 0; i < across; ++i) {
                Cell* cell = byColumn ? cellAt(i, line) : cellAt(line, i);
                CellGroup* group = cell ? cell->group() : nullptr;
                if (group && !d->pending.contains(group))
                    d->pending.append(group);
            }
            while (!d->pending.isEmpty()) {
                QPointer<CellGroup> group = d->pending.takeFirst();
                if (!group || group->isRemoved())
                    continue;
                if (group->canMove(direction)) {
                    group->move(direction);
                } else if (group->isMultiCell()) {
                    group->shrink();
                } else {
                    const CellIndex place = relocate(group);
                    if (isGridPlace(place))
                        group->moveTo(place.first, place.second);
                    else
                        group->remove();
                }
            }
        }
        d->pending.clear();
    };

    // Each sweep spans the old extent of the other axis, so tiles in a corner cut on both sides
    // are found too. Growing runs neither sweep.
    if (columns < oldColumns)
        sweep(true, oldColumns - 1, columns, oldRows, MoveDirection::Left);
    if (rows < oldRows)
        sweep(false, oldRows - 1, rows, oldColumns, MoveDirection::Up);

    // Runs over the whole table on each call, as growing has to bring cells back inside.
    for (int r = 0; r < MaxGridSide; ++r) {
        for (int c = 0; c < MaxGridSide; ++c)
            d->table[r][c]->setOutside(r >= rows || c >= columns);
    }
}

// The second corner is inclusive: row 2, column 3, size 2 gives cells (2, 3) and (3, 4). The
// square must lie within the table, or a corner is null.
CellGroup* Grid::createGroup(const CellIndexRect& rect)
{
    return new CellGroup(cellAt(rect.row, rect.column),
        cellAt(rect.row + rect.size - 1, rect.column + rect.size - 1), false, this, d->clock());
}

// Differs from createGroup() only in the true flag.
CellGroup* Grid::createPinnedGroup(const CellIndexRect& rect)
{
    return new CellGroup(cellAt(rect.row, rect.column),
        cellAt(rect.row + rect.size - 1, rect.column + rect.size - 1), true, this, d->clock());
}

CellIndex Grid::findFreeSquare(int size) const
{
    return GridPacking::findFreeSquare(size, cells());
}

CellIndex Grid::findFreeSquareFromRight(int size) const
{
    return GridPacking::findFreeSquareFromRight(size, cells());
}

QVector<CellIndexRect> Grid::tilePositions(int count, int largestSize) const
{
    return GridPacking::tilePositions(cells(), count, largestSize);
}

// Affects groups created from now on. It is called without a check at each creation, so it must
// not be empty.
void Grid::setClock(std::function<QDateTime()> clock)
{
    d->clock = std::move(clock);
}

} // namespace ui::video
