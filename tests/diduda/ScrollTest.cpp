/*
 * Exercises a scroll bar and the area built around it from three sides: public values and emitted
 * signals, private state reached through ScrollPrivate::get, and rendered pixels. The table rows
 * hold numbers worked out from fixed widget sizes, so a changed margin or formula shows up here as
 * a changed number. The bar tests set a range early, because the legal positions, the handle
 * length and the drag travel follow from it. Mouse tests need a shown window, fades run on a clock
 * advanced by hand, and several area tests wait for the window or a posted layout before they read
 * sizes.
 */
#include "diduda/Scroll.h"
#include "diduda/AnimationClock.h"
#include "diduda/ScrollArea.h"
#include "diduda/Scroll_p.h"
#include "support/Shots.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>
#include <gtest/gtest.h>

using diduda::Scroll;
using diduda::ScrollArea;
using diduda::ScrollPrivate;

namespace {

// A vertical bar as the library's lists make it: 16 wide, margins 4/6/4/6, 200 high, so the track
// runs from y = 6 to y = 193 (188 pixels).
std::unique_ptr<Scroll> makeVerticalBar(int height = 200)
{
    auto bar = std::make_unique<Scroll>(Qt::Vertical);
    bar->setContentsMargins(4, 6, 4, 6);
    // The height decides the track length, which is the height less 12 for the two margins: 200
    // gives 188, 62 gives 50 and 40 gives 28.
    bar->resize(16, height);
    return bar;
}

// Mouse input through the widget's window, so presses, drags and releases take the real path.
void pressScrollAt(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    // The widget must have been shown before this runs: windowHandle() is null until the native
    // window exists. The position is given in the widget's own coordinates and mapped to the
    // window, which is the receiver.
    QWidget* window = widget->window();
    QTest::mousePress(window->windowHandle(), button, {}, widget->mapTo(window, pos));
}

// Takes no button: whether the move counts as a drag depends on a press sent earlier and not yet
// released.
void moveTo(QWidget* widget, QPoint pos)
{
    QWidget* window = widget->window();
    QTest::mouseMove(window->windowHandle(), widget->mapTo(window, pos));
}

// The button has to match the one pressed, or the press stays open and later moves still belong to
// it.
void releaseScrollAt(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget* window = widget->window();
    QTest::mouseRelease(window->windowHandle(), button, {}, widget->mapTo(window, pos));
}

// Collects the first argument of each recorded signal in the order of emission, so a test can
// compare the whole history and catch repeated or missing reports as well as a wrong final value.
QList<int> emitted(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& call : spy)
        values << call.at(0).toInt();
    return values;
}

TEST(Scroll, RangeChangesKeepThePositionAtItsEdge)
{
    enum Step { Range, Position };
    // A Range step passes a, b and c to setRange as minimum, page and content size. A Position
    // step uses a alone, and aggregate initialisation leaves b and c at zero.
    struct Action
    {
        Step step;
        int a, b, c;
    };
    struct Case
    {
        const char* name;
        bool stickToEnd;
        std::vector<Action> actions;
        int position;
        int maximum;
        QList<int> signalLog;
    };
    // The maximum is the content less the page: 500 - 100 = 400, and 800 - 100 = 700 after growth.
    // A bar resting at 400 is therefore carried to 700, while one at 200 stays and reports
    // nothing. When the content used to fit, start and end are both 0, so stickToEnd decides which
    // edge wins once it grows; without it, 0 is reported a second time. In the clamping row, -5
    // becomes the current 0 and is silent, 9000 becomes 400 and is reported, and the following 400
    // is silent again.
    const Case cases[] = {
        { "fitting content still reports 0", false, { { Range, 0, 100, 50 } }, 0, 0, { 0 } },
        { "at the end follows growing content", false,
            { { Range, 0, 100, 500 }, { Position, 400 }, { Range, 0, 100, 800 } }, 700, 700,
            { 0, 400, 700 } },
        { "in the middle keeps its number", false,
            { { Range, 0, 100, 500 }, { Position, 200 }, { Range, 0, 100, 800 } }, 200, 700, { 0, 200 } },
        { "shrinking content pulls the position in", false,
            { { Range, 0, 100, 500 }, { Position, 300 }, { Range, 0, 100, 200 } }, 100, 100,
            { 0, 300, 100 } },
        { "without stickToEnd fitting content stays at 0", false,
            { { Range, 0, 100, 50 }, { Range, 0, 100, 300 } }, 0, 200, { 0, 0 } },
        { "with stickToEnd fitting content follows the end", true,
            { { Range, 0, 100, 50 }, { Range, 0, 100, 300 } }, 200, 200, { 0, 200 } },
        { "positions are clamped, the same one is not reported", false,
            { { Range, 0, 100, 500 }, { Position, -5 }, { Position, 9000 }, { Position, 400 } }, 400, 400,
            { 0, 400 } },
        { "a minimum above the old position", false,
            { { Range, 0, 100, 500 }, { Position, 50 }, { Range, 80, 100, 500 } }, 80, 400, { 0, 50, 80 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bar = makeVerticalBar();
        bar->setStickToEnd(c.stickToEnd);
        // The spy is attached before the first action because the first setRange already reports a
        // position, the leading 0 in each log.
        QSignalSpy spy(bar.get(), &Scroll::positionChanged);
        for (const Action& action : c.actions) {
            if (action.step == Range)
                bar->setRange(action.a, action.b, action.c);
            else
                bar->setPosition(action.a);
        }
        EXPECT_EQ(bar->position(), c.position);
        EXPECT_EQ(bar->maximum(), c.maximum);
        EXPECT_EQ(emitted(spy), c.signalLog);
    }
}

TEST(Scroll, HandleLengthFollowsThePageWithAMinimum)
{
    struct Case
    {
        int minimumHandleLength; // 0: the default
        int page;
        int content;
        int handleLength;
        int handleAtEnd;
    };
    // The handle's end position is the track end, 6 + 188 = 194, less its length: 194 - 184 = 10
    // in the first row and 194 - 50 = 144 at the default minimum. Lengths are cut to whole pixels,
    // so 184.6 becomes 184.
    const Case cases[] = {
        // The contents rectangle's start (6) is part of the length: 6 + 188 × 190 / 200.
        { 0, 190, 200, 184, 10 }, { 0, 100, 200, 100, 94 },
        { 0, 10, 10000, 50, 144 }, // 6.188 is below the minimum of 50 at 96 DPI
        { 30, 10, 10000, 30, 164 },
        { 0, 100, 100, 194, 6 }, // nothing to scroll: the handle sits at the start
    };
    for (const Case& c : cases) {
        // Packs the row into one number for the failure message: page 190 with content 200 reads
        // 19000200.
        SCOPED_TRACE(c.page * 100000 + c.content);
        auto bar = makeVerticalBar();
        if (c.minimumHandleLength)
            bar->setMinimumHandleLength(c.minimumHandleLength);
        bar->setRange(0, c.page, c.content);
        // The handle's geometry is not public, so it is read from the private object. The pointer
        // stays good for the rest of the iteration, and the fields are read again after
        // setPosition.
        ScrollPrivate* d = ScrollPrivate::get(bar.get());
        EXPECT_EQ(d->handleLength, c.handleLength);
        EXPECT_EQ(d->handlePosition, 6);
        bar->setPosition(bar->maximum());
        EXPECT_EQ(d->handlePosition, c.handleAtEnd);
    }
}

TEST(Scroll, DraggingMovesThePosition)
{
    struct Drag
    {
        int startPosition;
        int pressY;
        std::vector<int> moveYs;
        QList<int> signalLog;
    };
    // Range 0..400 with a 50-pixel handle: it travels from 6 to 144 (138 pixels).
    const Drag drags[] = {
        // Away from the handle: its centre jumps under the pointer (handle at 125: 400 × 119 / 138).
        { 0, 150, {}, { 344 } }, { 0, 150, { 300, 0 }, { 344, 400, 0 } },
        // On the handle: it keeps the grabbing point as it moves (offset 14: 400 × 30 / 138).
        { 0, 20, { 50 }, { 86 } },
        { 400, 180, { 100 }, { 168 } }, // grabbed 36 below the handle start (144): 400 × 58 / 138
    };
    for (const Drag& drag : drags) {
        SCOPED_TRACE(drag.pressY);
        auto bar = makeVerticalBar();
        bar->show();
        bar->setRange(0, 100, 500);
        bar->setPosition(drag.startPosition);
        // Created after the range and start position are set, so the log holds only what the mouse
        // caused.
        QSignalSpy spy(bar.get(), &Scroll::positionChanged);
        pressScrollAt(bar.get(), QPoint(8, drag.pressY));
        for (int y : drag.moveYs)
            moveTo(bar.get(), QPoint(8, y));
        // Releasing where the pointer already is keeps the release from adding a movement of its
        // own.
        releaseScrollAt(bar.get(), QPoint(8, drag.moveYs.empty() ? drag.pressY : drag.moveYs.back()));
        EXPECT_EQ(emitted(spy), drag.signalLog);

        // After the release moves do nothing.
        moveTo(bar.get(), QPoint(8, 100));
        EXPECT_EQ(spy.count(), drag.signalLog.size());
    }
}

TEST(Scroll, RightButtonDoesNotDrag)
{
    auto bar = makeVerticalBar();
    bar->show();
    bar->setRange(0, 100, 500);
    QSignalSpy spy(bar.get(), &Scroll::positionChanged);
    // The press lands below the handle, where the left button would make it jump to 344, so an
    // unchanged position shows that the button was checked on the press and not only on the move.
    pressScrollAt(bar.get(), QPoint(8, 150), Qt::RightButton);
    moveTo(bar.get(), QPoint(8, 170));
    releaseScrollAt(bar.get(), QPoint(8, 170), Qt::RightButton);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(bar->position(), 0);
}

TEST(Scroll, HandleAsLongAsTheTrackKeepsAFinitePosition)
{
    // 62 high: the track is exactly the 50-pixel minimum handle; 40 high: shorter than the handle.
    for (int height : { 62, 40 }) {
        SCOPED_TRACE(height);
        auto bar = makeVerticalBar(height);
        bar->show();
        bar->setRange(0, 10, 500);
        bar->setPosition(200);
        QSignalSpy spy(bar.get(), &Scroll::positionChanged);
        // Near the bottom edge first, then above the track: the two extremes a drag can ask for.
        // Neither may move the bar while there is no room to travel.
        pressScrollAt(bar.get(), QPoint(8, height - 2));
        moveTo(bar.get(), QPoint(8, 1));
        releaseScrollAt(bar.get(), QPoint(8, 1));
        // The private position is checked as well, since converting a non-finite value to int
        // could hide the damage behind an arbitrary number.
        EXPECT_TRUE(std::isfinite(ScrollPrivate::get(bar.get())->position));
        EXPECT_EQ(bar->position(), 200);
        EXPECT_EQ(spy.count(), 0);
    }
}

class ScrollFadeFixture : public ::testing::Test
{
protected:
    QColor handlePixel(Scroll& bar) const { return bar.grab().toImage().pixelColor(8, 30); }

    // A fresh clock exists for each test. As a fixture member it outlives the bars, which are
    // locals of the test body, so no bar is left animating against a destroyed clock.
    testdiduda::ManualAnimationClock clock;
};

TEST_F(ScrollFadeFixture, FadesKeepTheBarShownAndMoveTheHandleColour)
{
    const QColor visible(161, 161, 161, 178);
    auto bar = makeVerticalBar();
    bar->setRange(0, 100, 500);
    EXPECT_EQ(bar->handleColor(), visible);
    // handleColor() is the colour a visible handle should have, while colorAnimation holds the one
    // in effect now. They agree here and part as soon as the handle is hidden.
    EXPECT_EQ(ScrollPrivate::get(bar.get())->colorAnimation.color(), visible);

    bar->setHandleHidden(true);
    EXPECT_EQ(ScrollPrivate::get(bar.get())->colorAnimation.color(), QColor(Qt::transparent));
    EXPECT_FALSE(bar->isVisible());

    bar->fadeIn(200);
    EXPECT_TRUE(bar->isVisible()) << "fadeIn shows the bar";
    // Half of the 200 ms. Only bounds are tested, so the easing curve may change without breaking
    // this.
    clock.advance(100);
    const QColor halfway = ScrollPrivate::get(bar.get())->colorAnimation.color();
    EXPECT_GT(halfway.alpha(), 0);
    EXPECT_LT(halfway.alpha(), 178);
    clock.advance(100);
    EXPECT_EQ(ScrollPrivate::get(bar.get())->colorAnimation.color(), visible);

    bar->fadeOut(200);
    clock.advance(200);
    EXPECT_TRUE(bar->isVisible()) << "fadeOut leaves the bar shown";
    EXPECT_EQ(ScrollPrivate::get(bar.get())->colorAnimation.color(), QColor(Qt::transparent));
    // A finished fade must leave the list of animated objects; an entry that stayed would keep the
    // count above zero.
    EXPECT_EQ(diduda::animation::registeredAnimatedCount(), 0);

    // A new visible colour applies at once, even to a hidden handle.
    bar->setHandleColor(QColor("#ff0000"));
    EXPECT_EQ(ScrollPrivate::get(bar.get())->colorAnimation.color(), QColor("#ff0000"));
}

TEST_F(ScrollFadeFixture, FadeOutRightAfterAFadeInEndsHidden)
{
    // A bar whose content fitted only after a first, too small, layout: both fades in one turn.
    for (const bool wasShown : { false, true }) {
        // Both fades are started without advancing the clock between them, so the second begins
        // while the first has made no progress. The later call has to win, and one advance of 200
        // must finish it with nothing left registered.
        auto bar = makeVerticalBar();
        bar->setRange(0, 100, 500);
        bar->setHandleHidden(!wasShown);
        if (wasShown) {
            bar->fadeOut(200);
            bar->fadeIn(200);
        } else {
            bar->fadeIn(200);
            bar->fadeOut(200);
        }
        clock.advance(200);
        EXPECT_EQ(ScrollPrivate::get(bar.get())->colorAnimation.color(),
            wasShown ? QColor(161, 161, 161, 178) : QColor(Qt::transparent))
            << (wasShown ? "fade out then in" : "fade in then out");
        EXPECT_EQ(diduda::animation::registeredAnimatedCount(), 0);
    }
}

TEST(Scroll, PaintsARoundedHandleInTheContentsRectangle)
{
    auto bar = makeVerticalBar();
    bar->setAttribute(Qt::WA_TranslucentBackground);
    bar->setRange(0, 100, 200); // handle 6..105
    QImage image(bar->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Passing DrawChildren alone drops the default DrawWindowBackground flag; a filled window
    // background would make the alpha checks on the margins meaningless.
    bar->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(image.pixelColor(8, 50).alpha(), 178);
    // One step of tolerance, because premultiplied storage rounds the colour when it is scaled by
    // alpha and back.
    EXPECT_NEAR(image.pixelColor(8, 50).red(), 161, 1);
    // The contents rectangle is 16 - 4 - 4 = 8 wide and covers x from 4 to 11, so 3 and 12 are the
    // first pixels outside it on each side.
    EXPECT_EQ(image.pixelColor(3, 50).alpha(), 0) << "the margin stays clear";
    EXPECT_EQ(image.pixelColor(12, 50).alpha(), 0);
    EXPECT_EQ(image.pixelColor(8, 120).alpha(), 0) << "below the handle";
    EXPECT_LT(image.pixelColor(4, 6).alpha(), 60) << "rounded corner";
}

// A content widget of rows with fixed heights.
QWidget* makeContent(int rows, int rowHeight = 50)
{
    // Returned without a parent: the caller has to pass it on to a ScrollArea, which takes
    // ownership. The rows become its children through the layout. With no margins or spacing the
    // needed height is exactly rows × rowHeight, which the area tests count on.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < rows; ++i) {
        auto* row = new QWidget;
        row->setFixedHeight(rowHeight);
        layout->addWidget(row);
    }
    return content;
}

void sendWheel(QWidget* target, QPoint angle, QPoint pixels = {})
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at.toPoint()), pixels, angle, Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    event.setAccepted(false);
    // sendEvent delivers synchronously, so the caller can read the new position on the next line.
    QApplication::sendEvent(target, &event);
}

TEST(ScrollArea, ContentFillsTheViewportWithinItsLimits)
{
    struct Case
    {
        int rows;
        int maximumHeight; // 0: none
        QSize contentSize;
        bool barShown;
    };
    // Rows are 50 high, so 3 need 150 and are stretched to 300, while 7 need 350 and overflow. The
    // width stays 200 even when the bar is shown, because the bar lies over the content and takes
    // no room from it.
    const Case cases[] = {
        { 3, 0, { 200, 300 }, false }, // shorter content stretches to the viewport
        { 3, 250, { 200, 250 }, false }, // bounded by its largest size
        { 6, 0, { 200, 300 }, false }, // exactly as high as the viewport
        { 7, 0, { 200, 350 }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows * 1000 + c.maximumHeight);
        ScrollArea area;
        area.resize(200, 300);
        QWidget* content = makeContent(c.rows);
        if (c.maximumHeight)
            content->setMaximumHeight(c.maximumHeight);
        area.setWidget(content);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        EXPECT_EQ(content->size(), c.contentSize);
        EXPECT_EQ(area.verticalScroll()->isVisible(), c.barShown);
        // Holds for a hidden bar too: its place is 200 - 16 = 184 from the left, over the full
        // height, whether or not it is needed.
        EXPECT_EQ(area.verticalScroll()->geometry(), QRect(184, 0, 16, 300));
    }
}

TEST(ScrollArea, WheelAndBarMoveTheContent)
{
    ScrollArea area;
    area.resize(200, 300);
    QWidget* content = makeContent(10);
    area.setWidget(content);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    Scroll* bar = area.verticalScroll();
    ASSERT_EQ(bar->maximum(), 200);

    bar->setPosition(100);
    EXPECT_EQ(content->pos(), QPoint(0, -100));

    struct Step
    {
        QPoint angle;
        QPoint pixels;
        int position;
    };
    // One notch is 12 pixels at 96 DPI with the factor 0.1, up for a positive delta.
    const Step steps[] = {
        { { 0, 120 }, {}, 88 }, { { 0, -120 }, {}, 100 },
        { { 0, -240 }, { 0, -30 }, 130 }, // a pixel delta wins
        { { 0, -12000 }, {}, 200 }, // clamped at the end
    };
    for (const Step& step : steps) {
        sendWheel(&area, step.angle, step.pixels);
        EXPECT_EQ(bar->position(), step.position);
        EXPECT_EQ(content->pos(), QPoint(0, -step.position));
    }
}

TEST(ScrollArea, WheelEventStaysAcceptedSoTheParentDoesNotScroll)
{
    ScrollArea area;
    area.resize(200, 300);
    area.setWidget(makeContent(10));
    area.show();
    const QPointF at(100, 100);
    // The bar is at 0 and the delta points up, so nothing can move. The event must be accepted all
    // the same, since Qt offers an ignored wheel event to the parent widget.
    QWheelEvent event(at, area.mapToGlobal(at.toPoint()), {}, { 0, 120 }, Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(&area, &event);
    EXPECT_TRUE(event.isAccepted());
}

TEST(ScrollArea, ReplacingTheContent)
{
    ScrollArea area;
    EXPECT_FALSE(area.sizeHint().isValid());
    EXPECT_FALSE(area.minimumSizeHint().isValid());
    area.resize(200, 300);
    area.show();

    // QPointer turns null when its widget is destroyed, which lets the test observe deletion
    // without touching freed memory.
    QPointer<QWidget> first = makeContent(10);
    area.setWidget(first);
    EXPECT_EQ(area.sizeHint(), first->sizeHint());
    area.verticalScroll()->setPosition(150);
    // Setting the current widget again must do nothing: treating it as a replacement would delete
    // the very widget being installed and lose the position of 150.
    area.setWidget(first);
    EXPECT_FALSE(first.isNull()) << "the same widget again is kept";
    EXPECT_EQ(area.verticalScroll()->position(), 150);

    QPointer<QWidget> second = makeContent(2);
    area.setWidget(second);
    // No event loop has run since setWidget, so the old content must be deleted at once and not
    // through deleteLater.
    EXPECT_TRUE(first.isNull()) << "the old content is deleted";
    EXPECT_EQ(area.widget(), second.data());
    EXPECT_EQ(area.verticalScroll()->position(), 0);
    EXPECT_FALSE(area.verticalScroll()->isVisible());

    area.setWidget(nullptr);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(area.widget(), nullptr);
    EXPECT_FALSE(area.verticalScroll()->isVisible());
}

TEST(ScrollArea, GrowingContentUpdatesTheBarAndSticksToTheEnd)
{
    ScrollArea area;
    area.setStickToEnd(true);
    area.resize(200, 300);
    QWidget* content = makeContent(2);
    area.setWidget(content);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    EXPECT_FALSE(area.verticalScroll()->isVisible());

    // The content grows from 100 to 500 in a view of 300, so it passes from fitting to scrollable,
    // with a maximum of 200.
    for (int i = 0; i < 8; ++i) {
        auto* row = new QWidget;
        row->setFixedHeight(50);
        content->layout()->addWidget(row);
    }
    // The content's layout request reaches the area through its event filter.
    QTRY_COMPARE(content->height(), 500);
    EXPECT_TRUE(area.verticalScroll()->isVisible());
    EXPECT_EQ(area.verticalScroll()->position(), 200);
    EXPECT_EQ(content->pos(), QPoint(0, -200));

    area.scrollToTop();
    EXPECT_EQ(content->pos(), QPoint(0, 0));
}

TEST(ScrollShots, AreaWithBar)
{
    ScrollArea area;
    area.resize(200, 300);
    QWidget* content = makeContent(10);
    content->setStyleSheet("background: white");
    area.setWidget(content);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    area.verticalScroll()->setPosition(100);
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&area, "scroll_area_middle"));
    ASSERT_FALSE(shot.isNull());

    // 500 of content in a 300 high view at 100: the bar (16 wide, margins 4/6/4/6) floats on the
    // right edge; its handle is 6 + 288 * 300 / 500 = 178 long and starts half-way along its travel.
    Scroll* bar = area.verticalScroll();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry(), QRect(184, 0, 16, 300));
    EXPECT_EQ(content->pos(), QPoint(0, -100));
    const QColor handle(161, 161, 161, 178);
    // Blends a translucent colour over white as the screenshot shows it: 161 at alpha 178 becomes
    // 161 × 178 / 255 + 77, about 189.
    const auto overWhite = [](const QColor& c) {
        const double a = c.alphaF();
        const auto mix = [a](int v) { return qRound(v * a + 255 * (1 - a)); };
        return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
    };
    struct Sample
    {
        QPoint at;
        bool onHandle;
    };
    // Points are in the bar's coordinates. The handle can travel from 6 to 294 - 178 = 116, and
    // half-way is 61, so it covers y 61 to 238. The samples lie about three pixels inside and
    // outside those ends, clear of the rounding, and on both sides of the x range 4 to 11.
    const Sample samples[] = { { { 8, 64 }, true }, { { 8, 150 }, true }, { { 8, 235 }, true },
        { { 4, 150 }, true }, { { 11, 150 }, true }, { { 8, 58 }, false }, { { 8, 241 }, false },
        { { 2, 150 }, false }, { { 14, 150 }, false } };
    for (const Sample& sample : samples)
        EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, &area, bar, sample.at),
            sample.onHandle ? overWhite(handle) : QColor(Qt::white)))
            << sample.at.x() << "," << sample.at.y();
    EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(100, 150), Qt::white)) << "content behind";
}

} // namespace
