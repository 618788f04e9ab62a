/*
 * Drives an idle monitor with a fake source of idle seconds and checks when it reports a change of
 * state. The monitor asks the source at every poll and compares the answer with its timeout; the
 * test changes the fake value and then waits on the event loop for a signal or for a number of
 * polls. Changes found by polling therefore need a wait, while setIdleTimeout emits its signal
 * before it returns.
 */
#include "duzi/base/IdleMonitor.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using duzi::base::IdleMonitor;
using duzi::base::IdleTimeSource;

namespace {

constexpr int kPoll = 5; // ms; the monitor's own default is one second

struct FakeIdleTime
{
    // An empty optional stands for an idle time that cannot be determined.
    std::optional<quint32> seconds = 0;
    int calls = 0;
    IdleTimeSource source()
    {
        // The function refers to this object, so the fake has to outlive the monitor. The tests
        // declare it first, which destroys it last.
        return [this] {
            ++calls;
            return seconds;
        };
    }
    bool waitForPolls(int count)
    {
        // Counts from the calls made so far, so a wait covers new polls even if many have already
        // happened.
        const int target = calls + count;
        return QTest::qWaitFor([&] { return calls >= target; }, 2000);
    }
};

class IdleMonitorTest : public ::testing::Test
{
protected:
    std::unique_ptr<IdleMonitor> monitor(FakeIdleTime& fake, quint32 timeout)
    {
        auto m = std::make_unique<IdleMonitor>(fake.source(), timeout);
        m->setPollInterval(kPoll);
        return m;
    }

    // Another polling monitor whose polls show that time passed on the event loop.
    void letPollsPass(int count)
    {
        // Used where the source under test must not be called: waiting on its own counter would
        // run into the time limit. The witness polls at the same interval, so its count measures
        // the time for the other one.
        FakeIdleTime witnessTime;
        auto witness = monitor(witnessTime, 1);
        ASSERT_TRUE(witnessTime.waitForPolls(count));
    }
};

QList<bool> states(const QSignalSpy& spy)
{
    QList<bool> result;
    for (const QList<QVariant>& arguments : spy)
        result << arguments.at(0).toBool();
    return result;
}

TEST_F(IdleMonitorTest, IdleOnlyWhenStrictlyPastTheThresholdAndActiveAgainOnInput)
{
    FakeIdleTime fake;
    fake.seconds = 60;
    auto m = monitor(fake, 60);
    QSignalSpy changed(m.get(), &IdleMonitor::idleStateChanged);

    // Several polls at exactly the threshold, so that a late report would be noticed.
    ASSERT_TRUE(fake.waitForPolls(3));
    EXPECT_TRUE(changed.isEmpty()); // 60 is not more than 60
    EXPECT_FALSE(m->isIdle());

    fake.seconds = 61;
    ASSERT_TRUE(changed.wait(2000));
    EXPECT_EQ(states(changed), QList<bool> { true });
    EXPECT_TRUE(m->isIdle());

    ASSERT_TRUE(fake.waitForPolls(3));
    EXPECT_EQ(changed.count(), 1); // reported once, not at every poll

    fake.seconds = 0; // the user touched the mouse
    ASSERT_TRUE(changed.wait(2000));
    EXPECT_EQ(states(changed), (QList<bool> { true, false }));
    EXPECT_FALSE(m->isIdle());
}

TEST_F(IdleMonitorTest, CreatedOffItNeverPollsUntilGivenATimeout)
{
    FakeIdleTime fake;
    fake.seconds = 1000;
    auto m = monitor(fake, 0);
    QSignalSpy changed(m.get(), &IdleMonitor::idleStateChanged);

    letPollsPass(3);
    EXPECT_EQ(fake.calls, 0);
    EXPECT_TRUE(changed.isEmpty());

    // A timeout of 0 had left polling off; this call starts it and emits at once, which is why the
    // next checks do not wait.
    m->setIdleTimeout(10);
    EXPECT_EQ(m->idleTimeout(), 10u);
    EXPECT_EQ(states(changed), QList<bool> { false }); // at once, though the state was already false
    ASSERT_TRUE(changed.wait(2000));
    EXPECT_EQ(states(changed), (QList<bool> { false, true }));
}

TEST_F(IdleMonitorTest, ANewTimeoutReportsActiveAtOnceAndIdleAgainAtTheNextPoll)
{
    FakeIdleTime fake;
    fake.seconds = 100;
    auto m = monitor(fake, 30);
    QSignalSpy changed(m.get(), &IdleMonitor::idleStateChanged);
    ASSERT_TRUE(changed.wait(2000));
    ASSERT_TRUE(m->isIdle());

    m->setIdleTimeout(50);
    EXPECT_EQ(states(changed), (QList<bool> { true, false }));
    EXPECT_FALSE(m->isIdle());
    // 100 seconds are still more than the new 50, so the next poll reports idle again.
    ASSERT_TRUE(changed.wait(2000));
    EXPECT_EQ(states(changed), (QList<bool> { true, false, true }));

    m->setIdleTimeout(500); // now under the threshold: reported false and stays so
    ASSERT_TRUE(fake.waitForPolls(3));
    EXPECT_EQ(states(changed), (QList<bool> { true, false, true, false }));
}

TEST_F(IdleMonitorTest, TimeoutZeroReportsActiveAndStopsPolling)
{
    FakeIdleTime fake;
    fake.seconds = 100;
    auto m = monitor(fake, 30);
    QSignalSpy changed(m.get(), &IdleMonitor::idleStateChanged);
    ASSERT_TRUE(changed.wait(2000));

    m->setIdleTimeout(0);
    EXPECT_EQ(states(changed), (QList<bool> { true, false }));
    // Remembered before time passes; an unchanged count afterwards shows that polling has stopped.
    const int callsWhenStopped = fake.calls;
    letPollsPass(3);
    EXPECT_EQ(fake.calls, callsWhenStopped);
    EXPECT_EQ(changed.count(), 2);

    // The signal comes with every setting of the timeout, not only with a change of state: true,
    // false and now a second false.
    m->setIdleTimeout(0); // off again: still reported
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(IdleMonitorTest, AnUnknownIdleTimeCountsAsActive)
{
    FakeIdleTime fake;
    fake.seconds = 100;
    auto m = monitor(fake, 30);
    QSignalSpy changed(m.get(), &IdleMonitor::idleStateChanged);
    ASSERT_TRUE(changed.wait(2000));

    // From known to unknown: the monitor was idle at 100 seconds and has to report active, not
    // keep its last state.
    fake.seconds.reset();
    ASSERT_TRUE(changed.wait(2000));
    EXPECT_EQ(states(changed), (QList<bool> { true, false }));
}

TEST_F(IdleMonitorTest, MonitorsWithoutASourceOfTheirOwnUseTheDefaultSource)
{
    FakeIdleTime fake;
    fake.seconds = 100;
    IdleMonitor::setDefaultIdleTimeSource(fake.source());
    IdleMonitor m(30);
    // The monitor took its source when it was constructed, so clearing the default does not affect
    // it. Clearing also keeps later monitors from calling a fake that ends with this test.
    IdleMonitor::setDefaultIdleTimeSource({});
    EXPECT_EQ(m.pollInterval(), 1000);
    m.setPollInterval(kPoll);
    QSignalSpy changed(&m, &IdleMonitor::idleStateChanged);
    ASSERT_TRUE(changed.wait(2000));
    EXPECT_TRUE(m.isIdle());
    EXPECT_GT(fake.calls, 0);
}

} // namespace
