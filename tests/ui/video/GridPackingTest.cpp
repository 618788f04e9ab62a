// Square-tile searches on literal occupancy matrices.

#include "ui/video/GridPacking.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using ui::video::CellIndex;
using ui::video::CellIndexRect;
using ui::video::OccupancyMatrix;
namespace packing = ui::video::GridPacking;

// Rows of '*' (taken) and '.' (free).
OccupancyMatrix occupancyOf(const QStringList& rows)
{
    // The outer vector holds the rows, so an entry is matrix[row][column]. "*." becomes { 1, 0 }.
    OccupancyMatrix matrix;
    for (const QString& row : rows) {
        std::vector<int> entries;
        for (QChar c : row)
            entries.push_back(c == QLatin1Char('*') ? 1 : 0);
        matrix.push_back(entries);
    }
    return matrix;
}

// Comparing text checks the order of the squares as well as their places, and a failure prints
// readable triples of row, column and size.
QString packRectsText(const QVector<CellIndexRect>& rects)
{
    QStringList parts;
    for (const CellIndexRect& rect : rects)
        parts << QStringLiteral("(%1,%2,%3)").arg(rect.row).arg(rect.column).arg(rect.size);
    return parts.join(QLatin1Char(' '));
}

QString packIndexesText(const QVector<CellIndex>& indexes)
{
    QStringList parts;
    for (const CellIndex& index : indexes)
        parts << QStringLiteral("(%1,%2)").arg(index.first).arg(index.second);
    return parts.join(QLatin1Char(' '));
}

// What both searches return when no square of that size is free.
const CellIndex noFreePlace { -1, -1 };

// The indexes are the top left corner of the square found, also for the search from the right.
struct SearchCase
{
    const char* name;
    QStringList matrix;
    int size;
    CellIndex first;
    CellIndex fromRight;
};

class GridPackingSearch : public ::testing::TestWithParam<SearchCase>
{
};

TEST_P(GridPackingSearch, FindsTheFirstFreeSquareFromEitherSide)
{
    const SearchCase& c = GetParam();
    EXPECT_EQ(packing::findFreeSquare(c.size, occupancyOf(c.matrix)), c.first);
    EXPECT_EQ(packing::findFreeSquareFromRight(c.size, occupancyOf(c.matrix)), c.fromRight);
}

// In EmptyTwo the search from the right answers column 1: a square of 2 that starts in column 2
// would stick out of the three columns. In TooLarge two rows cannot hold a size of 3, although
// every cell is free.
INSTANTIATE_TEST_SUITE_P(Cases, GridPackingSearch,
    ::testing::Values(SearchCase { "EmptyOne", { "...", "...", "..." }, 1, { 0, 0 }, { 0, 2 } },
        SearchCase { "EmptyTwo", { "...", "...", "..." }, 2, { 0, 0 }, { 0, 1 } },
        SearchCase { "Full", { "**", "**" }, 1, noFreePlace, noFreePlace },
        SearchCase { "TooLarge", { "...", "..." }, 3, noFreePlace, noFreePlace },
        // Column-major: the free cell lower in the left column comes before the top of the next.
        SearchCase { "ColumnMajor", { "*..", "..*" }, 1, { 1, 0 }, { 0, 2 } },
        // A taken entry moves the scan down one row only, so (1, 0) is found under (0, 0).
        SearchCase { "StepsOneRow", { "*..", "...", "..." }, 2, { 1, 0 }, { 0, 1 } },
        SearchCase { "RightMostColumnWithRoom", { "..*", "..*" }, 1, { 0, 0 }, { 0, 1 } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridPacking, FreePositionsOverlapAndPackedSquaresDoNot)
{
    const OccupancyMatrix empty3 = occupancyOf({ "...", "...", "..." });
    // Lists each corner where a square of 2 would fit, on its own and without taking it, so the
    // four squares share cells. The order runs down a column first.
    EXPECT_EQ(packIndexesText(packing::freeSquarePositions(2, empty3)), "(0,0) (1,0) (0,1) (1,1)");
    // Packing takes the cells of a square once it is placed. After (0,0,2) the 3x3 matrix has five
    // free cells left, but they form an L without room for another square of 2.
    EXPECT_EQ(packRectsText(packing::packSquares(2, empty3)), "(0,0,2)");
    EXPECT_EQ(packRectsText(packing::packSquares(2, occupancyOf({ "....", "....", "....", "...." }))),
        "(0,0,2) (2,0,2) (0,2,2) (2,2,2)");
    EXPECT_EQ(packRectsText(packing::packSquares(1, occupancyOf({ "*.", ".*" }))), "(1,0,1) (0,1,1)");

    const OccupancyMatrix full = occupancyOf({ "**", "**" });
    EXPECT_TRUE(packing::freeSquarePositions(1, full).isEmpty());
    EXPECT_TRUE(packing::packSquares(1, full).isEmpty());
    EXPECT_TRUE(packing::packSizes({ 1 }, full).isEmpty());
    EXPECT_TRUE(packing::tilePositions(full, 3, 2).isEmpty());
}

TEST(GridPacking, PackSizesPlacesEverySizeOrNone)
{
    const OccupancyMatrix oneTaken = occupancyOf({ "*.", ".." });
    // The size of 2 has no place beside the taken cell. The 1 would fit, yet the whole result is
    // empty, so a caller never gets part of its list.
    EXPECT_TRUE(packing::packSizes({ 2, 1 }, oneTaken).isEmpty());
    EXPECT_EQ(packIndexesText(packing::packSizes({ 1 }, oneTaken)), "(1,0)");
    // The sizes are placed in the order given: the 2 takes the first two columns, and the ones go
    // down the remaining column.
    EXPECT_EQ(packIndexesText(packing::packSizes({ 2, 1, 1 }, occupancyOf({ "...", "..." }))), "(0,0) (0,2) (1,2)");
}

TEST(GridPacking, LeavesTheCallersMatrixAlone)
{
    const OccupancyMatrix matrix = occupancyOf({ "...", "..." });
    // The searches mark cells as they place squares. They have to do that on a matrix of their
    // own, or the caller's would show tiles that do not exist.
    OccupancyMatrix copy = matrix;
    packing::packSquares(1, copy);
    packing::packSizes({ 1, 1 }, copy);
    packing::tilePositions(copy, 3, 2);
    EXPECT_EQ(copy, matrix);
}

// The count is the number of tiles asked for and largest the biggest size allowed. The result may
// have fewer tiles than asked for, or more.
struct TileCase
{
    const char* name;
    QStringList matrix;
    int count;
    int largest;
    const char* expected;
};

class GridPackingTiles : public ::testing::TestWithParam<TileCase>
{
};

TEST_P(GridPackingTiles, PrefersTwoByTwoTilesWhileEveryTileFits)
{
    const TileCase& c = GetParam();
    EXPECT_EQ(packRectsText(packing::tilePositions(occupancyOf(c.matrix), c.count, c.largest)),
        QString::fromLatin1(c.expected));
}

// On the 2x4 matrix two big tiles fill all eight cells, so three tiles get one big and two of the
// four cells left. For eight tiles even one big is too many: 1 + 4 is only 5. Nine cannot fit, and
// all eight singles are returned. With a largest size of 1 the count is no limit: one tile is
// asked for and all five free cells come back.
INSTANTIATE_TEST_SUITE_P(Cases, GridPackingTiles,
    ::testing::Values(TileCase { "TwoBig", { "....", "...." }, 2, 2, "(0,0,2) (0,2,2)" },
        TileCase { "OneBigTwoSmall", { "....", "...." }, 3, 2, "(0,0,2) (0,2,1) (1,2,1)" },
        TileCase { "EightSingles", { "....", "...." }, 8, 2,
            "(0,0,1) (1,0,1) (0,1,1) (1,1,1) (0,2,1) (1,2,1) (0,3,1) (1,3,1)" },
        TileCase { "NineGetEight", { "....", "...." }, 9, 2,
            "(0,0,1) (1,0,1) (0,1,1) (1,1,1) (0,2,1) (1,2,1) (0,3,1) (1,3,1)" },
        TileCase { "OneBig", { "....", "...." }, 1, 2, "(0,0,2)" },
        TileCase { "LargestOneGivesAllFree", { "*..", "..." }, 1, 1, "(1,0,1) (0,1,1) (1,1,1) (0,2,1) (1,2,1)" },
        // Two bigs would leave room for six tiles only; one big leaves room for nine.
        TileCase { "FallsBackToFewerBigs", { "....", "....", "...." }, 7, 2,
            "(0,0,2) (2,0,1) (2,1,1) (0,2,1) (1,2,1) (2,2,1) (0,3,1)" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridPacking, DumpsTheMatrixInOneMessage)
{
    OccupancyMatrix matrix = occupancyOf({ "..", ".." });
    packing::markSquare(0, 0, 1, matrix);
    EXPECT_EQ(packing::occupancyText(matrix), "[GVB]\n[*][ ]\n[ ][ ]\n");
    testsupport::LogCapture log;
    packing::dumpOccupancy(matrix);
    // The text has several lines but must arrive as a single log message, so that other messages
    // cannot come between its rows.
    ASSERT_EQ(log.messages().size(), 1);
    EXPECT_EQ(log.messages().first(), "[GVB]\n[*][ ]\n[ ][ ]\n");
}

TEST(GridPacking, FillSquareClearsAndClipsAtTheEdge)
{
    OccupancyMatrix matrix = occupancyOf({ "**", "**" });
    // A square of 3 from (1, 1) reaches beyond the 2x2 matrix. The part outside is skipped and
    // only (1, 1) is cleared.
    packing::fillSquare(matrix, 1, 1, 3, 0);
    EXPECT_EQ(matrix, occupancyOf({ "**", "*." }));
}

} // namespace
