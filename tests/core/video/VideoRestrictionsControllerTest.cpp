/*
 * Checks that a viewer which receives frames is blurred after one delay and stopped after a
 * second. Each test gives the controller two functions, one that supplies the delays and one that
 * collects timers in a ManualClock instead of waiting for them. A frame set on a viewer starts the
 * chain, processEvents lets queued work run, and fireNext then plays the collected timers one at a
 * time. A test that looks at a viewer after its stop holds its own shared_ptr to it.
 */
#include "core/video/VideoRestrictionsController.h"
#include "core/video/Viewer.h"
#include "core/video/VideoViewerManager.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <cctype>

using core::video::VideoRestrictionsController;
using core::video::VideoViewerManager;
using core::video::Viewer;

namespace {

// Timers the test fires by hand: each entry keeps its delay and dies with its context.
struct ManualClock
{
    struct Entry
    {
        qint64 ms;
        // Turns null by itself when the context is destroyed, so fireNext can tell a dead timer
        // without touching freed memory.
        QPointer<QObject> context;
        std::function<void()> action;
    };
    std::vector<Entry> pending;

    VideoRestrictionsController::Scheduler scheduler()
    {
        // The lambda keeps a pointer to this clock, so the clock is declared before the controller
        // in each test and outlives it.
        return [this](qint64 ms, QObject* context, std::function<void()> action) {
            pending.push_back({ ms, context, std::move(action) });
        };
    }
    // Fires the oldest pending timer; false when none is left or its context is gone.
    bool fireNext(qint64* ms = nullptr)
    {
        if (pending.empty())
            return false;
        // Copied out and erased before the action runs: the action may schedule another timer, and
        // that push_back could move the vector's storage.
        Entry e = pending.front();
        pending.erase(pending.begin());
        if (ms)
            *ms = e.ms;
        if (!e.context)
            return false;
        e.action();
        return true;
    }
};

struct RestrictionRow
{
    const char* label;
    bool unrestricted;
    bool blurredLayer;
    // In seconds, while the scheduler gets milliseconds: D { 20, 30 } becomes timers of 20000 and
    // 30000.
    std::optional<VideoRestrictionsController::Delays> delays;
    std::vector<qint64> timers; // the delays of the timers that run, in order
    bool blurred;
    int stopReason;
    bool stopped;
};

class VideoRestrictions : public ::testing::TestWithParam<RestrictionRow>
{
};

TEST_P(VideoRestrictions, BlursAndStopsAsTheDelaysSay)
{
    const RestrictionRow& row = GetParam();
    VideoViewerManager viewers { VideoViewerManager::Services() };
    ManualClock clock;
    VideoRestrictionsController controller(
        &viewers, [&] { return row.delays; }, clock.scheduler());
    const auto room = core::rooms::Id::fromGroupId(5);
    ASSERT_TRUE(viewers.startViewer(42, room));
    const std::shared_ptr<Viewer> viewer = viewers.viewer(42);
    viewer->setUnrestricted(row.unrestricted);
    viewer->setHasBlurredLayer(row.blurredLayer);
    // Three frames must still yield a single blur timer and a single stop timer, as the first
    // row's timers list shows.
    for (int frame = 0; frame < 3; ++frame)
        viewer->setFrame(core::video::YuvFrame(std::vector<uint8_t>(12), QSize(4, 2)));
    QCoreApplication::processEvents();
    std::vector<qint64> ran;
    qint64 ms = 0;
    // Timers added by an action are picked up by the same loop, which is how a stop timer can
    // follow its blur.
    while (clock.fireNext(&ms))
        ran.push_back(ms);
    EXPECT_EQ(ran, row.timers);
    EXPECT_EQ(viewer->isBlurred(), row.blurred);
    EXPECT_EQ(viewer->stopReason(), row.stopReason);
    EXPECT_EQ(viewers.viewer(42) == nullptr, row.stopped);
}

using D = VideoRestrictionsController::Delays;

// A stop delay has no effect without a blur: D { -5, 30 } expects no timer at all, while D { 20,
// -7 } still runs the 20000 one. 3'000'000 s is 3,000,000,000 ms, more than the 2,147,483,647 a
// 32-bit int holds, and is handled like a negative delay.
INSTANTIATE_TEST_SUITE_P(Rows, VideoRestrictions,
    ::testing::Values(RestrictionRow { "blurred then stopped", false, false, D { 20, 30 }, { 20000, 30000 }, true, 1, true },
        RestrictionRow { "never stopped", false, false, D { 20, -1 }, { 20000 }, true, 0, false },
        RestrictionRow { "unrestricted is left alone", true, false, D { 20, 30 }, {}, false, 0, false },
        RestrictionRow { "a blurred layer is left alone", false, true, D { 20, 30 }, {}, false, 0, false },
        RestrictionRow { "no delays from the server, no timers", false, false, std::nullopt, {}, false, 0, false },
        RestrictionRow { "a negative blur delay never blurs", false, false, D { -5, 30 }, {}, false, 0, false },
        RestrictionRow { "a negative stop delay never stops", false, false, D { 20, -7 }, { 20000 }, true, 0, false },
        RestrictionRow { "delays past a timer's range never elapse", false, false, D { 3'000'000, 30 }, {}, false, 0,
            false }),
    [](const ::testing::TestParamInfo<RestrictionRow>& info) {
        // Test names may hold only letters, digits and underscores, so "a timer's range" becomes
        // a_timer_s_range. The cast matters because isalnum is undefined for a negative char.
        std::string name;
        for (const char* c = info.param.label; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(VideoRestrictionsTimers, ActOnlyOnTheViewerTheyStartedFor)
{
    VideoViewerManager viewers { VideoViewerManager::Services() };
    ManualClock clock;
    VideoRestrictionsController controller(
        &viewers, [] { return std::optional<D>(D { 1, 1 }); }, clock.scheduler());
    const auto room = core::rooms::Id::fromGroupId(5);
    viewers.startViewer(42, room);
    // Holding the first viewer keeps the context of its stop timer alive past stopViewer, so the
    // timer does run and must notice that user 42 has a different viewer by then.
    std::shared_ptr<Viewer> first = viewers.viewer(42);
    first->setFrame(core::video::YuvFrame());
    QCoreApplication::processEvents();
    ASSERT_TRUE(clock.fireNext()); // blurred
    // The user is stopped and watched again before the stop delay ends.
    viewers.stopViewer(42, room);
    viewers.startViewer(42, room);
    const std::shared_ptr<Viewer> second = viewers.viewer(42);
    ASSERT_TRUE(clock.fireNext()); // the first viewer still lives here
    EXPECT_EQ(viewers.viewer(42), second) << "the new viewer is not stopped by the old timer";
    first.reset();
    EXPECT_FALSE(clock.fireNext()) << "nothing left for the new viewer, which had no frame";
}

TEST(VideoRestrictionsTimers, ADestroyedViewerCancelsItsTimers)
{
    VideoViewerManager viewers { VideoViewerManager::Services() };
    ManualClock clock;
    VideoRestrictionsController controller(
        &viewers, [] { return std::optional<D>(D { 20, 30 }); }, clock.scheduler());
    viewers.startViewer(42, core::rooms::Id::fromGroupId(5));
    // No shared_ptr is kept here, so stopViewer lets the viewer die and its pending timer loses
    // its context.
    viewers.viewer(42)->setFrame(core::video::YuvFrame());
    QCoreApplication::processEvents();
    viewers.stopViewer(42, core::rooms::Id::fromGroupId(5));
    EXPECT_FALSE(clock.fireNext());
}

} // namespace
