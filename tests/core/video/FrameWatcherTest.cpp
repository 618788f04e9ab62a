/*
 * Feeds made-up frames to a watcher whose clock is a plain number and checks when it reports sizes
 * and rates. Time moves only when a test moves it, so the rates come out exact. A rate covers a
 * window of sixteen frames, that is fifteen intervals, while a new size is reported with its first
 * frame.
 */
#include "core/video/FrameWatcher.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using core::video::FrameWatcher;

namespace {

struct WatchedFrames
{
    qint64 now = 1'000'000;
    // The clock reads now through this, so now is declared first and the struct must stay where it
    // was built.
    FrameWatcher watcher { nullptr, [this] { return now; } };
    QSignalSpy sizes { &watcher, &FrameWatcher::frameSizeChanged };
    QSignalSpy rates { &watcher, &FrameWatcher::fpsChanged };

    // Each frame is stamped before the clock moves, so the last step falls after the last frame.
    void present(int count, QSize size, qint64 stepMs)
    {
        for (int i = 0; i < count; ++i) {
            watcher.onFramePresented(size);
            now += stepMs;
        }
    }
};

TEST(FrameWatcher, ReportsTheRateAtTheSixteenthFrame)
{
    WatchedFrames f;
    f.present(15, QSize(1280, 720), 40);
    EXPECT_EQ(f.sizes.count(), 1);
    EXPECT_EQ(f.sizes.at(0).at(0).toSize(), QSize(1280, 720));
    EXPECT_EQ(f.rates.count(), 0) << "fifteen frames report no rate";
    f.present(1, QSize(1280, 720), 40);
    ASSERT_EQ(f.rates.count(), 1);
    // Fifteen intervals of 40 ms are 600 ms, and 15 * 1000 / 600 = 25.
    EXPECT_FLOAT_EQ(f.rates.at(0).at(0).toFloat(), 25.0f);
    // Frame 17 opens the next window: 15 more intervals of 20 ms give 50.
    f.present(16, QSize(1280, 720), 20);
    // The 40 ms between frames 16 and 17 belong to neither window.
    ASSERT_EQ(f.rates.count(), 2);
    EXPECT_FLOAT_EQ(f.rates.at(1).at(0).toFloat(), 50.0f);
}

TEST(FrameWatcher, ANewSizeIsReportedAtOnceWithoutDisturbingTheWindow)
{
    WatchedFrames f;
    f.present(8, QSize(640, 480), 40);
    f.present(8, QSize(320, 240), 40);
    EXPECT_EQ(f.sizes.count(), 2);
    EXPECT_EQ(f.sizes.at(1).at(0).toSize(), QSize(320, 240));
    EXPECT_EQ(f.rates.count(), 1);
}

TEST(FrameWatcher, ResetForgetsSizeAndWindow)
{
    WatchedFrames f;
    f.watcher.reset();
    ASSERT_EQ(f.sizes.count(), 1);
    EXPECT_FALSE(f.sizes.at(0).at(0).toSize().isValid());
    ASSERT_EQ(f.rates.count(), 1);
    EXPECT_EQ(f.rates.at(0).at(0).toFloat(), 0.0f);

    f.present(10, QSize(640, 480), 40);
    f.watcher.reset();
    f.present(1, QSize(640, 480), 10);
    // Two resets and two first frames give four reports.
    EXPECT_EQ(f.sizes.count(), 4) << "the same size is reported again after a reset";
    f.present(15, QSize(640, 480), 10);
    ASSERT_EQ(f.rates.count(), 3);
    // Each reset reported a rate of 0, so this is the third: 15 intervals in 150 ms.
    EXPECT_FLOAT_EQ(f.rates.last().at(0).toFloat(), 100.0f) << "measured from the first frame after reset";
}

TEST(FrameWatcher, AWindowOfNoTimeReportsNoRate)
{
    WatchedFrames f;
    f.present(16, QSize(4, 2), 0);
    EXPECT_EQ(f.rates.count(), 0) << "never an infinite rate";
}

} // namespace
