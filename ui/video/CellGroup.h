#pragma once

#include "ui/video/GridPacking.h"

#include <QDateTime>
#include <QObject>
#include <QSet>

#include <memory>

namespace ui::video {

class Cell;
class CellGroupPrivate;
class IGrid;

enum class MoveDirection {
    Up = 1,
    Left = 4,
    Right = 8,
    Down = 50,
};

enum class GrowCorner {
    TopLeft = 1,
    TopRight = 2,
    BottomLeft = 4,
    BottomRight = 8,
};

// One tile's claim on the grid: a square block of cells it owns. Moves push the groups in the
// way; growing pushes or repacks its neighbours.
class CellGroup : public QObject
{
    Q_OBJECT

public:
    CellGroup(Cell* topLeft, Cell* bottomRight, bool stampedAtEpoch, IGrid* grid, const QDateTime& now);
    ~CellGroup() override;

    CellIndexRect indexRect() const;
    QSet<Cell*> occupiedCells() const;
    bool isMultiCell() const;
    bool isNewerThan(const CellGroup* other) const;
    // Whether remove() ran; such a group owns no cells and is about to be deleted.
    bool isRemoved() const;

    // Both throw std::runtime_error("Invalid direction") for a value outside the enumeration.
    bool canMove(MoveDirection direction) const;
    void move(MoveDirection direction);

    bool canGrow() const;
    // Whether grow() would find a corner: false where the grid leaves it no room.
    bool growWouldChangeIt() const;
    void grow();
    void shrink();
    void moveTo(int row, int column);
    void placeAt(Cell* topLeft, Cell* bottomRight);
    void swapWith(CellGroup* other);
    void remove();

signals:
    void indexRectChanged(ui::video::CellIndexRect newIndexRect);

private:
    std::unique_ptr<CellGroupPrivate> d;
};

} // namespace ui::video
