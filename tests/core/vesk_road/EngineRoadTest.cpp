// The inbound engine road as start-up wires it: wrapper signal, sequential queue on a worker
// thread, event posted to the wrapper on the GUI thread, listeners.
#include "vesk/IMessageListener.h"
#include "vesk/SequentialEvent.h"
#include "vesk/SequentialDelivery.h"
#include "vesk/SequentialEventQueue.h"
#include "vesk/VeskEvent.h"
#include "vesk/bvlib/BvlibWrapper.h"

#include "ServerEvents.pb.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

using brevont::vesk::SequentialEvent;
using brevont::vesk::SequentialEventQueue;
using brevont::vesk::VeskEvent;
using brevont::vesk::bvlib::BvlibWrapper;

namespace {

std::string serverMessage(SvrMsgType type, int tag)
{
    // The serialized part holds the type alone; the tag is appended by hand as a varint field. Its
    // key is 2 << 3 | 0 = 0x10. One varint byte carries values up to 127, enough for the tags up
    // to 100 used here, and leaves the tag as the last byte.
    SvrMsg m;
    m.set_type(type);
    return m.SerializeAsString() + "\x10" + std::string(1, static_cast<char>(tag)); // field 2 = tag
}

class Listener : public brevont::vesk::bvlib::IMessageListener
{
public:
    std::vector<int> handledTypes() override { return { Svr_UserID }; }
    void onMessage(int, const unsigned char* data, int size) override
    {
        // Relies on serverMessage() putting the tag last, so nothing has to be parsed.
        const int tag = data[size - 1];
        handle(tag);
    }
    std::function<void(int)> handle;
};

// Waits in a plain event loop (qWaitFor sleeps between turns, and every message here takes turns).
bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    // The condition is checked every millisecond on the calling thread and once more after the
    // loop, so one met just as the time runs out still counts. With the loop as receiver, a
    // time-out left over after an early end dies with it.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(1);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

class EngineRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        brevont::vesk::bvlib::createBvlibWrapper();
        BvlibWrapper* wrapper = BvlibWrapper::instance();
        queue_ = new SequentialEventQueue;
        // The signal comes from the engine's thread. A queued connection runs enqueue on the
        // thread the queue lives in, which is the worker after the move below.
        QObject::connect(wrapper, &BvlibWrapper::serverEventArrived, queue_, &SequentialEventQueue::enqueue,
            Qt::QueuedConnection);
        brevont::vesk::deliverReleases(queue_, wrapper);
        queue_->moveToThread(&worker_);
        // The queue has no parent and is never deleted by the fixture: the end of its thread does
        // that.
        QObject::connect(&worker_, &QThread::finished, queue_, &QObject::deleteLater);
        worker_.start();
    }

    void TearDown() override
    {
        // The source of the events goes first, so nothing new is enqueued while the worker stops.
        brevont::vesk::bvlib::destroyBvlibWrapper();
        brevont::vesk::stopQueueThread(worker_);
    }

    QThread worker_;
    SequentialEventQueue* queue_ = nullptr;
};

TEST_F(EngineRoad, ANestedEventLoopInAListenerDoesNotLetTheNextMessageOfTheChannelIn)
{
    BvlibWrapper* wrapper = BvlibWrapper::instance();
    Listener listener;
    std::vector<std::string> order;
    int pendingDuringFirst = -1;
    listener.handle = [&](int tag) {
        order.push_back("start " + std::to_string(tag));
        // The engine thread was joined before the event loop started, so messages 2 and 3 were
        // posted to the worker ahead of this call. Reading the count on the worker avoids a race.
        // Blocking works because the listener runs on another thread; on the worker itself it
        // would deadlock.
        if (tag == 1) {
            // By the time this returns the worker has taken in both messages.
            QMetaObject::invokeMethod(
                queue_, [&] { pendingDuringFirst = queue_->pendingCount(); }, Qt::BlockingQueuedConnection);
            // For 150 ms the GUI thread can take further events. If message 2 were released before
            // this listener returns, "start 2" would come before "end 1".
            QEventLoop nested;
            QTimer::singleShot(150, &nested, &QEventLoop::quit);
            nested.exec();
        }
        order.push_back("end " + std::to_string(tag));
    };
    wrapper->addListener(&listener);

    std::thread engine([] {
        for (int tag : { 1, 2, 3 }) {
            const std::string m = serverMessage(Svr_UserID, tag);
            brevont::vesk::bvlib::onBvlibEngineMessage(
                reinterpret_cast<const unsigned char*>(m.data()), static_cast<int>(m.size()));
        }
    });
    engine.join();

    // Six entries are a start and an end for each of the three messages.
    ASSERT_TRUE(waitUntil([&] { return order.size() == 6; }, 5000));
    EXPECT_EQ(pendingDuringFirst, 2);
    EXPECT_EQ(
        order, (std::vector<std::string> { "start 1", "end 1", "start 2", "end 2", "start 3", "end 3" }));
    wrapper->removeListener(&listener);
}

TEST_F(EngineRoad, MessagesOfOneChannelArriveInEngineOrderDroppedOnesIncluded)
{
    BvlibWrapper* wrapper = BvlibWrapper::instance();
    Listener listener;
    std::vector<int> tags;
    listener.handle = [&](int tag) { tags.push_back(tag); };
    wrapper->addListener(&listener);

    std::thread engine([] {
        for (int tag = 1; tag <= 100; ++tag) {
            // Every tenth message is broken; it must not stall the road.
            std::string m = serverMessage(Svr_UserID, tag);
            // 0x08 is the key of field 1 as a varint, with no value after it, so parsing fails.
            // Tags 10, 20 and so on up to 100 are lost this way, which leaves 90.
            if (tag % 10 == 0)
                m = std::string("\x08", 1);
            brevont::vesk::bvlib::onBvlibEngineMessage(
                reinterpret_cast<const unsigned char*>(m.data()), static_cast<int>(m.size()));
        }
    });
    engine.join();

    ASSERT_TRUE(waitUntil([&] { return tags.size() == 90; }, 5000));
    std::vector<int> expected;
    for (int tag = 1; tag <= 100; ++tag) {
        if (tag % 10 != 0)
            expected.push_back(tag);
    }
    EXPECT_EQ(tags, expected);
    wrapper->removeListener(&listener);
}

} // namespace
