// The room widget's splitter positions (restored on show, user moves reported once per series),
// the minimized grid video bar, the advertisement slots by size class, and the webcam auto-start
// card that floats over the chat column.

#include "diduda/BaseButton.h"
#include "diduda/FlatButton.h"
#include "diduda/Separator.h"
#include "ui/ads/ViewWidget.h"
#include "ui/rooms/RoomWidget.h"
#include "ui/rooms/RoomWidget_p.h"
#include "ui/rooms/webcam/AutoPublishWidget.h"
#include "ui/video/MinimizedVideoBarButtonPanel.h"
#include "ui/widgets/CustomDoubleSplitter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using ui::rooms::RoomWidget;
using ui::widgets::CustomDoubleSplitter;

// Runs the deletions that deleteLater() has queued. QCoreApplication::processEvents() leaves such
// events alone, so a QPointer check that a widget is gone needs this call first.
void splittersTestDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Builds a room around six bare widgets and keeps no pointer to them; the cases reach the panes
// through the page that standard() returns. The room stays hidden until showStandard() or the case
// itself shows it.
class RoomWidgetSplittersFixture
{
public:
    RoomWidgetSplittersFixture()
        : room(std::make_unique<RoomWidget>(
            new QWidget, new QWidget, new QWidget, new QWidget, new QWidget, new QWidget))
    {
        // Short enough that the 250 and 300 waits in the cases outlast it, which is what lets them
        // prove that no further report comes.
        room->setSplitterReportInterval(120);
    }

    // The splitter cases measure the whole width: no advertisement column beside the stack.
    void withoutAds() { room->setAdsEnabled(false); }

    // The page classes carry no meta-object of their own: found by their C++ type.
    ui::rooms::StandardLayoutWidget* standard() const
    {
        for (QWidget* child : room->findChildren<QWidget*>()) {
            if (auto* page = dynamic_cast<ui::rooms::StandardLayoutWidget*>(child))
                return page;
        }
        return nullptr;
    }

    // Turns the ads off before sizing, so the left splitter gets the full 1400 pixels, and
    // switches the page once the window is exposed. The last processEvents() lets the layouts
    // settle before sizes are read. The assertion leaves this helper alone, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE to stop as well.
    void showStandard(QSize size = QSize(1400, 800))
    {
        withoutAds();
        room->resize(size);
        room->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(room.get()));
        room->showStandardLayout();
        QCoreApplication::processEvents();
    }

    // What the splitter does when the user lets go of its handle at `position`.
    static void dragTo(CustomDoubleSplitter* splitter, int position)
    {
        // The separator moves before the signal goes out, so whatever answers the signal by
        // reading pane sizes finds the new ones.
        splitter->setSeparatorPos(position);
        emit splitter->handleWasMovedByUser(position);
    }

    // Owned here even when a case puts the room into a window's layout; such a case must take it
    // out again before the window is destroyed.
    std::unique_ptr<RoomWidget> room;
};

// Three splitters but four kinds: the left one reports through two different signals, depending on
// whether its position is kept from the left or from the right.
enum class SplitterKind { LeftFromLeft, LeftFromRight, Right, Chatlog };

struct SplitterReportRow
{
    // Becomes the suffix of the generated test name, so it must be unique among the rows and made
    // of letters, digits or underscores.
    const char* name;
    SplitterKind kind;
    // Separator positions in the order they are dragged. They count from the left edge, except in
    // the rows for the right splitter, which count from its right end.
    std::vector<int> drags;
    // -1: no report at all.
    int expectedPaneExtent;
};

class RoomWidgetSplitterReports : public ::testing::TestWithParam<SplitterReportRow>
{
};

// Sets the mode the row needs, drags without letting events run, then checks that one signal alone
// fired, once, with the extent of the last drag.
TEST_P(RoomWidgetSplitterReports, OneReportPerSeriesCarryingTheLastMove)
{
    const SplitterReportRow& row = GetParam();
    RoomWidgetSplittersFixture f;
    ui::rooms::StandardLayoutWidget* standard = f.standard();
    // Only the left splitter keeps its position from the left outside video-centric mode.
    f.room->setVideoCentricLayout(row.kind != SplitterKind::LeftFromLeft);
    // The pane normally has a minimum width of 188, and a widget cannot be resized below its
    // minimum, so the row that drags to 0 would not reach a zero width without this.
    standard->leftPane->setMinimumWidth(0);
    // Handed to the room for the chat-log splitter alone; in the other cases nothing takes
    // ownership of it, hence the delete.
    auto* presenterVideo = new QWidget;
    if (row.kind == SplitterKind::Chatlog)
        f.room->setPresenterVideoWidget(presenterVideo);
    else
        delete presenterVideo;
    ASSERT_NO_FATAL_FAILURE(f.showStandard());
    // Room for the centre column beside the right one.
    if (row.kind == SplitterKind::Right)
        standard->leftSplitter->setSeparatorPos(200);

    CustomDoubleSplitter* splitter = standard->leftSplitter;
    if (row.kind == SplitterKind::Right)
        splitter = standard->rightSplitter;
    else if (row.kind == SplitterKind::Chatlog)
        splitter = standard->chatlogSplitter;
    // The spies are made after the page is shown and the left separator placed, so whatever that
    // setup emits is not counted as a report of a drag.
    QSignalSpy fromLeft(
        f.room.get(), &RoomWidget::standardLayoutLeftSplitterSeparatorPosFromLeftChangedByUser);
    QSignalSpy fromRight(
        f.room.get(), &RoomWidget::standardLayoutLeftSplitterSeparatorPosFromRightChangedByUser);
    QSignalSpy right(
        f.room.get(), &RoomWidget::standardLayoutRightSplitterSeparatorPosFromRightChangedByUser);
    QSignalSpy chatlog(
        f.room.get(), &RoomWidget::standardLayoutChatlogSplitterSeparatorPosFromBottomChangedByUser);

    // One drag after another with no event handled in between, as a quick hand would: the report
    // comes once, after the last.
    for (int position : row.drags) {
        // The right splitter's rows count from its end: its width depends on the left one.
        if (row.kind == SplitterKind::Right)
            position = splitter->width() - position;
        // For the right splitter, drags of 240 and 250 arrive here as width - 240 and width - 250,
        // and the report is expected to turn the last one back into 250.
        RoomWidgetSplittersFixture::dragTo(splitter, position);
    }

    QSignalSpy* expected = row.kind == SplitterKind::LeftFromLeft ? &fromLeft
        : row.kind == SplitterKind::LeftFromRight                 ? &fromRight
        : row.kind == SplitterKind::Right                         ? &right
                                                                  : &chatlog;
    // The wait ends as soon as the report arrives; the long limit matters on a slow machine only.
    // A row that expects no report skips it and relies on the fixed wait below.
    if (row.expectedPaneExtent >= 0) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return expected->count() > 0; }, 10000));
    }
    QTest::qWait(250); // no other report may come: only a wait past the delay shows that
    // A report must reach the signal of its own splitter and mode and no other, so the left
    // splitter may not announce both its distances for one drag.
    for (QSignalSpy* spy : { &fromLeft, &fromRight, &right, &chatlog }) {
        if (spy != expected) {
            EXPECT_EQ(spy->count(), 0);
        }
    }
    // Dragging the left pane down to zero width is not reported, so a collapsed pane is not passed
    // on as a position to store.
    if (row.expectedPaneExtent < 0) {
        EXPECT_EQ(expected->count(), 0);
        return;
    }
    ASSERT_EQ(expected->count(), 1);
    // For the row measured from the right, the last drag to 350 in a splitter 1400 wide must be
    // reported as 1400 - 350 = 1050, while the row measured from the left reports 350 itself.
    EXPECT_EQ(expected->at(0).at(0).toInt(), row.expectedPaneExtent);
}

// The standard layout at 1400 x 800 minus the 37-pixel top panel stand-in: the left splitter is
// 1400 wide, the chat-log splitter's height depends on the top panel, so its rows measure panes.
INSTANTIATE_TEST_SUITE_P(Rows, RoomWidgetSplitterReports,
    ::testing::Values(
        SplitterReportRow { "leftFromLeftThreeDrags", SplitterKind::LeftFromLeft, { 300, 320, 350 }, 350 },
        SplitterReportRow { "leftFromRightThreeDrags", SplitterKind::LeftFromRight, { 300, 320, 350 }, 1050 },
        SplitterReportRow { "leftFromLeftZeroWidth", SplitterKind::LeftFromLeft, { 0 }, -1 },
        SplitterReportRow { "rightColumn", SplitterKind::Right, { 240, 250 }, 250 }),
    [](const ::testing::TestParamInfo<SplitterReportRow>& info) { return std::string(info.param.name); });

// The chat log is the lower pane and its size is counted from the bottom, so a separator at 250 is
// reported as the splitter's height minus 250, not as 250.
TEST(RoomWidgetSplitterPositions, ChatlogReportCarriesTheChatlogPaneHeight)
{
    RoomWidgetSplittersFixture f;
    // The chat-log splitter needs something in its upper pane before its position means anything;
    // the presenter video fills it.
    f.room->setPresenterVideoWidget(new QWidget);
    ASSERT_NO_FATAL_FAILURE(f.showStandard());
    CustomDoubleSplitter* splitter = f.standard()->chatlogSplitter;
    QSignalSpy chatlog(
        f.room.get(), &RoomWidget::standardLayoutChatlogSplitterSeparatorPosFromBottomChangedByUser);
    RoomWidgetSplittersFixture::dragTo(splitter, 250);
    ASSERT_TRUE(chatlog.wait(1000));
    EXPECT_EQ(chatlog.at(0).at(0).toInt(), splitter->height() - 250);
    // The two panes add up to the splitter's full height: the separator takes nothing away from
    // the chat log.
    EXPECT_EQ(f.standard()->chatlogPane->height(), splitter->height() - 250);
}

// Positions stored while the room is hidden are applied when the standard layout is shown; those
// stored while it is visible take effect at once.
TEST(RoomWidgetSplitterPositions, ShowingTheStandardLayoutPutsStoredSizesBack)
{
    RoomWidgetSplittersFixture f;
    f.room->setVideoCentricLayout(true);
    QSignalSpy preferred(f.room.get(), &RoomWidget::gridVideoBarPreferredWidthRequested);
    // Stored while nothing is visible: nothing moves yet.
    f.room->setRightSplitterSeparatorPosFromRight(250);
    // In video-centric mode the stored number is the width to the right of the grid. Of the 1400
    // pixels, 900 go to the right splitter and the grid keeps the remaining 500.
    f.room->setLeftSplitterSeparatorPosFromRight(900);
    ASSERT_NO_FATAL_FAILURE(f.showStandard());
    EXPECT_EQ(f.standard()->rightSplitter->width(), 900);
    EXPECT_EQ(f.standard()->rightColumn->width(), 250);
    // With a width stored there is nothing to ask for; the request for a preferred width belongs
    // to the case where the stored width is 0.
    EXPECT_EQ(preferred.count(), 0);

    // Video-centric with no width stored right of the grid: asked at once, and on every show.
    f.room->setLeftSplitterSeparatorPosFromRight(0);
    EXPECT_EQ(preferred.count(), 1);
    f.room->hide();
    f.room->show();
    QCoreApplication::processEvents();
    // Hiding and showing adds exactly one request, from 1 to 2: the room asks again as long as no
    // width has been stored.
    EXPECT_EQ(preferred.count(), 2);

    // Outside video-centric mode the position counts from the left, so 260 becomes the width of
    // the left pane itself, and no preferred width is requested.
    f.room->setVideoCentricLayout(false);
    f.room->setLeftSplitterSeparatorPosFromLeft(260);
    EXPECT_EQ(f.standard()->leftPane->width(), 260);
    EXPECT_EQ(preferred.count(), 2);
}

// While the bar is minimized the left pane is hidden and its splitter must neither move nor
// report. A position stored meanwhile waits until the bar is restored.
TEST(RoomWidgetSplitterPositions, MinimizedGridVideoBarKeepsTheLeftSplitterAlone)
{
    RoomWidgetSplittersFixture f;
    f.room->setVideoCentricLayout(false);
    ASSERT_NO_FATAL_FAILURE(f.showStandard());
    ui::rooms::StandardLayoutWidget* standard = f.standard();
    CustomDoubleSplitter* left = standard->leftSplitter;
    QSignalSpy fromLeft(
        f.room.get(), &RoomWidget::standardLayoutLeftSplitterSeparatorPosFromLeftChangedByUser);
    // Gives the pane a known width of 240 and a first report, the baseline for the later checks
    // that nothing moved and nothing more was reported.
    RoomWidgetSplittersFixture::dragTo(left, 240);
    ASSERT_TRUE(fromLeft.wait(1000));
    EXPECT_EQ(fromLeft.at(0).at(0).toInt(), 240);

    f.room->setGridVideoBarMinimized(true);
    EXPECT_TRUE(standard->minimizedVideoBarPanel->isVisible());
    EXPECT_FALSE(standard->leftPane->isVisible());
    // Minimizing twice must leave the same state as once, not toggle the bar back.
    f.room->setGridVideoBarMinimized(true);
    EXPECT_TRUE(f.room->isGridVideoBarMinimized());
    EXPECT_TRUE(standard->minimizedVideoBarPanel->isVisible());

    // Stored, not applied; a "drag" of the hidden pane captures nothing.
    f.room->setLeftSplitterSeparatorPosFromLeft(300);
    EXPECT_EQ(standard->leftPane->width(), 240);
    // The signal is emitted without moving the separator, which isolates the question of whether
    // the room starts its delayed report while the pane is hidden.
    emit left->handleWasMovedByUser(500);
    QTest::qWait(300); // no report may come: only a wait past the delay shows that
    EXPECT_EQ(fromLeft.count(), 1);

    QSignalSpy restore(f.room.get(), &RoomWidget::restoreGridVideoBarButtonClicked);
    auto* restoreButton = standard->minimizedVideoBarPanel->findChild<diduda::BaseButton*>();
    ASSERT_TRUE(restoreButton);
    emit restoreButton->clicked();
    EXPECT_EQ(restore.count(), 1);
    // The click is checked through its signal, and the test then makes the restoring call itself.
    f.room->setGridVideoBarMinimized(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(standard->minimizedVideoBarPanel->isVisible());
    EXPECT_TRUE(standard->leftPane->isVisible());
    // The 300 stored during the minimized time is applied now, in place of the 240 the pane had
    // before it was hidden.
    EXPECT_EQ(standard->leftPane->width(), 300);
}

// A stored chat-log height concerns the presenter video. With the YouTube player in the upper pane
// the height is kept back, and it is applied when a presenter video takes the player's place.
TEST(RoomWidgetSplitterPositions, ChatlogHeightWaitsForThePresenterVideo)
{
    RoomWidgetSplittersFixture f;
    auto* player = new QWidget;
    f.room->setYoutubeWidget(player);
    ASSERT_NO_FATAL_FAILURE(f.showStandard());
    ui::rooms::StandardLayoutWidget* standard = f.standard();
    // Read after the page is laid out, so the comparison shows whether storing 250 moved the
    // separator.
    const int chatlogBefore = standard->chatlogPane->height();
    f.room->setChatlogSplitterSeparatorPosFromBottom(250);
    EXPECT_EQ(standard->chatlogPane->height(), chatlogBefore);

    auto* presenter = new QWidget;
    f.room->setPresenterVideoWidget(presenter);
    EXPECT_EQ(standard->chatlogPane->height(), 250);
    EXPECT_EQ(standard->chatlogSplitter->firstWidget(), presenter);
    // The replaced player is hidden but not deleted, which is why the same pointer can be given to
    // the room again below.
    EXPECT_FALSE(player->isVisible()) << "the player steps aside";
    // The player, set again, leaves the presenter video out in turn.
    f.room->setYoutubeWidget(player);
    EXPECT_EQ(standard->chatlogSplitter->firstWidget(), player);
    EXPECT_FALSE(presenter->isVisible());
}

class RoomWidgetAds : public ::testing::Test
{
protected:
    // Ads are left switched on here: the cases use showAt(), which, unlike showStandard(), does
    // not turn them off.
    RoomWidgetSplittersFixture f;

    // A replaced view can remain a child of the room until its deferred deletion runs, so hidden
    // ones are left out. isHidden() looks at the view's own state and does not depend on the room
    // being visible.
    std::vector<ui::ads::ViewWidget*> views() const
    {
        std::vector<ui::ads::ViewWidget*> found;
        for (auto* view : f.room->findChildren<ui::ads::ViewWidget*>()) {
            if (!view->isHidden())
                found.push_back(view);
        }
        return found;
    }

    // The slots' lines: the room widget's own separators, one across it, one down it.
    diduda::Separator* line(Qt::Orientation orientation) const
    {
        for (auto* separator :
            f.room->findChildren<diduda::Separator*>(QString(), Qt::FindDirectChildrenOnly)) {
            // The line across is limited to a height of 1. The maximum height is set even while a
            // line is hidden, when its geometry may not have been laid out yet.
            const bool across = separator->maximumHeight() == 1;
            if (across == (orientation == Qt::Horizontal))
                return separator;
        }
        return nullptr;
    }
    diduda::Separator* topLine() const { return line(Qt::Horizontal); }
    diduda::Separator* rightLine() const { return line(Qt::Vertical); }

    // The shown view's line is visible and runs along its side; the other slot's is hidden.
    void expectLinesFor(ui::ads::ViewWidget* view) const
    {
        diduda::Separator* top = topLine();
        diduda::Separator* right = rightLine();
        ASSERT_TRUE(top);
        ASSERT_TRUE(right);
        // Size 1 is the banner across the top; the other sizes stand in the column on the right.
        // With no view at all, both lines must be hidden.
        const bool banner = view && view->adSize() == 1;
        EXPECT_EQ(top->isVisible(), view && banner);
        EXPECT_EQ(right->isVisible(), view && !banner);
        if (!view)
            return;
        diduda::Separator* shown = banner ? top : right;
        EXPECT_EQ(shown->color(), QColor(QStringLiteral("#E6E6E6")));
        if (banner) {
            EXPECT_EQ(top->height(), 1);
            EXPECT_EQ(top->width(), f.room->width());
            // QRect::bottom() is the last row inside the rectangle: a view at y 0 that is 90 high
            // has bottom() 89, so the line belongs at 90.
            EXPECT_EQ(top->y(), view->geometry().bottom() + 1) << "under the banner";
        } else {
            EXPECT_EQ(right->width(), 1);
            // Inclusive again: in a room 800 high the line's last row is 799.
            EXPECT_EQ(right->geometry().bottom(), f.room->height() - 1) << "down to the bottom";
            EXPECT_EQ(right->geometry().right() + 1, view->x()) << "left of the column";
        }
    }

    // Leaves the room visible at the given size with replaced views already deleted. It contains a
    // fatal assertion, so it is called through ASSERT_NO_FATAL_FAILURE.
    void showAt(QSize size)
    {
        f.room->resize(size);
        f.room->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.room.get()));
        QCoreApplication::processEvents();
        splittersTestDeferredDeletes();
    }
};

// Keeps resize events from the watchers installed before it (filters run newest first); the
// widget's layout still sees them.
class ResizeSwallower : public QObject
{
protected:
    // Returning true ends the delivery of a resize event at this filter; other events return false
    // and go on as usual.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Resize; }
};

// The slot depends on a size the room has been told of by a resize event. Until one arrives,
// neither showing the room nor switching ads on may create a view.
TEST_F(RoomWidgetAds, NeverResizedShowsNoAdvertisement)
{
    ResizeSwallower swallower;
    f.room->installEventFilter(&swallower);
    ASSERT_NO_FATAL_FAILURE(showAt(QSize(1300, 800)));
    ASSERT_TRUE(f.room->isVisible());
    f.room->setAdsEnabled(true); // an update while shown, with no size class yet
    splittersTestDeferredDeletes();
    EXPECT_TRUE(f.room->findChildren<ui::ads::ViewWidget*>().isEmpty());
    // Both lines exist from the start and are merely hidden, so they can be queried before there
    // is a view.
    EXPECT_FALSE(topLine()->isVisible());
    EXPECT_FALSE(rightLine()->isVisible());

    // The first size it hears of places the advertisement.
    f.room->removeEventFilter(&swallower);
    // One pixel wider than before, because resizing a widget to the size it already has sends no
    // resize event.
    f.room->resize(1301, 800);
    QCoreApplication::processEvents();
    ASSERT_EQ(views().size(), 1U);
    EXPECT_EQ(views().front()->adSize(), 3);
}

// Walks through the classes: 1000 x 800 gives size 1, 1100 x 800 size 2 and 1300 x 800 size 3,
// while 1300 x 700 falls back to size 1.
TEST_F(RoomWidgetAds, SizeClassPicksTheSlotAndGrowingMovesIt)
{
    ASSERT_NO_FATAL_FAILURE(showAt(QSize(1000, 800)));
    ASSERT_EQ(views().size(), 1U);
    QPointer<ui::ads::ViewWidget> top = views().front();
    EXPECT_EQ(top->adSize(), 1);
    expectLinesFor(top);

    f.room->resize(1100, 800);
    QCoreApplication::processEvents();
    splittersTestDeferredDeletes();
    // Going from the banner to the column makes a new view; the old one is deleted, not moved.
    EXPECT_FALSE(top);
    ASSERT_EQ(views().size(), 1U);
    EXPECT_EQ(views().front()->adSize(), 2);
    expectLinesFor(views().front());

    f.room->resize(1300, 800);
    QCoreApplication::processEvents();
    ASSERT_EQ(views().size(), 1U);
    EXPECT_EQ(views().front()->adSize(), 3);
    expectLinesFor(views().front());

    // And back to the banner: the column and its line go. Lower rather than narrower, as the
    // column's minimum width keeps the room from narrowing below the banner's class.
    f.room->resize(1300, 700);
    QCoreApplication::processEvents();
    splittersTestDeferredDeletes();
    ASSERT_EQ(views().size(), 1U);
    // The same width gave size 3 at a height of 800, so the height takes part in the choice as
    // well as the width.
    EXPECT_EQ(views().front()->adSize(), 1);
    expectLinesFor(views().front());
}

// A view exists only while ads are enabled and the room is shown. Disabling or hiding deletes it,
// and enabling or showing again makes another one.
TEST_F(RoomWidgetAds, DisablingHidingAndAdultAdsControlTheViews)
{
    // Set before there is a view, so the room has to remember the flag and pass it on when it
    // creates one.
    f.room->setAdultAdsAvailable(true);
    ASSERT_NO_FATAL_FAILURE(showAt(QSize(1300, 800)));
    ASSERT_EQ(views().size(), 1U);
    QPointer<ui::ads::ViewWidget> first = views().front();
    EXPECT_TRUE(first->isAdultAdsAvailable());

    f.room->setAdsEnabled(false);
    splittersTestDeferredDeletes();
    EXPECT_FALSE(first);
    EXPECT_TRUE(views().empty());
    expectLinesFor(nullptr);
    f.room->setAdsEnabled(true);
    QCoreApplication::processEvents();
    ASSERT_EQ(views().size(), 1U);
    QPointer<ui::ads::ViewWidget> second = views().front();
    expectLinesFor(second);

    f.room->hide();
    splittersTestDeferredDeletes();
    EXPECT_FALSE(second);
    // In a hidden room isVisible() is false for its children in any case; isHidden() shows that
    // the lines themselves were hidden.
    EXPECT_TRUE(topLine()->isHidden());
    EXPECT_TRUE(rightLine()->isHidden());
    f.room->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(views().size(), 1U);
    expectLinesFor(views().front());
    f.room->setAdultAdsAvailable(false);
    EXPECT_FALSE(views().front()->isAdultAdsAvailable());
}

TEST(RoomWidgetAdultAds, ReachTheViewOfEitherSlot)
{
    for (const QSize size : { QSize(1000, 800), QSize(1300, 800) }) {
        SCOPED_TRACE(size.width());
        // A new room for each size, so the view is created for that size directly and not by
        // changing slots.
        RoomWidgetSplittersFixture f;
        f.room->setAdultAdsAvailable(true);
        f.room->resize(size);
        f.room->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.room.get()));
        QCoreApplication::processEvents();
        const auto found = f.room->findChildren<ui::ads::ViewWidget*>();
        ASSERT_EQ(found.size(), 1);
        ui::ads::ViewWidget* view = found.front();
        // The banner is expected below a width of 1022: 1000 lies under it, and 1300 gets the
        // column.
        EXPECT_EQ(view->adSize() == 1, size.width() < 1022);
        EXPECT_TRUE(view->isAdultAdsAvailable()) << "told when it is made";
        f.room->setAdultAdsAvailable(false);
        EXPECT_FALSE(view->isAdultAdsAvailable());
        f.room->setAdultAdsAvailable(true);
        EXPECT_TRUE(view->isAdultAdsAvailable());
    }
}

TEST_F(RoomWidgetAds, ARoomWidgetWithAViewDiesQuietlyWithoutAnAdsManager)
{
    ASSERT_NO_FATAL_FAILURE(showAt(QSize(1300, 800)));
    ASSERT_EQ(views().size(), 1U);
    // Destroys the room while it still holds a view. Reaching the next line without a crash is the
    // whole check; the fixture then has an empty pointer to clean up.
    f.room.reset();
    SUCCEED();
}

class RoomWidgetAutostartPopup : public ::testing::Test
{
protected:
    RoomWidgetSplittersFixture f;

    // The chat column starts where the right splitter does. With splitters 1400 and 900 wide and
    // no minimized panel, x is 1400 + 1 - 900 = 501; a panel of 40 makes it 541. The card is a
    // window, so its position is compared in global coordinates.
    QPoint expectedCorner(int minimizedPanel) const
    {
        ui::rooms::StandardLayoutWidget* standard = f.standard();
        const int x = standard->leftSplitter->width() + 1 + minimizedPanel - standard->rightSplitter->width();
        return standard->mapToGlobal(QPoint(x, 2));
    }
};

TEST_F(RoomWidgetAutostartPopup, OneCardFloatingOverTheChatColumn)
{
    ASSERT_NO_FATAL_FAILURE(f.showStandard());
    f.room->showAutostartWebcamPopup();
    QPointer<QWidget> card = f.room->autostartWebcamPopup();
    ASSERT_TRUE(card);
    f.room->showAutostartWebcamPopup();
    // Asking for the card while it is up must return the existing one; the count of children below
    // shows that no second card was left behind.
    EXPECT_EQ(f.room->autostartWebcamPopup(), card);
    EXPECT_EQ(f.standard()->findChildren<ui::rooms::AutoPublishWidget*>().size(), 1);
    EXPECT_TRUE(card->isWindow());
    EXPECT_TRUE(card->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(card->windowFlags() & Qt::FramelessWindowHint);
    // A window of its own, yet a child of the page, so it is destroyed with the page at the
    // latest.
    EXPECT_EQ(card->parentWidget(), f.standard());
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->pos(), expectedCorner(0));

    f.room->setGridVideoBarMinimized(true);
    QCoreApplication::processEvents();
    // The corner moves with both the minimized panel and the room's width, so the position is
    // checked after each has changed.
    f.room->resize(f.room->width() + 10, f.room->height());
    QCoreApplication::processEvents();
    const int panel = f.standard()->minimizedVideoBarPanel->width();
    EXPECT_EQ(panel, 40);
    EXPECT_EQ(card->pos(), expectedCorner(panel));

    f.room->hide();
    EXPECT_FALSE(card->isVisible());
    f.room->show();
    // The card follows the room's hiding and showing at once, without events being processed in
    // between, and it is the same card as before.
    EXPECT_TRUE(card->isVisible());
}

TEST_F(RoomWidgetAutostartPopup, OkAnsweredByDeletingTheCardInsideItsOwnClick)
{
    ASSERT_NO_FATAL_FAILURE(f.showStandard());
    f.room->showAutostartWebcamPopup();
    QPointer<QWidget> card = f.room->autostartWebcamPopup();
    ASSERT_TRUE(card);
    std::vector<bool> answers;
    // The receiver deletes the card while the button's own click handling is still on the call
    // stack, so the card may not be destroyed on the spot.
    QObject::connect(
        f.room.get(), &RoomWidget::autostartWebcamPopupOkButtonClicked, f.room.get(), [&](bool enable) {
            answers.push_back(enable);
            f.room->deleteAutostartWebcamPopup();
        });
    diduda::FlatButton* ok = nullptr;
    for (auto* button : card->findChildren<diduda::FlatButton*>()) {
        if (button->text() == QStringLiteral("Ok"))
            ok = button;
    }
    ASSERT_TRUE(ok);
    // A simulated mouse click goes through the button's real press and release handling, which
    // continues after the signal returns; emitting clicked() by hand would not test that.
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(f.room->autostartWebcamPopup(), nullptr);
    // Until the deferred deletion has run the card may still exist, but it must already be off the
    // screen and out of the room's accessor.
    EXPECT_TRUE(!card || !card->isVisible());
    splittersTestDeferredDeletes();
    EXPECT_FALSE(card);
}

// The card is a separate window, so it does not move with the room by itself. The room has to
// place it anew after a change of window or a move of that window, and drop it when the window
// closes.
TEST_F(RoomWidgetAutostartPopup, ClosingTheWindowClosesTheCardAndMovingTheRoomFollows)
{
    QWidget firstWindow;
    firstWindow.setGeometry(100, 100, 1400, 900);
    auto* layout = new QHBoxLayout(&firstWindow);
    // Adding the room to the layout makes the window its parent, although the fixture's unique_ptr
    // still owns it.
    layout->addWidget(f.room.get());
    firstWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&firstWindow));
    f.room->showStandardLayout();
    QCoreApplication::processEvents();
    f.room->showAutostartWebcamPopup();
    QPointer<QWidget> card = f.room->autostartWebcamPopup();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->pos(), expectedCorner(0));

    // Detached: into another window elsewhere on the screen.
    QWidget secondWindow;
    secondWindow.setGeometry(300, 200, 1400, 900);
    auto* secondLayout = new QHBoxLayout(&secondWindow);
    // Takes the room out of the first window and into the second; the card has to survive this and
    // end up at the new place.
    secondLayout->addWidget(f.room.get());
    secondWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&secondWindow));
    QCoreApplication::processEvents();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->pos(), expectedCorner(0));

    secondWindow.move(400, 250);
    QCoreApplication::processEvents();
    EXPECT_EQ(card->pos(), expectedCorner(0));

    secondWindow.close();
    splittersTestDeferredDeletes();
    EXPECT_FALSE(card);
    // Local windows are destroyed before the fixture. Without this the second window would delete
    // the room as its child, and the unique_ptr would delete it a second time.
    f.room->setParent(nullptr);
}

} // namespace
