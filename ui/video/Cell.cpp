/*
 * Keeps one grid square's fixed position, its owning group and its visibility, and answers
 * questions about the eight squares around it. Neighbours are found through the grid, which the
 * cell does not own.
 */
#include "ui/video/Cell.h"

namespace ui::video {

class CellPrivate
{
public:
    int row = 0;
    int column = 0;
    // Outside at first, so a new cell is not free until setOutside(false).
    bool outside = true;
    IGrid* grid = nullptr;
    CellGroup* group = nullptr;
};

Cell::Cell(int row, int column, IGrid* grid)
    : d(std::make_unique<CellPrivate>())
{
    d->row = row;
    d->column = column;
    d->grid = grid;
}

Cell::~Cell() = default;

int Cell::row() const
{
    return d->row;
}

int Cell::column() const
{
    return d->column;
}

CellIndex Cell::index() const
{
    return { d->row, d->column };
}

CellGroup* Cell::group() const
{
    return d->group;
}

void Cell::setGroup(CellGroup* group)
{
    // Records the owner only; the group's corners must be kept in step by the caller.
    d->group = group;
}

bool Cell::isOutside() const
{
    return d->outside;
}

void Cell::setOutside(bool outside)
{
    d->outside = outside;
}

bool Cell::isFree() const
{
    return !d->group && !d->outside;
}

bool Cell::hasGroup() const
{
    return d->group != nullptr;
}

namespace {

struct CellNeighbourStep
{
    Cell::NeighbourFlag flag;
    int rows;
    int columns;
};

constexpr CellNeighbourStep cellNeighbourSteps[] = {
    { Cell::TopLeft, -1, -1 },
    { Cell::Top, -1, 0 },
    { Cell::TopRight, -1, 1 },
    { Cell::Left, 0, -1 },
    { Cell::Right, 0, 1 },
    { Cell::BottomLeft, 1, -1 },
    { Cell::Bottom, 1, 0 },
    { Cell::BottomRight, 1, 1 },
};

} // namespace

// Takes exactly one flag: a combined mask matches no step and gives null, as does a step off the
// table.
Cell* Cell::neighbour(int flag) const
{
    for (const CellNeighbourStep& step : cellNeighbourSteps) {
        if (step.flag == flag)
            return d->grid->cellAt(d->row + step.rows, d->column + step.columns);
    }
    return nullptr;
}

// With only the cells above (2) and to the left (8) free, the result is 10.
int Cell::freeNeighbours() const
{
    int mask = 0;
    for (const CellNeighbourStep& step : cellNeighbourSteps) {
        const Cell* cell = neighbour(step.flag);
        if (cell && cell->isFree())
            mask |= step.flag;
    }
    return mask;
}

bool Cell::hasFreeNeighbours(int mask) const
{
    const int free = freeNeighbours();
    // Mask 0 asks that no neighbour be free, instead of matching trivially.
    if (mask == 0)
        return free == 0;
    return (free & mask) == mask;
}

} // namespace ui::video
