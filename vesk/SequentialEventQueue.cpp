#include "vesk/SequentialEventQueue.h"

#include "vesk/SequentialEvent.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QTimer>

namespace brevont::vesk {
namespace {
// A backlog this long means the GUI thread is stuck (a modal loop in a handler, say). Events are
// protocol messages and must not be dropped, so it is only reported, each time it doubles.
constexpr size_t firstBacklogWarning = 1000;
} // namespace

SequentialEventQueue::SequentialEventQueue(QObject* parent)
    : QObject(parent)
    , warnAt_(firstBacklogWarning)
{
}

SequentialEventQueue::~SequentialEventQueue()
{
    // Nobody will receive these any more.
    for (auto* e : pending_)
        delete e;
}

void SequentialEventQueue::enqueue(brevont::vesk::SequentialEvent* e)
{
    if (!e)
        return;
    pending_.push_back(e);
    if (pending_.size() >= warnAt_) {
        qWarning() << "[SequentialEventQueue] backlog of" << pending_.size() << "events";
        warnAt_ *= 2;
    }
    dispatchNext();
}

void SequentialEventQueue::dispatchNext()
{
    if (inFlight_ > 0 || pending_.empty())
        return;
    for (int n = 0; n < kMostReleasedAtOnce && !pending_.empty(); ++n) {
        auto* e = pending_.front();
        pending_.pop_front();
        connect(e->notifier(), &QObject::destroyed, this, &SequentialEventQueue::onReleasedDestroyed);
        ++inFlight_;
        emit nextEvent(e);
    }
    if (pending_.empty())
        warnAt_ = firstBacklogWarning;
}

void SequentialEventQueue::onReleasedDestroyed()
{
    if (--inFlight_ == 0)
        QTimer::singleShot(0, this, &SequentialEventQueue::dispatchNext);
}

void stopQueueThread(QThread& thread)
{
    if (thread.isRunning()) {
        // Asked on the thread itself, behind every call already on its way there, so those run first.
        QObject stopper;
        stopper.moveToThread(&thread);
        QMetaObject::invokeMethod(
            &stopper, [&thread] { thread.quit(); }, Qt::QueuedConnection);
        thread.wait();
    }
    // Releases that would otherwise be dropped, unread, with the application object's queue.
    if (QCoreApplication* app = QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(app, QEvent::MetaCall);
}

} // namespace brevont::vesk
