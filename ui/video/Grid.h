#pragma once

#include "ui/video/GridPacking.h"

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>

#include <functional>
#include <memory>

namespace ui::video {

class Cell;
class CellGroup;
class GridPrivate;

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

// The index model behind the room's video area: a 20 x 20 table of cells, of which the top-left
// rowCount x columnCount are visible, and which tile owns which cell. Knows no pixels.
class Grid : public QObject, public IGrid
{
    Q_OBJECT

public:
    static constexpr int MaxGridSide = 20;

    explicit Grid(QObject* parent = nullptr);
    ~Grid() override;

    Cell* cellAt(int row, int column) const override;
    Cell* cellAt(const CellIndex& index) const override;
    OccupancyMatrix cells() const override;

    int rowCount() const;
    int columnCount() const;
    // Moves, shrinks or removes the tiles that no longer fit.
    void setSize(int rows, int columns);

    // The groups have no parent: the caller keeps them and ends them with remove().
    CellGroup* createGroup(const CellIndexRect& rect);
    // Stamped with the epoch, so it counts as older than every other group (the own camera).
    CellGroup* createPinnedGroup(const CellIndexRect& rect);

    CellIndex findFreeSquare(int size) const;
    CellIndex findFreeSquareFromRight(int size) const;
    QVector<CellIndexRect> tilePositions(int count, int largestSize) const;

    // Where new groups take their creation time from; tests give a clock they step.
    void setClock(std::function<QDateTime()> clock);

private:
    std::unique_ptr<GridPrivate> d;
};

} // namespace ui::video
