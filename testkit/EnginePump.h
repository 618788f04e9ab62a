#pragma once

// Wires the chat engine wrapper's events to the GUI thread the way the application does: one
// sequential queue on a worker thread, each released event posted back to the wrapper. Shared by
// the gateway and end-to-end tests and the inbound-road benchmark.

#include "core/events/SequentialEventQueue.h"
#include "vesk/SequentialEvent.h"
#include "vesk/VeskEvent.h"
#include "vesk/bvlib/BvlibWrapper.h"

#include <QCoreApplication>
#include <QThread>

#include <memory>
#include <string>

namespace testkit {

class EnginePump
{
public:
    EnginePump()
    {
        using brevont::vesk::bvlib::BvlibWrapper;
        brevont::vesk::bvlib::createBvlibWrapper();
        BvlibWrapper* wrapper = BvlibWrapper::instance();
        thread_.setObjectName(QStringLiteral("SequentialEventQueues"));
        auto* queue = new core::events::SequentialEventQueue;
        queue_ = queue;
        QObject::connect(wrapper, &BvlibWrapper::serverEventArrived, queue,
            &core::events::SequentialEventQueue::enqueue, Qt::QueuedConnection);
        // The wrapper as context: a release still queued when it goes is dropped with it.
        QObject::connect(
            queue, &core::events::SequentialEventQueue::nextEvent, wrapper,
            [wrapper](brevont::vesk::SequentialEvent* e) {
                QCoreApplication::postEvent(wrapper, e, Qt::NormalEventPriority);
            },
            Qt::QueuedConnection);
        queue->moveToThread(&thread_);
        thread_.start();
    }

    ~EnginePump()
    {
        brevont::vesk::bvlib::destroyBvlibWrapper();
        thread_.quit();
        thread_.wait();
        delete queue_; // its thread has stopped
    }

    // What the engine library would hand over for one server event.
    static void engineDelivers(const std::string& bytes)
    {
        brevont::vesk::bvlib::onBvlibEngineMessage(
            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    }

private:
    QThread thread_;
    QObject* queue_ = nullptr;
};

} // namespace testkit
