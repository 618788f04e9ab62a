/*
 * Exercises a scrolling row of tabs: which tab counts as the border on each side, how far the row
 * moves, and when fades and arrows show. The fixture builds a shown window, since visibility and
 * layout are read back from live widgets, and its helpers reach the private row, frame and
 * animations. Tests drive the scroller with clicks, wheel events or tab changes, then push a
 * running scroll to its end rather than wait for it. The last test lets the animations run and
 * examines a picture of the window instead.
 */
#include "diduda/TabScroller.h"
#include "diduda/ButtonGroup.h"
#include "diduda/IconedButton.h"
#include "diduda/TabScrollerButton.h"
#include "diduda/TabScrollerContainer.h"
#include "diduda/TabScrollerContainer_p.h"
#include "diduda/TabScrollerFrame.h"
#include "diduda/TabScrollerFrame_p.h"
#include "diduda/TabScroller_p.h"
#include "support/Shots.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using diduda::TabScroller;
using diduda::TabScrollerButton;
using diduda::TabScrollerContainer;
using diduda::TabScrollerContainerPrivate;
using diduda::TabScrollerFramePrivate;
using diduda::TabScrollerPrivate;

namespace {

// A scroller with frame margins 20 (the frame is the scroller's width − 40), fades 30 wide, spacing 14
// and tabs of the given widths.
class TabScrollerFixture : public ::testing::Test
{
protected:
    void build(int scrollerWidth, const std::vector<int>& widths)
    {
        window = std::make_unique<QWidget>();
        window->resize(scrollerWidth + 20, 80);
        scroller = new TabScroller(Qt::white, window.get());
        scroller->setFrameMargins(QMargins(20, 0, 20, 0));
        scroller->setSpacing(14);
        scroller->setIndicatorHeight(2);
        scroller->setIndicatorOffset(12);
        scroller->setIndicatorColor(QColor("#1895d2"));
        scroller->setLeftButtonIcon(":/assets/tab_button_left_arrow", QSize(20, 50));
        scroller->setRightButtonIcon(":/assets/tab_button_right_arrow", QSize(20, 50));
        tabs.clear();
        for (size_t i = 0; i < widths.size(); ++i) {
            auto* tab = new TabScrollerButton(QStringLiteral("Tab %1").arg(i));
            // Fixed widths keep the expected positions independent of the font: with spacing 14,
            // tabs of 60 start at 0, 74, 148 and so on.
            tab->setFixedWidth(widths[i]);
            scroller->addButton(tab, int(i));
            tabs.push_back(tab);
        }
        scroller->setGeometry(0, 0, scrollerWidth, 50);
        scroller->setFadeWidth(30);
        // The window must be shown before anything is checked, because isVisible() is false for a
        // child of a hidden window.
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Laid out once more at the end, so that positions and borders come from the final size
        // and fade width.
        row()->relayout();
    }

    TabScrollerContainer* row() const { return TabScrollerPrivate::get(scroller)->container; }
    TabScrollerContainerPrivate* rowPrivate() const { return TabScrollerContainerPrivate::get(row()); }
    diduda::TabScrollerFrame* frame() const { return TabScrollerPrivate::get(scroller)->frame; }
    bool leftFadeShown() const { return TabScrollerFramePrivate::get(frame())->leftFade->isVisible(); }
    bool rightFadeShown() const { return TabScrollerFramePrivate::get(frame())->rightFade->isVisible(); }
    bool leftArrowShown() const { return TabScrollerPrivate::get(scroller)->leftArrow->isVisible(); }
    bool rightArrowShown() const { return TabScrollerPrivate::get(scroller)->rightArrow->isVisible(); }

    // Moving a running animation to its full duration applies the end value and stops it, so the
    // row's final x can be read at once. The state is tested first because a click on a tab that
    // is no border starts no scroll.
    void finishScrolling()
    {
        QPropertyAnimation* scrolling = rowPrivate()->scrollAnimation;
        if (scrolling->state() == QAbstractAnimation::Running)
            scrolling->setCurrentTime(scrolling->duration());
    }

    // The click goes straight to the tab widget, so a tab whose middle lies under a fade can be
    // checked too. Only the scroll is finished here; an indicator slide is left running.
    void check(int index)
    {
        QTest::mouseClick(tabs[size_t(index)], Qt::LeftButton);
        finishScrolling();
    }

    // Owns the scroller through the parent link, so the raw pointer below is valid only while this
    // window lives.
    std::unique_ptr<QWidget> window;
    TabScroller* scroller = nullptr;
    std::vector<TabScrollerButton*> tabs;
};

TEST_F(TabScrollerFixture, ShortRowShowsNoFadeOrArrow)
{
    build(300, { 50, 50, 50 }); // 178 in a 260 frame: the last tab ends 53 before the right fade
    QSignalSpy left(row(), &TabScrollerContainer::leftBorderVisibilityChanged);
    QSignalSpy right(row(), &TabScrollerContainer::rightBorderVisibilityChanged);
    // The spies were attached after the build, so this call has to emit both signals again, even
    // though nothing changed; takeLast() needs an entry to take.
    row()->relayout();
    EXPECT_EQ(left.takeLast().at(0).toBool(), false);
    EXPECT_EQ(right.takeLast().at(0).toBool(), false);
    EXPECT_EQ(row()->width(), 178);
    EXPECT_FALSE(leftFadeShown() || rightFadeShown() || leftArrowShown() || rightArrowShown());
    // The frame shrinks to 210 and its right fade would start at 180. The last tab's right edge is
    // at 177, so the row still needs no fade.
    scroller->resize(250, 50);
    EXPECT_EQ(row()->x(), 0);
    EXPECT_FALSE(rightFadeShown());
}

TEST_F(TabScrollerFixture, CheckingBorderTabsScrollsTheRow)
{
    // Six tabs of 60: the row is 430 wide in a 260 frame.
    build(300, { 60, 60, 60, 60, 60, 60 });
    EXPECT_EQ(row()->width(), 430);
    EXPECT_TRUE(rightFadeShown());
    EXPECT_TRUE(rightArrowShown());
    EXPECT_FALSE(leftFadeShown());
    // The right fade starts at 260 − 30 = 230. Tab 3 covers 222 to 281 and is the first to reach
    // into it, which makes it the right border.
    EXPECT_EQ(rowPrivate()->rightBorder, tabs[3]);

    struct Step
    {
        int checked;
        int rowX;
        bool leftShown;
        bool rightShown;
    };
    const Step steps[] = {
        // Tab 1 is no border: only the indicator moves.
        { 1, 0, false, true },
        // Tab 3 is the right border and tab 4 is not the last: its right edge (281) ends at
        // 260 − 30 − 2 × 14 = 202.
        { 3, -79, true, true },
        // Tab 4 is now the right border and tab 5 the last: the row goes to its end.
        { 4, 260 - 430, true, false },
        // Back left: tab 2 (left edge −22) is the left border and tab 1 not the first: tab 2's left
        // edge ends at 30 + 2 × 14 = 58.
        { 2, -90, true, true },
        // Now tab 1 is the left border with the first tab before it: the row returns to 0.
        { 1, 0, false, true },
    };
    // The steps can't be reordered or run alone: each starts from the row position the one before
    // it left, and that position decides which tabs are borders.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.checked);
        check(step.checked);
        EXPECT_TRUE(tabs[size_t(step.checked)]->isChecked());
        EXPECT_EQ(row()->x(), step.rowX);
        EXPECT_EQ(leftFadeShown(), step.leftShown);
        EXPECT_EQ(leftArrowShown(), step.leftShown);
        EXPECT_EQ(rightFadeShown(), step.rightShown);
        EXPECT_EQ(rightArrowShown(), step.rightShown);
    }
}

TEST_F(TabScrollerFixture, ArrowsScrollByOneTab)
{
    build(300, { 60, 60, 60, 60, 60, 60 });
    // Has the same effect as checking the right border, tab 3: its right edge moves from 281 to
    // 202, so the row goes to −79.
    QTest::mouseClick(TabScrollerPrivate::get(scroller)->rightArrow, Qt::LeftButton);
    finishScrolling();
    EXPECT_EQ(row()->x(), -79);
    // With the row at −79, tab 1 starts at −5 and is the left border. Only the first tab lies
    // before it, so the row returns to 0.
    QTest::mouseClick(TabScrollerPrivate::get(scroller)->leftArrow, Qt::LeftButton);
    finishScrolling();
    EXPECT_EQ(row()->x(), 0);
    EXPECT_FALSE(leftArrowShown());
}

TEST_F(TabScrollerFixture, NarrowLastTabMakesThePreviousOneTheRightBorder)
{
    // 148 wide in a 150 frame: it fits, but tab 1 ends at 123, inside the fade zone (from 120).
    build(190, { 50, 60, 10 });
    // 50 + 60 + 10 and two gaps of 14. The last tab starts at 138, so it lies wholly inside the
    // fade zone, yet the tab before it is the border.
    EXPECT_EQ(row()->width(), 148);
    EXPECT_EQ(rowPrivate()->rightBorder, tabs[1]);
    EXPECT_TRUE(rightFadeShown());
}

TEST_F(TabScrollerFixture, ThreeWheelStepsScrollOnce)
{
    build(300, { 60, 60, 60, 60, 60, 60 });
    // The accumulator is reached without a scroller object, so it outlives each test. Clearing it
    // keeps wheel steps left over from elsewhere out of the count.
    TabScrollerPrivate::wheelAccumulator() = 0;
    for (int i = 0; i < 3; ++i) {
        const QPointF at(100, 25);
        QWheelEvent event(at, scroller->mapToGlobal(at.toPoint()), QPoint(0, -30), QPoint(0, -120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scroller, &event);
        // sendEvent() returns after the event is handled, so the state can be read directly: the
        // first two steps only add up, and the third starts the scroll.
        EXPECT_EQ(rowPrivate()->scrollAnimation->state() == QAbstractAnimation::Running, i == 2) << i;
    }
    EXPECT_EQ(TabScrollerPrivate::wheelAccumulator(), 0);
    finishScrolling();
    EXPECT_EQ(row()->x(), -79);
}

TEST_F(TabScrollerFixture, TabChangesRelayOutTheRow)
{
    build(300, { 60, 60, 60 });
    EXPECT_EQ(row()->width(), 208);
    tabs[1]->hide();
    EXPECT_EQ(row()->width(), 134) << "a hidden tab leaves the row at once";
    tabs[1]->show();

    // A longer text widens the tab to the text plus its margins, and the row by as much.
    const QString text = QStringLiteral("A much longer tab title");
    // Must override the fixed width of 60 given by the build, and the row must follow without a
    // call to relayout().
    tabs[2]->setText(text);
    const QMargins margins = tabs[2]->contentsMargins();
    const int expected
        = QFontMetrics(tabs[2]->font()).horizontalAdvance(text) + margins.left() + margins.right();
    EXPECT_EQ(tabs[2]->width(), expected);
    EXPECT_EQ(row()->width(), 60 + 60 + expected + 28);
}

TEST_F(TabScrollerFixture, IndicatorJumpsToTheFirstTabAndSlidesLater)
{
    build(300, { 60, 80, 60 });
    QPropertyAnimation* sliding = rowPrivate()->indicatorAnimation;
    // Computes the expected indicator rectangle from the tab's present position. It is as wide as
    // the text, not the tab, and starts where the alignment puts the text: a 40 wide text centred
    // in an 80 wide tab gives an offset of 20.
    auto underline = [this](int index) {
        TabScrollerButton* tab = tabs[size_t(index)];
        const int textWidth = QFontMetrics(tab->font()).horizontalAdvance(tab->text());
        int offset = 0;
        if (tab->contentAlignment() & Qt::AlignLeft)
            offset = tab->contentsMargins().left();
        else if (tab->contentAlignment() & Qt::AlignHCenter)
            offset = (tab->width() - textWidth) / 2;
        // The indicator offset counts from the middle of the row: a row 50 high puts the line at y
        // = 12 + 25 = 37.
        return QRect(tab->x() + offset, 12 + row()->height() / 2, textWidth, 2);
    };
    check(0);
    // The first check places the indicator at once, so its geometry is already final without any
    // animation time passing.
    EXPECT_NE(sliding->state(), QAbstractAnimation::Running);
    EXPECT_EQ(rowPrivate()->indicator->geometry(), underline(0));

    check(1);
    EXPECT_EQ(sliding->state(), QAbstractAnimation::Running);
    EXPECT_EQ(sliding->duration(), 250);
    EXPECT_EQ(sliding->easingCurve().type(), QEasingCurve::InOutCubic);
    sliding->setCurrentTime(250);
    EXPECT_EQ(rowPrivate()->indicator->geometry(), underline(1));
}

TEST(TabScrollerShots, LongRowScrolled)
{
    QWidget window;
    window.setStyleSheet("background: white");
    window.resize(320, 50);
    // Declared after the window so that it is destroyed first and leaves its parent; the window
    // would otherwise try to delete an object on the stack.
    TabScroller scroller(Qt::white, &window);
    scroller.setGeometry(0, 0, 320, 50);
    scroller.setFrameMargins(QMargins(20, 0, 20, 0));
    scroller.setArrowButtonsMargins(QMargins(0, 0, 0, 0));
    scroller.setSpacing(14);
    scroller.setIndicatorHeight(2);
    scroller.setIndicatorOffset(12);
    scroller.setIndicatorColor(QColor("#1895d2"));
    scroller.setLeftButtonIcon(":/assets/tab_button_left_arrow", QSize(20, 50));
    scroller.setRightButtonIcon(":/assets/tab_button_right_arrow", QSize(20, 50));
    std::vector<TabScrollerButton*> tabs;
    for (const char* title : { "General", "Members", "Moderators", "Banned", "Settings", "Gifts" }) {
        tabs.push_back(new TabScrollerButton(title));
        // The tab is already in the vector here, so the size minus one is its own index.
        scroller.addButton(tabs.back(), int(tabs.size()) - 1);
    }
    scroller.setFadeWidth(30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(tabs[1], Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntilStill(&window)) << "the underline stops under the clicked tab";
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&window, "tabs_second_checked"));
    ASSERT_FALSE(shot.isNull());

    EXPECT_TRUE(tabs[1]->isChecked());
    EXPECT_TRUE(testsupport::showsInOrder(&window, { "General", "Members", "Moderators" }));
    // The 2 px underline in the indicator colour lies under the checked tab only.
    const auto underlined = [&](TabScrollerButton* tab) {
        // Mapped to the window because the tab's own x is relative to a row that may have
        // scrolled.
        const QPoint middle = tab->mapTo(&window, QPoint(tab->width() / 2, 0));
        // Searches the whole pixel column through the tab's middle, so the test does not depend on
        // the underline's exact height.
        for (int y = 0; y < shot.height(); ++y)
            if (testsupport::sameColour(shot.pixelColor(middle.x(), y), QColor("#1895d2"), 8))
                return true;
        return false;
    };
    EXPECT_FALSE(underlined(tabs[0]));
    EXPECT_TRUE(underlined(tabs[1]));
    EXPECT_FALSE(underlined(tabs[2]));
}

} // namespace
