#pragma once

#include <QMetaType>
#include <QPair>
#include <QVector>

#include <vector>

namespace ui::video {

// Which cells of the visible grid are taken: rows of columns, 1 taken, 0 free.
using OccupancyMatrix = std::vector<std::vector<int>>;

// Row, then column; (-1, -1) means no place.
using CellIndex = QPair<int, int>;

// A square tile: its top-left cell and the number of cells along each side.
struct CellIndexRect
{
    int row = 0;
    int column = 0;
    int size = 0;

    bool operator==(const CellIndexRect& other) const
    {
        return row == other.row && column == other.column && size == other.size;
    }
    bool operator!=(const CellIndexRect& other) const { return !(*this == other); }
};

// Searches that place square tiles on a snapshot of the grid; they never touch the grid itself.
// Every matrix has at least one row and one column.
namespace GridPacking {

CellIndex findFreeSquare(int size, const OccupancyMatrix& matrix);
CellIndex findFreeSquareFromRight(int size, const OccupancyMatrix& matrix);
QVector<CellIndex> freeSquarePositions(int size, const OccupancyMatrix& matrix);
QVector<CellIndexRect> packSquares(int size, const OccupancyMatrix& matrix);
// Either one place per size, in the same order, or none at all.
QVector<CellIndex> packSizes(const QVector<int>& sizes, const OccupancyMatrix& matrix);
QVector<CellIndexRect> tilePositions(const OccupancyMatrix& matrix, int count, int largestSize);
void markSquare(int row, int column, int size, OccupancyMatrix& matrix);
void fillSquare(OccupancyMatrix& matrix, int row, int column, int size, int value);
QString occupancyText(const OccupancyMatrix& matrix);
void dumpOccupancy(const OccupancyMatrix& matrix);

} // namespace GridPacking

} // namespace ui::video

Q_DECLARE_METATYPE(ui::video::CellIndexRect)
