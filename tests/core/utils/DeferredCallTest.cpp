#include "core/utils/DeferredCall.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using brevont::utils::DeferredCall;

// Calls within the delay replace the waiting action: only the last one runs, once.
TEST(DeferredCall, RunsOnlyTheLastActionOnceItsDelayHasPassed)
{
    DeferredCall deferred(30);
    QStringList ran;
    deferred.call([&ran] { ran << QStringLiteral("first"); });
    deferred.call([&ran] { ran << QStringLiteral("second"); });
    EXPECT_TRUE(deferred.isPending());
    ASSERT_TRUE(QTest::qWaitFor([&ran] { return !ran.isEmpty(); }, 5000));
    EXPECT_EQ(ran, QStringList { QStringLiteral("second") });
    EXPECT_FALSE(deferred.isPending());
}

// A stopped call never runs its action; the next call runs as usual.
TEST(DeferredCall, StoppedActionDoesNotRun)
{
    DeferredCall deferred(20);
    bool stoppedRan = false;
    deferred.call([&stoppedRan] { stoppedRan = true; });
    deferred.stop();
    EXPECT_FALSE(deferred.isPending());
    // Fires well after the stopped delay would have ended.
    bool later = false;
    QTimer::singleShot(120, [&later] { later = true; });
    ASSERT_TRUE(QTest::qWaitFor([&later] { return later; }, 5000));
    EXPECT_FALSE(stoppedRan);

    bool nextRan = false;
    deferred.call([&nextRan] { nextRan = true; });
    ASSERT_TRUE(QTest::qWaitFor([&nextRan] { return nextRan; }, 5000));
    EXPECT_FALSE(stoppedRan);
}

} // namespace
