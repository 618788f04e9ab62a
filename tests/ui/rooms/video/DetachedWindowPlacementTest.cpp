#include "ui/rooms/video/DetachedWindowPlacement.h"

#include <gtest/gtest.h>

#include <QRegion>
#include <QSet>

using ui::video::DetachedWindowPlacement;
using ui::video::nextDetachedWindowPosition;

namespace {

// Opens `count` windows of `size` one after another, as the manager does.
QVector<QRect> openWindows(DetachedWindowPlacement placement, const QSize& size, int count)
{
    for (int i = 0; i < count; ++i)
        placement.windows << QRect(nextDetachedWindowPosition(placement, size), size);
    return placement.windows;
}

DetachedWindowPlacement desktop(const QRect& area = QRect(0, 0, 1920, 1080))
{
    DetachedWindowPlacement placement;
    placement.area = area;
    placement.overlap = 8;
    placement.cascadeStep = QPoint(50, 50);
    return placement;
}

} // namespace

TEST(DetachedWindowPlacement, WindowsOpenInRowsEachRightOfTheLastOverlappingItsShadow)
{
    const QSize size(336, 285);
    const QVector<QRect> windows = openWindows(desktop(), size, 7);
    EXPECT_EQ(windows[0].topLeft(), QPoint(0, 0));
    EXPECT_EQ(windows[1].topLeft(), QPoint(328, 0));
    EXPECT_EQ(windows[4].topLeft(), QPoint(4 * 328, 0));
    EXPECT_EQ(windows[5].topLeft(), QPoint(0, 285)) << "1640 + 336 passes 1920: the next row";
    EXPECT_EQ(windows[6].topLeft(), QPoint(328, 285));
}

struct CrowdRow
{
    const char* name;
    QSize size;
    QRect area;
    int count;
};

class DetachedWindowCrowds : public ::testing::TestWithParam<CrowdRow>
{
};

// However many open, each stays inside the screen and none opens exactly over another.
TEST_P(DetachedWindowCrowds, NoWindowOpensOverAnotherAndAllStayInside)
{
    const CrowdRow row = GetParam();
    const QVector<QRect> windows = openWindows(desktop(row.area), row.size, row.count);
    QSet<QPair<int, int>> corners;
    for (const QRect& window : windows) {
        EXPECT_TRUE(row.area.contains(window)) << window.x() << "," << window.y();
        for (const QPair<int, int>& corner : qAsConst(corners))
            EXPECT_FALSE(
                std::abs(corner.first - window.x()) < 25 && std::abs(corner.second - window.y()) < 25)
                << "window at " << window.x() << "," << window.y() << " lies over " << corner.first << ","
                << corner.second;
        corners.insert({ window.x(), window.y() });
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, DetachedWindowCrowds,
    ::testing::Values(CrowdRow { "FourteenAtScaleOne", QSize(336, 285), QRect(0, 0, 1920, 1080), 14 },
        // At scale 2 the screen holds three by one of 656 x 526: the fourth row would open over the first.
        CrowdRow { "TenAtScaleTwo", QSize(656, 526), QRect(0, 0, 1920, 1080), 10 },
        CrowdRow { "FortyOnAPanelledScreen", QSize(336, 285), QRect(0, 27, 1920, 1013), 40 },
        CrowdRow { "OnTheSecondScreen", QSize(336, 285), QRect(1920, 0, 1280, 1024), 20 }),
    [](const ::testing::TestParamInfo<CrowdRow>& info) { return std::string(info.param.name); });

TEST(DetachedWindowPlacement, TheTitleBarAndLeaveControlsStayClearWhileOtherPlacesAreFree)
{
    DetachedWindowPlacement placement = desktop();
    // The room window's header band: title bar and the top panel with its leave menu.
    const QRect header(310, 135, 1200, 90);
    placement.keepClear << header;
    const QSize size(336, 285);
    const QVector<QRect> windows = openWindows(placement, size, 14);
    for (const QRect& window : windows)
        EXPECT_FALSE(window.intersects(header)) << window.x() << "," << window.y();
    EXPECT_EQ(windows[0].topLeft(), QPoint(1510, 0)) << "beside the header, in the first row";
}

TEST(DetachedWindowPlacement, WithNoOtherPlaceLeftAWindowMayCoverTheTitleBar)
{
    DetachedWindowPlacement placement = desktop(QRect(0, 0, 800, 600));
    placement.keepClear << QRect(0, 0, 800, 600);
    const QPoint at = nextDetachedWindowPosition(placement, QSize(336, 285));
    EXPECT_EQ(at, QPoint(0, 0));
}

TEST(DetachedWindowPlacement, AWindowLargerThanTheScreenKeepsItsTopLeftInside)
{
    DetachedWindowPlacement placement = desktop(QRect(100, 50, 800, 600));
    placement.windows << QRect(500, 300, 336, 285);
    EXPECT_EQ(nextDetachedWindowPosition(placement, QSize(1000, 700)), QPoint(100, 50));
}

namespace {

// What the window at `index` hid when it opened, of the room and of the windows before it; a
// window's side shadow margins may lie over what is beside it.
qint64 hiddenBy(const QVector<QRect>& windows, int index, const QRect& room)
{
    QRegion before(room);
    for (int i = 0; i < index; ++i)
        before += windows[i].adjusted(8, 0, -8, 0);
    qint64 hidden = 0;
    for (const QRect& part : before.intersected(windows[index].adjusted(8, 0, -8, 0)))
        hidden += qint64(part.width()) * part.height();
    return hidden;
}

// The main window centred on a 1920 x 1040 desktop, its title bar and the room's top panel kept clear.
DetachedWindowPlacement aroundTheRoom(
    const QSize& screen = QSize(1920, 1040), const QSize& room = QSize(1200, 710))
{
    DetachedWindowPlacement placement = desktop(QRect(QPoint(), screen));
    placement.room
        = QRect(QPoint((screen.width() - room.width()) / 2, (screen.height() - room.height()) / 2), room);
    placement.keepClear << QRect(placement.room.topLeft(), QSize(room.width(), 90));
    return placement;
}

} // namespace

// Nine windows beside a centred main window: the free screen left and right of it first, then the
// places that hide the least of it and of the windows open, never its header, never a window's place.
TEST(DetachedWindowPlacement, TheFreeScreenAroundTheRoomGoesFirstThenTheLeastOfIt)
{
    const DetachedWindowPlacement placement = aroundTheRoom();
    const QSize size(344, 285);
    const QVector<QRect> windows = openWindows(placement, size, 9);
    qint64 hiddenBefore = 0;
    for (int i = 0; i < windows.size(); ++i) {
        SCOPED_TRACE(testing::Message() << i << " at " << windows[i].x() << "," << windows[i].y());
        const qint64 hidden = hiddenBy(windows, i, placement.room);
        for (int j = 0; j < i; ++j)
            EXPECT_NE(windows[i].topLeft(), windows[j].topLeft());
        if (i < 6) {
            EXPECT_EQ(hidden, 0) << "the screen beside the room holds six";
        }
        EXPECT_LT(hidden, qint64(size.width()) * size.height() / 2);
        EXPECT_GE(hidden, hiddenBefore) << "a freer place would have been taken before";
        hiddenBefore = hidden;
        EXPECT_FALSE(windows[i].intersects(placement.keepClear.first()));
        EXPECT_TRUE(placement.area.contains(windows[i]));
    }
}

// At scale 2 nothing fits beside the room: the windows take the screen's lower corners first, none
// of the first six is left hardly to be seen under the later ones, and the header stays clear
// however many open.
TEST(DetachedWindowPlacement, AtScaleTwoTheLeastHiddenPlacesGoFirstAndTheHeaderStaysClear)
{
    const DetachedWindowPlacement placement = aroundTheRoom(QSize(1920, 1080));
    const QSize size(656, 526);
    const qint64 whole = qint64(size.width() - 16) * size.height();
    const QVector<QRect> windows = openWindows(placement, size, 9);
    for (int i = 0; i < windows.size(); ++i) {
        SCOPED_TRACE(testing::Message() << i << " at " << windows[i].x() << "," << windows[i].y());
        for (int j = 0; j < i; ++j)
            EXPECT_NE(windows[i].topLeft(), windows[j].topLeft());
        if (i < 2) {
            EXPECT_LT(hiddenBy(windows, i, placement.room), whole / 3) << "a lower corner of the screen";
        }
        QRegion shows(windows[i].adjusted(8, 0, -8, 0));
        for (int j = i + 1; j < 6; ++j)
            shows -= windows[j].adjusted(8, 0, -8, 0);
        qint64 shown = 0;
        for (const QRect& part : shows)
            shown += qint64(part.width()) * part.height();
        if (i < 6) {
            EXPECT_GE(shown * 4, whole) << "a quarter of it at least stays in sight";
        }
        EXPECT_FALSE(windows[i].intersects(placement.keepClear.first()));
        EXPECT_TRUE(placement.area.contains(windows[i]));
    }
}

// At scale 2 the main window fills the screen and its controls leave hardly any free place: once
// those are taken, the next window still opens where no other one is.
TEST(DetachedWindowPlacement, WhereTheControlsLeaveNoFreePlaceNoWindowOpensOverAnother)
{
    DetachedWindowPlacement placement = desktop(QRect(0, 0, 960, 540));
    placement.room = QRect(0, 0, 960, 540);
    // The title bar with the room's top panel, the grid's header, the line being written.
    placement.keepClear << QRect(0, 0, 960, 67) << QRect(187, 67, 143, 35) << QRect(330, 370, 330, 170);
    const QVector<QRect> windows = openWindows(placement, QSize(336, 285), 12);
    for (int i = 0; i < windows.size(); ++i) {
        SCOPED_TRACE(testing::Message() << i << " at " << windows[i].x() << "," << windows[i].y());
        EXPECT_TRUE(placement.area.contains(windows[i]));
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(std::abs(windows[i].x() - windows[j].x()) < 25
                && std::abs(windows[i].y() - windows[j].y()) < 25)
                << "over the window at " << windows[j].x() << "," << windows[j].y();
    }
}

namespace {

// The main window of 1200 x 710 where it opens on a 1920 x 1080 screen: what a video may cover there
// is the chat's messages; its header, the lists beside and the room's controls are kept clear.
DetachedWindowPlacement besideTheMainWindow()
{
    DetachedWindowPlacement placement = desktop();
    placement.room = QRect(310, 135, 1200, 710);
    const QRect chat(937, 316, 363, 476);
    for (const QRect& part : QRegion(placement.room).subtracted(chat))
        placement.keepClear << part;
    return placement;
}

} // namespace

struct CrowdBesideTheRoomRow
{
    const char* name;
    int count;
    qint64 leastInSight; // of each window's picture, once all are open
};

class DetachedWindowsBesideTheRoom : public ::testing::TestWithParam<CrowdBesideTheRoomRow>
{
};

// Ten and eighteen windows (twelve and twenty webcams, two in the grid): the main window's header,
// lists and controls stay clear; of ten each keeps a quarter in sight, of eighteen, where the free
// screen and the chat hold no more, none is hidden but for less than its edge's square.
TEST_P(DetachedWindowsBesideTheRoom, NoneCoversTheListsAndEachStaysInSight)
{
    const DetachedWindowPlacement placement = besideTheMainWindow();
    const QSize size(336, 285);
    const QVector<QRect> windows = openWindows(placement, size, GetParam().count);
    for (int i = 0; i < windows.size(); ++i) {
        SCOPED_TRACE(testing::Message() << i << " at " << windows[i].x() << "," << windows[i].y());
        EXPECT_TRUE(placement.area.contains(windows[i]));
        for (const QRect& kept : placement.keepClear)
            EXPECT_FALSE(windows[i].intersects(kept))
                << "over " << kept.x() << "," << kept.y() << " " << kept.width() << "x" << kept.height();
        QRegion shows(windows[i].adjusted(8, 0, -8, 0));
        for (int j = i + 1; j < windows.size(); ++j)
            shows -= windows[j].adjusted(8, 0, -8, 0);
        qint64 shown = 0;
        for (const QRect& part : shows)
            shown += qint64(part.width()) * part.height();
        EXPECT_GE(shown, GetParam().leastInSight) << "hardly in sight";
    }
}

INSTANTIATE_TEST_SUITE_P(Webcams, DetachedWindowsBesideTheRoom,
    ::testing::Values(CrowdBesideTheRoomRow { "Twelve", 10, (336 - 16) * 285 / 4 },
        CrowdBesideTheRoomRow { "Twenty", 18, 50 * 50 }),
    [](const ::testing::TestParamInfo<CrowdBesideTheRoomRow>& info) { return std::string(info.param.name); });

namespace {

// Opens windows of `size` at free places until the screen has none left.
QVector<QRect> openWhileFree(DetachedWindowPlacement placement, const QSize& size)
{
    while (placement.windows.size() < 100) {
        const std::optional<QPoint> at = ui::video::freeDetachedWindowPlace(placement, size);
        if (!at)
            break;
        placement.windows << QRect(*at, size);
    }
    return placement.windows;
}

} // namespace

struct FreePlaceRow
{
    const char* name;
    QRect area;
    QVector<QRect> program; // the program's windows, never covered
    QSize size;
    int opened; // how many find a free place
};

class DetachedWindowsInFreePlaces : public ::testing::TestWithParam<FreePlaceRow>
{
};

// Only where the program's windows leave the screen free: all of one size, none over another's
// picture (their side shadows may lie over each other), inside the screen; where none is left, none.
TEST_P(DetachedWindowsInFreePlaces, NoneCoversTheProgramOrAnotherAndAllKeepOneSize)
{
    const FreePlaceRow row = GetParam();
    DetachedWindowPlacement placement = desktop(row.area);
    placement.keepClear = row.program;
    if (!row.program.isEmpty())
        placement.room = row.program.first();
    const QVector<QRect> windows = openWhileFree(placement, row.size);
    EXPECT_EQ(windows.size(), row.opened);
    for (int i = 0; i < windows.size(); ++i) {
        const QRect& window = windows[i];
        SCOPED_TRACE(testing::Message() << i << " at " << window.x() << "," << window.y());
        EXPECT_EQ(window.size(), row.size);
        EXPECT_TRUE(row.area.contains(window));
        for (const QRect& program : row.program)
            EXPECT_FALSE(window.intersects(program));
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(window.adjusted(8, 0, -8, 0).intersects(windows[j].adjusted(8, 0, -8, 0)))
                << "over the window at " << windows[j].x() << "," << windows[j].y();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, DetachedWindowsInFreePlaces,
    ::testing::Values(
        // Scale 2 on full HD, the main window maximised: no free place at all.
        FreePlaceRow { "MaximisedAtScaleTwo", QRect(0, 0, 960, 540), { QRect(0, 0, 960, 540) }, QSize(328, 277), 0 },
        // The main window of 1200 x 710 in the middle of full HD: three down each side.
        FreePlaceRow { "BesideTheMainWindow", QRect(0, 0, 1920, 1040), { QRect(360, 165, 1200, 710) }, QSize(336, 285), 6 },
        // The room's own window beside the main one at scale 2: the rest of the screen, in rows.
        FreePlaceRow { "BesideTwoWindowsAtScaleTwo", QRect(0, 0, 960, 540),
            { QRect(0, 0, 500, 540), QRect(500, 0, 120, 300) }, QSize(168, 157), 6 },
        // Nothing of the program on screen: rows from the top-left corner, as many as fit.
        FreePlaceRow { "AnEmptyScreen", QRect(0, 0, 1920, 1080), {}, QSize(336, 285), 5 * 3 },
        // A window larger than the free screen finds no place.
        FreePlaceRow { "LargerThanTheScreen", QRect(0, 0, 800, 600), {}, QSize(900, 700), 0 }),
    [](const ::testing::TestParamInfo<FreePlaceRow>& info) { return std::string(info.param.name); });

// The first window takes the screen's top-left corner and the next the place to its right, over its
// shadow, as in rows; free places only.
TEST(DetachedWindowPlacement, FreePlacesGoInRowsFromTheTopLeftCorner)
{
    DetachedWindowPlacement placement = desktop();
    const QVector<QRect> windows = openWhileFree(placement, QSize(336, 285));
    ASSERT_GE(windows.size(), 6);
    EXPECT_EQ(windows[0].topLeft(), QPoint(0, 0));
    EXPECT_EQ(windows[1].topLeft(), QPoint(328, 0));
    EXPECT_EQ(windows[5].topLeft(), QPoint(0, 285));
}
