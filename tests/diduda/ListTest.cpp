/*
 * Drives a diduda::List through window events and checks what a user or caller would notice: row
 * geometry, visibility, selection, scrolling, drag and drop. The fixture shows a fresh list in a
 * window before a test body runs; helpers then add rows, and mouse events sent to the native
 * window reach the list through Qt's own hit testing. Results come back through public getters,
 * signal spies, the recording row and drop handler, and ListPrivate. A last test outside the
 * fixture renders a list to an image and compares pixels.
 */
#include "diduda/List.h"
#include "diduda/AnimationClock.h"
#include "diduda/IListDragDropHandler.h"
#include "diduda/ListItem.h"
#include "diduda/List_p.h"
#include "diduda/Scroll.h"
#include "diduda/Scroll_p.h"
#include "diduda/Separator.h"
#include "support/Shots.h"

#include <QApplication>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>

using diduda::List;
using diduda::ListItem;
using diduda::ListPrivate;

namespace {

// A row that records what the list tells it.
class RecordingRow : public ListItem
{
public:
    explicit RecordingRow(int height = 20) { setFixedHeight(height); }
    void setHighlighted(bool on) override { highlights.push_back(on); }

    // Holds the whole sequence of calls, not the last state: empty means the list never told the
    // row anything, { true, false } that it was highlighted once and then cleared.
    std::vector<bool> highlights;
};

// Native events go to a window, not to a child widget, so the position is mapped into the
// top-level window and Qt finds the widget under it. The window has to be shown first, as an
// unshown one may have no windowHandle().
void pressAt(QWidget* widget, QPoint pos, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* window = widget->window();
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, modifiers, widget->mapTo(window, pos));
}

void releaseAt(QWidget* widget, QPoint pos, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* window = widget->window();
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, modifiers, widget->mapTo(window, pos));
}

void clickAt(QWidget* widget, QPoint pos, Qt::KeyboardModifiers modifiers = {})
{
    pressAt(widget, pos, modifiers);
    releaseAt(widget, pos, modifiers);
}

// Sends the wheel straight to the target's centre and returns whether the event ended accepted.
// The angle is in eighths of a degree, 120 for a usual notch, positive towards the top. The pixel
// delta is null, so the angle alone can give the distance.
bool sendWheel(QWidget* target, int angle)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, angle), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

// A 200 × 100 list shown inside a larger window, with rows of 20 pixels.
class ListFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(300, 200);
        // The window owns the list. It sits at the window's origin, so tests may pass list
        // coordinates to window.windowHandle() unmapped.
        list = new List(Qt::Vertical, &window);
        list->setGeometry(0, 0, 200, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Appends the rows in a single insertItems() call and returns them in index order. The list
    // owns them, so a returned pointer dangles once the list has deleted its row.
    std::vector<RecordingRow*> addRows(int count, int height = 20)
    {
        std::vector<RecordingRow*> rows;
        QVector<QWidget*> widgets;
        for (int i = 0; i < count; ++i) {
            rows.push_back(new RecordingRow(height));
            widgets << rows.back();
        }
        list->insertItems(widgets, list->count());
        return rows;
    }

    // Reads the present geometry, so scrolling and a drop gap are already included. The index must
    // name an existing row, because item() answers null for others.
    QPoint centreOf(int index) const { return list->item(index)->geometry().center(); }
    diduda::Scroll* bar() const { return ListPrivate::get(list)->verticalBar; }

    QWidget window;
    List* list = nullptr;
};

TEST_F(ListFixture, EmptyListAnswersZeroAndEmitsNothing)
{
    QSignalSpy clicked(list, &List::itemClicked);
    // With no rows indexAt() still answers 0, even for points outside the list. That equals
    // count() and names no row, so the result has to be checked before it is used as one.
    EXPECT_EQ(list->indexAt(QPoint(10, 10)), 0);
    EXPECT_EQ(list->indexAt(QPoint(-5, 500)), 0);
    clickAt(list, QPoint(10, 10));
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_EQ(list->item(0), nullptr);
}

TEST_F(ListFixture, RowsStackAndTheBarShowsOnlyForLongerContent)
{
    struct Case
    {
        std::vector<int> heights;
        std::vector<bool> shown;
        std::vector<int> tops; // −1: hidden
        bool barShown;
        int maximum;
    };
    // The contents add up to 100, 101, 100 and 150 pixels against a viewport of 100. An exact fit
    // needs no bar, one pixel more brings a bar with maximum 1, and the last case gives 150 - 100
    // = 50. The third reaches 100 because the hidden row's 50 pixels are left out.
    const Case cases[] = {
        { { 20, 20, 20, 20, 20 }, { true, true, true, true, true }, { 0, 20, 40, 60, 80 }, false, 0 },
        { { 20, 20, 20, 20, 21 }, { true, true, true, true, true }, { 0, 20, 40, 60, 80 }, true, 1 },
        // A row not shown in the list takes no space and keeps its index.
        { { 30, 50, 30, 40 }, { true, false, true, true }, { 0, -1, 30, 60 }, false, 0 },
        { { 30, 50, 30, 40 }, { true, true, true, true }, { 0, 30, 80, 110 }, true, 50 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tops.back());
        list->clear();
        QVector<QWidget*> rows;
        for (size_t i = 0; i < c.heights.size(); ++i) {
            auto* row = new RecordingRow(c.heights[i]);
            row->setShownInList(c.shown[i]);
            rows << row;
        }
        list->insertItems(rows, 0);
        for (size_t i = 0; i < c.tops.size(); ++i) {
            QWidget* row = list->item(int(i));
            if (c.tops[i] < 0) {
                EXPECT_FALSE(row->isVisible()) << i;
                EXPECT_NE(list->indexAt(row->geometry().center()), int(i)) << i;
            } else {
                // Rows below the 100-pixel viewport are placed but hidden until scrolled to.
                EXPECT_EQ(row->isVisible(), c.tops[i] < 100) << i;
                // Rows keep the full width of 200 even when the bar shows: it lies over their last
                // 16 pixels instead of narrowing them.
                EXPECT_EQ(row->geometry(), QRect(0, c.tops[i], 200, c.heights[i])) << i;
                EXPECT_EQ(list->indexAt(row->geometry().center()), int(i)) << i;
            }
        }
        EXPECT_EQ(bar()->isVisible(), c.barShown);
        EXPECT_EQ(bar()->maximum(), c.maximum);
        EXPECT_EQ(bar()->geometry(), QRect(184, 0, 16, 100));
    }
}

// Counts the moves a row hears at once: Qt tells a hidden row only when it is shown again.
class MoveCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Move)
            ++moves;
        return false;
    }
    int moves = 0;
};

TEST_F(ListFixture, OnlyRowsInsideTheViewportAreShown)
{
    std::vector<RecordingRow*> rows = addRows(200);
    auto shown = [this] {
        std::vector<int> indexes;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isVisible())
                indexes.push_back(i);
        return indexes;
    };
    EXPECT_EQ(shown(), std::vector<int>({ 0, 1, 2, 3, 4 }));
    EXPECT_EQ(rows[150]->geometry(), QRect(0, 3000, 200, 20));

    // Rows partly inside count as inside.
    bar()->setPosition(30);
    // Position 30 shows content pixels 30 to 129. Row 1 covers 20 to 39 and row 6 covers 120 to
    // 139, so both are cut by an edge and still shown.
    EXPECT_EQ(shown(), std::vector<int>({ 1, 2, 3, 4, 5, 6 }));
    EXPECT_EQ(rows[0]->geometry(), QRect(0, -30, 200, 20));
    EXPECT_EQ(list->indexAt(QPoint(10, 95)), 6);

    // An insertion above moves every later row, but only those on screen are moved visibly.
    MoveCounter counter;
    for (RecordingRow* row : rows)
        row->installEventFilter(&counter);
    list->insertItem(new RecordingRow, 1);
    EXPECT_EQ(shown(), std::vector<int>({ 1, 2, 3, 4, 5, 6 }));
    // The insertion shifts 199 rows by 20 pixels. Of those, old rows 1 to 5 stay in view as 2 to 6
    // and old row 6 leaves it, hence the limit of six.
    EXPECT_LE(counter.moves, 6);
    // Old row 150 now has index 151, so its content top is 151 × 20 = 3020, less the scroll
    // position of 30.
    EXPECT_EQ(rows[150]->geometry(), QRect(0, 3020 - 30, 200, 20));
    EXPECT_EQ(list->indexAt(rows[150]->geometry().center()), 151) << "rows out of view are still hit";

    // Scrolling to the end hides the top rows and shows the last ones.
    bar()->setPosition(bar()->maximum());
    // 201 rows make 4020 pixels, so the last position is 4020 - 100 = 3920, exactly the top of row
    // 196.
    EXPECT_EQ(shown(), std::vector<int>({ 196, 197, 198, 199, 200 }));
    EXPECT_TRUE(rows[199]->geometry().intersects(list->rect()));
    list->scrollToItem(10);
    EXPECT_EQ(bar()->position(), 200);
    EXPECT_EQ(shown(), std::vector<int>({ 10, 11, 12, 13, 14 }));

    // A taller list shows more rows.
    list->resize(200, 150);
    EXPECT_EQ(shown(), std::vector<int>({ 10, 11, 12, 13, 14, 15, 16, 17 }));
}

TEST_F(ListFixture, IndexesOutsideTheListChangeNothing)
{
    std::vector<RecordingRow*> rows = addRows(3);
    QPointer<RecordingRow> stray = new RecordingRow;
    // count() itself is a valid insertion index and means append, so the first index refused at
    // that end is count() + 1.
    list->insertItem(stray, list->count() + 1);
    list->insertItem(stray, -1);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(stray->parentWidget(), nullptr) << "the widget is left untouched";
    list->removeItem(3);
    list->removeItem(-1);
    list->removeItem(stray);
    list->moveItem(0, 3);
    list->scrollToItem(7);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(-1), nullptr);
    EXPECT_EQ(list->item(3), nullptr);
    EXPECT_EQ(list->indexOf(stray), -1);
    EXPECT_EQ(list->indexOf(nullptr), -1);

    // A row inserted again stays once.
    list->insertItem(rows[0], 2);
    EXPECT_EQ(list->count(), 3);

    list->insertItem(stray, 1);
    EXPECT_EQ(list->indexOf(stray), 1);
    // Also shows that the order survived the calls above: had the refused move or the repeated
    // insertion shifted rows[0], rows[1] would not have stood at index 1 before stray came in.
    EXPECT_EQ(list->item(2), rows[1]);
    EXPECT_EQ(stray->geometry().top(), 20);

    list->removeItem(1);
    // The test runs no event loop in between, so the deletion is immediate and a plain pointer to
    // a removed row must not be used afterwards.
    EXPECT_TRUE(stray.isNull()) << "the list deletes removed rows";
    EXPECT_EQ(list->item(1), rows[1]);

    // A row deleted by its owner leaves the list.
    delete rows[1];
    // The list notices the destruction by itself, drops the entry and closes the gap, so rows[2]
    // moves up to 20. rows[1] dangles from here on.
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1), rows[2]);
    EXPECT_EQ(rows[2]->geometry().top(), 20);

    list->moveItem(1, 0);
    EXPECT_EQ(list->item(0), rows[2]);
    list->updateLayout();
    EXPECT_EQ(rows[2]->geometry().top(), 0);
}

TEST_F(ListFixture, ClicksSelectByMode)
{
    enum Mod { Plain, Ctrl, Shift, CtrlShift };
    struct Click
    {
        int row;
        Mod mod;
    };
    struct Case
    {
        const char* name;
        int mode;
        std::vector<Click> clicks;
        QVector<int> selected;
        // Current and selected are separate states: after the Ctrl toggle case row 1 is current
        // though it was just deselected, and row 3 is the selected one.
        int current; // −1: none
        // The full call record, so a needless highlight call fails a case even when the final
        // selection is right.
        std::vector<std::vector<bool>> highlights; // per row
        bool multiSelectableRow3 = true;
    };
    const std::vector<bool> none;
    // Shift trace: the click on row 0 sets the anchor, Shift on 3 highlights 1 to 3, and Shift on
    // 1 first clears that range and then selects 0 to 1. Row 1 therefore hears true, false, true,
    // while row 0 hears a single true. A Shift click leaves an existing current row alone, so the
    // next range starts from the same anchor. With Ctrl held as well, the click acts as a Ctrl
    // click and row 2 becomes current.
    const Case cases[] = {
        { "no selection still makes the row current", 0, { { 2, Plain } }, {}, 2,
            { none, none, none, none, none } },
        { "single selection moves", 1, { { 1, Plain }, { 3, Plain } }, { 3 }, 3,
            { none, { true, false }, none, { true }, none } },
        { "a row that cannot be selected changes nothing", 1, { { 1, Plain }, { 4, Plain } }, { 1 }, 1,
            { none, { true }, none, none, none } },
        { "ctrl toggles", 2, { { 1, Plain }, { 3, Ctrl }, { 1, Ctrl } }, { 3 }, 1,
            { none, { true, false }, none, { true }, none } },
        { "shift selects from the anchor and replaces its previous range", 2,
            { { 0, Plain }, { 3, Shift }, { 1, Shift } }, { 0, 1 }, 0,
            { { true }, { true, false, true }, { true, false }, { true, false }, none } },
        { "ctrl wins over shift", 2, { { 0, Plain }, { 2, CtrlShift } }, { 0, 2 }, 2,
            { { true }, none, { true }, none, none } },
        { "shift without a current row selects the row alone", 2, { { 2, Shift } }, { 2 }, 2,
            { none, none, { true }, none, none } },
        { "single selection ignores ctrl", 1, { { 0, Plain }, { 2, Ctrl } }, { 2 }, 2,
            { { true, false }, none, { true }, none, none } },
        { "a row that cannot be multi-selected ignores ctrl and shift", 2,
            { { 0, Plain }, { 3, Ctrl }, { 3, Shift } }, { 0 }, 0, { { true }, none, none, none, none },
            false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->clear();
        std::vector<RecordingRow*> rows = addRows(5);
        rows[4]->setSelectable(false);
        rows[3]->setMultiSelectable(
            c.mode == 2 && std::string(c.name).find("multi") != std::string::npos ? false : true);
        list->setSelectionMode(c.mode);
        QSignalSpy clicked(list, &List::itemClicked);
        QList<int> expectedClicks;
        for (const Click& click : c.clicks) {
            Qt::KeyboardModifiers modifiers;
            if (click.mod == Ctrl || click.mod == CtrlShift)
                modifiers |= Qt::ControlModifier;
            if (click.mod == Shift || click.mod == CtrlShift)
                modifiers |= Qt::ShiftModifier;
            clickAt(list, centreOf(click.row), modifiers);
            // Expected also for a row that cannot be selected and in mode 0: the signal reports
            // the click, not a change of selection.
            expectedClicks << click.row;
        }
        QList<int> clicks;
        for (const QList<QVariant>& call : clicked)
            clicks << call.at(0).toInt();
        EXPECT_EQ(clicks, expectedClicks);
        EXPECT_EQ(list->selectedIndexes(), c.selected);
        int current = -1;
        for (int i = 0; i < list->count(); ++i)
            if (ListPrivate::get(list)->items.at(i)->current)
                current = i;
        EXPECT_EQ(current, c.current);
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i]->highlights, c.highlights[i]) << "row " << i;
    }
}

TEST_F(ListFixture, SelectedIndexesAreSetAndClearedByTheCaller)
{
    std::vector<RecordingRow*> rows = addRows(5);
    list->setSelectedIndexes({ 1, 3 });
    EXPECT_TRUE(list->selectedIndexes().isEmpty()) << "without a selection mode nothing is selected";

    list->setSelectionMode(List::ExtendedSelection);
    // Unsorted input with two indexes outside 0 to 4: the bad ones are dropped and the getter
    // answers in ascending order.
    list->setSelectedIndexes({ 3, 1, 7, -1 });
    EXPECT_EQ(list->selectedIndexes(), QVector<int>({ 1, 3 }));
    list->setSelectedIndexes({ 2 });
    EXPECT_EQ(list->selectedIndexes(), QVector<int>({ 2 }));
    // The record begins with the accepted call, so the earlier one without a selection mode told
    // row 1 nothing. Replacing { 1, 3 } by { 2 } then cleared it.
    EXPECT_EQ(rows[1]->highlights, std::vector<bool>({ true, false }));

    // Rows selected earlier stay selected when the mode goes back to 0.
    list->setSelectionMode(List::NoSelection);
    EXPECT_EQ(list->selectedIndexes(), QVector<int>({ 2 }));
    list->clearSelection();
    EXPECT_TRUE(list->selectedIndexes().isEmpty());
}

TEST_F(ListFixture, DoubleClickCountsAsOneClick)
{
    addRows(3);
    QList<QString> log;
    QObject::connect(list, &List::itemClicked, [&log](int i) { log << QStringLiteral("clicked %1").arg(i); });
    // A double click arrives as press, release, double-click event and a second release. The first
    // pair already counts as the click, so the second must not emit again.
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, centreOf(1));
    EXPECT_EQ(log, QList<QString>({ "clicked 1" }));

    // Where no row lies a double click emits nothing, and the next click counts again.
    log.clear();
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(100, 90));
    clickAt(list, centreOf(2));
    EXPECT_EQ(log, QList<QString>({ "clicked 2" }));
}

TEST_F(ListFixture, WheelScrollsThirtyPixelsAStepAndPinsAtTheEnds)
{
    addRows(10); // 200 pixels of content in 100: positions 0 .. 100
    struct Step
    {
        int from;
        int angle;
        int to;
        // False as soon as an end stops the step, even if the list did move: from 10 a notch of 30
        // reaches 0, and the event is still left unaccepted.
        bool accepted;
    };
    const Step steps[] = {
        { 50, 120, 20, true }, // one notch towards the top
        { 50, -120, 80, true },
        { 10, 120, 0, false }, // past the top: pinned, left to the enclosing widget
        { 0, 120, 0, false },
        { 90, -120, 100, false },
        { 100, -240, 100, false },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.from * 1000 + step.angle);
        bar()->setPosition(step.from);
        EXPECT_EQ(sendWheel(list, step.angle), step.accepted);
        EXPECT_EQ(bar()->position(), step.to);
        EXPECT_EQ(list->item(0)->y(), -step.to);
    }

    list->clear();
    list->updateLayout();
    EXPECT_FALSE(sendWheel(list, -120)) << "a list without a bar leaves the wheel to others";
}

TEST_F(ListFixture, ScrollToItemBringsTheRowIntoView)
{
    addRows(10);
    QSignalSpy moved(list, &List::positionChanged);
    list->scrollToItem(9); // bottom 199 below the height 100
    // The bottom edge is inclusive, 180 + 20 - 1 = 199, so the scroll comes to 199 - 100 = 99 and
    // not to the bar's maximum of 100.
    EXPECT_EQ(bar()->position(), 99);
    list->scrollToItem(8); // visible: nothing
    EXPECT_EQ(bar()->position(), 99);
    list->scrollToItem(0); // top −99
    EXPECT_EQ(bar()->position(), 0);
    EXPECT_EQ(moved.count(), 2);
}

TEST_F(ListFixture, BarFadesInWhileThePointerIsOverTheList)
{
    testdiduda::ManualAnimationClock clock;
    addRows(10);
    auto handleColor = [this] { return diduda::ScrollPrivate::get(bar())->colorAnimation.color(); };
    EXPECT_EQ(handleColor().alpha(), 0) << "hidden handle at first";
    // The offscreen cursor gives real enter and leave events.
    QCursor::setPos(window.mapToGlobal(QPoint(50, 50)));
    // The enter event is delivered by the event loop; without this pass the advance would find no
    // fade started.
    QCoreApplication::processEvents();
    clock.advance(200);
    EXPECT_EQ(handleColor(), bar()->handleColor());
    QCursor::setPos(window.mapToGlobal(QPoint(250, 150)));
    QCoreApplication::processEvents();
    clock.advance(200);
    EXPECT_EQ(handleColor().alpha(), 0);
    // Fading out makes the handle transparent but leaves the bar widget shown.
    EXPECT_TRUE(bar()->isVisible());
}

// Records what the list asks of its drag-and-drop handler.
class RecordingDropHandler : public diduda::IListDragDropHandler
{
public:
    bool canAcceptFormat(const QString& format) override
    {
        return format == QLatin1String("application/x-row");
    }
    QMimeData* mimeData(const std::vector<int>& indexes) override
    {
        dragged = indexes;
        if (onDragStart)
            onDragStart();
        auto* data = new QMimeData;
        data->setData("application/x-row", "rows");
        return data;
    }
    void dropMimeData(int index, const QMimeData*) override { drops.push_back(index); }
    QPixmap dragPixmap(const std::vector<int>&) override { return QPixmap(10, 10); }

    std::vector<int> dragged;
    std::vector<int> drops;
    std::function<void()> onDragStart;
};

// Hands the event straight to the widget, so no real drag has to run. Enter, move and drop events
// share these constructor arguments; QDragLeaveEvent takes none and is sent by hand.
template <typename Event> bool sendDragEvent(QWidget* target, QPoint pos, QMimeData* data)
{
    Event event(pos, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

TEST_F(ListFixture, DropsBetweenRowsGoToTheHandler)
{
    addRows(4);
    RecordingDropHandler handler;
    EXPECT_FALSE(list->acceptDrops());
    list->setDragDropHandler(&handler);
    EXPECT_TRUE(list->acceptDrops());
    diduda::Separator* indicator = ListPrivate::get(list)->dropIndicator->widget;

    QMimeData other;
    other.setText("text");
    EXPECT_FALSE(sendDragEvent<QDragEnterEvent>(list, centreOf(1), &other)) << "unknown formats are refused";

    QMimeData rows;
    rows.setData("application/x-row", "x");
    EXPECT_TRUE(sendDragEvent<QDragEnterEvent>(list, centreOf(1), &rows));
    sendDragEvent<QDragMoveEvent>(list, QPoint(10, 50), &rows); // over row 2
    EXPECT_TRUE(indicator->isVisible());
    // The indicator takes row 2's place at 40 and is 5 pixels high, so row 2 and those after it
    // start 5 pixels lower.
    EXPECT_EQ(indicator->geometry(), QRect(0, 40, 200, 5));
    EXPECT_EQ(list->item(2)->y(), 45) << "rows from the drop position make room";
    // y 42 lies on the indicator itself, which covers 40 to 44, and the drop still counts for
    // index 2.
    sendDragEvent<QDropEvent>(list, QPoint(10, 42), &rows);
    EXPECT_EQ(handler.drops, std::vector<int>({ 2 }));
    EXPECT_FALSE(indicator->isVisible());
    EXPECT_EQ(list->item(2)->y(), 40);

    // Below the last row the drop position is count().
    sendDragEvent<QDragEnterEvent>(list, QPoint(10, 95), &rows);
    sendDragEvent<QDragMoveEvent>(list, QPoint(10, 95), &rows);
    EXPECT_EQ(indicator->geometry(), QRect(0, 80, 200, 5));
    QDragLeaveEvent leave;
    QApplication::sendEvent(list, &leave);
    EXPECT_FALSE(indicator->isVisible());
    EXPECT_EQ(list->item(3)->y(), 60);
    sendDragEvent<QDragEnterEvent>(list, QPoint(10, 95), &rows);
    // An enter alone sets no drop position. With no move sent since the leave, this drop does not
    // reach the handler.
    sendDragEvent<QDropEvent>(list, QPoint(10, 95), &rows);
    EXPECT_EQ(handler.drops, std::vector<int>({ 2 })) << "no drop position after a leave";
    // The handler is a local that dies before the fixture's list, so the list must let go of it
    // first.
    list->setDragDropHandler(nullptr);
}

TEST_F(ListFixture, DragStartsWithTheSelectedRowsOrTheCurrentOne)
{
    struct Case
    {
        std::vector<int> selected;
        int clicked; // −1: none
        std::vector<int> dragged; // empty: no drag
    };
    const Case cases[] = {
        { { 1, 3 }, -1, { 1, 3 } },
        { {}, 2, { 2 } },
        { {}, -1, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dragged.size());
        list->clear();
        addRows(5);
        RecordingDropHandler handler;
        list->setDragDropHandler(&handler);
        list->setSelectionMode(List::ExtendedSelection);
        list->setSelectedIndexes(c.selected);
        if (c.clicked >= 0) {
            // Current without being selected.
            list->setSelectionMode(List::NoSelection);
            clickAt(list, centreOf(c.clicked));
        }
        // The press is on row 4, which no case expects among the dragged rows. The selection is
        // dragged, or failing that the current row, and pressing changes neither. With neither
        // there, no drag starts.
        pressAt(list, centreOf(4));
        // 5 pixels stay under Qt's default start distance of 10; the 40 of the next move go past
        // it.
        QTest::mouseMove(window.windowHandle(), centreOf(4) - QPoint(0, 5)); // below the drag distance
        EXPECT_TRUE(handler.dragged.empty());
        QTest::mouseMove(window.windowHandle(), centreOf(4) - QPoint(0, 40));
        releaseAt(list, centreOf(4) - QPoint(0, 40));
        // Runs the event loop until the list reports its drag over, because the handler is
        // detached and destroyed right after.
        QTRY_VERIFY(!ListPrivate::get(list)->dragging);
        EXPECT_EQ(handler.dragged, c.dragged);
        list->setDragDropHandler(nullptr);
    }
}

TEST_F(ListFixture, OwnDragShowsNoIndicatorOverOrRightAfterTheDraggedRows)
{
    addRows(5);
    RecordingDropHandler handler;
    list->setDragDropHandler(&handler);
    // The state of the list's own running drag of rows 1 and 2.
    ListPrivate* d = ListPrivate::get(list);
    d->dragging = true;
    d->dropIndicator->draggedIndexes = { 1, 2 };
    diduda::Separator* indicator = d->dropIndicator->widget;

    QMimeData rows;
    rows.setData("application/x-row", "x");
    ASSERT_TRUE(sendDragEvent<QDragEnterEvent>(list, QPoint(10, 10), &rows));
    struct Hover
    {
        int y;
        int dropIndex;
    };
    // Dropping on rows 1 and 2, or before row 3, would leave the order as it is, so y 30, 50 and
    // 70 give -1. y 90 is over row 4 and gives 4. The last hover goes back to 70 to show that a
    // visible indicator is taken away again.
    const Hover hovers[] = { { 10, 0 }, { 30, -1 }, { 50, -1 }, { 70, -1 }, { 90, 4 }, { 70, -1 } };
    for (const Hover& hover : hovers) {
        sendDragEvent<QDragMoveEvent>(list, QPoint(10, hover.y), &rows);
        EXPECT_EQ(indicator->isVisible(), hover.dropIndex >= 0) << hover.y;
        EXPECT_EQ(d->dropIndicator->dropIndex, hover.dropIndex) << hover.y;
    }
    sendDragEvent<QDropEvent>(list, QPoint(10, 70), &rows);
    EXPECT_TRUE(handler.drops.empty()) << "dropping right after the dragged rows does nothing";
    d->dragging = false;
    list->setDragDropHandler(nullptr);
}

TEST(ListShots, MemberRows)
{
    class ShadedRow : public ListItem
    {
    public:
        ShadedRow(int index)
            : index_(index)
        {
            setFixedHeight(28);
        }
        void setHighlighted(bool on) override
        {
            highlighted_ = on;
            update();
        }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            painter.fillRect(rect(), highlighted_ ? QColor("#d8ecf7") : QColor(Qt::white));
            painter.drawText(
                rect().adjusted(8, 0, 0, 0), Qt::AlignVCenter, QStringLiteral("Member %1").arg(index_));
        }

    private:
        int index_;
        bool highlighted_ = false;
    };
    testdiduda::ManualAnimationClock clock;
    List list;
    list.setBackgroundColor(Qt::white);
    list.resize(220, 200);
    list.setSelectionMode(List::SingleSelection);
    std::vector<ShadedRow*> rows;
    for (int i = 0; i < 20; ++i) {
        rows.push_back(new ShadedRow(i));
        list.addItem(rows.back());
    }
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    // The pointer has to be over the list for the bar's handle to fade in before the shot.
    QCursor::setPos(list.mapToGlobal(QPoint(100, 100)));
    QCoreApplication::processEvents();
    clock.advance(200);
    list.setSelectedIndexes({ 3 });
    sendWheel(&list, -120);
    testsupport::flushLayouts();
    const QImage shot
        = testsupport::loadShot(testsupport::saveShot(&list, "list_hovered_scrolled_row3_selected"));
    ASSERT_FALSE(shot.isNull());

    // One wheel step down moved the rows up but not past the selected row 3, which alone is shaded.
    diduda::Scroll* bar = ListPrivate::get(&list)->verticalBar;
    EXPECT_TRUE(bar->isVisible());
    ASSERT_GT(bar->position(), 0);
    // y() is already scrolled: row 3 stands at 84 - 30 = 54 and ends at 82, past position 30.
    ASSERT_LT(bar->position(), rows[3]->y() + rows[3]->height()) << "row 3 still in view";
    EXPECT_EQ(list.selectedIndexes(), QVector<int>({ 3 }));
    for (int i : { 2, 3, 4 }) {
        // x 150 is right of the text and left of the bar, so the pixel is plain background. Rows 2
        // and 4 show that the shade stays within row 3. A point above the list's top edge is not
        // in the picture and is skipped.
        const QPoint at = rows[size_t(i)]->mapTo(&list, QPoint(150, 14));
        if (at.y() < 0)
            continue;
        EXPECT_TRUE(testsupport::sameColour(
            testsupport::shotPixel(shot, &list, rows[size_t(i)], QPoint(150, 14)),
            i == 3 ? QColor("#d8ecf7") : QColor(Qt::white)))
            << "row " << i;
    }
}

} // namespace
