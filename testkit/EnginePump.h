#pragma once

// Wires an engine wrapper's events to the GUI thread the way the application does: one
// sequential queue on a worker thread, each released event posted back to the wrapper. Shared by
// the gateway and end-to-end tests and the inbound-road benchmark.

#include "vesk/SequentialEvent.h"
#include "vesk/SequentialDelivery.h"
#include "vesk/SequentialEventQueue.h"
#include "vesk/VeskEvent.h"
#include "vesk/audio/ZulxaudioWrapper.h"
#include "vesk/bvlib/BvlibWrapper.h"
#include "vesk/video/ZulxvideoWrapper.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <memory>
#include <string>

namespace testkit {

// Creates the wrapper with `create`, destroys it with `destroy` before the queue thread stops.
template <typename Wrapper> class ChannelPump
{
public:
    ChannelPump(void (*create)(), void (*destroy)())
        : destroy_(destroy)
    {
        create();
        Wrapper* wrapper = Wrapper::instance();
        thread_.setObjectName(QStringLiteral("SequentialEventQueues"));
        auto* queue = new brevont::vesk::SequentialEventQueue;
        queue_ = queue;
        QObject::connect(wrapper, &Wrapper::serverEventArrived, queue,
            &brevont::vesk::SequentialEventQueue::enqueue, Qt::QueuedConnection);
        brevont::vesk::deliverReleases(queue, wrapper);
        queue->moveToThread(&thread_);
        thread_.start();
    }

    ~ChannelPump()
    {
        destroy_();
        brevont::vesk::stopQueueThread(thread_);
        delete queue_; // its thread has stopped
    }

    ChannelPump(const ChannelPump&) = delete;
    ChannelPump& operator=(const ChannelPump&) = delete;

private:
    void (*destroy_)();
    QThread thread_;
    QObject* queue_ = nullptr;
};

// The chat engine's road.
class EnginePump : public ChannelPump<brevont::vesk::bvlib::BvlibWrapper>
{
public:
    EnginePump()
        : ChannelPump(&brevont::vesk::bvlib::createBvlibWrapper, &brevont::vesk::bvlib::destroyBvlibWrapper)
    {
    }

    // What the engine library would hand over for one server event.
    static void engineDelivers(const std::string& bytes)
    {
        brevont::vesk::bvlib::onBvlibEngineMessage(
            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    }
};

// The audio engine's road.
class AudioEnginePump : public ChannelPump<brevont::vesk::audio::ZulxaudioWrapper>
{
public:
    AudioEnginePump()
        : ChannelPump(
            &brevont::vesk::audio::createZulxaudioWrapper, &brevont::vesk::audio::destroyZulxaudioWrapper)
    {
    }
};

// The video engine's road (its events, not its frames).
class VideoEnginePump : public ChannelPump<brevont::vesk::video::ZulxvideoWrapper>
{
public:
    VideoEnginePump()
        : ChannelPump(
            &brevont::vesk::video::createZulxvideoWrapper, &brevont::vesk::video::destroyZulxvideoWrapper)
    {
    }
};

} // namespace testkit
