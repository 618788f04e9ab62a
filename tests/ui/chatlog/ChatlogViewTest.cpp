// The chat-log view over rows of known heights: placement from the bottom, wheel steps, the
// scroll bar, inserts and removals, row recycling by kind and whole-row drag selection.

#include "ui/chatlog/ChatlogView.h"

#include "diduda/Scroll.h"
#include "duzi/display/DisplayScale.h"
#include "ui/widgets/BaseItemDelegate.h"

#include <QCursor>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <map>

using ui::chatlog::ChatlogView;

namespace {

// Drives a 400 by 300 view over a standard item model and checks where rows land, which widgets
// stay alive and which signals come out. Heights and kinds travel in two model roles; the delegate
// turns them into size hints and widget kinds, and stamps the row text on the widgets it updates,
// so a recycled widget can be matched to its row. The fixture gathers both scroll signals in one
// list. Tests fill the model first, which also empties that list, then act by wheel, scroll bar,
// mouse or model change.
constexpr int viewHeightRole = Qt::UserRole + 1;
constexpr int viewKindRole = Qt::UserRole + 2;

// Rows as plain widgets, heights from the model; counts the widgets it had to build per kind.
class FixedRowsDelegate : public ui::widgets::BaseItemDelegate
{
public:
    // Mutable because the creation hook that counts is const. The counts are never reset, so they
    // include widgets built while a test was still filling the model.
    mutable std::map<int, int> created;

protected:
    QWidget* createItemWidget(const QModelIndex& index, QWidget* parent) const override
    {
        ++created[itemWidgetKind(index)];
        return new QWidget(parent);
    }
    void connectItemWidget(QWidget*, const QModelIndex&) const override { }
    void disconnectItemWidget(QWidget*) const override { }
    void updateItemWidget(QWidget* widget, const QModelIndex& index, const QVector<int>&) const override
    {
        // The text is kept as a property on the widget, so it changes only when the widget is
        // updated for another row. The recycling and hover tests rely on it to name the row a
        // widget stands for.
        if (widget)
            widget->setProperty("row", index.data(Qt::DisplayRole));
    }
    void setItemWidgetSelected(QWidget* widget, const QModelIndex&, bool selected) const override
    {
        widget->setProperty("selected", selected);
    }
    QSize itemSizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The width follows the widget in the style option, so that must be set; the height is
        // exactly the model's number, which keeps every expected pixel position computable by
        // hand.
        return QSize(option.widget->width(), index.data(viewHeightRole).toInt());
    }
    int itemWidgetKind(const QModelIndex& index) const override { return index.data(viewKindRole).toInt(); }
};

// Builds a one-column row. The item is a bare pointer until appendRow or insertRow hands it to the
// model, which then owns it.
QList<QStandardItem*> viewRow(const QString& name, int height, int kind = 0)
{
    auto* item = new QStandardItem(name);
    item->setData(height, viewHeightRole);
    item->setData(kind, viewKindRole);
    return { item };
}

class ChatlogViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Fixes the display metrics before the view is sized and filled, so the pixel figures in
        // the tests don't depend on the machine's screen. TearDown takes the override back.
        overrideDisplayMetrics(96, 96, 1.0);
        view.setItemDelegate(&delegate);
        view.setModel(&model);
        view.resize(400, 300);
        view.show();
        connectSpies();
    }
    void TearDown() override { resetDisplayMetrics(); }

    // Appends rows named by their number, with kinds alternating 0, 1, 0, 1. Signals raised while
    // the rows go in are dropped at the end, so a test sees only what its own steps emit.
    void fill(int rows, int height = 50)
    {
        for (int i = 0; i < rows; ++i)
            model.appendRow(viewRow(QString::number(i), height, i % 2));
        emitted.clear();
    }
    void connectSpies()
    {
        QObject::connect(&view, &ChatlogView::scrolledToTop, [this] { emitted << "top"; });
        QObject::connect(&view, &ChatlogView::scrolledToBottom, [this] { emitted << "bottom"; });
    }
    void wheel(int notches)
    {
        const QPoint at(200, 150);
        // The pixel delta is left empty, so the movement comes from the angle delta alone: 120
        // units for one notch, positive towards older rows. sendEvent delivers before it returns,
        // so callers can check the result on the next line.
        QWheelEvent event(at, view.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event);
    }
    QWidget* widgetOf(int row) const { return view.rowWidget(model.index(row, 0)); }
    int topOf(int row) const
    {
        QWidget* w = widgetOf(row);
        // A row without a widget gives a value far outside any position expected here, so a
        // comparison fails instead of crashing on a null pointer.
        return w ? w->geometry().top() : -9999;
    }
    // Rows whose rectangles reach into the viewport, by their widgets' geometry.
    int rowsInView() const
    {
        int n = 0;
        for (const QModelIndex& index : view.visibleIndexes()) {
            const QRect r = view.rowWidget(index)->geometry();
            // QRect's bottom is top + height - 1, so a 50 px row at -50 has bottom -1 and isn't
            // counted, while one at -49 shows a single pixel line and is.
            if (r.bottom() >= 0 && r.top() < view.height())
                ++n;
        }
        return n;
    }

    // The view is declared after the model and the delegate, so it is destroyed before them and
    // never outlives what it displays.
    QStandardItemModel model;
    FixedRowsDelegate delegate;
    ChatlogView view;
    QStringList emitted;
};

TEST_F(ChatlogViewTest, ShortContentStandsAtTheBottomAndAWheelStepOnlyReportsBothEnds)
{
    fill(3);
    EXPECT_TRUE(view.isScrolledToBottom());
    // Three rows take 150 of the 300 px, so the first starts at 150 and the free space stays above
    // it.
    EXPECT_EQ(topOf(0), 150);
    EXPECT_EQ(topOf(2), 250);

    wheel(1);
    EXPECT_EQ(emitted, (QStringList { "top", "bottom" }));
    EXPECT_TRUE(view.isScrolledToBottom());
    EXPECT_EQ(topOf(0), 150);
}

// One table of steps over 100 rows of 50 px in a 300 px view: mode, anchor, emitted, the last row's
// top edge and the number of live widgets after each step.
TEST_F(ChatlogViewTest, StepsMoveTheAnchorAndKeepWidgetsToTheRowsInView)
{
    fill(100);
    struct Step
    {
        const char* name;
        std::function<void()> act;
        ChatlogView::ScrollMode mode;
        int anchorRow;
        int anchorOffset;
        QStringList emitted;
    };
    // The steps run on one view and each starts where the last one ended, so their order matters.
    // The anchor is the row crossing the lower edge and the offset is how much of it lies below:
    // one notch (40 px) gives row 99 and 40; two (80 px) hide row 99 entirely and leave 30 px of
    // row 98. From the top, one notch puts the lower edge at 340, inside row 6 (300 to 350), hence
    // 10. Scroll bar positions are row numbers, and a pinned view has no anchor, so its row is -1.
    const Step steps[] = {
        { "one notch towards older rows", [this] { wheel(1); }, ChatlogView::Anchored, 99, 40, {} },
        { "a second notch crosses into the row above", [this] { wheel(1); }, ChatlogView::Anchored, 98, 30,
            {} },
        { "back down two notches pins to the bottom", [this] { wheel(-2); }, ChatlogView::PinnedToBottom, -1,
            0, { "bottom" } },
        { "a step against the bottom does nothing", [this] { wheel(-1); }, ChatlogView::PinnedToBottom, -1, 0,
            {} },
        { "scroll bar to a middle row", [this] { view.scrollBar()->setPosition(40); }, ChatlogView::Anchored,
            40, 0, {} },
        { "scroll bar to the first row", [this] { view.scrollBar()->setPosition(0); },
            ChatlogView::PinnedToTop, -1, 0, { "top" } },
        { "a step against the top does nothing", [this] { wheel(3); }, ChatlogView::PinnedToTop, -1, 0, {} },
        { "one notch towards newer rows from the top", [this] { wheel(-1); }, ChatlogView::Anchored, 6, 10,
            {} },
        { "scroll bar to the last row", [this] { view.scrollBar()->setPosition(99); },
            ChatlogView::PinnedToBottom, -1, 0, { "bottom", "bottom" } },
        { "a far wheel run to the top", [this] { wheel(200); }, ChatlogView::PinnedToTop, -1, 0, { "top" } },
        { "and further up nothing", [this] { wheel(5); }, ChatlogView::PinnedToTop, -1, 0, {} },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        emitted.clear();
        step.act();
        EXPECT_EQ(view.scrollMode(), step.mode);
        EXPECT_EQ(view.anchorIndex().row(), step.anchorRow);
        EXPECT_EQ(view.anchorOffset(), step.anchorOffset);
        EXPECT_EQ(emitted, step.emitted);
        // Live widgets, listed rows and rows actually touching the view must agree: a higher live
        // count would mean that a row scrolled out without giving its widget back.
        EXPECT_EQ(delegate.liveItemWidgetCount(), view.visibleIndexes().size());
        EXPECT_EQ(rowsInView(), view.visibleIndexes().size());
        // Six rows fit exactly; a seventh appears when the first and last are both cut by an edge.
        EXPECT_LE(view.visibleIndexes().size(), 300 / 50 + 1);
    }
}

TEST_F(ChatlogViewTest, OneNotchMovesTheContentFortyPixels)
{
    // Rows taller than a notch keep row 19 as the anchor: its top goes from 200 to 240 and 40 px
    // of it fall below the edge.
    fill(20, 100);
    const int before = topOf(19);
    wheel(1);
    EXPECT_EQ(topOf(19), before + 40);
    EXPECT_EQ(view.anchorIndex().row(), 19);
    EXPECT_EQ(view.anchorOffset(), 40);
}

TEST_F(ChatlogViewTest, ABottomMarginLiftsTheNewestRowButLeavesAScrolledViewInPlace)
{
    fill(20, 50);
    // At the newest rows: the last row ends on the margin.
    view.setBottomMargin(56);
    EXPECT_TRUE(view.isScrolledToBottom());
    EXPECT_EQ(topOf(19) + 50, 300 - 56);
    EXPECT_EQ(view.viewport()->height(), 300 - 56);
    view.setBottomMargin(0);
    EXPECT_EQ(topOf(19) + 50, 300);

    // Scrolled up: the rows on screen stay where they are as the margin comes and goes.
    wheel(2);
    ASSERT_EQ(view.scrollMode(), ChatlogView::Anchored);
    // Two notches put row 16 at 180 to 230, above the 244 px that remain with the margin set, so
    // it is on screen in all three measurements.
    const int before = topOf(16);
    view.setBottomMargin(56);
    EXPECT_EQ(topOf(16), before);
    EXPECT_EQ(view.scrollMode(), ChatlogView::Anchored);
    view.setBottomMargin(0);
    EXPECT_EQ(topOf(16), before);
    EXPECT_EQ(view.scrollMode(), ChatlogView::Anchored);
}

TEST_F(ChatlogViewTest, ScrollingThroughEveryRowReusesWidgetsByKind)
{
    fill(400);
    int most = 0;
    // 400 rows of 50 px leave 19700 px to scroll, about 493 notches of 40 px, so 600 reach the top
    // and the rest push against it.
    for (int i = 0; i < 600; ++i) {
        wheel(1);
        most = qMax(most, view.visibleIndexes().size());
        ASSERT_EQ(delegate.liveItemWidgetCount(), view.visibleIndexes().size());
        for (const QModelIndex& index : view.visibleIndexes()) {
            // Catches a reused widget that still carries the text of the row it showed before.
            ASSERT_EQ(view.rowWidget(index)->property("row").toString(), index.data().toString());
        }
    }
    EXPECT_EQ(view.scrollMode(), ChatlogView::PinnedToTop);
    EXPECT_LE(most, 7);
    // Two kinds alternate: each kind never needed more widgets than rows of it in view, plus the
    // one entering while another leaves.
    EXPECT_LE(delegate.created[0], most / 2 + 2);
    // With at most 7 rows in view the limit is 7 / 2 + 2 = 5 widgets per kind, however many rows
    // pass by.
    EXPECT_LE(delegate.created[1], most / 2 + 2);
}

TEST_F(ChatlogViewTest, OlderRowsPrependedAtTheTopLeaveTheVisibleRowsInPlace)
{
    fill(30);
    view.scrollBar()->setPosition(0);
    ASSERT_EQ(view.scrollMode(), ChatlogView::PinnedToTop);
    wheel(-1);
    wheel(1); // back at the top through the wheel: the top row at 0
    ASSERT_EQ(view.scrollMode(), ChatlogView::PinnedToTop);
    // Positions are keyed by text because inserting at 0 shifts the row numbers. Equal maps also
    // mean that none of the new rows came into view.
    QMap<QString, int> before;
    for (const QModelIndex& index : view.visibleIndexes())
        before[index.data().toString()] = view.rowWidget(index)->geometry().top();

    for (int i = 0; i < 10; ++i)
        model.insertRow(0, viewRow(QStringLiteral("old%1").arg(i), 35));
    QMap<QString, int> after;
    for (const QModelIndex& index : view.visibleIndexes())
        after[index.data().toString()] = view.rowWidget(index)->geometry().top();
    EXPECT_EQ(after, before);
    EXPECT_EQ(delegate.liveItemWidgetCount(), before.size());
    // The 350 px of new rows now lie above the view, so it can no longer count as being at the
    // top.
    EXPECT_EQ(view.scrollMode(), ChatlogView::Anchored);
}

TEST_F(ChatlogViewTest, AtTheBottomNewRowsFollowAndAHeldPositionStays)
{
    fill(30);
    model.appendRow(viewRow("new", 50));
    EXPECT_TRUE(view.isScrolledToBottom());
    EXPECT_EQ(topOf(30), 250);

    const int before = topOf(30);
    // Without this call the next append would scroll row 30 up, as the previous append did to the
    // rows before it.
    view.holdScrollPosition();
    model.appendRow(viewRow("newer", 50));
    EXPECT_EQ(topOf(30), before);
    EXPECT_FALSE(view.isScrolledToBottom());
}

TEST_F(ChatlogViewTest, RemovingTheAnchorRowMovesTheAnchorOrPinsToTheTop)
{
    fill(30);
    view.scrollToIndex(model.index(15, 0));
    model.removeRow(15);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.scrollMode(), ChatlogView::Anchored);
    EXPECT_EQ(view.anchorIndex().data().toString(), "14");

    emitted.clear();
    // Removes "0" to "14" and "16", the anchor among them, with no row left above to take over.
    // The 13 remaining rows are 650 px, still taller than the view, so only the top is reported.
    model.removeRows(0, 16);
    EXPECT_EQ(view.scrollMode(), ChatlogView::PinnedToTop);
    EXPECT_EQ(emitted, QStringList { "top" });
}

TEST_F(ChatlogViewTest, AnEmptyModelReleasesEveryWidget)
{
    fill(20);
    const int live = view.visibleIndexes().size();
    ASSERT_GT(live, 0);
    // Leaves the newest rows first, so the last check shows that emptying the model brings the
    // view back to the bottom state.
    view.scrollBar()->setPosition(5);
    model.clear();
    EXPECT_TRUE(view.visibleIndexes().isEmpty());
    EXPECT_EQ(delegate.liveItemWidgetCount(), 0);
    EXPECT_TRUE(view.isScrolledToBottom());
}

TEST_F(ChatlogViewTest, ADragAcrossRowsSelectsEveryRowBetweenThemAndInsideOneRowNothing)
{
    fill(20);
    // Rows 14..19 fill the view, row 19 at the bottom (y 250..300).
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 270));
    // Both points lie in row 19, so the pointer has moved without reaching a second row.
    QTest::mouseMove(&view, QPoint(120, 280));
    EXPECT_TRUE(view.selectionModel()->selectedIndexes().isEmpty());

    // A move event names no button of its own; the held left button is in the buttons state. y 120
    // falls in row 16 (100 to 150), so the drag spans 16 to 19.
    QMouseEvent move(QEvent::MouseMove, QPoint(100, 120), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    QStringList selected;
    for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
        selected << index.data().toString();
    // The selection's order isn't part of the check; sorting as text works because all the numbers
    // have two digits.
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (QStringList { "16", "17", "18", "19" }));
    EXPECT_TRUE(widgetOf(17)->property("selected").toBool());
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 120));

    // A new press clears it.
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
    EXPECT_TRUE(view.selectionModel()->selectedIndexes().isEmpty());
    EXPECT_FALSE(widgetOf(17)->property("selected").toBool());
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
}

} // namespace

namespace {

// Counts the enter and leave events each row widget gets.
class HoverCounter : public QObject
{
public:
    std::map<QString, int> entered;
    std::map<QString, int> left;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The row is read when the event arrives, so a leave counts for the old row only if it
        // comes before the widget is updated for another one.
        const QString row = watched->property("row").toString();
        if (event->type() == QEvent::Enter)
            ++entered[row];
        else if (event->type() == QEvent::Leave)
            ++left[row];
        // Lets the event go on to the widget, so counting doesn't alter the hover handling.
        return false;
    }
};

// New lines and the wheel move rows under a pointer that stands still: the row now under it is
// the hovered one, as a click would find it, and the row that slid away is left.
TEST_F(ChatlogViewTest, RowsMovingUnderAStillPointerTakeAndLoseTheHover)
{
    // The test uses the real pointer, so the window must be on screen before its global position
    // means anything.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    fill(20);
    const QPoint at(200, 125); // the middle of the row from 100 to 150
    QCursor::setPos(view.mapToGlobal(at));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == view.mapToGlobal(at); }));
    HoverCounter counter;
    // Filters go on before the steps so that the first leave is seen, and again after each step
    // for widgets built meanwhile. Installing the same filter twice doesn't double the counts, as
    // Qt only moves it to the front.
    for (int row = 0; row < model.rowCount(); ++row) {
        if (QWidget* w = widgetOf(row))
            w->installEventFilter(&counter);
    }
    // Collects every row that believes it is under the mouse, so a stale hover left on a second
    // row fails the comparison too.
    const auto hovered = [&] {
        QStringList rows;
        for (const QModelIndex& index : view.visibleIndexes()) {
            if (view.rowWidget(index)->underMouse())
                rows << index.data().toString();
        }
        return rows;
    };
    // Each step moves the content; the row under the pointer is the one whose rectangle holds it.
    const std::vector<std::pair<const char*, std::function<void()>>> steps {
        { "a new line", [&] { model.appendRow(viewRow("20", 50)); } },
        { "another", [&] { model.appendRow(viewRow("21", 50)); } },
        { "the wheel", [&] { wheel(2); } },
    };
    QString before;
    for (const auto& [name, step] : steps) {
        step();
        for (int row = 0; row < model.rowCount(); ++row) {
            if (QWidget* w = widgetOf(row))
                w->installEventFilter(&counter);
        }
        QString expected;
        for (const QModelIndex& index : view.visibleIndexes()) {
            if (view.rowWidget(index)->geometry().contains(at))
                expected = index.data().toString();
        }
        ASSERT_FALSE(expected.isEmpty()) << name;
        ASSERT_NE(expected, before) << name << ": the step moved nothing";
        EXPECT_EQ(hovered(), QStringList { expected }) << name;
        // The first step has no earlier row on record, so leaving is checked from the second step
        // on.
        if (!before.isEmpty())
            EXPECT_GE(counter.left[before], 1) << name << ": the row that slid away was not left";
        EXPECT_GE(counter.entered[expected], 1) << name << ": the row now under the pointer was not entered";
        before = expected;
    }
}

} // namespace
