/*
 * Tests the shared frame tick, which calls animate() on the registered objects in the order of
 * their registration and keeps a timer running while there are any. Probes write their names into
 * a common log, so the log shows who was ticked and in what order. Passes are mostly started by
 * hand with runFrameTick(), which keeps them independent of the timer. The registration list is
 * shared by the process, so each test has to leave it empty for the next.
 */
#include "diduda/animation/BaseAnimated.h"

#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace diduda::animation;

namespace {

struct Probe : BaseAnimated
{
    Probe(QString probeName, QStringList* probeLog)
        : name(std::move(probeName))
        , log(probeLog)
    {
    }
    void animate() override
    {
        *log << name;
        // The name is logged before the action runs, so a probe that unregisters itself still
        // appears in that pass.
        if (onAnimate)
            onAnimate();
    }
    QString name;
    QStringList* log;
    std::function<void()> onAnimate;
};

struct TickScript
{
    const char* name;
    // Sets up three probes a, b, c (registered in that order) and may give them actions.
    std::function<void(Probe& a, Probe& b, Probe& c, Probe& extra)> arrange;
    // The second pass runs with the actions removed. It shows what the first pass left registered,
    // as distinct from whom it ticked.
    QStringList firstPass;
    QStringList secondPass;
};

class FrameTickScripts : public ::testing::TestWithParam<TickScript>
{
};

TEST_P(FrameTickScripts, EveryRegisteredObjectIsTickedOncePerPass)
{
    QStringList log;
    // The log is declared before the probes and so outlives them. The fourth probe starts out
    // unregistered and joins only if the script registers it.
    Probe a("a", &log), b("b", &log), c("c", &log), extra("x", &log);
    registerAnimated(&a);
    registerAnimated(&b);
    registerAnimated(&c);
    GetParam().arrange(a, b, c, extra);

    runFrameTick();
    EXPECT_EQ(log, GetParam().firstPass);
    log.clear();
    // Without this, an action would run again and change the list during the second pass as well.
    a.onAnimate = b.onAnimate = c.onAnimate = extra.onAnimate = nullptr;
    runFrameTick();
    EXPECT_EQ(log, GetParam().secondPass);

    // Covers probes that were never registered or have already left; unregistering those has to be
    // harmless.
    for (Probe* p : { &a, &b, &c, &extra })
        unregisterAnimated(p);
    EXPECT_EQ(registeredAnimatedCount(), 0);
    EXPECT_FALSE(frameTickTimerRunning());
}

// Changes made during a pass count at once: a later object that is removed is not ticked any more,
// and a new one is ticked in the same pass. Removing the already ticked a while b runs shortens
// the list ahead of the current position, and c must not be skipped because of it.
INSTANTIATE_TEST_SUITE_P(Table, FrameTickScripts,
    ::testing::Values(
        TickScript { "Plain", [](Probe&, Probe&, Probe&, Probe&) {}, { "a", "b", "c" }, { "a", "b", "c" } },
        TickScript { "UnregisterSelfWhileTicked",
            [](Probe&, Probe& b, Probe&, Probe&) { b.onAnimate = [&b] { unregisterAnimated(&b); }; },
            { "a", "b", "c" }, { "a", "c" } },
        TickScript { "UnregisterAnAlreadyTickedObject",
            [](Probe& a, Probe& b, Probe&, Probe&) { b.onAnimate = [&a] { unregisterAnimated(&a); }; },
            { "a", "b", "c" }, { "b", "c" } },
        TickScript { "UnregisterALaterObject",
            [](Probe&, Probe& b, Probe& c, Probe&) { b.onAnimate = [&c] { unregisterAnimated(&c); }; },
            { "a", "b" }, { "a", "b" } },
        TickScript { "RegisterDuringTheTick",
            [](Probe& a, Probe&, Probe&, Probe& x) { a.onAnimate = [&x] { registerAnimated(&x); }; },
            { "a", "b", "c", "x" }, { "a", "b", "c", "x" } },
        TickScript { "RegisterTwiceKeepsOneEntry",
            [](Probe& a, Probe&, Probe&, Probe&) { registerAnimated(&a); }, { "a", "b", "c" },
            { "a", "b", "c" } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameTick, TimerRunsExactlyWhileSomethingIsRegistered)
{
    QStringList log;
    Probe a("a", &log), b("b", &log);
    EXPECT_FALSE(frameTickTimerRunning());
    registerAnimated(&a);
    // The second call adds no entry, so the one unregisterAnimated(&a) below is enough to remove
    // it.
    registerAnimated(&a);
    EXPECT_EQ(registeredAnimatedCount(), 1);
    EXPECT_TRUE(frameTickTimerRunning());
    registerAnimated(&b);
    unregisterAnimated(&a);
    // One of two objects has left, and the timer has to go on for the other.
    EXPECT_TRUE(frameTickTimerRunning());
    unregisterAnimated(&b);
    unregisterAnimated(&b);
    EXPECT_EQ(registeredAnimatedCount(), 0);
    EXPECT_FALSE(frameTickTimerRunning());

    // A fresh registration starts a new timer, which really ticks.
    registerAnimated(&a);
    EXPECT_TRUE(frameTickTimerRunning());
    // Waits for two entries, not one, to show that the timer repeats. This is the one place where
    // the real timer does the ticking.
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.size() >= 2; }, 2000));
    unregisterAnimated(&a);
    EXPECT_FALSE(frameTickTimerRunning());
}

TEST(FrameTick, DestroyedObjectLeavesTheTick)
{
    QStringList log;
    {
        // The probe goes out of scope without being unregistered by the test, so its destruction
        // has to do it. A leftover entry would make the pass below call into a dead object.
        Probe gone("gone", &log);
        registerAnimated(&gone);
    }
    EXPECT_EQ(registeredAnimatedCount(), 0);
    EXPECT_FALSE(frameTickTimerRunning());
    runFrameTick();
    EXPECT_TRUE(log.isEmpty());
}

// The shell makes the driver before its windows and deletes it after them: a registered object then
// stops being ticked, leaves quietly when it goes, and a later registration gets a new driver.
TEST(FrameTick, TheDriverIsMadeAndDestroyedByItsOwner)
{
    QStringList log;
    diduda::createAnimationDriver();
    EXPECT_FALSE(frameTickTimerRunning()) << "nothing registered yet";
    {
        Probe left("left", &log);
        registerAnimated(&left);
        EXPECT_TRUE(frameTickTimerRunning());
        // Destroyed with an object still registered: the registration is dropped along with the
        // timer, and the object's own destructor later runs with no driver in place.
        diduda::destroyAnimationDriver();
        EXPECT_FALSE(frameTickTimerRunning());
        EXPECT_EQ(registeredAnimatedCount(), 0);
        runFrameTick();
        EXPECT_TRUE(log.isEmpty());
    }
    // Repeats the call when there is no driver left, which has to do nothing.
    diduda::destroyAnimationDriver();

    Probe later("later", &log);
    // No driver is created here by hand; the registration itself has to bring one into being.
    registerAnimated(&later);
    EXPECT_TRUE(frameTickTimerRunning());
    runFrameTick();
    EXPECT_EQ(log, QStringList { "later" });
    unregisterAnimated(&later);
}

} // namespace
