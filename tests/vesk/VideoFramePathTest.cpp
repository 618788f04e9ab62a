// The video wrapper's direct road for raw frames and the notifications it drops on the engine
// thread.
#include "EngineTestSupport.h"

#include "vesk/video/IVideoDataListener.h"

#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

using namespace enginetest;
using brevont::vesk::VeskEvent;
using brevont::vesk::video::IVideoDataListener;
using brevont::vesk::video::ZulxvideoWrapper;

namespace {

// Checks how video engine messages reach listeners: raw frames go straight to the frame listeners
// on the calling thread, while other notifications either travel as events through the Qt loop or
// are dropped. FrameListener writes frames to a log shared under a mutex, and the fixture counts
// the events the wrapper emits. Some tests load a contract engine; others call the engine callback
// themselves to control thread and timing. Listeners are locals of a test, so they must be
// removed, or the wrapper destroyed, before they go out of scope.
class FrameListener : public IVideoDataListener
{
public:
    FrameListener(std::string name, std::vector<std::string>* log, std::mutex* logMutex)
        : name_(std::move(name))
        , log_(log)
        , logMutex_(logMutex)
    {
    }

    void onVideoData(const unsigned char* data, int size) override
    {
        // Written before the atomic increment below, so a test that has seen the new count may
        // read this plain field from its own thread.
        thread = std::this_thread::get_id();
        {
            std::lock_guard<std::mutex> lock(*logMutex_);
            // The explicit size keeps zero bytes inside a frame.
            log_->push_back(name_ + ":" + std::string(reinterpret_cast<const char*>(data), size));
        }
        ++calls;
        // Runs after the log lock is released, so a hook that blocks doesn't hold up other users
        // of the log. The call is already counted by then: calls counts entries, not returns.
        if (whileHandling)
            whileHandling();
    }

    std::function<void()> whileHandling;
    std::atomic<int> calls { 0 };
    std::thread::id thread;

private:
    std::string name_;
    std::vector<std::string>* log_;
    std::mutex* logMutex_;
};

class VideoFramePath : public ::testing::Test
{
protected:
    void SetUp() override
    {
        brevont::vesk::video::createZulxvideoWrapper();
        wrapper = ZulxvideoWrapper::instance();
        // With no context object this runs directly on the emitting thread, hence the atomic
        // counter.
        QObject::connect(wrapper, &ZulxvideoWrapper::serverEventArrived, [this](VeskEvent*) { ++events; });
        // The relay is queued to the application's thread and posts the event back to the wrapper,
        // so message listeners hear nothing until the test runs the Qt event loop.
        QObject::connect(
            wrapper, &ZulxvideoWrapper::serverEventArrived, qApp,
            [w = wrapper](VeskEvent* e) { QCoreApplication::postEvent(w, e); }, Qt::QueuedConnection);
    }
    void TearDown() override { brevont::vesk::video::destroyZulxvideoWrapper(); }

    static std::string frame(const std::string& pixels)
    {
        // The size goes into a single length byte, so pixels must stay under 128 bytes. For
        // "YYYYUV" the tail is 0x1a, 0x06 and the six characters.
        return VideoChannel::message(VIEWER_NEXT_FRAME, false) + "\x1a" + char(pixels.size())
            + pixels; // field 3
    }

    ZulxvideoWrapper* wrapper = nullptr;
    std::atomic<int> events { 0 };
    std::mutex frameLogMutex;
    std::vector<std::string> frameLog;
    std::vector<Delivery> messageLog;
};

TEST_F(VideoFramePath, FramesGoToEveryFrameListenerOnTheEngineThreadWithoutAnEvent)
{
    FrameListener first("first", &frameLog, &frameLogMutex);
    FrameListener second("second", &frameLog, &frameLogMutex);
    RecordingListener<brevont::vesk::video::IMessageListener> listener(
        "msg", { VIEWER_NEXT_FRAME }, &messageLog);
    wrapper->addVideoDataListener(&first);
    wrapper->addFrameListener(&second);
    wrapper->addListener(&listener);
    ASSERT_TRUE(wrapper->loadEngine(contractEngine("echo")));

    const std::string f = frame("YYYYUV");
    ASSERT_TRUE(wrapper->sendMessage(f));
    // Waiting for the second listener is enough: the log expected below has the first one served
    // before it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.calls.load() == 1; }, 5000));
    {
        std::lock_guard<std::mutex> lock(frameLogMutex);
        EXPECT_EQ(frameLog, (std::vector<std::string> { "first:" + f, "second:" + f }));
    }
    EXPECT_NE(first.thread, std::this_thread::get_id());
    // Gives a wrongly queued message the chance to reach messageLog before it is checked for being
    // empty.
    QCoreApplication::processEvents();
    EXPECT_EQ(events.load(), 0);
    EXPECT_TRUE(messageLog.empty());

    wrapper->removeVideoDataListener(&first);
    wrapper->removeVideoDataListener(&second);
    wrapper->removeListener(&listener);
}

TEST_F(VideoFramePath, NotificationsNobodyActsOnAreDroppedOnTheEngineThread)
{
    const int dropped[]
        = { VIEWER_BUFFERING, VIEWER_NEXT_FRAME_MARKER, VIEWER_PLAYING, PUBLISHER_AUTHENTICATED };
    // The listener asks for the dropped types too, so their absence can't be put down to its own
    // filter.
    std::vector<int> wanted(std::begin(dropped), std::end(dropped));
    wanted.push_back(VIEWER_LOST_VIDEO);
    RecordingListener<brevont::vesk::video::IMessageListener> listener("msg", wanted, &messageLog);
    wrapper->addListener(&listener);

    std::thread engine([&] {
        for (int type : dropped)
            callEngineCallback(&brevont::vesk::video::onVideoEngineMessage, VideoChannel::message(type));
        // Sent last as a marker: once it arrives, an earlier notification that had got through
        // would also have been counted.
        callEngineCallback(
            &brevont::vesk::video::onVideoEngineMessage, VideoChannel::message(VIEWER_LOST_VIDEO));
    });
    engine.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messageLog.empty(); }, 5000));
    EXPECT_EQ(events.load(), 1);
    ASSERT_EQ(messageLog.size(), 1u);
    EXPECT_EQ(messageLog[0].type, VIEWER_LOST_VIDEO);
    wrapper->removeListener(&listener);
}

TEST_F(VideoFramePath, AFrameListenerAddedTwiceIsCalledTwiceAndRemovedAtOnce)
{
    FrameListener listener("l", &frameLog, &frameLogMutex);
    wrapper->addVideoDataListener(&listener);
    wrapper->addVideoDataListener(&listener);
    const std::string f = frame("px");
    // The callback runs on the test's own thread, so the count can be checked without waiting.
    callEngineCallback(&brevont::vesk::video::onVideoEngineMessage, f);
    EXPECT_EQ(listener.calls.load(), 2);

    wrapper->removeVideoDataListener(&listener);
    // Had removal taken out just one of the two registrations, this frame would raise the count to
    // 3.
    callEngineCallback(&brevont::vesk::video::onVideoEngineMessage, f);
    EXPECT_EQ(listener.calls.load(), 2);
}

TEST_F(VideoFramePath, RemovalWaitsForTheFrameBeingHandedOut)
{
    FrameListener listener("l", &frameLog, &frameLogMutex);
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> left { false };
    // Holds the engine thread inside the listener until the test releases it. The promise can be
    // set just once, so a second frame must not get here.
    listener.whileHandling = [&] {
        entered.set_value();
        released.wait();
        left = true;
    };
    wrapper->addVideoDataListener(&listener);

    std::thread engine([&] { callEngineCallback(&brevont::vesk::video::onVideoEngineMessage, frame("px")); });
    entered.get_future().wait();

    // Removal blocks, so it needs its own thread; it returns whether the handler had finished by
    // the time removal came back.
    auto removal = std::async(std::launch::async, [&] {
        wrapper->removeVideoDataListener(&listener);
        return left.load();
    });
    // The frame is still being handed out, so removal must not finish yet.
    EXPECT_EQ(removal.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    // Must come before removal.get(), which would otherwise wait forever.
    release.set_value();
    EXPECT_TRUE(removal.get()) << "removal returned while the frame listener was still running";
    engine.join();

    callEngineCallback(&brevont::vesk::video::onVideoEngineMessage, frame("px"));
    EXPECT_EQ(listener.calls.load(), 1);
}

TEST_F(VideoFramePath, NoFrameReachesARemovedListenerWhileTwoEngineThreadsSend)
{
    FrameListener removed("removed", &frameLog, &frameLogMutex);
    FrameListener kept("kept", &frameLog, &frameLogMutex);
    std::atomic<bool> isRemoved { false };
    std::atomic<int> lateCalls { 0 };
    // Set before registration, since engine threads read the hook without a lock.
    removed.whileHandling = [&] {
        if (isRemoved)
            ++lateCalls;
    };
    wrapper->addVideoDataListener(&removed);
    wrapper->addVideoDataListener(&kept);
    ASSERT_TRUE(wrapper->loadEngine(contractEngine("two_threads")));
    ASSERT_TRUE(wrapper->sendMessage(frame("px")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return removed.calls.load() > 200; }, 5000));

    wrapper->removeVideoDataListener(&removed);
    // Raised after removal has returned, so a call still running during removal isn't counted as
    // late.
    isRemoved = true;
    const int keptBefore = kept.calls.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return kept.calls.load() > keptBefore + 200; }, 5000));
    EXPECT_EQ(lateCalls.load(), 0);
    {
        // The engine threads are still appending for the kept listener.
        std::lock_guard<std::mutex> lock(frameLogMutex);
        frameLog.clear();
        frameLog.shrink_to_fit();
    }
    // Done here and not left to TearDown, because kept is still registered and is destroyed when
    // this body ends.
    brevont::vesk::video::destroyZulxvideoWrapper(); // done joins the engine threads
    wrapper = nullptr;
}

} // namespace
