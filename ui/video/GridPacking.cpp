/*
 * Finds places for square tiles in an occupancy matrix by trying top-left cells column by column,
 * each column from the top down. The single searches return the first hit, while the packing
 * functions mark each hit in a private copy so that later squares cannot overlap earlier ones. The
 * caller's matrix changes only through markSquare and fillSquare.
 */
#include "ui/video/GridPacking.h"

#include <QDebug>
#include <QString>

#include <algorithm>

namespace ui::video::GridPacking {

namespace {

int packingRows(const OccupancyMatrix& matrix)
{
    return int(matrix.size());
}

// Reads the first row, so the matrix must have one, and the other rows are taken to be as long.
int packingColumns(const OccupancyMatrix& matrix)
{
    return int(matrix[0].size());
}

bool squareIsFree(int row, int column, int size, const OccupancyMatrix& matrix)
{
    // The bounds test comes first because the loops below index the matrix unchecked. Only the
    // value 1 counts as taken.
    if (row < 0 || column < 0 || row + size > packingRows(matrix) || column + size > packingColumns(matrix))
        return false;
    for (int r = row; r < row + size; ++r) {
        for (int c = column; c < column + size; ++c) {
            if (matrix[r][c] == 1)
                return false;
        }
    }
    return true;
}

} // namespace

CellIndex findFreeSquare(int size, const OccupancyMatrix& matrix)
{
    for (int c = 0; c + size <= packingColumns(matrix); ++c) {
        for (int r = 0; r + size <= packingRows(matrix); ++r) {
            if (squareIsFree(r, c, size, matrix))
                return { r, c };
        }
    }
    return { -1, -1 };
}

// Takes the rightmost column that fits, but still the topmost row in it: on an empty grid of 3
// rows and 4 columns, size 1 gives (0, 3).
CellIndex findFreeSquareFromRight(int size, const OccupancyMatrix& matrix)
{
    for (int c = packingColumns(matrix) - size; c >= 0; --c) {
        for (int r = 0; r + size <= packingRows(matrix); ++r) {
            if (squareIsFree(r, c, size, matrix))
                return { r, c };
        }
    }
    return { -1, -1 };
}

QVector<CellIndex> freeSquarePositions(int size, const OccupancyMatrix& matrix)
{
    QVector<CellIndex> positions;
    for (int c = 0; c + size <= packingColumns(matrix); ++c) {
        for (int r = 0; r + size <= packingRows(matrix); ++r) {
            if (squareIsFree(r, c, size, matrix))
                positions.append({ r, c });
        }
    }
    return positions;
}

QVector<CellIndexRect> packSquares(int size, const OccupancyMatrix& matrix)
{
    OccupancyMatrix copy = matrix;
    QVector<CellIndexRect> squares;
    for (int c = 0; c + size <= packingColumns(copy); ++c) {
        for (int r = 0; r + size <= packingRows(copy); ++r) {
            if (squareIsFree(r, c, size, copy)) {
                markSquare(r, c, size, copy);
                squares.append({ r, c, size });
            }
        }
    }
    return squares;
}

QVector<CellIndex> packSizes(const QVector<int>& sizes, const OccupancyMatrix& matrix)
{
    OccupancyMatrix copy = matrix;
    QVector<CellIndex> places;
    for (int size : sizes) {
        const CellIndex place = findFreeSquare(size, copy);
        // A size without a place is skipped here, which leaves fewer places than sizes and makes
        // the check below return nothing. Sizes {2, 2} on 2 rows by 3 columns place only the
        // first, so the result is empty.
        if (place.first < 0 || place.second < 0)
            continue;
        markSquare(place.first, place.second, size, copy);
        places.append(place);
    }
    if (places.size() != sizes.size())
        return {};
    return places;
}

// Mixes as many squares of side 2 as possible with single cells and still reaches `count`. It
// returns fewer than `count` when even single cells do not suffice.
QVector<CellIndexRect> tilePositions(const OccupancyMatrix& matrix, int count, int largestSize)
{
    const QVector<CellIndexRect> singles = packSquares(1, matrix);
    if (largestSize != 2)
        return singles;
    const QVector<CellIndexRect> bigs = packSquares(2, matrix);
    if (bigs.size() >= count)
        return bigs.mid(0, count);
    for (int k = bigs.size(); k >= 0; --k) {
        // Each big square uses four cells and yields one tile. With 12 free cells, two big squares
        // and a count of 8, k = 2 gives 12 - 8 + 2 = 6, too few, while k = 1 gives 9, so the
        // result is one big square and seven singles.
        if (singles.size() - 4 * k + k < count)
            continue;
        OccupancyMatrix copy = matrix;
        QVector<CellIndexRect> result = bigs.mid(0, k);
        for (const CellIndexRect& big : result)
            fillSquare(copy, big.row, big.column, big.size, 1);
        result += packSquares(1, copy).mid(0, count - k);
        return result;
    }
    return singles;
}

void markSquare(int row, int column, int size, OccupancyMatrix& matrix)
{
    fillSquare(matrix, row, column, size, 1);
}

void fillSquare(OccupancyMatrix& matrix, int row, int column, int size, int value)
{
    // Squares reaching past the matrix are clipped rather than written out of bounds.
    for (int r = std::max(row, 0); r < row + size && r < int(matrix.size()); ++r) {
        for (int c = std::max(column, 0); c < column + size && c < int(matrix[r].size()); ++c)
            matrix[r][c] = value;
    }
}

QString occupancyText(const OccupancyMatrix& matrix)
{
    QString text = QStringLiteral("[GVB]\n");
    for (const auto& row : matrix) {
        for (int entry : row)
            text += entry == 1 ? QStringLiteral("[*]") : QStringLiteral("[ ]");
        text += QLatin1Char('\n');
    }
    return text;
}

void dumpOccupancy(const OccupancyMatrix& matrix)
{
    // Without noquote the line breaks would be printed as escapes.
    qDebug().noquote() << occupancyText(matrix);
}

} // namespace ui::video::GridPacking
