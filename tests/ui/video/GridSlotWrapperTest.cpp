// The tile wrapper of the video grid: its drag data bytes, when a drag starts, the drag picture
// and the swap hint.

#include "ui/video/GridSlotWrapper.h"

#include "core/Core.h"
#include "core/rooms/Session.h"
#include "core/video/RoomVideoViewerSlot.h"
#include "core/video/Viewer.h"
#include "support/FakeAchievementsManager.h"
#include "support/Hex.h"
#include "support/TestRoomsManager.h"
#include "ui/helpers/Dpi.h"
#include "ui/video/CellGroup.h"
#include "ui/video/Grid.h"
#include "ui/video/RoomVideoSlotWidgetInterface.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

using ui::video::CellGroup;
using ui::video::Grid;
using ui::video::GridSlotDragData;
using ui::video::GridSlotWrapper;
using ui::video::RoomVideoSlotWidgetInterface;

// Table id of the joined room. The group id set in SetUp is derived from it, 5001 + 1000 = 6001.
constexpr int wrapperRoomTable = 5001;

// A tile with known pictures: it paints itself black, which the swap hint is measured against, and
// hands out a red frame of 200x100 for the drag picture.
class SlotTile : public RoomVideoSlotWidgetInterface
{
public:
    explicit SlotTile(QSharedPointer<core::video::RoomVideoViewerSlot> slot)
        : slot_(std::move(slot))
    {
    }
    QSharedPointer<core::video::RoomVideoViewerSlot> slot() const override { return slot_; }
    QPixmap grabFrame() override
    {
        QPixmap picture(200, 100);
        picture.fill(Qt::red);
        return picture;
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }

private:
    QSharedPointer<core::video::RoomVideoViewerSlot> slot_;
};

// Copies taken when the drag starts, so they can still be checked after the drag has been deleted.
struct StartedDrag
{
    QByteArray bytes;
    QSize pixmapSize;
    QPoint hotSpot;
};

class GridSlotWrapperTest : public ::testing::Test
{
protected:
    // The order matters: the session exists only after the join has been answered, and it must
    // exist to receive the member list in which bob is publishing. The group lies at row 2, column
    // 1, the place the drag data has to carry.
    void SetUp() override
    {
        ASSERT_TRUE(rooms.startJoin(wrapperRoomTable));
        rooms.answer(wrapperRoomTable, false);
        ASSERT_TRUE(rooms.session(wrapperRoomTable));
        brevont::domain::MemberData bob;
        bob.uid = 2002;
        bob.nickname = QStringLiteral("bob");
        bob.isPublishing = true;
        brevont::domain::RoomId room = brevont::domain::RoomId::fromTableId(wrapperRoomTable);
        room.setGroupId(wrapperRoomTable + 1000);
        rooms.session(wrapperRoomTable)->onMemberListReceived({ room, { bob }, true });
        grid.setSize(3, 3);
        group = grid.createGroup({ 2, 1, 1 });
    }

    void TearDown() override
    {
        // The wrapper was built with a pointer to the group, so it goes first. The group is
        // deleted by hand.
        wrapper.reset();
        delete group;
    }

    // A wrapper over a tile whose slot shows bob's camera, or nothing.
    void makeWrapper(bool withViewer)
    {
        auto slot = QSharedPointer<core::video::RoomVideoViewerSlot>::create(0);
        if (withViewer) {
            // Names bob by room and user id. Without this step the slot stays empty, which is the
            // case of a tile that cannot be dragged.
            slot->setViewer(std::make_shared<core::video::Viewer>(
                brevont::domain::RoomId::fromTableId(wrapperRoomTable), 2002));
            ASSERT_FALSE(slot->isEmpty());
        }
        wrapper = std::make_unique<GridSlotWrapper>(new SlotTile(slot), group);
        wrapper->resize(200, 100);
        // The hooks stand in for running and cancelling a real drag. The first takes ownership of
        // the drag and keeps it alive until the test resets liveDrag; the second only counts.
        wrapper->setDragHooks({ [this](QDrag* drag) {
                                   started.append({ drag->mimeData()->data(GridSlotWrapper::gridSlotMimeType()),
                                       drag->pixmap().size(), drag->hotSpot() });
                                   liveDrag.reset(drag);
                               },
            [this](QDrag*) { ++cancelled; } });
    }

    void press(Qt::MouseButton button, QPoint at)
    {
        QMouseEvent event(QEvent::MouseButtonPress, at, button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(wrapper.get(), &event);
    }

    // The drag starts on the next turn of the event loop.
    void moveWithLeft(QPoint to)
    {
        // A move event has no button of its own. The held left button is in the set of pressed
        // buttons, as Qt reports it for a real move.
        QMouseEvent event(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(wrapper.get(), &event);
        QCoreApplication::processEvents();
    }

    // Declared before core_, whose initialiser uses the manager in it. Members are destroyed in
    // reverse order, so the manager also outlives the published core.
    testsupport::TestRoomsManager rooms;
    testsupport::PublishedCore core_ { [this] {
        core::Core::Services services;
        // The deleter does nothing, because rooms keeps ownership of the manager. A normal shared
        // pointer would delete it a second time.
        services.roomManager
            = std::shared_ptr<core::rooms::Manager>(rooms.manager.get(), [](core::rooms::Manager*) {});
        return services;
    }() };
    Grid grid;
    CellGroup* group = nullptr;
    std::unique_ptr<GridSlotWrapper> wrapper;
    QVector<StartedDrag> started;
    std::unique_ptr<QDrag> liveDrag;
    int cancelled = 0;
};

TEST(GridSlotDragData, WritesThirtyTwoBytesInFieldOrder)
{
    GridSlotDragData data;
    data.roomId = core::rooms::Id::fromTableId(7);
    data.row = 2;
    data.column = 1;
    data.pressPosition = QPoint(10, 20);
    // The caller owns the returned mime data, so it is held in a smart pointer here.
    std::unique_ptr<QMimeData> mime(GridSlotWrapper::toMimeData(data));
    EXPECT_EQ(mime->formats(), QStringList { "application/x-brevont-gridvideoslot" });
    const QByteArray bytes = mime->data(GridSlotWrapper::gridSlotMimeType());
    // 01 00000007 is a present table id of 7. The next two ids are absent, each a 00 flag with a
    // zero value, and one more flag byte follows. Then come row 2, column 1 and the position 10,
    // 20 as 0A and 14. Numbers have four bytes, highest first: 3 * 5 + 1 + 4 * 4 = 32.
    EXPECT_EQ(testsupport::hex(bytes.toStdString()),
        testsupport::hex(testsupport::unhex("01 00000007 00 00000000 00 00000000 00 00000002 00000001 0000000A 00000014")));

    const GridSlotDragData read = GridSlotWrapper::fromMimeData(mime.get());
    EXPECT_EQ(read.roomId, data.roomId);
    EXPECT_TRUE(read.roomId.hasTableId());
    // An absent id must come back as absent, not as a present id of 0.
    EXPECT_FALSE(read.roomId.hasGroupId());
    EXPECT_EQ(read.row, 2);
    EXPECT_EQ(read.column, 1);
    EXPECT_EQ(read.pressPosition, QPoint(10, 20));
}

TEST(GridSlotDragData, ReadsEveryIdentityField)
{
    GridSlotDragData data;
    data.roomId.setGroupId(6001);
    data.roomId.setPrivateId(42);
    data.roomId.setTransientPrivate(true);
    data.row = 19;
    data.column = 0;
    // The negative coordinate checks that positions are read back as signed numbers.
    data.pressPosition = QPoint(-3, 7);
    std::unique_ptr<QMimeData> mime(GridSlotWrapper::toMimeData(data));
    const GridSlotDragData read = GridSlotWrapper::fromMimeData(mime.get());
    EXPECT_FALSE(read.roomId.hasTableId());
    EXPECT_EQ(read.roomId.groupId(), 6001);
    EXPECT_EQ(read.roomId.privateId(), 42);
    EXPECT_TRUE(read.roomId.isTransientPrivate());
    EXPECT_EQ(read.row, 19);
    EXPECT_EQ(read.pressPosition, QPoint(-3, 7));
}

struct MalformedDrag
{
    const char* name;
    const char* hex;
};

class GridSlotDragDataMalformed : public ::testing::TestWithParam<MalformedDrag>
{
};

// A malformed block is refused as a whole. Row, column and room keep their empty values, although
// the truncated bytes begin with a valid room and place.
TEST_P(GridSlotDragDataMalformed, ReadsAsNoPlace)
{
    QMimeData mime;
    const std::string bytes = testsupport::unhex(GetParam().hex);
    // The length is passed explicitly: the bytes contain zeros, and a plain C string would end at
    // the first one.
    mime.setData(GridSlotWrapper::gridSlotMimeType(), QByteArray(bytes.data(), int(bytes.size())));
    const GridSlotDragData read = GridSlotWrapper::fromMimeData(&mime);
    EXPECT_EQ(read.row, -1);
    EXPECT_EQ(read.column, -1);
    EXPECT_TRUE(read.roomId.isEmpty());
}

// The truncated case has 31 bytes and the long one 33, one to each side of the exact 32.
INSTANTIATE_TEST_SUITE_P(Cases, GridSlotDragDataMalformed,
    ::testing::Values(MalformedDrag { "Empty", "" },
        MalformedDrag { "Truncated", "01 00000007 00 00000000 00 00000000 00 00000002 00000001 0000000A 000000" },
        MalformedDrag { "TooLong", "01 00000007 00 00000000 00 00000000 00 00000002 00000001 0000000A 00000014 00" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridSlotDragData, OtherTypesReadAsNoPlace)
{
    QMimeData mime;
    mime.setText(QStringLiteral("0, 0"));
    EXPECT_EQ(GridSlotWrapper::fromMimeData(&mime).row, -1);
    // A null pointer is a valid argument and reads like data of a foreign type.
    EXPECT_EQ(GridSlotWrapper::fromMimeData(nullptr).row, -1);
}

TEST_F(GridSlotWrapperTest, StartsOneDragOnceTheMovedDistanceIsLongEnough)
{
    makeWrapper(true);
    // The same scaling of the system's drag distance as the wrapper is expected to use, so the
    // test holds at any screen resolution.
    const int distance = ui::helpers::dpiScaledX(QApplication::startDragDistance());
    ASSERT_GE(distance, 2);
    press(Qt::LeftButton, QPoint(40, 20));
    // A diagonal move counts both legs.
    const int leg = distance / 2;
    // With a distance of 10 the leg is 5. This move goes 4 right and 5 down, 9 in all, and starts
    // nothing. The next one adds a pixel to reach exactly 10, which is enough.
    moveWithLeft(QPoint(40 + leg - 1, 20 + (distance - leg)));
    EXPECT_TRUE(started.isEmpty());
    moveWithLeft(QPoint(40 + leg, 20 + (distance - leg)));
    ASSERT_EQ(started.size(), 1);

    const GridSlotDragData read = GridSlotWrapper::fromMimeData(liveDrag->mimeData());
    EXPECT_EQ(read.roomId, core::rooms::Id::fromTableId(wrapperRoomTable));
    EXPECT_EQ(read.row, 2);
    EXPECT_EQ(read.column, 1);
    EXPECT_EQ(read.pressPosition, QPoint(40, 20));
    EXPECT_EQ(started[0].bytes.size(), 32);
    // The picture is the grabbed 200x100 at 85 percent, 170x85. The hot spot shrinks with it, from
    // the press at (40, 20) to (34, 17), so the pointer stays over the same spot of the picture.
    EXPECT_EQ(started[0].pixmapSize, ui::helpers::fromDevicePixels(QSize(170, 85)));
    EXPECT_EQ(started[0].hotSpot, QPoint(34, 17));

    // While that drag lives, more moves start nothing.
    moveWithLeft(QPoint(90, 60));
    EXPECT_EQ(started.size(), 1);
    // Deleting the drag is what ends it for the wrapper. The next move then starts a second one
    // without another press.
    liveDrag.reset();
    moveWithLeft(QPoint(95, 60));
    EXPECT_EQ(started.size(), 2);
}

TEST_F(GridSlotWrapperTest, OnlyTheLeftButtonSetsThePressPosition)
{
    makeWrapper(true);
    press(Qt::RightButton, QPoint(60, 60));
    // Measured from (0, 0): far enough although it is next to the right-button press.
    moveWithLeft(QPoint(61, 60));
    ASSERT_EQ(started.size(), 1);
    // The right button left the press position at its initial (0, 0), and that value goes into the
    // drag data.
    EXPECT_EQ(GridSlotWrapper::fromMimeData(liveDrag->mimeData()).pressPosition, QPoint(0, 0));
}

TEST_F(GridSlotWrapperTest, ATileWithoutAViewerIsNotDragged)
{
    makeWrapper(false);
    press(Qt::LeftButton, QPoint(50, 50));
    // The move covers 100 + 40 = 140 pixels with the left button held, so it is the empty slot and
    // not the distance that prevents the drag.
    moveWithLeft(QPoint(150, 90));
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(GridSlotWrapperTest, DestroyingTheWrapperCancelsItsLiveDrag)
{
    makeWrapper(true);
    press(Qt::LeftButton, QPoint(10, 10));
    moveWithLeft(QPoint(80, 80));
    ASSERT_EQ(started.size(), 1);
    wrapper.reset();
    EXPECT_EQ(cancelled, 1);
    // The drag is not the wrapper's child: it outlives it.
    EXPECT_NE(liveDrag->mimeData(), nullptr);

    // The first drag is released before a new wrapper is made. The second wrapper then goes
    // without ever starting one, and the count has to stay at 1.
    liveDrag.reset();
    makeWrapper(true);
    wrapper.reset();
    EXPECT_EQ(cancelled, 1) << "no drag, nothing to cancel";
}

TEST_F(GridSlotWrapperTest, TheSwapHintCoversTheTileWhenShown)
{
    makeWrapper(false);
    wrapper->show();
    EXPECT_FALSE(wrapper->isSwapHintVisible());
    wrapper->setSwapHintVisible(true);
    EXPECT_TRUE(wrapper->isSwapHintVisible());
    // grab() renders the wrapper with its children, so the black tile and the hint over it end up
    // in one picture.
    const QImage shot = wrapper->grab().toImage();
    // Half-transparent white over the black tile.
    const QColor middle = shot.pixelColor(shot.width() / 2, shot.height() / 2);
    // Half of white over black is 0.5 * 255, about 128. Equal red and blue show that the hint adds
    // no tint.
    EXPECT_NEAR(middle.red(), 128, 6);
    EXPECT_EQ(middle.red(), middle.blue());
    wrapper->setSwapHintVisible(false);
    EXPECT_FALSE(wrapper->isSwapHintVisible());
}

TEST(GridSlotDragPixmap, ClipsThePictureToRoundedCornersAtReducedOpacity)
{
    QPixmap picture(100, 80);
    picture.fill(Qt::red);
    // 85x68 is 85 percent of 100x80, so the proportions are kept and the picture fills the target
    // without empty strips.
    const QImage image = GridSlotWrapper::makeDragPixmap(picture, QSize(85, 68)).toImage();
    EXPECT_EQ(image.size(), QSize(85, 68));
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "outside the rounded corner";
    const QColor middle = image.pixelColor(42, 34);
    // An opacity of 0.77 gives an alpha of 196. QImage::pixelColor returns colours that are not
    // multiplied by alpha, so red stays high although the picture is translucent.
    EXPECT_NEAR(middle.alpha(), qRound(0.77 * 255), 2);
    EXPECT_GT(middle.red(), 200);
    // The blue border shows just inside the edge.
    const QColor edge = image.pixelColor(42, 1);
    EXPECT_GT(edge.blue(), edge.red());
}

} // namespace
