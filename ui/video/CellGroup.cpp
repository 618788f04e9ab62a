/*
 * Manages a square block of grid cells that can move, grow, shrink, swap places and be removed.
 * Its position is held twice, as corner cells here and as the owner stored in each covered cell,
 * and every change must bring both into line before indexRectChanged is emitted. Moving pushes the
 * groups in the way ahead of it, recursively. Growing first tries such pushing, then lifts the
 * groups in the way and packs them into other free space. The checking methods change nothing,
 * while move() relies on its check having passed.
 */
#include "ui/video/CellGroup.h"

#include "ui/video/Cell.h"

#include <QPointer>

#include <algorithm>
#include <stdexcept>

namespace ui::video {

class CellGroupPrivate
{
public:
    Cell* topLeft = nullptr;
    Cell* bottomRight = nullptr;
    Cell* topRight = nullptr;
    Cell* bottomLeft = nullptr;
    IGrid* grid = nullptr;
    QDateTime created;
    // Cells die with their grid; a group that outlives it must not touch them.
    QPointer<Cell> gridAlive;
    bool removed = false;

    // Both corners are inclusive: columns 2 to 4 give 3. Only the width is measured, as a group is
    // always square.
    int size() const { return bottomRight->column() - topLeft->column() + 1; }

    // Changes the corners only, not the cells' owners: release the old square before this call and
    // claim the new one after it. Neither argument may be null.
    void setCorners(Cell* newTopLeft, Cell* newBottomRight)
    {
        topLeft = newTopLeft;
        bottomRight = newBottomRight;
        topRight = grid->cellAt(topLeft->row(), bottomRight->column());
        bottomLeft = grid->cellAt(bottomRight->row(), topLeft->column());
    }

    QVector<Cell*> square() const
    {
        QVector<Cell*> cells;
        for (int r = topLeft->row(); r <= bottomRight->row(); ++r) {
            for (int c = topLeft->column(); c <= bottomRight->column(); ++c)
                cells.append(grid->cellAt(r, c));
        }
        return cells;
    }

    // Overwrites whatever owner a cell had, without telling that group.
    void claim(CellGroup* owner) const
    {
        for (Cell* cell : square())
            cell->setGroup(owner);
    }

    void release(const CellGroup* owner) const
    {
        for (Cell* cell : square()) {
            // A cell may have been claimed by another group in the meantime; that claim must
            // survive.
            if (cell->group() == owner)
                cell->setGroup(nullptr);
        }
    }

    // The side facing the direction, listed from its top-left end.
    QVector<Cell*> frontLine(MoveDirection direction) const
    {
        switch (direction) {
        case MoveDirection::Up:
            return rowCells(topLeft->row());
        case MoveDirection::Left:
            return columnCells(topLeft->column());
        case MoveDirection::Right:
            return columnCells(bottomRight->column());
        case MoveDirection::Down:
            return rowCells(bottomRight->row());
        }
        throw std::runtime_error("Invalid direction");
    }

    // The side opposite to the direction, which a one-cell move leaves empty.
    QVector<Cell*> backLine(MoveDirection direction) const
    {
        switch (direction) {
        case MoveDirection::Up:
            return rowCells(bottomRight->row());
        case MoveDirection::Left:
            return columnCells(bottomRight->column());
        case MoveDirection::Right:
            return columnCells(topLeft->column());
        case MoveDirection::Down:
            return rowCells(topLeft->row());
        }
        throw std::runtime_error("Invalid direction");
    }

    QVector<Cell*> rowCells(int row) const
    {
        QVector<Cell*> cells;
        for (int c = topLeft->column(); c <= bottomRight->column(); ++c)
            cells.append(grid->cellAt(row, c));
        return cells;
    }

    QVector<Cell*> columnCells(int column) const
    {
        QVector<Cell*> cells;
        for (int r = topLeft->row(); r <= bottomRight->row(); ++r)
            cells.append(grid->cellAt(r, column));
        return cells;
    }

    QVector<CellGroup*> groupsInFront(MoveDirection direction) const
    {
        QVector<CellGroup*> groups;
        const int flag = neighbourFlagOf(direction);
        for (const Cell* cell : frontLine(direction)) {
            const Cell* next = cell->neighbour(flag);
            CellGroup* group = next ? next->group() : nullptr;
            // A large group can touch several front cells. Listed twice, it would be pushed two
            // cells instead of one.
            if (group && !groups.contains(group))
                groups.append(group);
        }
        return groups;
    }

    static int neighbourFlagOf(MoveDirection direction)
    {
        switch (direction) {
        case MoveDirection::Up:
            return Cell::Top;
        case MoveDirection::Left:
            return Cell::Left;
        case MoveDirection::Right:
            return Cell::Right;
        case MoveDirection::Down:
            return Cell::Bottom;
        }
        // Reached only by a value cast from outside the enumeration.
        throw std::runtime_error("Invalid direction");
    }
};

namespace {

// A corner split into its two pushing directions and the step to the cell diagonally beyond it.
struct CornerSides
{
    MoveDirection horizontal;
    MoveDirection vertical;
    int diagonalFlag;
};

CornerSides cornerSides(GrowCorner corner)
{
    switch (corner) {
    case GrowCorner::TopLeft:
        return { MoveDirection::Left, MoveDirection::Up, Cell::TopLeft };
    case GrowCorner::TopRight:
        return { MoveDirection::Right, MoveDirection::Up, Cell::TopRight };
    case GrowCorner::BottomLeft:
        return { MoveDirection::Left, MoveDirection::Down, Cell::BottomLeft };
    case GrowCorner::BottomRight:
        return { MoveDirection::Right, MoveDirection::Down, Cell::BottomRight };
    }
    throw std::runtime_error("Invalid direction");
}

void checkMoveDirection(MoveDirection direction)
{
    switch (direction) {
    case MoveDirection::Up:
    case MoveDirection::Left:
    case MoveDirection::Right:
    case MoveDirection::Down:
        return;
    }
    throw std::runtime_error("Invalid direction");
}

bool isTopCorner(GrowCorner corner)
{
    return corner == GrowCorner::TopLeft || corner == GrowCorner::TopRight;
}

bool isLeftCorner(GrowCorner corner)
{
    return corner == GrowCorner::TopLeft || corner == GrowCorner::BottomLeft;
}

} // namespace

CellGroup::CellGroup(Cell* topLeft, Cell* bottomRight, bool stampedAtEpoch, IGrid* grid, const QDateTime& now)
    : d(std::make_unique<CellGroupPrivate>())
{
    d->grid = grid;
    d->gridAlive = topLeft;
    // The epoch stamp makes a group older than any stamped with a present-day time, which
    // isNewerThan then reports.
    d->created = stampedAtEpoch ? QDateTime::fromMSecsSinceEpoch(0) : now;
    d->setCorners(topLeft, bottomRight);
    // Claiming walks the square between the corners, so they must be set first.
    d->claim(this);
}

CellGroup::~CellGroup()
{
    // Once the grid is gone the cell pointers dangle. After remove() the cells were already given
    // back and may have new owners.
    if (d->gridAlive && !d->removed)
        d->release(this);
}

CellIndexRect CellGroup::indexRect() const
{
    return { d->topLeft->row(), d->topLeft->column(), d->size() };
}

QSet<Cell*> CellGroup::occupiedCells() const
{
    const QVector<Cell*> cells = d->square();
    return QSet<Cell*>(cells.begin(), cells.end());
}

bool CellGroup::isMultiCell() const
{
    return d->topLeft != d->bottomRight;
}

bool CellGroup::isNewerThan(const CellGroup* other) const
{
    // Strict: of two groups with equal stamps, neither is newer.
    return other->d->created < d->created;
}

bool CellGroup::isRemoved() const
{
    return d->removed;
}

// With groups in front, the answer is theirs: all of them must be able to move the same way, and
// each asks the next in turn. The chain ends at a group facing no other, which needs every cell
// ahead to exist and be free. With groups in columns 0 and 1, the first can move right if column 2
// is free, but not if it lies outside the visible area.
bool CellGroup::canMove(MoveDirection direction) const
{
    checkMoveDirection(direction);
    const QVector<CellGroup*> groups = d->groupsInFront(direction);
    if (!groups.isEmpty()) {
        return std::all_of(
            groups.begin(), groups.end(), [direction](const CellGroup* group) { return group->canMove(direction); });
    }
    const int flag = CellGroupPrivate::neighbourFlagOf(direction);
    const QVector<Cell*> front = d->frontLine(direction);
    return std::all_of(front.begin(), front.end(), [flag](const Cell* cell) {
        const Cell* next = cell->neighbour(flag);
        return next && next->isFree();
    });
}

// Call only when canMove() holds for this direction: the cells ahead are used without a null
// check.
void CellGroup::move(MoveDirection direction)
{
    checkMoveDirection(direction);
    // The pushed groups go first. Each clears its back line, which is the very line claimed below;
    // in the reverse order they would wipe out the new claim.
    for (CellGroup* group : d->groupsInFront(direction))
        group->move(direction);
    const int flag = CellGroupPrivate::neighbourFlagOf(direction);
    const QVector<Cell*> front = d->frontLine(direction);
    const QVector<Cell*> back = d->backLine(direction);
    // A group of size 2 at (0,0) moving right claims (0,2) and (1,2), then gives up (0,0) and
    // (1,0). For a single cell, front and back are the same cell, and its neighbour becomes the
    // new one.
    for (Cell* cell : front)
        cell->neighbour(flag)->setGroup(this);
    for (Cell* cell : back)
        cell->setGroup(nullptr);
    // The corners shift last, as the two lines above were read from the old ones.
    d->setCorners(d->topLeft->neighbour(flag), d->bottomRight->neighbour(flag));
    emit indexRectChanged(indexRect());
}

bool CellGroup::canGrow() const
{
    return true;
}

namespace {

Cell* cornerCell(const CellGroupPrivate& d, GrowCorner corner)
{
    switch (corner) {
    case GrowCorner::TopLeft:
        return d.topLeft;
    case GrowCorner::TopRight:
        return d.topRight;
    case GrowCorner::BottomLeft:
        return d.bottomLeft;
    case GrowCorner::BottomRight:
        return d.bottomRight;
    }
    throw std::runtime_error("Invalid direction");
}

// Growing by a push needs both sides beside the corner to give way, and also the diagonal cell,
// which neither side faces. That cell must be free or belong to a group able to move in one of the
// two directions.
bool canGrowByPushing(const CellGroup& group, const CellGroupPrivate& d, GrowCorner corner)
{
    const CornerSides sides = cornerSides(corner);
    if (!group.canMove(sides.horizontal) || !group.canMove(sides.vertical))
        return false;
    const Cell* diagonal = cornerCell(d, corner)->neighbour(sides.diagonalFlag);
    if (!diagonal)
        return false;
    if (diagonal->isFree())
        return true;
    const CellGroup* owner = diagonal->group();
    // No owner and yet not free means the cell is outside the visible area.
    return owner && (owner->canMove(sides.horizontal) || owner->canMove(sides.vertical));
}

// The groups owning the cells the grown square would newly cover, in the order the new row and
// column meet them walking towards the diagonal cell.
QVector<CellGroup*> growBand(const CellGroupPrivate& d, GrowCorner corner)
{
    const int size = d.size();
    const int top = d.topLeft->row();
    const int left = d.topLeft->column();
    const int bottom = d.bottomRight->row();
    const int right = d.bottomRight->column();
    QVector<CellIndex> rowLine;
    QVector<CellIndex> columnLine;
    bool rowFirst = false;
    // Each line has size + 1 cells, and both end in the diagonal one. For size 2 at (0,0) and the
    // bottom-right corner, the row line is (2,0), (2,1), (2,2) and the column line (0,2), (1,2),
    // (2,2).
    for (int i = 0; i <= size; ++i) {
        switch (corner) {
        case GrowCorner::BottomRight:
            rowLine.append({ bottom + 1, left + i });
            columnLine.append({ top + i, right + 1 });
            rowFirst = true;
            break;
        case GrowCorner::TopRight:
            rowLine.append({ top - 1, left + i });
            columnLine.append({ bottom - i, right + 1 });
            rowFirst = true;
            break;
        case GrowCorner::BottomLeft:
            rowLine.append({ bottom + 1, right - i });
            columnLine.append({ top + i, left - 1 });
            break;
        case GrowCorner::TopLeft:
            rowLine.append({ top - 1, right - i });
            columnLine.append({ bottom - i, left - 1 });
            break;
        }
    }
    QVector<CellGroup*> band;
    const auto take = [&](const CellIndex& index) {
        const Cell* cell = d.grid->cellAt(index);
        CellGroup* owner = cell ? cell->group() : nullptr;
        // Keeps the first meeting only, since a group may cover several of these cells and the
        // diagonal is visited twice. Cells beyond the table are skipped.
        if (owner && !band.contains(owner))
            band.append(owner);
    };
    // Takes from both lines alternately. The order matters later: it is the order in which sizes
    // are handed to the packing and places are dealt back.
    for (int i = 0; i <= size; ++i) {
        take(rowFirst ? rowLine[i] : columnLine[i]);
        take(rowFirst ? columnLine[i] : rowLine[i]);
    }
    return band;
}

} // namespace

// A dry run of grow() with the same two stages. Any corner that works is enough, so the corners
// need no sorting here.
bool CellGroup::growWouldChangeIt() const
{
    for (GrowCorner corner :
        { GrowCorner::BottomRight, GrowCorner::BottomLeft, GrowCorner::TopRight, GrowCorner::TopLeft }) {
        if (canGrowByPushing(*this, *d, corner))
            return true;
    }
    for (GrowCorner corner :
        { GrowCorner::BottomRight, GrowCorner::BottomLeft, GrowCorner::TopRight, GrowCorner::TopLeft }) {
        // The square after growth, one larger and shifted only towards a top or left corner. Size
        // 2 at (3,3) becomes size 3 at (2,2) for the top-left corner and at (2,3) for the
        // top-right.
        const CellIndexRect grown { d->topLeft->row() - (isTopCorner(corner) ? 1 : 0),
            d->topLeft->column() - (isLeftCorner(corner) ? 1 : 0), d->size() + 1 };
        // Fetched anew for each corner, because the trial below overwrites it.
        OccupancyMatrix matrix = d->grid->cells();
        // A grid with no visible cell: nowhere to grow.
        if (matrix.empty() || matrix[0].empty())
            return false;
        const int rows = int(matrix.size());
        const int columns = int(matrix[0].size());
        // The grown square must lie in the visible rectangle: with 5 rows, row 3 and size 3 reach
        // 6 and rule the corner out.
        if (grown.row < 0 || grown.column < 0 || grown.row + grown.size > rows
            || grown.column + grown.size > columns)
            continue;
        QVector<int> sizes;
        for (const CellGroup* group : growBand(*d, corner)) {
            const CellIndexRect rect = group->indexRect();
            // Lifts the groups in the way off the map. This must come before the grown square is
            // marked, or clearing them would punch holes in it.
            GridPacking::fillSquare(matrix, rect.row, rect.column, rect.size, 0);
            sizes.append(rect.size);
        }
        GridPacking::fillSquare(matrix, grown.row, grown.column, grown.size, 1);
        // A non-empty result means that every lifted group found a place around the grown square.
        if (!GridPacking::packSizes(sizes, matrix).isEmpty())
            return true;
    }
    return false;
}

void CellGroup::grow()
{
    struct Candidate
    {
        GrowCorner corner;
        QVector<CellGroup*> band;
    };
    QVector<Candidate> corners;
    for (GrowCorner corner :
        { GrowCorner::BottomRight, GrowCorner::BottomLeft, GrowCorner::TopRight, GrowCorner::TopLeft })
        corners.append({ corner, growBand(*d, corner) });
    // Corners that disturb the fewest groups come first. The sort is stable, so ties keep the
    // order above, with bottom-right preferred.
    std::stable_sort(corners.begin(), corners.end(),
        [](const Candidate& a, const Candidate& b) { return a.band.size() < b.band.size(); });

    // Enlarges the square by one towards the corner, pushing out what is in the way. It expects
    // canGrowByPushing() to have passed for the corner, or the groups in the way to have been
    // placed elsewhere already.
    const auto growByPushing = [this](GrowCorner corner) {
        const CornerSides sides = cornerSides(corner);
        for (CellGroup* group : d->groupsInFront(sides.horizontal))
            group->move(sides.horizontal);
        // Asked for only after the horizontal pushes, so it sees the groups where they stand now.
        for (CellGroup* group : d->groupsInFront(sides.vertical))
            group->move(sides.vertical);
        Cell* diagonal = cornerCell(*d, corner)->neighbour(sides.diagonalFlag);
        // Read again at this point, since an earlier push may already have changed who holds the
        // diagonal cell.
        if (CellGroup* owner = diagonal->group()) {
            if (owner->canMove(sides.horizontal))
                owner->move(sides.horizontal);
            else if (owner->canMove(sides.vertical))
                owner->move(sides.vertical);
        }
        const int rows = isTopCorner(corner) ? -1 : 1;
        const int columns = isLeftCorner(corner) ? -1 : 1;
        // Only the edges next to the chosen corner move. For the top-right corner, (3,3) to (4,4)
        // becomes (2,3) to (4,5).
        Cell* newTopLeft = d->grid->cellAt(
            d->topLeft->row() + (rows < 0 ? -1 : 0), d->topLeft->column() + (columns < 0 ? -1 : 0));
        Cell* newBottomRight = d->grid->cellAt(
            d->bottomRight->row() + (rows > 0 ? 1 : 0), d->bottomRight->column() + (columns > 0 ? 1 : 0));
        d->setCorners(newTopLeft, newBottomRight);
        d->claim(this);
        emit indexRectChanged(indexRect());
    };

    // Pushing is tried at all four corners before any repacking. The checks move nothing, so the
    // bands collected above still hold.
    for (const Candidate& candidate : corners) {
        if (canGrowByPushing(*this, *d, candidate.corner)) {
            growByPushing(candidate.corner);
            return;
        }
    }

    for (const Candidate& candidate : corners) {
        const CellIndexRect grown { d->topLeft->row() - (isTopCorner(candidate.corner) ? 1 : 0),
            d->topLeft->column() - (isLeftCorner(candidate.corner) ? 1 : 0), d->size() + 1 };
        OccupancyMatrix matrix = d->grid->cells();
        const int rows = int(matrix.size());
        const int columns = int(matrix[0].size());
        if (grown.row < 0 || grown.column < 0 || grown.row + grown.size > rows
            || grown.column + grown.size > columns)
            continue;
        QVector<int> sizes;
        for (const CellGroup* group : candidate.band) {
            const CellIndexRect rect = group->indexRect();
            GridPacking::fillSquare(matrix, rect.row, rect.column, rect.size, 0);
            sizes.append(rect.size);
        }
        GridPacking::dumpOccupancy(matrix);
        GridPacking::fillSquare(matrix, grown.row, grown.column, grown.size, 1);
        GridPacking::dumpOccupancy(matrix);
        const QVector<CellIndex> places = GridPacking::packSizes(sizes, matrix);
        if (places.isEmpty())
            continue;
        // placeAt() does not free the old square, and the corners that describe it are about to be
        // replaced. Without this step the old cells would go on naming groups that have left.
        for (const CellGroup* group : candidate.band)
            group->d->release(group);
        // Places, sizes and band share one index. A place of (4,1) with size 2 gives the
        // bottom-right cell (5,2).
        for (int i = 0; i < candidate.band.size(); ++i) {
            const CellIndex& place = places[i];
            const int size = sizes[i];
            candidate.band[i]->placeAt(d->grid->cellAt(place),
                d->grid->cellAt(place.first + size - 1, place.second + size - 1));
        }
        // The band has been moved away, so nothing is left to push and this only extends the
        // square. If no corner works, the loop ends with the group unchanged and no signal sent.
        growByPushing(candidate.corner);
        return;
    }
}

// Gives up the right column and the bottom row, keeping the top-left corner in place: size 3 at
// (0,0) becomes (0,0) to (1,1) and frees 5 cells. A single cell stays as it is.
void CellGroup::shrink()
{
    if (!isMultiCell())
        return;
    const QVector<Cell*> right = d->columnCells(d->bottomRight->column());
    const QVector<Cell*> bottom = d->rowCells(d->bottomRight->row());
    for (Cell* cell : right) {
        // The shared corner cell is left to the bottom row's loop.
        if (cell != d->bottomRight)
            cell->setGroup(nullptr);
    }
    for (Cell* cell : bottom)
        cell->setGroup(nullptr);
    d->setCorners(d->topLeft, d->grid->cellAt(d->bottomRight->row() - 1, d->bottomRight->column() - 1));
    emit indexRectChanged(indexRect());
}

// Jumps to a new top-left cell at the same size, without pushing: cells there are claimed whoever
// holds them. If either corner would fall off the table, nothing changes.
void CellGroup::moveTo(int row, int column)
{
    const int size = d->size();
    Cell* newTopLeft = d->grid->cellAt(row, column);
    Cell* newBottomRight = d->grid->cellAt(row + size - 1, column + size - 1);
    if (!newTopLeft || !newBottomRight)
        return;
    // Release works from the current corners, so it has to precede setting the new ones.
    d->release(this);
    d->setCorners(newTopLeft, newBottomRight);
    d->claim(this);
    emit indexRectChanged(indexRect());
}

// Leaves the former cells untouched; the caller must have released them or see that another group
// claims them.
void CellGroup::placeAt(Cell* topLeft, Cell* bottomRight)
{
    d->setCorners(topLeft, bottomRight);
    d->claim(this);
    emit indexRectChanged(indexRect());
}

// Exchanges corners, so each group takes over the other's size as well as its position. Both
// squares are claimed again in full, and no release is needed.
void CellGroup::swapWith(CellGroup* other)
{
    // Saved because the first placeAt() overwrites them.
    Cell* oldTopLeft = d->topLeft;
    Cell* oldBottomRight = d->bottomRight;
    placeAt(other->d->topLeft, other->d->bottomRight);
    other->placeAt(oldTopLeft, oldBottomRight);
}

// Frees the cells at once, but the object itself lives until the event loop deletes it; until then
// isRemoved() tells holders of a pointer. A second call does nothing.
void CellGroup::remove()
{
    if (d->removed)
        return;
    if (d->gridAlive)
        d->release(this);
    d->removed = true;
    deleteLater();
}

} // namespace ui::video
