#pragma once

#include "ui/video/Cell.h"
#include "ui/video/GridPacking.h"

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>

#include <functional>
#include <memory>

namespace ui::video {

class CellGroup;
class GridPrivate;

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
