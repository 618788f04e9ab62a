/*
 * Takes replies through their life: handlers subscribe, a producer stores a value or none and
 * calls finishLater, and a later turn of the event loop runs the handlers, emits ready and deletes
 * the reply. Handlers write into locals of the test, so a test that finishes a reply sees it gone
 * before it returns, mostly through waitForDeletion. Two tests at the end leave the event loop out
 * and call completeOutstanding instead, which delivers what was asked for in the same call.
 */
#include "duzi/base/Reply.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>

using duzi::base::BaseReply;
using duzi::base::Reply;

namespace {

// Runs the event loop until the reply has deleted itself.
bool waitForDeletion(QObject* reply)
{
    // The guard turns null when the object is destroyed, so polling never touches a dead reply. A
    // reply that is already gone counts as deleted at once; one that stays gives false after a
    // second.
    QPointer<QObject> guard(reply);
    return QTest::qWaitFor([&] { return guard.isNull(); }, 1000);
}

TEST(ReplyTest, ValueSetBeforeSubscribeIsDeliveredOnceOnALaterTurn)
{
    auto* reply = new Reply<QString>;
    reply->setValue(QStringLiteral("v"));
    // Completion is asked for before anybody listens. The handler below still gets the value
    // because delivery waits for the event loop, which has not run yet.
    reply->finishLater();

    QObject context;
    int calls = 0;
    bool hadValue = false;
    QString seen;
    reply->subscribe(&context, [&](Reply<QString>* r) {
        ++calls;
        hadValue = r->hasValue();
        seen = r->value();
    });
    EXPECT_EQ(calls, 0) << "completion must never run inside the producer's call";

    EXPECT_TRUE(waitForDeletion(reply));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(hadValue);
    EXPECT_EQ(seen, QStringLiteral("v"));
}

TEST(ReplyTest, FailureRunsHandlersWithDefaultValueEmitsReadyAndDeletes)
{
    auto* reply = new Reply<int>;
    QPointer<Reply<int>> guard(reply);
    QSignalSpy ready(reply, &BaseReply::ready);
    QObject context;
    int calls = 0;
    reply->subscribe(&context, [&](Reply<int>* r) {
        ++calls;
        // No setValue call came before finishLater, and that is all that marks a failure: hasValue
        // stays false and value() gives the type's default, 0 for int.
        EXPECT_FALSE(r->hasValue());
        EXPECT_EQ(r->value(), 0);
    });
    reply->finishLater();
    EXPECT_TRUE(ready.wait(1000));
    EXPECT_EQ(calls, 1);
    // The reply may have gone during the wait for ready; the guard is then null and the helper
    // returns true immediately.
    EXPECT_TRUE(waitForDeletion(guard));
}

TEST(ReplyTest, ReadySlotReadsValueBeforeDeletion)
{
    auto* reply = new Reply<QByteArray>;
    QByteArray seen;
    // The slot runs directly inside the emission, so it can still read the value from the reply.
    QObject::connect(reply, &BaseReply::ready, [&] { seen = reply->value(); });
    reply->setValue("abc");
    reply->finishLater();
    EXPECT_TRUE(waitForDeletion(reply));
    EXPECT_EQ(seen, QByteArray("abc"));
}

TEST(ReplyTest, SecondSubscribeOfOneContextReplacesTheFirst)
{
    auto* reply = new Reply<int>;
    QObject context;
    int first = 0, second = 0;
    reply->subscribe(&context, [&](Reply<int>*) { ++first; });
    // A context holds one handler per reply. Were both kept, first would be 1 as well.
    reply->subscribe(&context, [&](Reply<int>*) { ++second; });
    reply->finishLater();
    EXPECT_TRUE(waitForDeletion(reply));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(ReplyTest, EveryContextRunsOnceAndDestroyedContextsNever)
{
    auto* reply = new Reply<int>;
    QObject a, b, c;
    auto doomed = std::make_unique<QObject>();
    int calls[4] = {};
    reply->subscribe(&a, [&](Reply<int>*) { ++calls[0]; });
    reply->subscribe(&b, [&](Reply<int>*) { ++calls[1]; });
    reply->subscribe(&c, [&](Reply<int>*) { ++calls[2]; });
    reply->subscribe(doomed.get(), [&](Reply<int>*) { ++calls[3]; });
    reply->finishLater();
    // The context dies after completion was asked for but before delivery, so its handler has to
    // be dropped at that late point too.
    doomed.reset();
    EXPECT_TRUE(waitForDeletion(reply));
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(calls[1], 1);
    EXPECT_EQ(calls[2], 1);
    EXPECT_EQ(calls[3], 0);
}

// Whichever of the two handlers runs first deletes the other's context; the dead one must be skipped.
TEST(ReplyTest, HandlerDeletingAnotherContextSkipsItsHandler)
{
    auto* reply = new Reply<int>;
    auto* a = new QObject;
    auto* b = new QObject;
    QPointer<QObject> pa(a), pb(b);
    int ranA = 0, ranB = 0;
    reply->subscribe(a, [&](Reply<int>*) {
        ++ranA;
        ASSERT_FALSE(pa.isNull());
        // Deleting through the guard leaves it null, which is how the checks below tell which
        // context was lost.
        delete pb.data();
    });
    reply->subscribe(b, [&](Reply<int>*) {
        ++ranB;
        ASSERT_FALSE(pb.isNull());
        delete pa.data();
    });
    reply->finishLater();
    EXPECT_TRUE(waitForDeletion(reply));
    EXPECT_EQ(ranA + ranB, 1);
    // True when exactly one context is gone, without fixing which handler runs first.
    EXPECT_TRUE(pa.isNull() != pb.isNull());
    // One of the two guards is null and deleting null does nothing, so this pair frees just the
    // survivor.
    delete pa.data();
    delete pb.data();
}

TEST(ReplyTest, HandlerSubscribedDuringNotificationNeverRuns)
{
    auto* reply = new Reply<int>;
    QObject a, b;
    int late = 0;
    // The inner subscription arrives while handlers are being run. It is not added to that round,
    // and there is no later one since the reply then deletes itself.
    reply->subscribe(&a, [&](Reply<int>* r) { r->subscribe(&b, [&](Reply<int>*) { ++late; }); });
    reply->finishLater();
    EXPECT_TRUE(waitForDeletion(reply));
    EXPECT_EQ(late, 0);
}

TEST(ReplyTest, EmptyHandlerAndNullContextAreIgnored)
{
    auto* reply = new Reply<int>;
    QObject a;
    // Neither of these two calls may disturb the completion: ready still comes and the reply still
    // goes.
    reply->subscribe(&a, {});
    reply->subscribe(nullptr, [](Reply<int>*) { ADD_FAILURE() << "null context must not be stored"; });
    QSignalSpy ready(reply, &BaseReply::ready);
    reply->finishLater();
    EXPECT_TRUE(ready.wait(1000));
    EXPECT_TRUE(waitForDeletion(reply));
}

TEST(ReplyTest, ReplyDeletedBeforeDeliveryRunsNothing)
{
    auto* reply = new Reply<int>;
    QObject a;
    int calls = 0, readies = 0;
    reply->subscribe(&a, [&](Reply<int>*) { ++calls; });
    QObject::connect(reply, &BaseReply::ready, [&] { ++readies; });
    reply->finishLater();
    delete reply;
    // Two rounds, so that something posted during the first would also get its chance to run and
    // be counted.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(readies, 0);
}

TEST(ReplyTest, SecondFinishLaterEmitsReadyOnce)
{
    auto* reply = new Reply<int>;
    QObject a;
    int calls = 0, readies = 0;
    reply->subscribe(&a, [&](Reply<int>*) { ++calls; });
    QObject::connect(reply, &BaseReply::ready, [&] { ++readies; });
    reply->setValue(1);
    reply->finishLater();
    // Both requests fall into the same turn, before any delivery. A second delivery would show as
    // 2 in the counters.
    reply->finishLater();
    EXPECT_TRUE(waitForDeletion(reply));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(readies, 1);
}

TEST(ReplyTest, PlainBaseReplyCompletesWithoutValue)
{
    auto* reply = new BaseReply;
    // The name comes from the class's own meta-object; a class without one would report that of
    // its base.
    EXPECT_EQ(reply->metaObject()->className(), QByteArray("duzi::base::BaseReply"));
    QSignalSpy ready(reply, &BaseReply::ready);
    reply->finishLater();
    // Nothing is emitted inside finishLater itself, even with no value and no handler.
    EXPECT_EQ(ready.count(), 0);
    EXPECT_TRUE(ready.wait(1000));
    EXPECT_FALSE(reply->hasValue());
    EXPECT_TRUE(waitForDeletion(reply));
}

// A worker may store the value and ask for completion; delivery still happens on the reply's thread.
TEST(ReplyTest, FinishLaterFromWorkerDeliversOnReplyThread)
{
    auto* reply = new Reply<int>;
    QObject context;
    QThread* handlerThread = nullptr;
    int seen = 0;
    reply->subscribe(&context, [&](Reply<int>* r) {
        handlerThread = QThread::currentThread();
        seen = r->value();
    });
    // Listening starts before the worker does, so the signal cannot slip by unseen.
    QSignalSpy ready(reply, &BaseReply::ready);
    // The reply was created on the test's thread and keeps belonging to it, although the worker
    // calls its methods.
    std::unique_ptr<QThread> worker(QThread::create([reply] {
        reply->setValue(42);
        reply->finishLater();
    }));
    worker->start();
    EXPECT_TRUE(ready.wait(2000));
    // ready can arrive while the worker is still returning from its function, and destroying a
    // running QThread ends the program.
    worker->wait();
    EXPECT_EQ(handlerThread, QThread::currentThread());
    EXPECT_EQ(seen, 42);
    EXPECT_TRUE(waitForDeletion(reply));
}

// The end of a program: the event loop has returned, and completions asked for since (by the
// producers that are being released) would otherwise never run and their replies never go.
TEST(ReplyTest, CompletionsAskedForAfterTheLoopAreDeliveredAndFreedByTheEndOfTheProgram)
{
    // The counter covers the whole process, so the test compares with the value at its start
    // rather than with zero.
    const int liveBefore = BaseReply::liveCount();
    auto* answered = new Reply<int>;
    auto* chained = new Reply<int>;
    auto* unheard = new Reply<int>;
    QPointer<QObject> answeredGuard(answered), chainedGuard(chained), unheardGuard(unheard);
    QObject context;
    auto doomed = std::make_unique<QObject>();
    int seen = 0, chainedRuns = 0, doomedRuns = 0, otherPostedRuns = 0;
    // A handler that completes another reply: that one is delivered in the same call.
    answered->subscribe(&context, [&](Reply<int>* r) {
        seen = r->value();
        chained->finishLater();
    });
    chained->subscribe(&context, [&](Reply<int>*) { ++chainedRuns; });
    unheard->subscribe(doomed.get(), [&](Reply<int>*) { ++doomedRuns; });
    // Other posted work stays where it is: it may reach state the program already let go.
    QMetaObject::invokeMethod(&context, [&] { ++otherPostedRuns; }, Qt::QueuedConnection);
    answered->setValue(7);
    answered->finishLater();
    unheard->finishLater();
    doomed.reset();

    // Two replies were finished directly and the third, chained, by a handler during this call.
    // unheard counts as well, although its context is gone and no handler ran.
    EXPECT_EQ(BaseReply::completeOutstanding(), 3);
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(chainedRuns, 1);
    EXPECT_EQ(doomedRuns, 0);
    EXPECT_EQ(otherPostedRuns, 0);
    EXPECT_TRUE(answeredGuard.isNull());
    EXPECT_TRUE(chainedGuard.isNull());
    EXPECT_TRUE(unheardGuard.isNull());
    EXPECT_EQ(BaseReply::liveCount(), liveBefore);
    // The completed replies were taken off the list, so a second call finds nothing.
    EXPECT_EQ(BaseReply::completeOutstanding(), 0);

    // The queued call was left in the event queue and not thrown away: an ordinary turn of the
    // loop still runs it.
    QCoreApplication::processEvents();
    EXPECT_EQ(otherPostedRuns, 1);
}

// Only what was asked for goes: a reply still waiting for its producer stays theirs.
TEST(ReplyTest, TheEndOfTheProgramLeavesRepliesNobodyFinished)
{
    // A reply that is never finished never deletes itself, so here the test has to own it.
    auto pending = std::make_unique<Reply<int>>();
    const int live = BaseReply::liveCount();
    EXPECT_EQ(BaseReply::completeOutstanding(), 0);
    EXPECT_EQ(BaseReply::liveCount(), live);
}

} // namespace
