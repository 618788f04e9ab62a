#include "vesk/SequentialDelivery.h"
#include "vesk/SequentialEventQueue.h"
#include "vesk/VeskEvent.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

using brevont::vesk::SequentialEvent;
using brevont::vesk::SequentialEventQueue;
using brevont::vesk::VeskEvent;

namespace {

// Stands in for an engine wrapper: emits from a foreign thread, receives posted events on the GUI thread.
class FakeWrapper : public QObject
{
    Q_OBJECT
public:
    explicit FakeWrapper(QString name, QStringList* log)
        : name_(std::move(name))
        , log_(log)
    {
    }

    std::function<void(const std::string&)> onDelivered;

    bool event(QEvent* e) override
    {
        if (e->type() != VeskEvent::Type)
            return QObject::event(e);
        auto* ve = static_cast<VeskEvent*>(e);
        const std::string msg = ve->message();
        // Deletion of the event is what frees the queue; record it where it happens.
        connect(
            ve->notifier(), &QObject::destroyed, this,
            [this, msg] { log_->append(name_ + ":deleted:" + QString::fromStdString(msg)); },
            Qt::DirectConnection);
        log_->append(name_ + ":delivered:" + QString::fromStdString(msg));
        if (onDelivered)
            onDelivered(msg);
        emit delivered(QString::fromStdString(msg));
        return true;
    }

signals:
    void serverEventArrived(brevont::vesk::SequentialEvent* e);
    void delivered(const QString& msg);

private:
    QString name_;
    QStringList* log_;
};

// The wiring the start-up code does for each engine channel.
class Channels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        chat_ = std::make_unique<FakeWrapper>("chat", &log_);
        audio_ = std::make_unique<FakeWrapper>("audio", &log_);
        for (FakeWrapper* w : { chat_.get(), audio_.get() }) {
            auto* q = new SequentialEventQueue;
            queues_.push_back(q);
            QObject::connect(
                w, &FakeWrapper::serverEventArrived, q, &SequentialEventQueue::enqueue, Qt::QueuedConnection);
            brevont::vesk::deliverReleases(q, w);
            q->moveToThread(&thread_);
            QObject::connect(&thread_, &QThread::finished, q, &QObject::deleteLater);
        }
        thread_.start();
    }

    void TearDown() override
    {
        // Let everything in flight land before the receivers go.
        QCoreApplication::processEvents();
        thread_.quit();
        thread_.wait();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Emits from a thread of its own, as an engine callback does.
    static void emitFromEngineThread(const std::vector<std::pair<FakeWrapper*, std::string>>& events)
    {
        std::thread engine([&] {
            for (const auto& [w, msg] : events)
                emit w->serverEventArrived(new VeskEvent(std::string(msg)));
        });
        engine.join();
    }

    // Reads a queue's state on its own thread.
    static std::pair<int, bool> stateOf(SequentialEventQueue* q)
    {
        std::pair<int, bool> state;
        QMetaObject::invokeMethod(
            q,
            [&] {
                state = { q->pendingCount(), q->isInFlight() };
            },
            Qt::BlockingQueuedConnection);
        return state;
    }

    QStringList log_;
    std::vector<SequentialEventQueue*> queues_; // chat, audio
    QThread thread_;
    std::unique_ptr<FakeWrapper> chat_;
    std::unique_ptr<FakeWrapper> audio_;
};

TEST_F(Channels, DeliversInOrderEachAfterThePreviousWasDeleted)
{
    QSignalSpy done(chat_.get(), &FakeWrapper::delivered);
    emitFromEngineThread({ { chat_.get(), "E1" }, { chat_.get(), "E2" }, { chat_.get(), "E3" } });
    while (done.count() < 3)
        ASSERT_TRUE(done.wait(5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(log_,
        (QStringList { "chat:delivered:E1", "chat:deleted:E1", "chat:delivered:E2", "chat:deleted:E2",
            "chat:delivered:E3", "chat:deleted:E3" }));
}

TEST_F(Channels, NestedLoopHoldsBackOnlyItsOwnChannel)
{
    // E1's handler runs a nested loop (a modal dialog, say). An audio event that arrives meanwhile
    // is delivered inside that loop, while E2 of the same channel stays pending.
    bool sawAudio = false;
    std::pair<int, bool> chatStateDuringNestedLoop { -1, false };
    chat_->onDelivered = [&](const std::string& msg) {
        if (msg != "E1")
            return;
        QEventLoop loop;
        QObject::connect(audio_.get(), &FakeWrapper::delivered, &loop, [&] {
            sawAudio = true;
            chatStateDuringNestedLoop = stateOf(queues_[0]);
            loop.quit();
        });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        std::thread engine([&] { emit audio_->serverEventArrived(new VeskEvent("A1")); });
        loop.exec();
        engine.join();
    };
    QSignalSpy done(chat_.get(), &FakeWrapper::delivered);
    emitFromEngineThread({ { chat_.get(), "E1" }, { chat_.get(), "E2" } });
    while (done.count() < 2)
        ASSERT_TRUE(done.wait(5000));
    EXPECT_TRUE(sawAudio);
    EXPECT_EQ(chatStateDuringNestedLoop, std::make_pair(1, true));
    EXPECT_LT(log_.indexOf("audio:delivered:A1"), log_.indexOf("chat:deleted:E1"));
    EXPECT_LT(log_.indexOf("chat:deleted:E1"), log_.indexOf("chat:delivered:E2"));
}

TEST_F(Channels, ABacklogIsReleasedAtOnceAndStillDeliveredOneAfterAnother)
{
    // E0's handler lets E1..E3 pile up behind it; they leave the queue together once E0 is gone.
    // E1's handler runs a nested loop: E2 and E3, already on the GUI thread, wait for it to return.
    std::pair<int, bool> chatStateInE1 { -1, false };
    bool sawAudio = false;
    QStringList chatDeliveredInNestedLoop;
    chat_->onDelivered = [&](const std::string& msg) {
        if (msg == "E0") {
            emitFromEngineThread({ { chat_.get(), "E1" }, { chat_.get(), "E2" }, { chat_.get(), "E3" } });
            while (stateOf(queues_[0]).first < 3)
                QThread::yieldCurrentThread();
            return;
        }
        if (msg != "E1")
            return;
        chatStateInE1 = stateOf(queues_[0]);
        QEventLoop loop;
        const QMetaObject::Connection during = QObject::connect(chat_.get(), &FakeWrapper::delivered, &loop,
            [&](const QString& m) { chatDeliveredInNestedLoop << m; });
        QObject::connect(audio_.get(), &FakeWrapper::delivered, &loop, [&] {
            sawAudio = true;
            // A few more passes of the nested loop, for E2 to come through if it could.
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
        });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        std::thread engine([&] { emit audio_->serverEventArrived(new VeskEvent("A1")); });
        loop.exec();
        engine.join();
        QObject::disconnect(during);
    };
    QSignalSpy done(chat_.get(), &FakeWrapper::delivered);
    emitFromEngineThread({ { chat_.get(), "E0" } });
    while (done.count() < 4)
        ASSERT_TRUE(done.wait(5000));
    QCoreApplication::processEvents();

    EXPECT_EQ(chatStateInE1, std::make_pair(0, true)); // E2 and E3 left the queue with E1
    EXPECT_TRUE(sawAudio);
    EXPECT_TRUE(chatDeliveredInNestedLoop.isEmpty()) << chatDeliveredInNestedLoop.join(' ').toStdString();
    QStringList chat = log_.filter(QStringLiteral("chat:"));
    EXPECT_EQ(chat,
        (QStringList { "chat:delivered:E0", "chat:deleted:E0", "chat:delivered:E1", "chat:deleted:E1",
            "chat:delivered:E2", "chat:deleted:E2", "chat:delivered:E3", "chat:deleted:E3" }));
}

TEST(SequentialEventQueue, FreeQueueReleasesDuringEnqueueAndFreesPendingOnDeletion)
{
    auto* queue = new SequentialEventQueue;
    std::vector<SequentialEvent*> released;
    QObject::connect(
        queue, &SequentialEventQueue::nextEvent, [&](SequentialEvent* e) { released.push_back(e); });

    int destroyed = 0;
    auto make = [&] {
        auto* e = new VeskEvent("x");
        QObject::connect(e->notifier(), &QObject::destroyed, [&] { ++destroyed; });
        return e;
    };
    queue->enqueue(make());
    ASSERT_EQ(released.size(), 1u); // no timer turn needed on a free queue
    queue->enqueue(make());
    queue->enqueue(make());
    EXPECT_EQ(released.size(), 1u);
    EXPECT_EQ(queue->pendingCount(), 2);

    delete queue; // the two pending events have no receiver any more
    EXPECT_EQ(destroyed, 2);
    delete released.front();
    EXPECT_EQ(destroyed, 3);
}

// Shutdown as start-up does it: the wrapper goes first, then the queue thread stops. Every event
// the engine reported must be freed, wherever on its road it was: released to the GUI thread and
// not yet delivered, waiting in the queue, or still on its way to the queue thread.
class QueueThreadShutdown : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        wrapper = std::make_unique<FakeWrapper>("chat", &log);
        queue = new SequentialEventQueue;
        QObject::connect(wrapper.get(), &FakeWrapper::serverEventArrived, queue,
            &SequentialEventQueue::enqueue, Qt::QueuedConnection);
        brevont::vesk::deliverReleases(queue, wrapper.get());
        queue->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, queue, &QObject::deleteLater);
        thread.start();
    }

    void TearDown() override
    {
        if (thread.isRunning())
            brevont::vesk::stopQueueThread(thread);
    }

    // Reported from an engine thread; each event counts itself when it is destroyed.
    void engineReports(int count)
    {
        std::thread engine([&] {
            for (int i = 0; i < count; ++i) {
                auto* e = new VeskEvent("E" + std::to_string(i));
                QObject::connect(e->notifier(), &QObject::destroyed, [this] { ++freed; });
                emit wrapper->serverEventArrived(e);
            }
        });
        engine.join();
    }

    QStringList log;
    std::unique_ptr<FakeWrapper> wrapper;
    SequentialEventQueue* queue = nullptr;
    QThread thread;
    std::atomic<int> freed { 0 };
};

TEST_P(QueueThreadShutdown, FreesEveryEventStillOnItsRoad)
{
    const bool queueThreadBusy = GetParam();
    QSemaphore gate;
    if (queueThreadBusy) // the reports stay on their way to the queue until shutdown
        QMetaObject::invokeMethod(
            queue, [&gate] { gate.acquire(); }, Qt::QueuedConnection);
    engineReports(3);
    if (!queueThreadBusy) {
        // One released to the GUI thread, which has not run since; two waiting in the queue.
        std::pair<int, bool> state;
        const auto readState = [&] { state = { queue->pendingCount(), queue->isInFlight() }; };
        QMetaObject::invokeMethod(queue, readState, Qt::BlockingQueuedConnection);
        ASSERT_EQ(state, std::make_pair(2, true));
    }

    wrapper.reset();
    gate.release();
    brevont::vesk::stopQueueThread(thread);

    EXPECT_TRUE(thread.isFinished());
    EXPECT_EQ(freed.load(), 3);
    EXPECT_TRUE(log.isEmpty()) << log.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(QueueThread, QueueThreadShutdown, ::testing::Bool(),
    [](const auto& info) { return info.param ? "Busy" : "Idle"; });

#include "SequentialEventQueueTest.moc"

} // namespace
