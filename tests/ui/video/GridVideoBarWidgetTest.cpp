// The room's webcam grid and its header: cell geometry, placing and removing tiles, the upgrade placeholder,
// the hover tile and the drag handlers.
#include "ui/video/GridVideoBarWidget.h"

#include "core/Core.h"
#include "core/rooms/Session.h"
#include "core/video/GridVideoBarModel.h"
#include "core/video/IFrameProvider.h"
#include "core/video/RoomVideoViewerSlot.h"
#include "core/video/Viewer.h"
#include "diduda/BaseButton.h"
#include "diduda/FocusFrame.h"
#include "duzi/base/Reply.h"
#include "support/FakeAchievementsManager.h"
#include "support/TestRoomsManager.h"
#include "support/YuvColourReference.h"
#include "support/YuvFrames.h"
#include "ui/rooms/RoomWidget.h"
#include "ui/video/CellGroup.h"
#include "ui/video/Grid.h"
#include "ui/video/GridSlotWrapper.h"
#include "ui/video/GridVideoBarHeader.h"
#include "ui/video/MinimizedVideoBarButtonPanel.h"
#include "ui/video/RasterViewerWidget.h"
#include "ui/video/RoomVideoSlotWidgetInterface.h"
#include "ui/video/SelfRoomVideoSlotWidget.h"
#include "ui/video/UpgradePlaceholderWidget.h"
#include "ui/video/VideoPictures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMimeData>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <memory>
#include <optional>

namespace {

using core::video::GridVideoBarModelImpl;
using core::video::RoomVideoViewerSlot;
using ui::video::CellIndex;
using ui::video::CellIndexRect;
using ui::video::GridSlotDragData;
using ui::video::GridSlotWrapper;
using ui::video::GridVideoBarWidget;

// Serves as the table id of the joined room and as the base for ids that must differ from it:
// SetUp gives the room the group id 5001 + 1000 = 6001, and the drag tests use 5001 + 7 = 5008 as
// a foreign room.
constexpr int gridRoomTable = 5001;
// Header 40, separator 1 and a gap of 5 above the cells.
constexpr int gridAreaTop = 46;

// One row of the geometry table: a size for the cell area alone, without the header, and the grid
// it must yield. The preferred width is the width of the resulting whole columns, so it can be
// smaller or larger than the area given.
struct GridGeometryCase
{
    QSize area;
    int rows;
    int columns;
    int preferredWidth;
};

class GridVideoBarGeometry : public ::testing::TestWithParam<GridGeometryCase>
{
};

// Resizes the whole widget to the wanted cell area plus the 46 pixels above it, then first checks
// that the area really came out as asked. If the header's height or the gap changed, that check
// would fail ahead of the row and column counts that depend on it.
TEST_P(GridVideoBarGeometry, CellsFollowTheArea)
{
    const GridGeometryCase& c = GetParam();
    GridVideoBarWidget widget(nullptr, new ui::video::GridVideoBarHeader());
    widget.resize(c.area + QSize(0, gridAreaTop));
    widget.show();
    EXPECT_EQ(widget.gridArea()->size(), c.area);
    EXPECT_EQ(widget.grid()->rowCount(), c.rows);
    EXPECT_EQ(widget.grid()->columnCount(), c.columns);
    EXPECT_EQ(widget.preferredWidth(), c.preferredWidth);
}

// A cell is 188 x 141 with 2 pixels between cells, so n columns need n * 190 - 2 pixels and n rows
// n * 143 - 2. A width of 377 is one short of the 378 for two columns and gives one; 568 fits
// exactly three. An area of 100 x 50 holds no full cell, yet the grid keeps one row and one
// column.
INSTANTIATE_TEST_SUITE_P(Cases, GridVideoBarGeometry,
    ::testing::Values(GridGeometryCase { QSize(380, 284), 2, 2, 378 }, GridGeometryCase { QSize(377, 284), 2, 1, 188 },
        GridGeometryCase { QSize(568, 141), 1, 3, 568 }, GridGeometryCase { QSize(100, 50), 1, 1, 188 }));

// The point is x before y and in the grid area's coordinates, while the cell is row before column.
// The point (379, 100) therefore belongs to cell (0, 1).
struct CellAtCase
{
    QPoint point;
    CellIndex cell;
};

class GridVideoBarCellAt : public ::testing::TestWithParam<CellAtCase>
{
};

// The area is 380 x 284, which makes a 2 x 2 grid whose cells start every 190 pixels across and
// every 143 down.
TEST_P(GridVideoBarCellAt, SpacingBelongsToTheCellBeforeIt)
{
    GridVideoBarWidget widget(nullptr, new ui::video::GridVideoBarHeader());
    widget.resize(380, 284 + gridAreaTop);
    widget.show();
    EXPECT_EQ(widget.cellIndexAt(GetParam().point), GetParam().cell);
}

// Cell (0, 0) covers x 0 to 187 and y 0 to 140, and the 2 pixels of spacing after it still count
// as its own: (189, 142) is in it and (190, 143) is already in (1, 1). A coordinate of 0 is
// outside the cells, as are points beyond the 380 x 284 area; each of those gives (-1, -1).
INSTANTIATE_TEST_SUITE_P(Cases, GridVideoBarCellAt,
    ::testing::Values(CellAtCase { QPoint(0, 50), CellIndex(-1, -1) }, CellAtCase { QPoint(50, 0), CellIndex(-1, -1) },
        CellAtCase { QPoint(1, 1), CellIndex(0, 0) }, CellAtCase { QPoint(189, 142), CellIndex(0, 0) },
        CellAtCase { QPoint(190, 143), CellIndex(1, 1) }, CellAtCase { QPoint(379, 100), CellIndex(0, 1) },
        CellAtCase { QPoint(100, 290), CellIndex(-1, -1) }, CellAtCase { QPoint(381, 100), CellIndex(-1, -1) }));

// Joins a room with seven publishing members and builds a model for it, but no widget: a test
// either calls showGrid or makes the widget itself when it needs to act before the first show.
class GridVideoBarWidgetTest : public ::testing::Test
{
protected:
    // The order matters: the session exists only once the join has been started and answered, the
    // member list goes to that session, and the model is made last, when the room and its members
    // are known. A user id used in a test should be one of 2001 to 2007 to belong to a member
    // here.
    void SetUp() override
    {
        ASSERT_TRUE(rooms.startJoin(gridRoomTable));
        rooms.answer(gridRoomTable, false);
        ASSERT_TRUE(rooms.session(gridRoomTable));
        brevont::domain::RoomId room = brevont::domain::RoomId::fromTableId(gridRoomTable);
        room.setGroupId(gridRoomTable + 1000);
        QVector<brevont::domain::MemberData> members;
        for (int uid : { 2001, 2002, 2003, 2004, 2005, 2006, 2007 }) {
            brevont::domain::MemberData member;
            member.uid = uid;
            member.nickname = QStringLiteral("member%1").arg(uid);
            member.isPublishing = true;
            members.append(member);
        }
        rooms.session(gridRoomTable)->onMemberListReceived({ room, members, true });
        model = QSharedPointer<GridVideoBarModelImpl>::create(roomId());
    }

    static core::rooms::Id roomId() { return core::rooms::Id::fromTableId(gridRoomTable); }

    // Keeps a reference in viewers, so the viewer outlives its removal from the model, and its
    // index there is the order of the calls. Tests rely on that: viewers[0] is the one made first,
    // whatever its user id.
    std::shared_ptr<core::video::Viewer> viewerOf(int uid)
    {
        auto viewer = std::make_shared<core::video::Viewer>(roomId(), uid);
        viewers.push_back(viewer);
        return viewer;
    }

    // A grid of `rows` x `columns` cells, shown and past its first show.
    void showGrid(int rows, int columns)
    {
        // The size is worked back from the cells: 2 rows and 3 columns give 3 * 190 - 2 = 568 wide
        // and 2 * 143 - 2 + 46 = 330 high. Slots are placed only after the first show has been
        // handled, so waiting for isInitialized lets the tests look for a tile right after adding
        // its viewer.
        widget = std::make_unique<GridVideoBarWidget>(model, new ui::video::GridVideoBarHeader());
        widget->resize(columns * 190 - 2, rows * 143 - 2 + gridAreaTop);
        widget->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return widget->isInitialized(); }));
    }

    // Finds a tile by the user its slot is showing now. A slot without a viewer, such as an own
    // tile with no video, is passed over, and null means that no tile shows this user. It reads
    // widget, which must exist.
    GridSlotWrapper* wrapperOf(int uid) const
    {
        for (GridSlotWrapper* wrapper : widget->wrappers()) {
            const auto slot = wrapper->contentWidget()->slot();
            if (slot->viewer() && slot->viewer()->userId() == uid)
                return wrapper;
        }
        return nullptr;
    }

    // Gives row, column and side length in cells, so { 0, 0, 2 } is a two-by-two tile in the top
    // left corner. A user without a tile, or a tile without a group, gives { -1, -1, 0 }, which
    // equals no real place and makes a comparison fail instead of crashing.
    CellIndexRect placeOf(int uid) const
    {
        GridSlotWrapper* wrapper = wrapperOf(uid);
        return wrapper && wrapper->cellGroup() ? wrapper->cellGroup()->indexRect() : CellIndexRect { -1, -1, 0 };
    }

    // Must stay ahead of core_, whose initializer reads rooms.manager. Members are destroyed in
    // reverse order, so the widget goes first, then the viewers and the model, then the core, and
    // the manager they may use goes last.
    testsupport::TestRoomsManager rooms;
    testsupport::PublishedCore core_ { [this] {
        core::Core::Services services;
        // The empty deleter makes this a borrowed pointer: rooms keeps owning the manager, and a
        // normal deleter would destroy it a second time.
        services.roomManager
            = std::shared_ptr<core::rooms::Manager>(rooms.manager.get(), [](core::rooms::Manager*) {});
        return services;
    }() };
    QSharedPointer<GridVideoBarModelImpl> model;
    std::vector<std::shared_ptr<core::video::Viewer>> viewers;
    std::unique_ptr<GridVideoBarWidget> widget;
};

// A width of 568 and a cell area 284 high make the 2 x 3 grid. The count is asked for before the
// show too, so that it has to wait together with the slots.
TEST_F(GridVideoBarWidgetTest, SlotsBeforeTheFirstShowArriveAfterItInOnePass)
{
    widget = std::make_unique<GridVideoBarWidget>(model, new ui::video::GridVideoBarHeader());
    widget->resize(568, 284 + gridAreaTop);
    // Connected before anything can trigger the signal; the count of 1 after the show is what
    // proves that the waiting slots came in a single pass.
    QSignalSpy initialized(widget.get(), &GridVideoBarWidget::gridFullyInitialized);
    model->addViewer(viewerOf(2001));
    model->addViewer(viewerOf(2002));
    model->addViewer(viewerOf(2003));
    model->removeViewerOf(2002);
    duzi::base::Reply<int>* count = model->freePlaceCount();
    // No count of free places is negative, so -1 stands for an answer that has not come.
    int answered = -1;
    count->subscribe(widget.get(), [&answered](duzi::base::Reply<int>* reply) {
        if (reply->hasValue())
            answered = reply->value();
    });
    // Gives queued work a chance to run, so the two checks below mean that nothing is placed or
    // answered early, and not merely that the events were still pending.
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget->wrappers().isEmpty()) << "nothing is placed before the grid is shown";
    EXPECT_EQ(answered, -1) << "the count waits for the first show";

    widget->show();
    ASSERT_TRUE(initialized.wait());
    EXPECT_EQ(initialized.count(), 1);
    EXPECT_EQ(widget->wrappers().size(), 2) << "the slot removed while waiting never shows";
    EXPECT_EQ(wrapperOf(2002), nullptr);
    // Two tiles in a 2 x 3 grid: a two-by-two tile and one cell beside it leave one cell free.
    QTRY_COMPARE(answered, 1);
}

TEST_F(GridVideoBarWidgetTest, ACountWaitingForTheFirstShowEndsWhenTheWidgetGoesFirst)
{
    widget = std::make_unique<GridVideoBarWidget>(model, new ui::video::GridVideoBarHeader());
    // Taken once the widget exists and before the count is asked for, so the final comparison
    // covers just the replies this request created, including those made on its way through the
    // model.
    const int liveBefore = duzi::base::BaseReply::liveCount();
    duzi::base::Reply<int>* count = model->freePlaceCount();
    // Keeps three states apart: empty while no answer has come, false for a reply that ended
    // without a value, true for one with a value.
    std::optional<bool> answered;
    // The subscription hangs on an object that outlives the widget, because the answer is expected
    // after widget.reset() and needs a living receiver by then.
    QObject context;
    count->subscribe(&context, [&answered](duzi::base::Reply<int>* reply) { answered = reply->hasValue(); });
    QCoreApplication::processEvents();
    ASSERT_FALSE(answered.has_value()) << "the count waits for the first show";
    widget.reset();
    QTRY_VERIFY(answered.has_value());
    EXPECT_FALSE(*answered) << "a grid never shown has no count";
    EXPECT_TRUE(QTest::qWaitFor([&] { return duzi::base::BaseReply::liveCount() == liveBefore; }, 5000))
        << duzi::base::BaseReply::liveCount() - liveBefore << " replies left";
}

// In a 2 x 3 grid the first tile takes a two-by-two square, which is 2 * 188 + 2 = 378 wide and 2
// * 141 + 2 = 284 high. The literal rectangle is checked beside cellRect so that an error shared
// by the tile and cellRect would still show.
TEST_F(GridVideoBarWidgetTest, TilesTakeTheirPlacesAndFollowTheirGroups)
{
    showGrid(2, 3);
    model->addViewer(viewerOf(2001));
    EXPECT_EQ(placeOf(2001), (CellIndexRect { 0, 0, 2 })) << "an unlimited user's first video is large";
    GridSlotWrapper* first = wrapperOf(2001);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->geometry(), widget->cellRect({ 0, 0, 2 }));
    EXPECT_EQ(first->geometry(), QRect(0, 0, 378, 284));

    // The grid may move a group; its tile moves with it.
    first->cellGroup()->moveTo(0, 1);
    EXPECT_EQ(first->geometry(), widget->cellRect({ 0, 1, 2 }));

    model->removeViewerOf(2001);
    EXPECT_EQ(wrapperOf(2001), nullptr);
    // Deferred deletes normally wait for control to return to an event loop. Sending them by hand
    // finishes the removal here, before the free cells are counted: all 2 * 3 = 6 must be back.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::video::GridPacking::freeSquarePositions(1, widget->grid()->cells()).size(), 6)
        << "the removed tile's cells are free again";
}

TEST_F(GridVideoBarWidgetTest, TheGroupsOfTilesStillShownGoWithTheWidget)
{
    showGrid(2, 3);
    model->addViewer(viewerOf(2001));
    model->addViewer(viewerOf(2002));
    ASSERT_TRUE(wrapperOf(2001) && wrapperOf(2002));
    // QPointer turns null when its object is destroyed, so these tell whether the groups are gone
    // without touching freed memory. They are taken while the tiles exist, since the groups are
    // reached through the wrappers.
    QPointer<ui::video::CellGroup> large = wrapperOf(2001)->cellGroup();
    QPointer<ui::video::CellGroup> small = wrapperOf(2002)->cellGroup();
    ASSERT_TRUE(large && small);
    widget.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(large) << "a group has no owner but its grid's widget";
    EXPECT_FALSE(small);
}

TEST_F(GridVideoBarWidgetTest, ARestrictionTimeoutLeavesAnUpgradePlaceholderInThePlace)
{
    showGrid(2, 3);
    QSignalSpy upgrade(widget.get(), &GridVideoBarWidget::upgradeButtonOnPlaceholderWidgetClicked);
    model->addViewer(viewerOf(2001));
    model->addViewer(viewerOf(2002));
    // Both places are read before any removal; afterwards placeOf finds no tile and would give {
    // -1, -1, 0 }.
    const CellIndexRect first = placeOf(2001);
    const CellIndexRect second = placeOf(2002);
    // The stop reason is set first, as removeStoppedViewerOf acts on a viewer that has already
    // stopped. Unlike removeViewerOf, which simply frees the cells, this path puts the placeholder
    // on them.
    viewers[0]->setStopReason(1);
    model->removeStoppedViewerOf(2001);
    EXPECT_EQ(wrapperOf(2001), nullptr);
    auto* placeholder = qobject_cast<ui::video::UpgradePlaceholderWidget*>(widget->upgradePlaceholder());
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->geometry(), widget->cellRect(first)) << "the same place and size";
    EXPECT_TRUE(placeholder->isVisible());
    emit placeholder->upgradeButtonClicked();
    EXPECT_EQ(upgrade.count(), 1);

    // A newer timeout moves the placeholder to the newer place.
    viewers[1]->setStopReason(1);
    model->removeStoppedViewerOf(2002);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Fetched again because the placeholder for the first timeout may have been deleted by the
    // line above, which would leave the old pointer dangling.
    placeholder = qobject_cast<ui::video::UpgradePlaceholderWidget*>(widget->upgradePlaceholder());
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->geometry(), widget->cellRect(second));
    // The four cells of the first tile are free again and the new placeholder holds the single
    // cell of the second: 6 - 1 = 5.
    EXPECT_EQ(ui::video::GridPacking::freeSquarePositions(1, widget->grid()->cells()).size(), 5);

    // Its close button frees the cells.
    QPointer<QWidget> guarded(placeholder);
    emit placeholder->closeButtonClicked();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarded.isNull());
    EXPECT_EQ(widget->upgradePlaceholder(), nullptr);
    EXPECT_EQ(ui::video::GridPacking::freeSquarePositions(1, widget->grid()->cells()).size(), 6);
}

// Starts from a mixed state, one tile still playing and one replaced by the placeholder, because
// the placeholder no longer belongs to a slot of the model and has to be cleared along with the
// tiles.
TEST_F(GridVideoBarWidgetTest, ClearingRemovesEveryTileAndThePlaceholderWithoutClosingVideos)
{
    showGrid(2, 3);
    model->addViewer(viewerOf(2001));
    model->addViewer(viewerOf(2002));
    viewers[1]->setStopReason(1);
    model->removeStoppedViewerOf(2002);
    ASSERT_TRUE(widget->upgradePlaceholder());
    model->clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(widget->wrappers().isEmpty());
    EXPECT_EQ(widget->upgradePlaceholder(), nullptr);
    EXPECT_EQ(ui::video::GridPacking::freeSquarePositions(1, widget->grid()->cells()).size(), 6);
    EXPECT_TRUE(widget->hoverTile()) << "the hover tile stays";
}

// The own tile offers its close button on hover while it has no video; a click gives its cell
// back and takes the empty slot out of the model.
TEST_F(GridVideoBarWidgetTest, ClosingTheOwnTileWithoutVideoFreesItsCellAndItsSlot)
{
    showGrid(2, 3);
    // This slot gets no viewer, so wrapperOf could not find its tile; the test takes the only
    // wrapper there is and checks that it holds this very slot.
    const auto own = QSharedPointer<RoomVideoViewerSlot>::create(1);
    model->addSlots({ own });
    ASSERT_EQ(widget->wrappers().size(), 1);
    auto* tile
        = qobject_cast<ui::video::SelfRoomVideoSlotWidget*>(widget->wrappers().first()->contentWidget());
    ASSERT_TRUE(tile);
    ASSERT_EQ(tile->slot(), own);
    // The enter event is sent by hand, so the result does not depend on where the real pointer is.
    // The close button has to be visible before it can be clicked.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(tile, &enter);
    ASSERT_TRUE(tile->isCloseButtonShown());
    auto* close = tile->findChild<QWidget*>(QStringLiteral("RoomVideoSlot_CloseButton"));
    ASSERT_TRUE(close && close->isVisible());
    QPointer<QWidget> guarded(tile);

    QTest::mouseClick(close, Qt::LeftButton);
    // Runs the event loop until the tile is destroyed, since the deletion need not happen inside
    // the click. The model and grid checks after it then see the finished state.
    QTRY_VERIFY(guarded.isNull());
    EXPECT_FALSE(model->hasOwnSlot());
    EXPECT_TRUE(model->viewerSlots().isEmpty());
    EXPECT_TRUE(widget->wrappers().isEmpty());
    EXPECT_EQ(ui::video::GridPacking::freeSquarePositions(1, widget->grid()->cells()).size(), 6)
        << "its cell is free again";
}

TEST_F(GridVideoBarWidgetTest, TheHoverTileShowsOverFreeCellsOnly)
{
    showGrid(2, 3);
    model->addViewer(viewerOf(2001));
    QWidget* hover = widget->hoverTile();
    ASSERT_TRUE(hover);
    // The hover tile's parent is the widget that receives the mouse over the empty cells, so the
    // events go to it and not to the hover tile.
    QWidget* catcher = hover->parentWidget();
    auto moveTo = [&](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(catcher, &move);
    };
    // Column 400 / 190 = 2 and row 50 / 143 = 0, to the right of the large tile, which covers
    // columns 0 and 1 of both rows. The later point (400, 200) falls in row 1 of the same free
    // column.
    moveTo(QPoint(400, 50));
    EXPECT_TRUE(hover->isVisible());
    EXPECT_EQ(hover->geometry(), widget->cellRect({ 0, 2, 1 }));
    moveTo(QPoint(50, 50));
    EXPECT_FALSE(hover->isVisible()) << "a taken cell";
    moveTo(QPoint(400, 200));
    EXPECT_TRUE(hover->isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(catcher, &leave);
    EXPECT_FALSE(hover->isVisible());
}

// Counts the paint events each widget gets.
class PaintRecorder : public QObject
{
public:
    // Installed on the application, it sees the events of every widget. It returns false so that
    // each event still reaches its target; returning true would stop the painting it is meant to
    // observe.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            painted.insert(static_cast<QWidget*>(watched));
        return false;
    }

    // A set, so it tells which widgets were painted since it was last cleared, not how many times.
    QSet<QWidget*> painted;
};

// A tile's new frame repaints the tile alone: the empty cells and the mouse catcher under it are
// not painted again for every frame.
TEST_F(GridVideoBarWidgetTest, ANewFrameRepaintsNothingUnderItsTile)
{
    // The kind has to be chosen before the tile is made, as the test looks for a raster viewer in
    // it. It is a setting shared by the whole process, so it is reset as soon as the tile exists.
    ui::video::setPictureKind(ui::video::PictureKind::Raster);
    showGrid(2, 3);
    model->addViewer(viewerOf(2001));
    ui::video::setPictureKind(std::nullopt);
    GridSlotWrapper* tile = wrapperOf(2001);
    ASSERT_TRUE(tile);
    auto* viewer = tile->findChild<ui::video::RasterViewerWidget*>();
    ASSERT_TRUE(viewer);
    // Qt keeps child widgets in stacking order, lowest first, so the siblings before the tile lie
    // beneath it. Those that are visible and overlap it are collected with all their descendants,
    // since a repaint could reach any of these.
    QSet<QWidget*> under;
    const QObjectList& siblings = widget->gridArea()->children();
    for (int i = 0; i < siblings.indexOf(tile); ++i) {
        auto* below = qobject_cast<QWidget*>(siblings.at(i));
        if (below && below->isVisible() && below->geometry().intersects(tile->geometry())) {
            under.insert(below);
            for (QWidget* child : below->findChildren<QWidget*>())
                under.insert(child);
        }
    }
    ASSERT_FALSE(under.isEmpty()) << "the empty cells lie under the tile";

    PaintRecorder recorder;
    qApp->installEventFilter(&recorder);
    // The set is cleared at the start of each round, so the check after the loop judges the second
    // frame alone. Paints still pending from placing the tile can be used up in the first round
    // without failing the test.
    for (int frame = 0; frame < 2; ++frame) {
        recorder.painted.clear();
        viewer->updateFrame();
        QTRY_VERIFY(recorder.painted.contains(viewer));
    }
    qApp->removeEventFilter(&recorder);
    for (QWidget* painted : recorder.painted)
        EXPECT_FALSE(under.contains(painted))
            << painted->metaObject()->className() << " painted under the tile";
}

// Sends the widget the events of a drag directly, without a real drag. A widget has to accept the
// enter event before it gets the moves, so each test enters first.
class GridVideoBarDragTest : public GridVideoBarWidgetTest
{
protected:
    // The data names the tile by its present row and column and not by its user, so it has to be
    // made anew after a tile has moved. Each call frees the previous data: the returned pointer is
    // valid only until the next call.
    QMimeData* dragOf(int uid, core::rooms::Id room = roomId())
    {
        const CellIndexRect place = placeOf(uid);
        GridSlotDragData data;
        data.roomId = room;
        data.row = place.row;
        data.column = place.column;
        data.pressPosition = QPoint(10, 10);
        mime.reset(GridSlotWrapper::toMimeData(data));
        return mime.get();
    }

    // The handlers get positions relative to the whole widget, while the tests think in cells. The
    // point (50, 50) of the grid area becomes (50, 96), 46 pixels further down.
    QPoint inWidget(QPoint gridAreaPoint) const { return widget->gridArea()->mapTo(widget.get(), gridAreaPoint); }

    bool enter(QMimeData* data, QPoint at)
    {
        QDragEnterEvent event(inWidget(at), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget.get(), &event);
        return event.isAccepted();
    }

    bool move(QMimeData* data, QPoint at)
    {
        QDragMoveEvent event(inWidget(at), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget.get(), &event);
        return event.isAccepted();
    }

    bool drop(QMimeData* data, QPoint at)
    {
        QDropEvent event(inWidget(at), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget.get(), &event);
        return event.isAccepted();
    }

    std::unique_ptr<QMimeData> mime;
};

TEST_F(GridVideoBarDragTest, RefusesDragsOfOtherRoomsOtherTypesAndEmptyCells)
{
    showGrid(2, 3);
    model->addViewer(viewerOf(2001));
    EXPECT_FALSE(enter(dragOf(2001, core::rooms::Id::fromTableId(gridRoomTable + 7)), QPoint(50, 50)));
    EXPECT_EQ(widget->dropPlaceholder(), nullptr);
    QMimeData text;
    text.setText(QStringLiteral("tile"));
    EXPECT_FALSE(enter(&text, QPoint(50, 50)));
    // The tile at { 0, 0, 2 } covers columns 0 and 1 of both rows, so row 1, column 2 is free.
    // Room and type are right here, which leaves the missing tile as the only ground for refusing.
    GridSlotDragData free;
    free.roomId = roomId();
    free.row = 1;
    free.column = 2;
    mime.reset(GridSlotWrapper::toMimeData(free));
    EXPECT_FALSE(enter(mime.get(), QPoint(50, 50))) << "a cell without a tile";
    EXPECT_EQ(widget->dropPlaceholder(), nullptr);
}

// Five of the six cells are taken, four by the large tile and one by the small, so there is
// exactly one free cell for the second half. That half starts from the swapped state, where 2001
// is the small tile.
TEST_F(GridVideoBarDragTest, DroppingOnFreeCellsMovesAndOnATileSwaps)
{
    showGrid(2, 3);
    model->addViewer(viewerOf(2001));
    model->addViewer(viewerOf(2002));
    ASSERT_EQ(placeOf(2001), (CellIndexRect { 0, 0, 2 }));
    const CellIndexRect small = placeOf(2002);
    ASSERT_EQ(small.size, 1);

    // Swap: the large and the small tile exchange their squares.
    ASSERT_TRUE(enter(dragOf(2002), widget->cellRect(small).center()));
    ASSERT_TRUE(widget->dropPlaceholder());
    // The point (50, 50) is inside the large tile, so the move marks that tile for a swap, and the
    // drop at the same point carries it out.
    EXPECT_TRUE(move(dragOf(2002), QPoint(50, 50)));
    EXPECT_TRUE(wrapperOf(2001)->isSwapHintVisible());
    EXPECT_TRUE(drop(dragOf(2002), QPoint(50, 50)));
    EXPECT_EQ(placeOf(2002).size, 2);
    EXPECT_EQ(placeOf(2001).size, 1);
    EXPECT_FALSE(wrapperOf(2001)->isSwapHintVisible());
    EXPECT_EQ(widget->dropPlaceholder(), nullptr);
    EXPECT_TRUE(wrapperOf(2002)->isVisible());

    // Move: the small tile goes to the free cell nearest the pointer.
    const CellIndexRect from = placeOf(2001);
    // Looked up in the grid instead of being written down, so the test does not depend on which
    // cell the swap left empty.
    const QVector<CellIndex> freeCells = ui::video::GridPacking::freeSquarePositions(1, widget->grid()->cells());
    ASSERT_EQ(freeCells.size(), 1);
    const QPoint target = widget->cellRect({ freeCells[0].first, freeCells[0].second, 1 }).center();
    ASSERT_TRUE(enter(dragOf(2001), widget->cellRect(from).center()));
    EXPECT_TRUE(move(dragOf(2001), target - QPoint(0, 0)));
    EXPECT_FALSE(wrapperOf(2001)->isVisible()) << "the placeholder stands in for the dragged tile";
    EXPECT_TRUE(widget->dropPlaceholder()->isVisible());
    EXPECT_EQ(widget->dropPlaceholder()->geometry(), widget->cellRect({ freeCells[0].first, freeCells[0].second, 1 }));
    EXPECT_TRUE(drop(dragOf(2001), target));
    EXPECT_EQ(placeOf(2001), (CellIndexRect { freeCells[0].first, freeCells[0].second, 1 }));
    EXPECT_TRUE(wrapperOf(2001)->isVisible());
}

TEST_F(GridVideoBarDragTest, LeavingShowsTheTileAgainAndDropsTheHighlights)
{
    showGrid(2, 3);
    model->addViewer(viewerOf(2001));
    model->addViewer(viewerOf(2002));
    // Brings the drag into its fullest state, with a placeholder, a hidden tile and a swap hint,
    // so that the leave event has all three to undo.
    ASSERT_TRUE(enter(dragOf(2002), widget->cellRect(placeOf(2002)).center()));
    move(dragOf(2002), QPoint(50, 50));
    ASSERT_TRUE(wrapperOf(2001)->isSwapHintVisible());
    // Into the spacing beyond the grid: nothing changes, and no drop is allowed there.
    EXPECT_FALSE(move(dragOf(2002), QPoint(0, 50)));
    EXPECT_TRUE(wrapperOf(2001)->isSwapHintVisible());
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(widget.get(), &leave);
    EXPECT_FALSE(wrapperOf(2001)->isSwapHintVisible());
    EXPECT_TRUE(wrapperOf(2002)->isVisible());
    EXPECT_EQ(widget->dropPlaceholder(), nullptr);
}

// The header strip above the cells.
TEST(GridVideoBarHeader, ButtonsSitRightInTheirOrderAndEachReportsItsClick)
{
    ui::video::GridVideoBarHeader header;
    header.resize(568, 40);
    header.show();
    EXPECT_EQ(header.height(), 40);
    QWidget* buttons[] = { header.viewAllButton(), header.webcamButton(), header.settingsButton(),
        header.minimizeButton() };
    // Listed in the same order as the buttons, and so are the logged words further down: index i
    // ties a button to its name and its record.
    const char* names[] = { "View All Videos", "Toggle Webcam", "Open Settings", "Hide Video Area" };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(buttons[i]->size(), QSize(30, 30));
        EXPECT_EQ(buttons[i]->accessibleName(), QString::fromLatin1(names[i]));
        if (i > 0) {
            EXPECT_LT(buttons[i - 1]->x(), buttons[i]->x());
        }
    }
    // QRect::right() is the last pixel inside, x + width - 1. In a header 568 wide whose button
    // ends 3 pixels before the edge that is 568 - 1 - 3 = 564.
    EXPECT_EQ(header.minimizeButton()->geometry().right(), 568 - 1 - 3) << "3 from the right edge";
    EXPECT_TRUE(header.webcamButton()->toolTip().isEmpty()) << "the owner sets it";

    // Has to be listening before the clicks below. The clicked signals are emitted directly and
    // the records arrive at once, so four records in button order are expected without running an
    // event loop.
    ui::qos::GridVideoBarHeaderUnit unit(&header);
    QVector<core::qos::LogMsgData> records;
    QObject::connect(&unit, &core::qos::IQosUnit::message, &unit,
        [&records](const core::qos::LogMsgData& record) { records.append(record); });
    for (QWidget* button : buttons)
        emit static_cast<diduda::BaseButton*>(button)->clicked();
    ASSERT_EQ(records.size(), 4);
    const char* words[] = { "view_all_videos", "toggle_webcam", "open_settings", "minimize" };
    for (int i = 0; i < 4; ++i) {
        const core::qos::LogMsgData& record = records.at(i);
        EXPECT_EQ(record.summary, QStringLiteral("grid_video_bar_header_button_clicked"));
        EXPECT_EQ(record.details[0], QString::fromLatin1(words[i]));
        EXPECT_EQ(record.category, 11);
        EXPECT_EQ(record.level, 16);
    }
}

// Tab walks the header's buttons as they read, each ringed when reached, and Return and Space
// press the one reached.
TEST(GridVideoBarHeader, TabWalksTheButtonsAsTheyReadAndTheKeysPressThem)
{
    ui::video::GridVideoBarHeader header;
    header.resize(568, 40);
    header.show();
    // Keyboard focus belongs to the active window; without the activation and the wait,
    // QApplication::focusWidget() could be null when the keys are sent to it.
    QApplication::setActiveWindow(&header);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&header));
    QWidget* buttons[] = { header.viewAllButton(), header.webcamButton(), header.settingsButton(),
        header.minimizeButton() };
    // Starting on the last button makes the first Tab wrap round to the first one, so four Tabs
    // reach every button once and the wrap is checked too.
    buttons[3]->setFocus(Qt::TabFocusReason);
    for (QWidget* expected : buttons) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), expected) << expected->accessibleName().toStdString();
        bool ringed = false;
        for (auto* ring : expected->findChildren<diduda::FocusFrame*>())
            ringed = ringed || ring->isVisible();
        EXPECT_TRUE(ringed) << expected->accessibleName().toStdString();
        for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Space }) {
            // A fresh spy for each key, so the count of 1 shows that this key alone pressed the
            // button exactly once.
            QSignalSpy clicks(static_cast<diduda::BaseButton*>(expected), &diduda::BaseButton::clicked);
            QTest::keyClick(expected, key);
            EXPECT_EQ(clicks.count(), 1) << expected->accessibleName().toStdString() << " key " << key;
        }
    }
}

TEST(GridVideoBarHeader, TheWebcamButtonTakesItsOwnersLook)
{
    ui::video::GridVideoBarHeader header;
    header.setWebcamButtonVariant(1);
    header.setWebcamButtonEnabled(false);
    header.setWebcamButtonToolTip(QStringLiteral("Your cam is already shared in Lounge"));
    EXPECT_FALSE(header.webcamButton()->isEnabled());
    EXPECT_EQ(header.webcamButton()->toolTip(), QStringLiteral("Your cam is already shared in Lounge"));
    header.setViewAllButtonVisible(false);
    // The header is not shown in this test, so isVisible() would be false for every button.
    // isHidden() tells whether the button itself was hidden.
    EXPECT_TRUE(header.viewAllButton()->isHidden());
}

} // namespace

namespace {

// A viewer's frames handed on, each reading of a picture counted: the raster viewer reads the
// frame once for each conversion.
class CountingProvider : public core::video::IFrameProvider
{
public:
    // Borrows the source, which has to outlive this object; the fixture's list of viewers sees to
    // that.
    explicit CountingProvider(core::video::IFrameProvider* source)
        : source_(source)
    {
    }
    // Only valid frames are counted, so a tile drawn before its first frame arrives does not
    // disturb the sums. The frame is passed on still locked, and the reader's unlockFrame goes
    // through to the same source.
    const core::video::YuvFrame* lockFrame() override
    {
        const core::video::YuvFrame* frame = source_->lockFrame();
        if (frame->isValid())
            ++reads;
        return frame;
    }
    void unlockFrame() override { source_->unlockFrame(); }

    int reads = 0;

private:
    core::video::IFrameProvider* source_;
};

// The room's video area hidden behind its strip: its tiles' new frames are neither converted nor
// painted, and showing the area again shows each tile's latest frame at once, converted once.
class GridVideoBarHiddenTest : public GridVideoBarWidgetTest
{
protected:
    // The two colours differ by 64, 36 and 206 in their values, far more than the tolerance of 6
    // used in the comparison, so a tile still showing the older picture cannot pass for the
    // latest.
    static constexpr testsupport::PlaneColour older { 81, 90, 240 };
    static constexpr testsupport::PlaneColour latest { 145, 54, 34 };
    static constexpr int cameras[] = { 2001, 2002, 2003 };

    // The grid lives inside a RoomWidget here and the inherited widget stays empty, so showGrid,
    // wrapperOf and placeOf of the base are not for these tests. The base SetUp is wrapped because
    // an ASSERT in it would only leave that function, and this one would go on without a model.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(GridVideoBarWidgetTest::SetUp());
        // Before any tile is made, so that each gets a raster picture; TearDown resets it for the
        // tests that follow.
        ui::video::setPictureKind(ui::video::PictureKind::Raster);
        grid = new GridVideoBarWidget(model, new ui::video::GridVideoBarHeader());
        topPanel = new QWidget;
        topPanel->setFixedHeight(20);
        room = std::make_unique<ui::rooms::RoomWidget>(
            topPanel, new QWidget, new QWidget, new QWidget, grid, new QWidget);
        room->setAdsEnabled(false);
        room->resize(1400, 800);
        room->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(room.get()));
        room->showStandardLayout();
        ASSERT_TRUE(QTest::qWaitFor([&] { return grid->isInitialized(); }));
        for (int uid : cameras) {
            model->addViewer(viewerOf(uid));
            auto* picture = tilePicture(uid);
            ASSERT_TRUE(picture) << uid;
            ASSERT_TRUE(picture->isVisible()) << uid;
            presented[uid]
                = std::make_unique<QSignalSpy>(picture, &ui::video::RasterViewerWidget::framePresented);
            // Put between the picture and its viewer once the tile exists; from then on each
            // reading of a valid frame by this picture is counted. viewers.back() is the viewer
            // made a few lines above.
            providers[uid] = std::make_unique<CountingProvider>(viewers.back().get());
            picture->setFrameProvider(providers[uid].get());
        }
        qApp->installEventFilter(&paints);
        // The tiles laid out and drawn before their first frames.
        ASSERT_NO_FATAL_FAILURE(drawPending(topPanel));
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&paints);
        ui::video::setPictureKind(std::nullopt);
    }

    // The same search as wrapperOf, but over the grid inside the room. Null means that the user
    // has no tile or that its tile has no raster picture.
    ui::video::RasterViewerWidget* tilePicture(int uid) const
    {
        for (GridSlotWrapper* wrapper : grid->wrappers()) {
            const auto slot = wrapper->contentWidget()->slot();
            if (slot->viewer() && slot->viewer()->userId() == uid)
                return wrapper->findChild<ui::video::RasterViewerWidget*>();
        }
        return nullptr;
    }

    // Gives the same colour to both parts of the picture, so the frame is uniform and its centre
    // pixel can stand for the whole. Each call hands one frame to each viewer made so far, here
    // the three cameras.
    void sendFrames(testsupport::PlaneColour colour)
    {
        for (const auto& viewer : viewers)
            viewer->setFrame(testsupport::splitYuvFrame(QSize(320, 240), colour, colour));
    }

    // A sum over all tiles: one new frame converted once by each of the three visible tiles adds
    // 3.
    int conversions() const
    {
        int count = 0;
        for (const auto& provider : providers)
            count += provider.second->reads;
        return count;
    }

    bool tilesPainted() const
    {
        for (int uid : cameras)
            if (paints.painted.contains(tilePicture(uid)))
                return true;
        return false;
    }

    // Everything asked for so far is drawn once a repaint of the window asked after it is.
    void drawPending(QWidget* shown)
    {
        ASSERT_TRUE(shown && shown->isVisible());
        paints.painted.remove(shown);
        shown->update();
        ASSERT_TRUE(QTest::qWaitFor([&] { return paints.painted.contains(shown); }));
    }

    GridVideoBarWidget* grid = nullptr;
    QWidget* topPanel = nullptr;
    std::unique_ptr<ui::rooms::RoomWidget> room;
    // For each camera, the frames its picture has presented since the tile was set up.
    std::map<int, std::unique_ptr<QSignalSpy>> presented;
    std::map<int, std::unique_ptr<CountingProvider>> providers;
    PaintRecorder paints;
};

TEST_F(GridVideoBarHiddenTest, HiddenTilesConvertAndPaintNothingAndShowTheLatestFrameAgain)
{
    // A baseline while visible: one frame to three tiles is 3 conversions, the number that must
    // not change while the area is hidden.
    sendFrames(older);
    QTRY_COMPARE(conversions(), 3);

    room->setGridVideoBarMinimized(true);
    QCoreApplication::processEvents();
    for (int uid : cameras)
        ASSERT_FALSE(tilePicture(uid)->isVisible());
    // Cleared after the area has been hidden, so paints caused by the earlier frames or by the
    // hiding itself are not held against the tiles.
    paints.painted.clear();
    // Frames 0 to 3 are the older colour and frame 4 the latest, so the colour check later tells
    // the last frame from any that came before it.
    for (int frame = 0; frame < 5; ++frame)
        sendFrames(frame < 4 ? older : latest);
    // The strip's panel is what the window shows in place of the tiles now, so its repaint marks
    // the moment by which a tile would have been painted as well.
    ASSERT_NO_FATAL_FAILURE(drawPending(room->findChild<ui::video::MinimizedVideoBarButtonPanel*>()));
    EXPECT_EQ(conversions(), 3);
    EXPECT_FALSE(tilesPainted());

    room->setGridVideoBarMinimized(false);
    // One presentation from the baseline and one from showing again make 2. Five frames arrived in
    // between, so a tile that worked through them one by one would end above that.
    for (int uid : cameras)
        QTRY_COMPARE(presented[uid]->count(), 2);
    // Read after all three tiles have presented, and compared again after the grabs to prove that
    // they drew the picture already made.
    const int shownAgain = conversions();
    for (int uid : cameras) {
        SCOPED_TRACE(uid);
        // The picture made at showing again, which a grab draws without converting anew.
        const QImage shown = tilePicture(uid)->grab().toImage();
        EXPECT_TRUE(testsupport::nearColour(shown.pixelColor(shown.rect().center()),
            testsupport::colourOfYuv(latest.y, latest.u, latest.v), 6))
            << shown.pixelColor(shown.rect().center()).name().toStdString();
    }
    EXPECT_EQ(conversions(), shownAgain);

    // Playing on as before.
    sendFrames(older);
    // One more frame adds one conversion for each tile, so hiding has left no tile stopped and
    // none converting twice.
    QTRY_COMPARE(conversions(), shownAgain + 3);
}

} // namespace
