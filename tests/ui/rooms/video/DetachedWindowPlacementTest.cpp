#include "ui/rooms/video/DetachedWindowPlacement.h"

#include <gtest/gtest.h>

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
            EXPECT_FALSE(std::abs(corner.first - window.x()) < 25 && std::abs(corner.second - window.y()) < 25)
                << "window at " << window.x() << "," << window.y() << " lies over " << corner.first << "," << corner.second;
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
    EXPECT_EQ(windows[0].topLeft(), QPoint(0, 285)) << "the first row would cover the header";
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
