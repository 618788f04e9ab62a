#include "CacheTestClock.h"

#include "duzi/cache/ExpirationController.h"

#include <QDateTime>
#include <QSignalSpy>
#include <gtest/gtest.h>

using cachetest::advanceAndCheck;
using cachetest::announcedKeys;
using cachetest::FakeClock;
using duzi::cache::ExpirationController;
using duzi::cache::ExpirationEntry;
using duzi::cache::ExpirationInfo;

namespace {

class ExpirationControllerTest : public ::testing::Test
{
protected:
    FakeClock clock;
    ExpirationController controller { 5, clock.clock() };
    QSignalSpy spy { &controller, &ExpirationController::expired };
};

TEST_F(ExpirationControllerTest, ZeroLifetimeIsAnnouncedBeforeAddReturns)
{
    controller.add("fresh", ExpirationInfo { clock.now(), 0 });
    EXPECT_EQ(announcedKeys(spy), QStringList { "fresh" });
    EXPECT_FALSE(controller.isTracked("fresh"));

    // For a tracked key the old record stays, and the key is announced all the same.
    controller.add("held", ExpirationInfo { clock.now(), 100 });
    controller.add("held", ExpirationInfo { clock.now(), 0 });
    EXPECT_EQ(announcedKeys(spy), (QStringList { "fresh", "held" }));
    EXPECT_TRUE(controller.isTracked("held"));
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(controller, clock, 50));
    EXPECT_EQ(announcedKeys(spy).size(), 2);
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(controller, clock, 50));
    EXPECT_EQ(announcedKeys(spy), (QStringList { "fresh", "held", "held" }));
}

TEST_F(ExpirationControllerTest, AddEntriesTracksFreshOnesBeforeAnnouncingStaleOnes)
{
    bool freshTrackedAtAnnouncement = false;
    QObject::connect(&controller, &ExpirationController::expired,
        [&](const QString&) { freshTrackedAtAnnouncement = controller.isTracked("b-fresh"); });
    controller.addEntries({ ExpirationEntry { "a-stale", ExpirationInfo { clock.now() - 20, 10 } },
        ExpirationEntry { "b-fresh", ExpirationInfo { clock.now() - 5, 10 } } });
    EXPECT_EQ(announcedKeys(spy), QStringList { "a-stale" });
    EXPECT_TRUE(freshTrackedAtAnnouncement);
    EXPECT_FALSE(controller.isTracked("a-stale"));
    EXPECT_TRUE(controller.isTracked("b-fresh"));
}

TEST_F(ExpirationControllerTest, AddingATrackedKeyReplacesItsRecord)
{
    controller.add("k", ExpirationInfo { clock.now(), 100 });
    controller.add("k", ExpirationInfo { clock.now(), 10 });
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(controller, clock, 9));
    EXPECT_TRUE(announcedKeys(spy).isEmpty());
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(controller, clock, 1));
    EXPECT_EQ(announcedKeys(spy), QStringList { "k" });
    EXPECT_FALSE(controller.isTracked("k"));
}

TEST_F(ExpirationControllerTest, TouchOfUntrackedKeyDoesNotStartTracking)
{
    controller.touch("ghost", clock.now());
    EXPECT_FALSE(controller.isTracked("ghost"));
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(controller, clock, 1000));
    EXPECT_TRUE(announcedKeys(spy).isEmpty());
}

TEST_F(ExpirationControllerTest, RemovedKeyIsNeverAnnounced)
{
    controller.add("gone", ExpirationInfo { clock.now(), 10 });
    controller.add("kept", ExpirationInfo { clock.now(), 10 });
    controller.remove("gone");
    controller.remove("never-added");
    EXPECT_EQ(spy.count(), 0);
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(controller, clock, 20));
    EXPECT_EQ(announcedKeys(spy), QStringList { "kept" });
}

TEST_F(ExpirationControllerTest, StoreTimeInTheFutureIsDueAtOnce)
{
    controller.add("future", ExpirationInfo { clock.now() + 3600, 100000 });
    EXPECT_EQ(announcedKeys(spy), QStringList { "future" });

    // A touch into the future (clock set back afterwards) makes the key due at the next check.
    controller.add("touched", ExpirationInfo { clock.now(), 100000 });
    controller.touch("touched", clock.now() + 3600);
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(controller, clock, 1));
    EXPECT_EQ(announcedKeys(spy), (QStringList { "future", "touched" }));
}

TEST_F(ExpirationControllerTest, KeysDueTogetherAreAnnouncedInKeyOrder)
{
    controller.add("b", ExpirationInfo { clock.now(), 5 });
    clock.advance(1);
    controller.add("a", ExpirationInfo { clock.now(), 3 });
    clock.advance(1);
    controller.add("c", ExpirationInfo { clock.now() - 2, 4 });
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(controller, clock, 100));
    EXPECT_EQ(announcedKeys(spy), (QStringList { "a", "b", "c" }));
    EXPECT_EQ(controller.trackedCount(), 0);
}

TEST_F(ExpirationControllerTest, KeyTouchedWithinItsLifetimeIsNeverAnnounced)
{
    controller.add("read-often", ExpirationInfo { clock.now(), 10 });
    for (int i = 0; i < 5; ++i) {
        ASSERT_NO_FATAL_FAILURE(advanceAndCheck(controller, clock, 9));
        controller.touch("read-often", clock.now());
    }
    EXPECT_TRUE(announcedKeys(spy).isEmpty());
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(controller, clock, 10));
    EXPECT_EQ(announcedKeys(spy), QStringList { "read-often" });
}

TEST_F(ExpirationControllerTest, ReceiverMayChangeTheRecordsOfOtherDueKeys)
{
    controller.add("a", ExpirationInfo { clock.now(), 5 });
    controller.add("b", ExpirationInfo { clock.now(), 5 });
    controller.add("c", ExpirationInfo { clock.now(), 5 });
    QObject::connect(&controller, &ExpirationController::expired, [&](const QString& key) {
        if (key == "a") {
            controller.remove("b");
            controller.touch("c", clock.now());
        }
    });
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(controller, clock, 10));
    EXPECT_EQ(announcedKeys(spy), QStringList { "a" });
    EXPECT_TRUE(controller.isTracked("c"));
}

TEST(ExpirationControllerClock, DefaultClockIsWholeSecondsSinceTheEpoch)
{
    ExpirationController controller(600000);
    const quint64 before = static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()) / 1000;
    const quint64 now = controller.now();
    const quint64 after = static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()) / 1000;
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

} // namespace
