// The double splitter: bounds of the separator, dragging its handle, resizing, and panes that are
// hidden, re-parented or deleted elsewhere.

#include "ui/widgets/CustomDoubleSplitter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Waits up to two seconds, handling events, for the condition (Qt's QTRY macros do not report to
// the test framework).
template <typename Condition> bool splitterEventually(Condition condition)
{
    // Returns as soon as the condition holds, or false after the time-out, so callers have to
    // check the result.
    return QTest::qWaitFor(condition, 2000);
}

using ui::widgets::CustomDoubleHSplitter;
using ui::widgets::CustomDoubleSplitter;
using ui::widgets::CustomDoubleSplitterHandle;
using ui::widgets::CustomDoubleVSplitter;

// The pane starts without a parent and belongs to the caller until a splitter adopts it as its
// child. A minimum of 0 sets no lower bound.
QWidget* splitterPane(int minWidth, int minHeight = 0)
{
    auto* pane = new QWidget;
    pane->setMinimumSize(minWidth, minHeight);
    return pane;
}

CustomDoubleSplitterHandle* splitterHandle(CustomDoubleSplitter* splitter)
{
    return splitter->findChild<CustomDoubleSplitterHandle*>();
}

// Limits and request for one position check. A firstMax of 0 means that no maximum is set on the
// first pane, and expected is where the separator must end up.
struct SplitterBoundsRow
{
    const char* name;
    int firstMin;
    int secondMin;
    int firstMax;
    int requested;
    int expected;
};

class CustomDoubleSplitterBounds : public ::testing::TestWithParam<SplitterBoundsRow>
{
};

// The position lies between the first pane's minimum and the splitter's width less the second
// pane's minimum, and is also capped by the first pane's maximum. The handle takes no room of its
// own: it starts where the second pane starts and lies over it.
TEST_P(CustomDoubleSplitterBounds, TheSeparatorStaysWithinThePanesLimits)
{
    const SplitterBoundsRow& row = GetParam();
    CustomDoubleHSplitter splitter;
    splitter.resize(600, 100);
    QWidget* first = splitterPane(row.firstMin);
    if (row.firstMax > 0)
        first->setMaximumWidth(row.firstMax);
    QWidget* second = splitterPane(row.secondMin);
    splitter.setFirstWidget(first);
    splitter.setSecondWidget(second);
    splitter.setSeparatorPos(row.requested);
    EXPECT_EQ(first->geometry(), QRect(0, 0, row.expected, 100));
    // A pane never shrinks below its own minimum, so only where it starts is checked.
    EXPECT_EQ(second->x(), row.expected);
    EXPECT_EQ(splitterHandle(&splitter)->geometry().left(), row.expected);
}

// With a width of 600 and a second minimum of 300, a request for 450 is cut to 300. Minimums of
// 400 and 300 do not fit together; the first pane then gets its 400 whether the request was below
// or above. The names become part of the test names, so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Rows, CustomDoubleSplitterBounds,
    ::testing::Values(SplitterBoundsRow { "inside", 200, 300, 0, 250, 250 },
        SplitterBoundsRow { "belowFirstMinimum", 200, 300, 0, 100, 200 },
        SplitterBoundsRow { "aboveSecondMinimum", 200, 300, 0, 450, 300 },
        SplitterBoundsRow { "conflictFirstWins", 400, 300, 0, 100, 400 },
        SplitterBoundsRow { "conflictFirstWinsFromAbove", 400, 300, 0, 500, 400 },
        SplitterBoundsRow { "firstMaximum", 0, 0, 150, 400, 150 }),
    [](const ::testing::TestParamInfo<SplitterBoundsRow>& info) { return std::string(info.param.name); });

// A move of the pointer `by` pixels right of the press point `pressGlobal`; the handle follows
// the separator, so local coordinates would drift.
void splitterDragTo(QWidget* handle, const QPoint& pressGlobal, int by)
{
    const QPoint global = pressGlobal + QPoint(by, 0);
    // A move carries no button of its own, just the left one as held down. The local point is
    // worked out from where the handle is now, since an earlier step may have moved it.
    QMouseEvent move(QEvent::MouseMove, handle->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &move);
}

// dragBy is the total distance from the press point, and reported is the position expected after
// the limits are applied.
struct SplitterDragRow
{
    const char* name;
    int dragBy;
    int reported;
};

class CustomDoubleSplitterDrag : public ::testing::TestWithParam<SplitterDragRow>
{
};

// The separator starts at 300 and may go from 100 to 400, given the panes' minimums and the width
// of 600. The splitter reports a single move at the release, not one for each step.
TEST_P(CustomDoubleSplitterDrag, ReleaseReportsTheBoundedPosition)
{
    const SplitterDragRow& row = GetParam();
    CustomDoubleHSplitter splitter;
    splitter.resize(600, 100);
    splitter.setFirstWidget(splitterPane(100));
    splitter.setSecondWidget(splitterPane(200));
    splitter.setSeparatorPos(300);
    splitter.show();
    // The drag works in global coordinates, so the window has to be on screen before the press
    // point is taken.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splitter));
    CustomDoubleSplitterHandle* handle = splitterHandle(&splitter);
    ASSERT_TRUE(handle->isVisible());

    QSignalSpy pressed(handle, &CustomDoubleSplitterHandle::pressed);
    QSignalSpy released(handle, &CustomDoubleSplitterHandle::released);
    QSignalSpy moved(&splitter, &CustomDoubleSplitter::handleWasMovedByUser);
    // Taken once, before the press. Mapping it again later would give another point, because the
    // handle travels with the separator.
    const QPoint pressGlobal = handle->mapToGlobal(QPoint(2, 50));
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(2, 50));
    if (row.dragBy != 0) {
        // Two steps: the second carries the total since the press, not a step.
        splitterDragTo(handle, pressGlobal, row.dragBy / 2);
        splitterDragTo(handle, pressGlobal, row.dragBy);
    }
    QTest::mouseRelease(
        handle, Qt::LeftButton, {}, handle->mapFromGlobal(pressGlobal + QPoint(row.dragBy, 0)));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), row.reported);
    EXPECT_EQ(splitter.firstWidget()->width(), row.reported);
}

// Dragging by 250 asks for 550 and stops at 400; by -260 asks for 40 and stops at 100. For 60 the
// steps carry 30 and 60, so adding them up would wrongly give 390. A click without movement still
// reports 300.
INSTANTIATE_TEST_SUITE_P(Rows, CustomDoubleSplitterDrag,
    ::testing::Values(SplitterDragRow { "clickWithoutMoving", 0, 300 }, SplitterDragRow { "right", 60, 360 },
        SplitterDragRow { "pastSecondMinimum", 250, 400 }, SplitterDragRow { "pastFirstMinimum", -260, 100 }),
    [](const ::testing::TestParamInfo<SplitterDragRow>& info) { return std::string(info.param.name); });

// A press and release of the right button must not start a drag, nor report one, even though a
// left click without movement does.
TEST(CustomDoubleSplitterTest, OtherButtonsDoNotDrag)
{
    CustomDoubleHSplitter splitter;
    splitter.resize(600, 100);
    splitter.setFirstWidget(splitterPane(0));
    splitter.setSecondWidget(splitterPane(0));
    QSignalSpy moved(&splitter, &CustomDoubleSplitter::handleWasMovedByUser);
    CustomDoubleSplitterHandle* handle = splitterHandle(&splitter);
    QTest::mousePress(handle, Qt::RightButton, {}, QPoint(2, 50));
    QTest::mouseRelease(handle, Qt::RightButton, {}, QPoint(2, 50));
    EXPECT_EQ(moved.count(), 0);
}

// By default the second pane keeps its size and the first takes the growth: from 500 to 600 the
// separator goes from 200 to 300. With the position kept from the start the first pane stays at
// 200 and the second grows to 400.
TEST(CustomDoubleSplitterTest, GrowingMovesTheSeparatorUnlessItKeepsItsPlaceFromTheStart)
{
    for (const bool fromStart : { false, true }) {
        CustomDoubleVSplitter splitter;
        splitter.resize(100, 500);
        splitter.show();
        splitter.setFirstWidget(splitterPane(0));
        splitter.setSecondWidget(splitterPane(0));
        splitter.setSeparatorPos(200);
        splitter.setKeepsSeparatorPosFromStart(fromStart);
        splitter.resize(100, 600);
        EXPECT_EQ(splitter.firstWidget()->height(), fromStart ? 200 : 300) << fromStart;
        EXPECT_EQ(splitter.secondWidget()->geometry(),
            fromStart ? QRect(0, 200, 100, 400) : QRect(0, 300, 100, 300))
            << fromStart;
    }
}

TEST(CustomDoubleSplitterTest, AHiddenPaneLeavesTheOtherTheWholeSplitterAndKeepsThePosition)
{
    CustomDoubleHSplitter splitter;
    splitter.resize(600, 100);
    QWidget* first = splitterPane(100);
    QWidget* second = splitterPane(200);
    splitter.setFirstWidget(first);
    splitter.setSecondWidget(second);
    splitter.setSeparatorPos(250);
    splitter.show();
    // The remaining pane is laid out over the full width at once, and the handle goes too, as
    // there is nothing left to divide.
    second->hide();
    EXPECT_EQ(first->geometry(), QRect(0, 0, 600, 100));
    EXPECT_TRUE(splitterHandle(&splitter)->isHidden());
    // Stored as given while one pane is hidden, bounded once both show again.
    splitter.setSeparatorPos(550);
    EXPECT_EQ(first->geometry(), QRect(0, 0, 600, 100));
    // The stored 550 is bounded now: 600 less the second pane's minimum of 200 leaves 400.
    second->show();
    EXPECT_EQ(first->geometry(), QRect(0, 0, 400, 100));
    EXPECT_FALSE(splitterHandle(&splitter)->isHidden());
}

// The splitter must notice both ways of losing a pane without being told: one moved to another
// parent and one deleted outright. The pane that remains gets the whole area.
TEST(CustomDoubleSplitterTest, APaneTakenElsewhereOrDeletedIsDropped)
{
    CustomDoubleHSplitter splitter;
    splitter.resize(600, 100);
    QWidget* first = splitterPane(100);
    auto* second = splitterPane(200);
    splitter.setFirstWidget(first);
    splitter.setSecondWidget(second);
    // Declared after the splitter and so destroyed before it, taking the moved pane along as its
    // child.
    QWidget elsewhere;
    first->setParent(&elsewhere);
    EXPECT_EQ(splitter.firstWidget(), nullptr);
    EXPECT_EQ(second->geometry(), QRect(0, 0, 600, 100));
    EXPECT_TRUE(splitterHandle(&splitter)->isHidden());
    delete second;
    EXPECT_EQ(splitter.secondWidget(), nullptr);
    splitter.resize(700, 100); // nothing left to place
}

// Replacing does not delete, hide or re-parent the previous pane. It stays a child of the
// splitter, so whoever replaces it has to decide what becomes of it.
TEST(CustomDoubleSplitterTest, ReplacingAPaneLeavesTheOldOneAlone)
{
    CustomDoubleHSplitter splitter;
    QWidget* old = splitterPane(0);
    splitter.setFirstWidget(old);
    splitter.setFirstWidget(splitterPane(0));
    EXPECT_EQ(old->parentWidget(), &splitter);
    EXPECT_FALSE(old->isHidden());
}

// Side by side the widths add up, 120 + 30 = 150, and the larger height, 70, counts. Stacked, the
// heights add up, 50 + 70 = 120, next to the larger width, 120. The handle adds nothing.
TEST(CustomDoubleSplitterTest, MinimumSizeHintAddsAlongAndTakesTheLargestAcross)
{
    CustomDoubleHSplitter horizontal;
    horizontal.setFirstWidget(splitterPane(120, 50));
    EXPECT_EQ(horizontal.minimumSizeHint(), QSize(120, 50));
    horizontal.setSecondWidget(splitterPane(30, 70));
    horizontal.secondWidget()->hide(); // hidden panes still count
    EXPECT_EQ(horizontal.minimumSizeHint(), QSize(150, 70));

    CustomDoubleVSplitter vertical;
    vertical.setFirstWidget(splitterPane(120, 50));
    vertical.setSecondWidget(splitterPane(30, 70));
    EXPECT_EQ(vertical.minimumSizeHint(), QSize(120, 120));
}

// Setting the width does not lay anything out, so the handle keeps its 6 pixels until something
// else triggers a layout.
TEST(CustomDoubleSplitterTest, HandleWidthIsUsedFromTheNextLayout)
{
    CustomDoubleHSplitter splitter;
    splitter.resize(600, 100);
    splitter.setFirstWidget(splitterPane(0));
    splitter.setSecondWidget(splitterPane(0));
    splitter.setSeparatorPos(300);
    EXPECT_EQ(splitterHandle(&splitter)->geometry(), QRect(300, 0, 6, 100));
    splitter.setHandleWidth(10);
    EXPECT_EQ(splitterHandle(&splitter)->geometry(), QRect(300, 0, 6, 100));
    // The same position as before, yet it still causes a layout, which picks up the new width.
    splitter.setSeparatorPos(300);
    EXPECT_EQ(splitterHandle(&splitter)->geometry(), QRect(300, 0, 10, 100));
}

TEST(CustomDoubleSplitterTest, APaneResizedFromOutsideIsPutBackOnTheNextTurn)
{
    CustomDoubleHSplitter splitter;
    splitter.resize(600, 100);
    splitter.setFirstWidget(splitterPane(0));
    splitter.setSecondWidget(splitterPane(0));
    splitter.setSeparatorPos(300);
    splitter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splitter));
    // Two resizes in the same turn, before the splitter can react. The correction comes through
    // the event loop, hence the wait below.
    splitter.firstWidget()->resize(10, 10);
    splitter.firstWidget()->resize(20, 10);
    EXPECT_TRUE(splitterEventually([&] { return splitter.firstWidget()->size() == QSize(300, 100); }));
}

} // namespace

namespace {

// Right to left the first pane leads from the right edge, set so from the start or switched to
// afterwards, and dragging the handle towards the left edge gives the first pane more room.
TEST(CustomDoubleSplitterTest, RightToLeftTheFirstPaneLeadsFromTheRightAndTheHandleFollowsThePointer)
{
    // Both runs must end in the same geometry, so a direction change on a visible splitter has to
    // have the same effect as one made before the panes were added.
    for (const bool switchedAfterwards : { false, true }) {
        SCOPED_TRACE(switchedAfterwards ? "switched afterwards" : "right to left from the start");
        CustomDoubleHSplitter splitter;
        splitter.setLayoutDirection(switchedAfterwards ? Qt::LeftToRight : Qt::RightToLeft);
        splitter.resize(600, 100);
        QWidget* first = splitterPane(100);
        QWidget* second = splitterPane(200);
        splitter.setFirstWidget(first);
        splitter.setSecondWidget(second);
        splitter.setSeparatorPos(250);
        splitter.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&splitter));
        if (switchedAfterwards) {
            EXPECT_EQ(first->geometry(), QRect(0, 0, 250, 100));
            splitter.setLayoutDirection(Qt::RightToLeft);
        }
        // The position still measures the first pane, now from the right edge: 600 - 250 = 350 is
        // its left side. After a switch this has to hold at once, without events being handled.
        EXPECT_EQ(first->geometry(), QRect(350, 0, 250, 100));
        EXPECT_EQ(second->geometry(), QRect(0, 0, 350, 100));
        CustomDoubleSplitterHandle* handle = splitterHandle(&splitter);
        // QRect::right() is the last pixel inside, so 349 touches the first pane's start at 350.
        // The handle again lies over the second pane, mirrored.
        EXPECT_EQ(handle->geometry().right(), 349) << "on the panes' border, on the second pane's side";

        QSignalSpy moved(&splitter, &CustomDoubleSplitter::handleWasMovedByUser);
        const QPoint pressGlobal = handle->mapToGlobal(QPoint(2, 50));
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(2, 50));
        // The pointer goes left by 60, which adds to the first pane: 250 + 60 = 310, and its left
        // side moves to 600 - 310 = 290. The reported value is this distance from the right edge,
        // not an x coordinate.
        splitterDragTo(handle, pressGlobal, -60);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(pressGlobal + QPoint(-60, 0)));
        ASSERT_EQ(moved.count(), 1);
        EXPECT_EQ(moved.at(0).at(0).toInt(), 310);
        EXPECT_EQ(first->geometry(), QRect(290, 0, 310, 100));
    }
}

} // namespace
