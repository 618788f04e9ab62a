#pragma once

// Wires the chat engine wrapper's events to the GUI thread the way the application does: one
// sequential queue on a worker thread, each released event posted back to the wrapper. Shared by
// the gateway and end-to-end tests and the inbound-road benchmark.

#include "core/events/SequentialEventQueue.h"
#include "vesk/SequentialEvent.h"
#include "vesk/VeskEvent.h"
#include "vesk/bvlib/BvlibWrapper.h"

#include <QCoreApplication>
#include <QPointer>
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
        // As start-up does: a release that arrives after the wrapper is gone is freed, not posted.
        QObject::connect(
            queue, &core::events::SequentialEventQueue::nextEvent, qApp,
            [target = QPointer<BvlibWrapper>(wrapper)](brevont::vesk::SequentialEvent* e) {
                if (target)
                    QCoreApplication::postEvent(target, e, Qt::NormalEventPriority);
                else
                    delete e;
            },
            Qt::QueuedConnection);
        queue->moveToThread(&thread_);
        thread_.start();
    }

    ~EnginePump()
    {
        brevont::vesk::bvlib::destroyBvlibWrapper();
        core::events::stopQueueThread(thread_);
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
