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
        thread = std::this_thread::get_id();
        {
            std::lock_guard<std::mutex> lock(*logMutex_);
            log_->push_back(name_ + ":" + std::string(reinterpret_cast<const char*>(data), size));
        }
        ++calls;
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
        wrapper_ = ZulxvideoWrapper::instance();
        QObject::connect(wrapper_, &ZulxvideoWrapper::serverEventArrived, [this](VeskEvent*) { ++events_; });
        QObject::connect(
            wrapper_, &ZulxvideoWrapper::serverEventArrived, qApp,
            [w = wrapper_](VeskEvent* e) { QCoreApplication::postEvent(w, e); }, Qt::QueuedConnection);
    }
    void TearDown() override { brevont::vesk::video::destroyZulxvideoWrapper(); }

    static std::string frame(const std::string& pixels)
    {
        return VideoChannel::message(VIEWER_NEXT_FRAME, false) + "\x1a" + char(pixels.size())
            + pixels; // field 3
    }

    ZulxvideoWrapper* wrapper_ = nullptr;
    std::atomic<int> events_ { 0 };
    std::mutex frameLogMutex_;
    std::vector<std::string> frameLog_;
    std::vector<Delivery> messageLog_;
};

TEST_F(VideoFramePath, FramesGoToEveryFrameListenerOnTheEngineThreadWithoutAnEvent)
{
    FrameListener first("first", &frameLog_, &frameLogMutex_);
    FrameListener second("second", &frameLog_, &frameLogMutex_);
    RecordingListener<brevont::vesk::video::IMessageListener> listener(
        "msg", { VIEWER_NEXT_FRAME }, &messageLog_);
    wrapper_->addVideoDataListener(&first);
    wrapper_->addFrameListener(&second);
    wrapper_->addListener(&listener);
    ASSERT_TRUE(wrapper_->loadEngine(contractEngine("echo")));

    const std::string f = frame("YYYYUV");
    ASSERT_TRUE(wrapper_->sendMessage(f));
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.calls.load() == 1; }, 5000));
    {
        std::lock_guard<std::mutex> lock(frameLogMutex_);
        EXPECT_EQ(frameLog_, (std::vector<std::string> { "first:" + f, "second:" + f }));
    }
    EXPECT_NE(first.thread, std::this_thread::get_id());
    QCoreApplication::processEvents();
    EXPECT_EQ(events_.load(), 0);
    EXPECT_TRUE(messageLog_.empty());

    wrapper_->removeVideoDataListener(&first);
    wrapper_->removeVideoDataListener(&second);
    wrapper_->removeListener(&listener);
}

TEST_F(VideoFramePath, NotificationsNobodyActsOnAreDroppedOnTheEngineThread)
{
    const int dropped[]
        = { VIEWER_BUFFERING, VIEWER_NEXT_FRAME_MARKER, VIEWER_PLAYING, PUBLISHER_AUTHENTICATED };
    std::vector<int> wanted(std::begin(dropped), std::end(dropped));
    wanted.push_back(VIEWER_LOST_VIDEO);
    RecordingListener<brevont::vesk::video::IMessageListener> listener("msg", wanted, &messageLog_);
    wrapper_->addListener(&listener);

    std::thread engine([&] {
        for (int type : dropped)
            callEngineCallback(&brevont::vesk::video::onVideoEngineMessage, VideoChannel::message(type));
        callEngineCallback(
            &brevont::vesk::video::onVideoEngineMessage, VideoChannel::message(VIEWER_LOST_VIDEO));
    });
    engine.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messageLog_.empty(); }, 5000));
    EXPECT_EQ(events_.load(), 1);
    ASSERT_EQ(messageLog_.size(), 1u);
    EXPECT_EQ(messageLog_[0].type, VIEWER_LOST_VIDEO);
    wrapper_->removeListener(&listener);
}

TEST_F(VideoFramePath, AFrameListenerAddedTwiceIsCalledTwiceAndRemovedAtOnce)
{
    FrameListener listener("l", &frameLog_, &frameLogMutex_);
    wrapper_->addVideoDataListener(&listener);
    wrapper_->addVideoDataListener(&listener);
    const std::string f = frame("px");
    callEngineCallback(&brevont::vesk::video::onVideoEngineMessage, f);
    EXPECT_EQ(listener.calls.load(), 2);

    wrapper_->removeVideoDataListener(&listener);
    callEngineCallback(&brevont::vesk::video::onVideoEngineMessage, f);
    EXPECT_EQ(listener.calls.load(), 2);
}

TEST_F(VideoFramePath, RemovalWaitsForTheFrameBeingHandedOut)
{
    FrameListener listener("l", &frameLog_, &frameLogMutex_);
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> left { false };
    listener.whileHandling = [&] {
        entered.set_value();
        released.wait();
        left = true;
    };
    wrapper_->addVideoDataListener(&listener);

    std::thread engine([&] { callEngineCallback(&brevont::vesk::video::onVideoEngineMessage, frame("px")); });
    entered.get_future().wait();

    auto removal = std::async(std::launch::async, [&] {
        wrapper_->removeVideoDataListener(&listener);
        return left.load();
    });
    // The frame is still being handed out, so removal must not finish yet.
    EXPECT_EQ(removal.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    release.set_value();
    EXPECT_TRUE(removal.get()) << "removal returned while the frame listener was still running";
    engine.join();

    callEngineCallback(&brevont::vesk::video::onVideoEngineMessage, frame("px"));
    EXPECT_EQ(listener.calls.load(), 1);
}

TEST_F(VideoFramePath, NoFrameReachesARemovedListenerWhileTwoEngineThreadsSend)
{
    FrameListener removed("removed", &frameLog_, &frameLogMutex_);
    FrameListener kept("kept", &frameLog_, &frameLogMutex_);
    std::atomic<bool> isRemoved { false };
    std::atomic<int> lateCalls { 0 };
    removed.whileHandling = [&] {
        if (isRemoved)
            ++lateCalls;
    };
    wrapper_->addVideoDataListener(&removed);
    wrapper_->addVideoDataListener(&kept);
    ASSERT_TRUE(wrapper_->loadEngine(contractEngine("two_threads")));
    ASSERT_TRUE(wrapper_->sendMessage(frame("px")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return removed.calls.load() > 200; }, 5000));

    wrapper_->removeVideoDataListener(&removed);
    isRemoved = true;
    const int keptBefore = kept.calls.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return kept.calls.load() > keptBefore + 200; }, 5000));
    EXPECT_EQ(lateCalls.load(), 0);
    {
        std::lock_guard<std::mutex> lock(frameLogMutex_);
        frameLog_.clear();
        frameLog_.shrink_to_fit();
    }
    brevont::vesk::video::destroyZulxvideoWrapper(); // done joins the engine threads
    wrapper_ = nullptr;
}

} // namespace
