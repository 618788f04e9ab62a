// Pop-ups and new windows stay inside the available area of their anchor's screen: a pop-up asked
// for past an edge is moved in (its shadow's margin may run past), a window shown past the bottom
// comes up inside.

#include "diduda/Popup.h"
#include "diduda/base/ScreenArea.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

namespace {

class ScreenEdges : public ::testing::Test
{
protected:
    void SetUp() override { diduda::base::overrideAvailableArea(area); }
    void TearDown() override { diduda::base::overrideAvailableArea(std::nullopt); }

    const QRect area { 0, 0, 800, 560 };
};

TEST_F(ScreenEdges, APopUpAskedForPastAnEdgeShowsItsBodyInside)
{
    struct Case
    {
        const char* where;
        QPoint anchor;
    };
    const Case cases[] = {
        { "past the left", QPoint(-185, 100) },
        { "past the right", QPoint(760, 100) },
        { "past the bottom", QPoint(100, 540) },
        { "past the top-left corner", QPoint(-50, -40) },
        { "inside", QPoint(300, 200) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        diduda::Popup popup;
        popup.setWidget(new QLabel(QStringLiteral("Royalty Badge")));
        popup.setShadowVisible(true);
        popup.setContentSize(QSize(200, 80));
        popup.showAt(c.anchor);
        QWidget* frame = popup.frame();
        const QRect body(frame->geometry().topLeft() + QPoint(popup.widget()->x(), popup.widget()->y()), QSize(200, 80));
        EXPECT_TRUE(area.contains(body)) << body.x() << "," << body.y();
        if (area.contains(QRect(c.anchor, QSize(200, 80)))) {
            EXPECT_EQ(body.topLeft(), c.anchor) << "left where it was asked for";
        }
    }
}

TEST_F(ScreenEdges, AWindowShownPastTheBottomComesUpInside)
{
    // A real window has its contents as children before it is kept inside.
    for (const bool withContents : { false, true }) {
        SCOPED_TRACE(withContents ? "with contents" : "bare");
        QWidget window;
        if (withContents)
            new QLabel(QStringLiteral("Share this room"), &window);
        window.setFixedSize(530, 720 - 200);
        diduda::base::keepInsideScreen(&window);
        window.move(100, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(area.contains(window.frameGeometry())) << window.frameGeometry().x() << "," << window.frameGeometry().y() << " " << window.frameGeometry().width() << "x" << window.frameGeometry().height();
        // The user may move it out again.
        window.move(100, 400);
        EXPECT_EQ(window.pos(), QPoint(100, 400));
    }
}

TEST(MovedInside, NeverResizesAndKeepsTheTopLeftOfAnOversizedRect)
{
    const QRect area(0, 0, 800, 600);
    EXPECT_EQ(diduda::base::movedInside(QRect(-10, -10, 900, 700), area), QRect(0, 0, 900, 700));
    EXPECT_EQ(diduda::base::movedInside(QRect(700, 550, 200, 100), area), QRect(600, 500, 200, 100));
    EXPECT_EQ(diduda::base::movedInside(QRect(10, 10, 20, 20), area), QRect(10, 10, 20, 20));
}

} // namespace
