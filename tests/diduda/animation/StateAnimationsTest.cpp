/*
 * Runs colour and state transitions on a clock that the tests step by hand, so values partway
 * through can be compared exactly. The fixtures turn each signal they watch into a line of one
 * string list, so a single comparison checks values, order and count together. One test leaves the
 * manual clock out and waits on the event loop for the real frame timer. The last test joins both
 * sides: a colour table looked up by state, with the current colour fading between two entries.
 */
#include "diduda/AnimationClock.h"

#include "diduda/animation/Color.h"
#include "diduda/animation/State.h"
#include "diduda/base/ColoredState.h"

#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

using diduda::ButtonState;
using diduda::StateColors;
using diduda::animation::Color;
using diduda::animation::State;
using diduda::base::ColoredState;
using diduda::base::VisualState;
using testdiduda::ManualAnimationClock;

namespace {

QString colorText(const QColor& c)
{
    return QStringLiteral("%1,%2,%3,%4").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

class ColorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&color, &Color::changed, [this] { log << colorText(color.color()); });
        QObject::connect(&color, &Color::finished, [this] { log << "finished"; });
    }
    // Runs while color is still alive, so a count of zero shows that the ended or stopped
    // transition released the tick itself, and not that the destructor did.
    void TearDown() override
    {
        // After the last transition the tick holds nothing and no timer runs.
        EXPECT_EQ(diduda::animation::registeredAnimatedCount(), 0);
        EXPECT_FALSE(diduda::animation::frameTickTimerRunning());
    }

    ManualAnimationClock clock;
    Color color { QColor(0, 0, 0, 0) };
    QStringList log;
};

// Half of 255 is 127.5, logged as 127. The second step reaches the full 200 and logs the exact
// target before "finished"; the extra step of 20 must add nothing.
TEST_F(ColorTest, MidpointTruncatesAndTheLastTickHitsTheTarget)
{
    color.animateTo(QColor(255, 255, 255, 255), 200);
    clock.advance(100);
    clock.advance(100);
    clock.advance(20);
    EXPECT_EQ(log, QStringList({ "127,127,127,127", "255,255,255,255", "finished" }));
}

// A quarter of the way down, 50 becomes 37.5 and 255 becomes 191.25, logged as 37 and 191. The
// next step takes the time to 500 of 400, and the colour still lands on the target without passing
// it.
TEST_F(ColorTest, DownwardsTransitionToo)
{
    color.setColor(QColor(200, 100, 50, 255));
    log.clear();
    color.animateTo(QColor(0, 0, 0, 0), 400);
    clock.advance(100);
    clock.advance(400);
    EXPECT_EQ(log, QStringList({ "150,75,37,191", "0,0,0,0", "finished" }));
}

// Halfway from 0 to 100 the colour is 50, which is then requested as the new target. The running
// transition is dropped, with neither "changed" nor "finished" sent for it.
TEST_F(ColorTest, AskingForTheCurrentColourStopsWhereItIsWithoutSignals)
{
    color.animateTo(QColor(100, 100, 100, 100), 100);
    clock.advance(50);
    log.clear();
    color.animateTo(QColor(50, 50, 50, 50), 100);
    clock.advance(50);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(color.isRunning());
    EXPECT_EQ(color.color(), QColor(50, 50, 50, 50));
}

TEST_F(ColorTest, ZeroDurationAlwaysSignalsNegativeEndsAtFirstTick)
{
    // A zero duration signals inside the call, before any clock step, even though the colour is
    // already the one asked for, and sends no "finished".
    color.animateTo(QColor(0, 0, 0, 0), 0);
    EXPECT_EQ(log, QStringList({ "0,0,0,0" }));
    log.clear();
    color.animateTo(QColor(10, 20, 30, 40), -5);
    clock.advance(1);
    EXPECT_EQ(log, QStringList({ "10,20,30,40", "finished" }));
}

TEST_F(ColorTest, FinishedOncePerCompletedTransitionNeverForReplacedOrStopped)
{
    color.animateTo(QColor(100, 0, 0, 255), 100);
    clock.advance(40);
    color.animateTo(QColor(0, 100, 0, 255), 100); // replaces
    clock.advance(40);
    color.stop();
    clock.advance(100);
    EXPECT_EQ(log.count("finished"), 0);
    color.animateTo(QColor(0, 0, 100, 255), 100);
    // The first step completes the transition; the second would expose a repeated "finished".
    clock.advance(100);
    clock.advance(100);
    EXPECT_EQ(log.count("finished"), 1);
    EXPECT_EQ(log.last(), "finished");
}

TEST(ColorOnTheRealTimer, ReachesTheTargetAndReleasesTheTick)
{
    Color color(QColor(Qt::black));
    int finished = 0;
    QObject::connect(&color, &Color::finished, [&finished] { ++finished; });
    color.animateTo(QColor(Qt::white), 60);
    EXPECT_TRUE(diduda::animation::frameTickTimerRunning());
    // The wait runs the event loop, which the real timer needs to fire; 3000 is only an upper
    // limit for a transition of 60.
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished == 1; }, 3000));
    EXPECT_EQ(color.color(), QColor(Qt::white));
    EXPECT_EQ(diduda::animation::registeredAnimatedCount(), 0);
    EXPECT_FALSE(diduda::animation::frameTickTimerRunning());
}

class StateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&state, &State::changed, [this] { log << "changed"; });
        QObject::connect(&state, &State::started, [this] { log << "started"; });
        QObject::connect(&state, &State::finished, [this] { log << "finished"; });
    }

    ManualAnimationClock clock;
    const ButtonState normal { 0, VisualState::Normal };
    const ButtonState hover { 0, VisualState::Hover };
    const ButtonState pressed { 0, VisualState::Pressed };
    State state { ButtonState() };
    QStringList log;
};

// state() answers with the target as soon as animateTo returns, while transition() still gives
// both ends and the progress, here 25 / 100 = 0.25. The request itself logs "changed" and
// "started"; each clock step then adds a "changed", the last one followed by "finished".
TEST_F(StateTest, TransitionRunsFromTheOldToTheNewState)
{
    state.animateTo(hover, 100);
    EXPECT_EQ(state.state(), hover);
    clock.advance(25);
    const State::Transition t = state.transition();
    EXPECT_EQ(t.from, normal);
    EXPECT_EQ(t.to, hover);
    EXPECT_DOUBLE_EQ(t.progress, 0.25);
    clock.advance(100);
    EXPECT_EQ(log, QStringList({ "changed", "started", "changed", "changed", "finished" }));
    EXPECT_FALSE(state.isRunning());
}

// With no step between them, the second request keeps normal as its start, because hover was never
// shown. After a step, a new request starts from pressed, the target of the interrupted
// transition, even though that was only halfway there.
TEST_F(StateTest, TwoRequestsBeforeAnyTickFadeFromTheStateShownBefore)
{
    state.animateTo(hover, 100);
    state.animateTo(pressed, 100);
    EXPECT_EQ(state.transition().from, normal);
    EXPECT_EQ(state.transition().to, pressed);

    clock.advance(50);
    state.animateTo(normal, 100);
    EXPECT_EQ(state.transition().from, pressed);
}

TEST_F(StateTest, AnimatingToTheTargetOrJumpingToTheShownStateDoesNothing)
{
    state.animateTo(normal, 100);
    state.setState(normal);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(state.isRunning());
}

TEST_F(StateTest, JumpToTheTargetDuringATransitionCompletesItAtOnce)
{
    state.animateTo(hover, 100);
    clock.advance(30);
    state.setState(hover);
    EXPECT_EQ(state.transition().from, hover);
    EXPECT_DOUBLE_EQ(state.transition().progress, 1.0);
    // Only 30 + 20 = 50 of the 100 have passed, so "finished" here comes from the jump and not
    // from the duration running out.
    clock.advance(20);
    EXPECT_FALSE(state.isRunning());
    EXPECT_EQ(log.last(), "finished");
    EXPECT_EQ(diduda::animation::registeredAnimatedCount(), 0);
}

TEST(ColoredState, FollowsTheTableAndIgnoresTheSameState)
{
    ManualAnimationClock clock;
    ColoredState colored;
    int emitted = 0;
    QObject::connect(&colored, &ColoredState::currentColorChanged, [&emitted] { ++emitted; });
    const StateColors table(QColor(0, 0, 0), QColor(100, 0, 0), QColor(200, 0, 0), QColor(50, 50, 50));
    colored.setColors(table);
    EXPECT_EQ(colored.currentColor(), QColor(0, 0, 0));
    EXPECT_EQ(emitted, 1);

    colored.setState(ButtonState()); // same state: nothing, even after the table changed
    EXPECT_EQ(emitted, 1);
    colored.setState({ 0, VisualState::Disabled });
    EXPECT_EQ(colored.currentColor(), QColor(50, 50, 50));

    colored.animateToState({ 0, VisualState::Pressed }, 100);
    clock.advance(50);
    // Halfway from the disabled (50, 50, 50) to the pressed (200, 0, 0): 50 + 75 = 125 and 50 - 25
    // = 25.
    EXPECT_EQ(colored.currentColor(), QColor(125, 25, 25));
    clock.advance(50);
    EXPECT_EQ(colored.currentColor(), QColor(200, 0, 0));
    EXPECT_EQ(colored.state(), ButtonState(0, VisualState::Pressed));

    // The new table has a single colour, so the pressed state falls back to it, and the current
    // colour follows without a state change.
    colored.setColors(StateColors(QColor(1, 2, 3)));
    EXPECT_EQ(colored.currentColor(), QColor(1, 2, 3));
    EXPECT_EQ(diduda::animation::registeredAnimatedCount(), 0);
}

} // namespace
