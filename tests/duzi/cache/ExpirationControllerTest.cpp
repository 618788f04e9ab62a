/*
 * Checks when an ExpirationController announces a key through its expired signal and when it stops
 * tracking that key. Time comes from a fake clock, so the tests move it by hand: a key is added
 * with a store time and a lifetime, the clock is advanced together with a check, and the keys
 * collected by the signal spy are compared. The spy is not cleared between steps, so later
 * expectations in a test repeat the keys announced earlier. The last test leaves the fake clock
 * out and compares the default clock with the system time.
 */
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
    // Declaration order matters: controller_ is built from clock_.clock() and spy_ from the
    // address of controller_, so each member must follow the one it uses. Destruction runs the
    // other way round, spy first.
    FakeClock clock_;
    ExpirationController controller_ { 5, clock_.clock() };
    QSignalSpy spy_ { &controller_, &ExpirationController::expired };
};

TEST_F(ExpirationControllerTest, ZeroLifetimeIsAnnouncedBeforeAddReturns)
{
    controller_.add("fresh", ExpirationInfo { clock_.now(), 0 });
    EXPECT_EQ(announcedKeys(spy_), QStringList { "fresh" });
    EXPECT_FALSE(controller_.isTracked("fresh"));

    // For a tracked key the old record stays, and the key is announced all the same.
    controller_.add("held", ExpirationInfo { clock_.now(), 100 });
    // The record with lifetime 100 must survive this call. After 50 seconds nothing new is
    // announced; after 100 "held" is announced a second time, now because its first record has run
    // out.
    controller_.add("held", ExpirationInfo { clock_.now(), 0 });
    EXPECT_EQ(announcedKeys(spy_), (QStringList { "fresh", "held" }));
    EXPECT_TRUE(controller_.isTracked("held"));
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(controller_, clock_, 50));
    EXPECT_EQ(announcedKeys(spy_).size(), 2);
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(controller_, clock_, 50));
    EXPECT_EQ(announcedKeys(spy_), (QStringList { "fresh", "held", "held" }));
}

TEST_F(ExpirationControllerTest, AddEntriesTracksFreshOnesBeforeAnnouncingStaleOnes)
{
    bool freshTrackedAtAnnouncement = false;
    // The slot runs during the emission, so it sees the tracking state at that very moment. The
    // stale entry (age 20, lifetime 10) comes first both in the list and in key order, so handling
    // the entries one by one would leave the flag false. The fresh one has age 5 of 10.
    QObject::connect(&controller_, &ExpirationController::expired,
        [&](const QString&) { freshTrackedAtAnnouncement = controller_.isTracked("b-fresh"); });
    controller_.addEntries({ ExpirationEntry { "a-stale", ExpirationInfo { clock_.now() - 20, 10 } },
        ExpirationEntry { "b-fresh", ExpirationInfo { clock_.now() - 5, 10 } } });
    EXPECT_EQ(announcedKeys(spy_), QStringList { "a-stale" });
    EXPECT_TRUE(freshTrackedAtAnnouncement);
    EXPECT_FALSE(controller_.isTracked("a-stale"));
    EXPECT_TRUE(controller_.isTracked("b-fresh"));
}

TEST_F(ExpirationControllerTest, AddingATrackedKeyReplacesItsRecord)
{
    controller_.add("k", ExpirationInfo { clock_.now(), 100 });
    controller_.add("k", ExpirationInfo { clock_.now(), 10 });
    // At age 9 of 10 the key is not yet due, while one second later, at exactly 10, it is: the
    // limit itself counts as expired. Had the first record with 100 stayed, neither check would
    // announce anything.
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(controller_, clock_, 9));
    EXPECT_TRUE(announcedKeys(spy_).isEmpty());
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(controller_, clock_, 1));
    EXPECT_EQ(announcedKeys(spy_), QStringList { "k" });
    EXPECT_FALSE(controller_.isTracked("k"));
}

TEST_F(ExpirationControllerTest, TouchOfUntrackedKeyDoesNotStartTracking)
{
    controller_.touch("ghost", clock_.now());
    EXPECT_FALSE(controller_.isTracked("ghost"));
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(controller_, clock_, 1000));
    EXPECT_TRUE(announcedKeys(spy_).isEmpty());
}

TEST_F(ExpirationControllerTest, RemovedKeyIsNeverAnnounced)
{
    controller_.add("gone", ExpirationInfo { clock_.now(), 10 });
    controller_.add("kept", ExpirationInfo { clock_.now(), 10 });
    controller_.remove("gone");
    // Removing a key that was not added is harmless, and neither removal emits a signal. "kept"
    // has the same store time and lifetime as "gone", so its announcement proves that the check
    // did handle keys of that age.
    controller_.remove("never-added");
    EXPECT_EQ(spy_.count(), 0);
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(controller_, clock_, 20));
    EXPECT_EQ(announcedKeys(spy_), QStringList { "kept" });
}

TEST_F(ExpirationControllerTest, StoreTimeInTheFutureIsDueAtOnce)
{
    // Plain addition would make this key due only after 103600 seconds. A store time ahead of the
    // clock counts as expired instead, whatever the lifetime.
    controller_.add("future", ExpirationInfo { clock_.now() + 3600, 100000 });
    EXPECT_EQ(announcedKeys(spy_), QStringList { "future" });

    // A touch into the future (clock set back afterwards) makes the key due at the next check.
    controller_.add("touched", ExpirationInfo { clock_.now(), 100000 });
    controller_.touch("touched", clock_.now() + 3600);
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(controller_, clock_, 1));
    EXPECT_EQ(announcedKeys(spy_), (QStringList { "future", "touched" }));
}

TEST_F(ExpirationControllerTest, KeysDueTogetherAreAnnouncedInKeyOrder)
{
    // Counted from the start, "b" is due at 5, "a" at 1 + 3 = 4, and "c", stored two seconds back,
    // at 0 + 4 = 4. The expected order a, b, c therefore matches neither the order of adding nor
    // that of the due times.
    controller_.add("b", ExpirationInfo { clock_.now(), 5 });
    clock_.advance(1);
    controller_.add("a", ExpirationInfo { clock_.now(), 3 });
    clock_.advance(1);
    controller_.add("c", ExpirationInfo { clock_.now() - 2, 4 });
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(controller_, clock_, 100));
    EXPECT_EQ(announcedKeys(spy_), (QStringList { "a", "b", "c" }));
    EXPECT_EQ(controller_.trackedCount(), 0);
}

TEST_F(ExpirationControllerTest, KeyTouchedWithinItsLifetimeIsNeverAnnounced)
{
    controller_.add("read-often", ExpirationInfo { clock_.now(), 10 });
    // Five rounds of 9 seconds make 45, far beyond the lifetime of 10, yet the age at each check
    // is only 9 because the touch restarts it. The final 10 seconds pass without a touch and end
    // it.
    for (int i = 0; i < 5; ++i) {
        ASSERT_NO_FATAL_FAILURE(advanceAndCheck(controller_, clock_, 9));
        controller_.touch("read-often", clock_.now());
    }
    EXPECT_TRUE(announcedKeys(spy_).isEmpty());
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(controller_, clock_, 10));
    EXPECT_EQ(announcedKeys(spy_), QStringList { "read-often" });
}

TEST_F(ExpirationControllerTest, ReceiverMayChangeTheRecordsOfOtherDueKeys)
{
    controller_.add("a", ExpirationInfo { clock_.now(), 5 });
    controller_.add("b", ExpirationInfo { clock_.now(), 5 });
    controller_.add("c", ExpirationInfo { clock_.now(), 5 });
    // All three keys are due at the same check, and "a" is announced first by key order. Its
    // receiver then removes "b" and makes "c" fresh again, so the controller has to look at the
    // current records as it goes on; working through a list of due keys fixed beforehand would
    // announce all three.
    QObject::connect(&controller_, &ExpirationController::expired, [&](const QString& key) {
        if (key == "a") {
            controller_.remove("b");
            controller_.touch("c", clock_.now());
        }
    });
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(controller_, clock_, 10));
    EXPECT_EQ(announcedKeys(spy_), QStringList { "a" });
    EXPECT_TRUE(controller_.isTracked("c"));
}

TEST(ExpirationControllerClock, DefaultClockIsWholeSecondsSinceTheEpoch)
{
    ExpirationController controller(600000);
    // Reading the system time on both sides brackets the controller's value, so the test also
    // holds when a second turns over in between. Integer division drops the milliseconds: 1999 ms
    // gives 1.
    const quint64 before = static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()) / 1000;
    const quint64 now = controller.now();
    const quint64 after = static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()) / 1000;
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

} // namespace
