/*
 * Checks how Number moves its value towards a target over time. The fixture writes the signals
 * into one log, so a comparison covers both the values and their order, while the manual clock
 * supplies the time and each advance() leads to one tick. A run registers the number for the tick,
 * and its end has to take it out again.
 */
#include "diduda/AnimationClock.h"

#include "diduda/animation/Number.h"

#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

using diduda::animation::Number;
using testdiduda::ManualAnimationClock;

namespace {

class NumberTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // QString::number() drops trailing zeros, which is why the logs hold "2.5" and "10".
        QObject::connect(&number, &Number::valueChanged, [this] { log << QString::number(number.value()); });
        QObject::connect(&number, &Number::started, [this] { log << "started"; });
        QObject::connect(&number, &Number::finished, [this] { log << "finished"; });
    }

    ManualAnimationClock clock;
    Number number { 0.0 };
    QStringList log;
};

TEST_F(NumberTest, MovesLinearlyAndStopsTickingAtTheTarget)
{
    number.animateTo(10.0, 1000);
    clock.advance(250);
    clock.advance(500);
    // The speed is 10 units in 1000 ms. These 500 ms would lead to 12.5, so the value is held at
    // the target, and it is reported before the end of the run.
    clock.advance(500);
    EXPECT_EQ(log, QStringList({ "started", "2.5", "7.5", "10", "finished" }));
    EXPECT_FALSE(number.isRunning());
    EXPECT_EQ(diduda::animation::registeredAnimatedCount(), 0);
    EXPECT_FALSE(diduda::animation::frameTickTimerRunning());
}

TEST_F(NumberTest, ZeroDurationRunsAtOneMillisecond)
{
    number.animateTo(10.0, 0);
    // A tick at which no time has passed: the run has begun but the value has not moved.
    clock.advance(0);
    EXPECT_DOUBLE_EQ(number.value(), 0.0);
    // 10 units in 1 ms: 10000 units per second.
    clock.now += 1;
    diduda::animation::runFrameTick();
    EXPECT_DOUBLE_EQ(number.value(), 10.0);
    EXPECT_EQ(log.last(), "finished");
}

TEST_F(NumberTest, AnimatingToTheCurrentTargetDoesNothing)
{
    number.animateTo(10.0, 1000);
    clock.advance(500);
    // At 5 with the same target, the new duration is ignored. If it were taken over, the value
    // would be at 10 after the next 250 ms instead of 7.5.
    number.animateTo(10.0, 100);
    clock.advance(250);
    EXPECT_DOUBLE_EQ(number.value(), 7.5);
    EXPECT_EQ(log.count("started"), 1);
}

TEST_F(NumberTest, NewTargetWhileRunningKeepsGoingAtTheNewSpeed)
{
    number.animateTo(10.0, 1000);
    clock.advance(500);
    number.animateTo(0.0, 100); // 5 units in 100 ms
    clock.advance(50);
    EXPECT_DOUBLE_EQ(number.value(), 2.5);
    clock.advance(50);
    // There is one "started" although animateTo() was called twice, because the second call
    // redirects the run already in progress.
    EXPECT_EQ(log, QStringList({ "started", "5", "2.5", "0", "finished" }));
}

TEST_F(NumberTest, SetValueDuringARunEndsItAtTheNextTick)
{
    number.animateTo(10.0, 1000);
    clock.advance(100);
    number.setValue(3.0);
    clock.advance(20);
    // The first "3" comes from setValue() itself, the second from the tick that ends the run there
    // instead of moving on to 10.
    EXPECT_EQ(log, QStringList({ "started", "1", "3", "3", "finished" }));
    EXPECT_FALSE(number.isRunning());
    EXPECT_EQ(diduda::animation::registeredAnimatedCount(), 0);
}

TEST_F(NumberTest, StopJumpsToTheTargetAndDestroyingARunningNumberLeavesTheTick)
{
    number.animateTo(4.0, 1000);
    number.stop();
    EXPECT_EQ(log, QStringList({ "started", "4", "finished" }));
    // With no run in progress, stopping again emits nothing and the log keeps its three entries.
    number.stop();
    EXPECT_EQ(log.size(), 3);

    {
        Number other(0.0);
        other.animateTo(1.0, 1000);
        // A count of one also shows that the stopped number is no longer registered.
        EXPECT_EQ(diduda::animation::registeredAnimatedCount(), 1);
    }
    EXPECT_EQ(diduda::animation::registeredAnimatedCount(), 0);
    EXPECT_FALSE(diduda::animation::frameTickTimerRunning());
}

} // namespace
