// The call window's wave: it advances at most once per 100 ms of its clock, measured from the last
// advance, and its swell turns at its bounds.

#include "ui/animation/WaveAnimation.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>

namespace {

TEST(WaveAnimation, AdvancesOnlyAfterATenthOfASecondFromTheLastAdvance)
{
    qint64 now = 1000000;
    ui::animation::WaveAnimation wave;
    wave.setClock([&] { return now; });
    QSignalSpy animated(&wave, &ui::animation::WaveAnimation::animated);
    const double startPhase = wave.phase();
    struct Step
    {
        qint64 elapsed; // since the previous step
        int advances;   // in all, after the step
    };
    // A jump backwards stands still until the clock is past the last advance by 100 ms again.
    for (const Step& step : { Step { 99, 0 }, Step { 1, 1 }, Step { 50, 1 }, Step { 60, 2 }, Step { -500, 2 },
             Step { 550, 2 }, Step { 50, 3 } }) {
        now += step.elapsed;
        wave.advance();
        EXPECT_EQ(animated.count(), step.advances) << "at +" << step.elapsed;
    }
    EXPECT_NEAR(wave.phase(), startPhase + 0.3, 1e-9);
}

TEST(WaveAnimation, SwellsToItsBoundAndBack)
{
    qint64 now = 0;
    ui::animation::WaveAnimation wave;
    wave.setClock([&] { return now; });
    double highest = 0;
    double lowest = 1;
    bool turnedDown = false;
    for (int i = 0; i < 120; ++i) {
        now += 100;
        const double before = wave.amplitude();
        wave.advance();
        highest = std::max(highest, wave.amplitude());
        lowest = std::min(lowest, wave.amplitude());
        turnedDown = turnedDown || wave.amplitude() < before;
    }
    EXPECT_TRUE(turnedDown);
    // Steps of 0.4 may pass a bound by less than one step before turning.
    EXPECT_GT(highest, 19.6);
    EXPECT_LT(highest, 20.4 + 1e-9);
    EXPECT_LT(lowest, 0.4);
    EXPECT_GT(lowest, -0.4 - 1e-9);
}

} // namespace

namespace {

// Its own clock is a running one: the shared ticker advances the wave within a second.
TEST(WaveAnimation, AdvancesOnTheTickerWithItsOwnClock)
{
    ui::animation::WaveAnimation wave;
    QSignalSpy animated(&wave, &ui::animation::WaveAnimation::animated);
    ASSERT_TRUE(animated.wait(2000));
    EXPECT_GT(wave.phase(), 6.0);
}

} // namespace
