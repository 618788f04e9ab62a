// The grid's cell table and visible size, and the cell groups that move, grow, shrink and swap on
// it; the order of their index-rectangle signals.

#include "ui/video/CellGroup.h"
#include "ui/video/Grid.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace {

using ui::video::Cell;
using ui::video::CellGroup;
using ui::video::CellIndex;
using ui::video::CellIndexRect;
using ui::video::Grid;
using ui::video::MoveDirection;

// Row, column and size. With a group's name in front it reads "A(0,1,2)", the form used for the
// expected signals and the tiles left.
QString gridRectText(const CellIndexRect& rect)
{
    return QStringLiteral("(%1,%2,%3)").arg(rect.row).arg(rect.column).arg(rect.size);
}

// A grid whose groups are made one millisecond apart, in the order they are added, and whose
// signals are written down in the order they come.
class GridFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid = std::make_unique<Grid>();
        // Age decides which group gives way when the grid shrinks. The real clock could give two
        // groups the same millisecond; this one moves on with each call, so the order of creation
        // is clear.
        grid->setClock([this] { return QDateTime::fromMSecsSinceEpoch(1'000'000 + ++tick); });
    }

    void TearDown() override
    {
        // The groups do not belong to the grid and are deleted by hand. The guarded pointer is
        // null for a group that is already gone, and deleting null does nothing.
        for (const QPointer<CellGroup>& group : groups)
            delete group.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CellGroup* add(const QString& name, int row, int column, int size = 1, bool pinned = false)
    {
        const CellIndexRect rect { row, column, size };
        CellGroup* group = pinned ? grid->createPinnedGroup(rect) : grid->createGroup(rect);
        // Connected after the group has been made, so its first placement is not in the list. The
        // list starts with the first later change.
        QObject::connect(group, &CellGroup::indexRectChanged,
            [this, name](const CellIndexRect& r) { emitted << name + gridRectText(r); });
        groups.append(group);
        return group;
    }

    // Rows of '*' (taken) and '.' (free) of the visible rectangle.
    QStringList occupancy() const
    {
        QStringList rows;
        for (const auto& row : grid->cells()) {
            QString text;
            for (int entry : row)
                text += entry == 1 ? QLatin1Char('*') : QLatin1Char('.');
            rows << text;
        }
        return rows;
    }

    bool gone(const QPointer<CellGroup>& group) const
    {
        // A removed group is deleted through a posted event, and no event loop runs here. Without
        // this call the pointer would still be set for a group that has been removed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return group.isNull();
    }

    std::unique_ptr<Grid> grid;
    qint64 tick = 0;
    QVector<QPointer<CellGroup>> groups;
    // One list for all groups, so a test can compare the order of signals between groups and not
    // only within one.
    QStringList emitted;
};

using GridGeometry = GridFixture;
using CellGroups = GridFixture;

TEST_F(GridGeometry, StartsAtOneCellAndKeepsTheWholeTable)
{
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->columnCount(), 1);
    EXPECT_EQ(occupancy(), QStringList { "." });

    // Sizes below 1 are raised to 1, so the grid keeps at least one visible cell.
    grid->setSize(0, -3);
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->columnCount(), 1);

    // The table has cells beyond the visible area. Such a cell exists but is outside, and it is
    // not free although no group holds it. Only an index beyond the table itself gives null.
    ASSERT_NE(grid->cellAt(19, 19), nullptr);
    EXPECT_TRUE(grid->cellAt(19, 19)->isOutside());
    EXPECT_FALSE(grid->cellAt(19, 19)->isFree());
    EXPECT_EQ(grid->cellAt(20, 0), nullptr);
    EXPECT_EQ(grid->cellAt(0, -1), nullptr);
    EXPECT_EQ(grid->cellAt(CellIndex { 3, 4 })->index(), CellIndex(3, 4));
}

TEST_F(GridGeometry, AnAreaBeyondTheTableShowsTheWholeTable)
{
    // Each side is cut to MaxGridSide on its own. The counts, the matrix and the searches must all
    // agree on the reduced size, or a search could answer with a cell that does not exist.
    grid->setSize(21, 27);
    EXPECT_EQ(grid->rowCount(), Grid::MaxGridSide);
    EXPECT_EQ(grid->columnCount(), Grid::MaxGridSide);
    const ui::video::OccupancyMatrix matrix = grid->cells();
    ASSERT_EQ(int(matrix.size()), Grid::MaxGridSide);
    EXPECT_EQ(int(matrix.back().size()), Grid::MaxGridSide);
    EXPECT_EQ(grid->findFreeSquareFromRight(1), CellIndex(0, Grid::MaxGridSide - 1));
    EXPECT_FALSE(grid->cellAt(19, 19)->isOutside());
}

TEST_F(GridGeometry, NeighboursOutsideTheVisibleAreaAreNotFree)
{
    grid->setSize(2, 2);
    add("A", 1, 0);
    const Cell* cell = grid->cellAt(0, 1);
    EXPECT_EQ(cell->neighbour(Cell::Left), grid->cellAt(0, 0));
    // 3 is not one of the directions, so the answer is null, as it is for a neighbour beyond the
    // table.
    EXPECT_EQ(cell->neighbour(3), nullptr);
    EXPECT_EQ(grid->cellAt(0, 0)->neighbour(Cell::TopLeft), nullptr);
    // Right and every upper neighbour lie outside or beyond; BottomLeft holds A.
    EXPECT_EQ(cell->freeNeighbours(), Cell::Left | Cell::Bottom);
    EXPECT_TRUE(cell->hasFreeNeighbours(Cell::Left));
    // All the given directions have to be free, not just one of them: Left is free, Right is
    // outside. An empty set of directions counts as not free.
    EXPECT_FALSE(cell->hasFreeNeighbours(Cell::Left | Cell::Right));
    EXPECT_FALSE(cell->hasFreeNeighbours(0));
    EXPECT_TRUE(grid->cellAt(1, 0)->hasGroup());
}

struct ResizeCase
{
    const char* name;
    int rows;
    int columns;
    // Tiles made in this order (each newer than the last): name, row, column, size.
    QVector<std::tuple<QString, int, int, int>> tiles;
    int newRows;
    int newColumns;
    QStringList expected; // name and index rectangle of each tile left
    QStringList occupancy;
};

// Joins the fixture with the parameter interface, so each case starts with a fresh grid and an
// empty signal list.
class GridResize : public GridFixture, public ::testing::WithParamInterface<ResizeCase>
{
};

TEST_P(GridResize, MovesShrinksOrRemovesTheTilesThatNoLongerFit)
{
    const ResizeCase& c = GetParam();
    grid->setSize(c.rows, c.columns);
    std::vector<std::pair<QString, QPointer<CellGroup>>> made;
    for (const auto& [name, row, column, size] : c.tiles)
        made.emplace_back(name, add(name, row, column, size));
    // Shrinking happens within this call. Removed groups still exist as objects until gone() lets
    // their posted deletion run, so the loop below asks that before it reads an index rectangle.
    grid->setSize(c.newRows, c.newColumns);
    QStringList left;
    for (const auto& [name, group] : made) {
        if (!gone(group))
            left << name + gridRectText(group->indexRect());
    }
    EXPECT_EQ(left, c.expected);
    EXPECT_EQ(occupancy(), c.occupancy);
}

// In BigTileStepsLeft the tile covers columns 2 and 3; with three columns left it moves to column
// 1 and keeps its size. One column cannot hold a size of 2, so BigTileShrinks ends at 1. In
// NewerTileMakesRoom the tile outside the new area is the older one: the newer is removed from the
// visible cell and the older moves into it.
INSTANTIATE_TEST_SUITE_P(Cases, GridResize,
    ::testing::Values(ResizeCase { "BigTileStepsLeft", 2, 4, { { "A", 0, 2, 2 } }, 2, 3, { "A(0,1,2)" }, { ".**", ".**" } },
        ResizeCase { "BigTileShrinks", 2, 2, { { "A", 0, 0, 2 } }, 2, 1, { "A(0,0,1)" }, { "*", "." } },
        ResizeCase { "NewerTileGoes", 1, 2, { { "Old", 0, 0, 1 }, { "New", 0, 1, 1 } }, 1, 1, { "Old(0,0,1)" }, { "*" } },
        ResizeCase { "NewerTileMakesRoom", 1, 2, { { "New", 0, 1, 1 }, { "Newer", 0, 0, 1 } }, 1, 1, { "New(0,0,1)" }, { "*" } },
        ResizeCase { "RowsStepUp", 3, 2, { { "A", 2, 1, 1 } }, 2, 2, { "A(1,1,1)" }, { "..", ".*" } },
        ResizeCase { "RelocatedToAFreeCell", 2, 2, { { "A", 0, 0, 1 }, { "B", 0, 1, 1 } }, 2, 1, { "A(0,0,1)", "B(1,0,1)" }, { "*", "*" } },
        // The newest multi-cell tile gives up cells before any tile is removed.
        ResizeCase { "BigTileMakesRoom", 2, 3, { { "Big", 0, 0, 2 }, { "A", 0, 2, 1 }, { "B", 1, 2, 1 } }, 2, 2,
            { "Big(0,0,1)", "A(1,0,1)", "B(1,1,1)" }, { "*.", "**" } },
        // The row brought into view is not free until the columns are done.
        ResizeCase { "NewRowIsNotFreeYet", 1, 2, { { "Old", 0, 0, 1 }, { "New", 0, 1, 1 } }, 2, 1, { "Old(0,0,1)" }, { "*", "." } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridGeometry, GrowingBackRestoresNoTile)
{
    grid->setSize(1, 2);
    add("Old", 0, 0);
    QPointer<CellGroup> removed = add("New", 0, 1);
    grid->setSize(1, 1);
    // Growing only makes cells visible again. The removed tile is not kept anywhere to be put
    // back, so its cell stays free.
    grid->setSize(1, 2);
    EXPECT_TRUE(gone(removed));
    EXPECT_EQ(occupancy(), (QStringList { "*." }));
}

TEST_F(GridGeometry, AGroupRemovedWhileQueuedIsNotHandledAgain)
{
    grid->setSize(3, 3);
    add("W", 0, 0);
    add("Z", 0, 1);
    add("V", 1, 0);
    CellGroup* x = add("X", 0, 2);
    // Y has one visible cell after the resize, so only the last resort takes it: it is the
    // newest, newer than X, and still waits in the sweep of column 2 behind X.
    QPointer<CellGroup> y = add("Y", 1, 1, 2);
    grid->setSize(2, 2);
    // W, Z and V hold three of the four visible cells, and Y covers the fourth, (1, 1). Removing Y
    // frees that cell for X. The single signal shows that Y was neither moved nor shrunk when its
    // turn in the queue came.
    EXPECT_EQ(emitted, QStringList { "X(1,1,1)" });
    EXPECT_TRUE(gone(y));
    EXPECT_EQ(x->indexRect(), (CellIndexRect { 1, 1, 1 }));
    EXPECT_EQ(grid->cellAt(1, 0)->group(), groups[2].data());
    EXPECT_EQ(occupancy(), (QStringList { "**", "**" }));
}

TEST_F(GridGeometry, PlacesTilesThroughItsOccupancy)
{
    grid->setSize(2, 4);
    EXPECT_EQ(grid->tilePositions(3, 2).size(), 3);
    add("Own", 0, 3, 1, true);
    // The pinned group takes the top of the last column, so the search from the right goes on to
    // the cell below it.
    EXPECT_EQ(grid->findFreeSquareFromRight(1), CellIndex(1, 3));
    EXPECT_EQ(grid->findFreeSquare(2), CellIndex(0, 0));
    EXPECT_EQ(grid->tilePositions(2, 2).first(), (CellIndexRect { 0, 0, 2 }));
}

TEST_F(CellGroups, CannotMoveOutOfTheVisibleArea)
{
    grid->setSize(2, 2);
    CellGroup* a = add("A", 0, 0);
    // The upper and left edges stop the group itself; with nothing in the way the other two
    // directions are open.
    EXPECT_FALSE(a->canMove(MoveDirection::Up));
    EXPECT_FALSE(a->canMove(MoveDirection::Left));
    EXPECT_TRUE(a->canMove(MoveDirection::Right));
    EXPECT_TRUE(a->canMove(MoveDirection::Down));
    a->move(MoveDirection::Down);
    EXPECT_EQ(occupancy(), (QStringList { "..", "*." }));
    EXPECT_EQ(emitted, QStringList { "A(1,0,1)" });
}

TEST_F(CellGroups, MovingPushesTheGroupsInFrontFirst)
{
    grid->setSize(1, 3);
    CellGroup* a = add("A", 0, 0);
    add("B", 0, 1);
    ASSERT_TRUE(a->canMove(MoveDirection::Right));
    a->move(MoveDirection::Right);
    // B has to leave its cell before A can enter it, so B signals first. With the opposite order
    // two groups would claim one cell.
    EXPECT_EQ(emitted, (QStringList { "B(0,2,1)", "A(0,1,1)" }));
    EXPECT_EQ(occupancy(), (QStringList { ".**" }));

    // The row is full now. C would have to push A and A would push B, which stands at the edge, so
    // the answer at the end of the chain decides for C.
    add("C", 0, 0);
    EXPECT_FALSE(groups[2]->canMove(MoveDirection::Right));
}

TEST_F(CellGroups, ReportsAnInvalidDirection)
{
    grid->setSize(2, 2);
    CellGroup* a = add("A", 0, 0);
    // The values 16 and 2 are no directions. Both calls throw before anything is changed, and no
    // signal is sent.
    EXPECT_THROW(a->canMove(static_cast<MoveDirection>(16)), std::runtime_error);
    EXPECT_THROW(a->move(static_cast<MoveDirection>(2)), std::runtime_error);
    EXPECT_TRUE(emitted.isEmpty());
}

// An empty list of signals means that growing leaves the grid as it was. The number of dumps
// counts the log messages with the matrix that grow() writes.
struct GrowCase
{
    const char* name;
    int rows;
    int columns;
    QVector<std::tuple<QString, int, int>> others; // one-cell groups besides G
    int row;
    int column;
    QStringList expectedSignals;
    int dumps;
};

class CellGroupGrow : public GridFixture, public ::testing::WithParamInterface<GrowCase>
{
};

TEST_P(CellGroupGrow, PushesOrRepacksItsNeighbours)
{
    const GrowCase& c = GetParam();
    grid->setSize(c.rows, c.columns);
    CellGroup* g = add("G", c.row, c.column);
    for (const auto& [name, row, column] : c.others)
        add(name, row, column);
    const QStringList before = occupancy();
    testsupport::LogCapture log;
    // Holds for every case here, also for the full grid where growing changes nothing. It does not
    // promise a larger tile; growWouldChangeIt() gives that answer.
    ASSERT_TRUE(g->canGrow());
    // Said before, without touching the grid: whether growing changes anything.
    const bool wouldChange = g->growWouldChangeIt();
    EXPECT_EQ(log.messages().filter(QStringLiteral("[GVB]")).size(), 0);
    EXPECT_EQ(occupancy(), before);
    g->grow();
    EXPECT_EQ(wouldChange, !c.expectedSignals.isEmpty());
    EXPECT_EQ(emitted, c.expectedSignals);
    EXPECT_EQ(log.messages().filter(QStringLiteral("[GVB]")).size(), c.dumps);
    // An attempt that fails must leave no trace, neither a cell given up nor a neighbour moved
    // halfway.
    if (c.expectedSignals.isEmpty()) {
        EXPECT_EQ(occupancy(), before);
    }
    // Every cell of every group's square names that group.
    for (const QPointer<CellGroup>& group : groups) {
        // The cells and the groups each record who is where. After pushing and repacking both
        // sides have to agree, or a later move would clear the cells of another group.
        for (const Cell* cell : group->occupiedCells())
            EXPECT_EQ(cell->group(), group.data());
    }
}

// At (1, 1) in a 2x2 grid there is no room to the right or below, so the grown square starts at
// (0, 0). RepackingTheBand just fits: 4 cells for G and 2 for its neighbours fill all 6, and B,
// which cannot go down, lands in column 2. NoRoomForTheBand would need 4 + 4 = 8 of 6 cells, and
// the full grid 4 + 3 = 7 of 4.
INSTANTIATE_TEST_SUITE_P(Cases, CellGroupGrow,
    ::testing::Values(GrowCase { "IntoAnEmptyGrid", 3, 3, {}, 0, 0, { "G(0,0,2)" }, 0 },
        GrowCase { "AtTheTopLeft", 2, 2, {}, 1, 1, { "G(0,0,2)" }, 0 },
        GrowCase { "PushingANeighbour", 2, 3, { { "A", 0, 1 } }, 0, 0, { "A(0,2,1)", "G(0,0,2)" }, 0 },
        GrowCase { "NoRoomForTheBand", 2, 3, { { "A", 0, 1 }, { "B", 1, 0 }, { "C", 1, 1 }, { "D", 0, 2 } }, 0, 0, {}, 2 },
        GrowCase { "AFullGrid", 2, 2, { { "A", 0, 1 }, { "B", 1, 0 }, { "C", 1, 1 } }, 0, 0, {}, 2 },
        GrowCase { "RepackingTheBand", 2, 3, { { "A", 0, 1 }, { "B", 1, 0 } }, 0, 0,
            { "B(0,2,1)", "A(1,2,1)", "G(0,0,2)" }, 2 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellGroups, ShrinkReleasesTheBottomRowAndRightColumn)
{
    grid->setSize(3, 3);
    CellGroup* a = add("A", 0, 0, 3);
    // The top left corner stays and the size drops by one. From 9 cells 4 remain, and the 5 of the
    // last row and column become free.
    a->shrink();
    EXPECT_EQ(a->indexRect(), (CellIndexRect { 0, 0, 2 }));
    EXPECT_EQ(a->occupiedCells().size(), 4);
    EXPECT_EQ(occupancy(), (QStringList { "**.", "**.", "..." }));
    EXPECT_EQ(emitted, QStringList { "A(0,0,2)" });
    EXPECT_TRUE(a->isMultiCell());
}

TEST_F(CellGroups, SwapExchangesPlacesAndSizes)
{
    grid->setSize(2, 3);
    CellGroup* small = add("S", 0, 0);
    CellGroup* big = add("B", 0, 1, 2);
    // Each group takes the whole rectangle of the other, size included. The group that was asked
    // signals first. Cell (1, 0) belonged to neither and has to stay empty.
    small->swapWith(big);
    EXPECT_EQ(small->indexRect(), (CellIndexRect { 0, 1, 2 }));
    EXPECT_EQ(big->indexRect(), (CellIndexRect { 0, 0, 1 }));
    EXPECT_EQ(emitted, (QStringList { "S(0,1,2)", "B(0,0,1)" }));
    EXPECT_EQ(grid->cellAt(0, 0)->group(), big);
    EXPECT_EQ(grid->cellAt(1, 0)->group(), nullptr);
    for (const Cell* cell : small->occupiedCells())
        EXPECT_EQ(cell->group(), small);
}

TEST_F(CellGroups, MoveToTakesAFreePlace)
{
    grid->setSize(3, 3);
    CellGroup* a = add("A", 0, 0, 2);
    // The new square shares cell (1, 1) with the old one. The group's own cells must not count as
    // taken, and the shared cell must still be held after the old place is released.
    a->moveTo(1, 1);
    EXPECT_EQ(occupancy(), (QStringList { "...", ".**", ".**" }));
    EXPECT_EQ(emitted, QStringList { "A(1,1,2)" });
}

// When room is short the newer group gives way first, so this comparison is what favours the
// pinned group over the others.
TEST_F(CellGroups, APinnedGroupIsNeverNewer)
{
    grid->setSize(2, 2);
    CellGroup* pinned = add("Own", 0, 1, 1, true);
    CellGroup* other = add("A", 0, 0);
    EXPECT_TRUE(other->isNewerThan(pinned));
    EXPECT_FALSE(pinned->isNewerThan(other));
    EXPECT_FALSE(pinned->isNewerThan(pinned));
}

TEST_F(CellGroups, RemoveFreesTheCellsAndDeletesLater)
{
    grid->setSize(1, 2);
    QPointer<CellGroup> a = add("A", 0, 0);
    // The cells are free as soon as this returns, so another tile can use them. The object lives
    // on until its posted deletion, which is why isRemoved() can still be asked.
    a->remove();
    EXPECT_TRUE(a->isRemoved());
    EXPECT_EQ(occupancy(), (QStringList { ".." }));
    EXPECT_TRUE(gone(a));
}

TEST_F(CellGroups, OutliveTheirGridWithoutTouchingIt)
{
    grid->setSize(1, 2);
    QPointer<CellGroup> a = add("A", 0, 0);
    // The grid goes first here. remove() must then not reach for cells that no longer exist, yet
    // it still has to schedule the group's own deletion.
    grid.reset();
    a->remove();
    EXPECT_TRUE(gone(a));
}

} // namespace
