/*
 * Pins down the geometry, signals, content ownership and painting of a popup whose frame can carry
 * a shadow and an arrow. Geometry tests set the flags and a content size, call showAt and compare
 * the frame's rectangle, which is the content grown by 10 pixels on each side once a shadow or an
 * arrow is on. Painting tests grab the frame into an image and probe single pixels, so their
 * coordinates depend on those margins. The fixture gathers the popup's signals in one list, which
 * lets a test compare their order as well as their number.
 */
#include "diduda/Popup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <gtest/gtest.h>

#include <string>

using diduda::Popup;

namespace {

class PopupTest : public ::testing::Test
{
protected:
    // Connected before the test body runs, so the first show is logged too.
    void SetUp() override
    {
        QObject::connect(&popup, &Popup::visibleChanged, [this](bool v) { log << (v ? "shown" : "hidden"); });
        QObject::connect(&popup, &Popup::mouseEntered, [this] { log << "entered"; });
        QObject::connect(&popup, &Popup::mouseLeaved, [this] { log << "left"; });
    }

    Popup popup;
    QStringList log;
};

// With margins of 10, content of 50 x 30 at (100, 200) gives a frame at (90, 190), 50 + 20 = 70
// wide and 30 + 20 = 50 high.
struct GeometryCase
{
    const char* name;
    bool shadow;
    bool arrow;
    QRect expected;
};

class PopupGeometry : public ::testing::TestWithParam<GeometryCase>
{
};

TEST_P(PopupGeometry, ContentLandsOnTheAnchor)
{
    Popup popup;
    // Both flags are set in every row, so no result leans on the popup's defaults, and before the
    // size, whose update applies the margins.
    popup.setShadowVisible(GetParam().shadow);
    popup.setArrowVisible(GetParam().arrow);
    popup.setContentSize(QSize(50, 30));
    popup.showAt(QPoint(100, 200));
    EXPECT_EQ(popup.frame()->geometry(), GetParam().expected);
    EXPECT_TRUE(popup.isVisible());
}

// The margins do not add up: shadow and arrow together take the same 10 pixels as either alone.
INSTANTIATE_TEST_SUITE_P(Table, PopupGeometry,
    ::testing::Values(GeometryCase { "Shadow", true, false, QRect(90, 190, 70, 50) },
        GeometryCase { "Arrow", false, true, QRect(90, 190, 70, 50) },
        GeometryCase { "Both", true, true, QRect(90, 190, 70, 50) },
        GeometryCase { "Neither", false, false, QRect(100, 200, 50, 30) }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupTest, MarginsChangeWithoutMovingTheFrameUntilTheNextGeometryUpdate)
{
    popup.setArrowVisible(true);
    popup.setContentSize(QSize(50, 30));
    popup.showAt(QPoint(100, 200));
    popup.setArrowVisible(false); // the shadow is still on
    popup.showAt(QPoint(100, 200));
    EXPECT_EQ(popup.frame()->geometry(), QRect(90, 190, 70, 50));
    // Neither shadow nor arrow is left, so the margins are due to drop to 0, but the frame keeps
    // its old rectangle until the next size or position arrives.
    popup.setShadowVisible(false);
    EXPECT_EQ(popup.frame()->geometry(), QRect(90, 190, 70, 50));
    // One pixel wider than before, so this is a real change of size. The frame goes back to the
    // anchor of the last showAt, without margins.
    popup.setContentSize(QSize(51, 30));
    EXPECT_EQ(popup.frame()->geometry(), QRect(100, 200, 51, 30));
}

TEST_F(PopupTest, ContentSizeMovesAHiddenFrameWithoutShowingIt)
{
    popup.setContentSize(QSize(40, 20));
    const QRect first = popup.frame()->geometry();
    popup.setContentSize(QSize(40, 20));
    EXPECT_EQ(popup.frame()->geometry(), first);
    popup.setContentSize(QSize(60, 25));
    // The default shadow brings the margins: 60 + 20 and 25 + 20.
    EXPECT_EQ(popup.frame()->geometry().size(), QSize(80, 45));
    EXPECT_FALSE(popup.isVisible());
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(PopupTest, ReportsShowingHidingAndThePointer)
{
    popup.setContentSize(QSize(40, 20));
    popup.showAt(QPoint(10, 10));
    // Sent by hand, so no real pointer is needed; sendEvent returns after delivery and the log is
    // complete at the end.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(popup.frame(), &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(popup.frame(), &leave);
    popup.hide();
    EXPECT_EQ(log, QStringList({ "shown", "entered", "left", "hidden" }));
}

TEST_F(PopupTest, SetWidgetDeletesTheOldContentButNotTheSameOneTwice)
{
    // A QPointer turns null when its object is destroyed, which shows whether the popup deleted
    // the label.
    QPointer<QLabel> first = new QLabel("first");
    popup.setWidget(first);
    EXPECT_EQ(first->parentWidget(), popup.frame());
    popup.setWidget(first);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(popup.widget(), first.data());

    // No events are processed before the check, so the deletion has to happen inside the call and
    // not through deleteLater.
    popup.setWidget(nullptr);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(popup.widget(), nullptr);
}

TEST_F(PopupTest, BorderRadiusIsAWholeNumber)
{
    // The fraction is cut off; rounding would give 5.
    popup.setBorderRadius(4.9);
    EXPECT_EQ(popup.borderRadius(), 4);
}

TEST_F(PopupTest, TopArrowStartsAtOffsetPlusMarginWithItsTipThreePixelsDown)
{
    // With the shadow off, whatever is painted in the margins belongs to the arrow.
    popup.setShadowVisible(false);
    popup.setArrowVisible(true);
    popup.setArrowPosition(Popup::Top, 20);
    popup.setBackgroundColor(QColor(Qt::red));
    popup.setContentSize(QSize(80, 40));
    popup.showAt(QPoint(200, 200));
    const QImage picture = popup.frame()->grab().toImage();
    // 80 + 20 by 40 + 20. The probes below are frame coordinates, so a picture scaled by a device
    // pixel ratio stops the test here.
    ASSERT_EQ(picture.size(), QSize(100, 60));
    // Body from (10, 10); arrow base from x = 30 to 44 on y = 10, tip (36..37, 3).
    EXPECT_EQ(picture.pixelColor(50, 30), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(37, 5).alpha(), 255);
    EXPECT_EQ(picture.pixelColor(36, 1).alpha(), 0);
    // On the last row above the body, 32 lies within the base of 30 to 44, while 28 and 46 fall on
    // either side of it.
    EXPECT_EQ(picture.pixelColor(32, 9).alpha(), 255);
    EXPECT_EQ(picture.pixelColor(28, 9).alpha(), 0);
    EXPECT_EQ(picture.pixelColor(46, 9).alpha(), 0);
    EXPECT_EQ(picture.pixelColor(5, 30).alpha(), 0);
}

struct ArrowSideCase
{
    const char* name;
    Popup::ArrowSide side;
    QPoint inside; // well inside the arrow's polygon
    QPoint beyondTip; // past the one-pixel tip, outside the arrow
    QPoint besideBase; // beside the arrow's base in the margin
};

class PopupArrowSide : public ::testing::TestWithParam<ArrowSideCase>
{
};

// Content 80 x 40 with margins 10: a 100 x 60 frame; offset 20 plus the margin puts each arrow at 30.
TEST_P(PopupArrowSide, ArrowPointsOutOfItsSide)
{
    Popup popup;
    popup.setShadowVisible(false);
    popup.setArrowVisible(true);
    popup.setArrowPosition(GetParam().side, 20);
    popup.setBackgroundColor(QColor(Qt::red));
    popup.setContentSize(QSize(80, 40));
    popup.showAt(QPoint(200, 200));
    const QImage picture = popup.frame()->grab().toImage();
    ASSERT_EQ(picture.size(), QSize(100, 60));
    EXPECT_EQ(picture.pixelColor(GetParam().inside), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(GetParam().beyondTip).alpha(), 0);
    EXPECT_EQ(picture.pixelColor(GetParam().besideBase).alpha(), 0);
}

// The left arrow is the top one with x and y swapped: its base runs from y = 30 to 44 along x =
// 10, so y = 37 is its middle and y = 27 lies beside it.
INSTANTIATE_TEST_SUITE_P(Table, PopupArrowSide,
    ::testing::Values(ArrowSideCase { "Left", Popup::Left, { 7, 37 }, { 1, 37 }, { 7, 27 } },
        ArrowSideCase { "Top", Popup::Top, { 37, 6 }, { 37, 1 }, { 27, 7 } },
        ArrowSideCase { "Right", Popup::Right, { 93, 37 }, { 98, 37 }, { 93, 46 } },
        // The bottom arrow is 13 wide, its tip 4 above the frame's edge.
        ArrowSideCase { "Bottom", Popup::Bottom, { 37, 53 }, { 37, 57 }, { 45, 52 } }),
    [](const ::testing::TestParamInfo<ArrowSideCase>& info) { return std::string(info.param.name); });

TEST_F(PopupTest, ShadowDarkensTheMarginsAroundTheBody)
{
    popup.setContentSize(QSize(80, 40));
    popup.showAt(QPoint(200, 200));
    const QImage picture = popup.frame()->grab().toImage();
    EXPECT_EQ(picture.pixelColor(50, 30), QColor(Qt::white));
    // Below the body the shadow reaches 8 pixels, at the sides 6, above 4.
    EXPECT_GT(picture.pixelColor(50, 52).alpha(), 0);
    // The body starts at x = 10, so x = 6 is the fourth column of a shadow 6 wide. The corner at
    // (1, 1) is out of its reach.
    EXPECT_GT(picture.pixelColor(6, 30).alpha(), 0);
    EXPECT_EQ(picture.pixelColor(1, 1).alpha(), 0);
}

} // namespace
