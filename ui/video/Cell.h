#pragma once

#include "ui/video/GridPacking.h"

#include <QObject>

#include <memory>

namespace ui::video {

class Cell;
class CellGroup;

// The narrow view of the grid that cells and cell groups work through.
class IGrid
{
public:
    virtual ~IGrid() = default;
    // Null beyond the 20 x 20 table; cells outside the visible rectangle are returned too.
    virtual Cell* cellAt(int row, int column) const = 0;
    virtual Cell* cellAt(const CellIndex& index) const = 0;
    // The visible rectangle: 1 where a cell is taken (or not yet visible), 0 where it is free.
    virtual OccupancyMatrix cells() const = 0;
};

class CellPrivate;

// One square of the grid's fixed table: its place never changes, only its owner and visibility.
class Cell : public QObject
{
    Q_OBJECT

public:
    // Each names the cell one step away in that direction; combinable into a mask.
    enum NeighbourFlag {
        TopLeft = 1,
        Top = 2,
        TopRight = 4,
        Left = 8,
        Right = 16,
        BottomLeft = 32,
        Bottom = 64,
        BottomRight = 128,
    };

    Cell(int row, int column, IGrid* grid);
    ~Cell() override;

    int row() const;
    int column() const;
    CellIndex index() const;
    CellGroup* group() const;
    void setGroup(CellGroup* group);
    bool isOutside() const;
    void setOutside(bool outside);
    bool isFree() const;
    bool hasGroup() const;
    Cell* neighbour(int flag) const;
    int freeNeighbours() const;
    bool hasFreeNeighbours(int mask) const;

private:
    std::unique_ptr<CellPrivate> d;
};

} // namespace ui::video
