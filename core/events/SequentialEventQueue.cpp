#include "core/events/SequentialEventQueue.h"

#include "vesk/SequentialEvent.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QTimer>

namespace core::events {
namespace {
// A backlog this long means the GUI thread is stuck (a modal loop in a handler, say). Events are
// protocol messages and must not be dropped, so it is only reported, each time it doubles.
constexpr size_t firstBacklogWarning = 1000;
}

SequentialEventQueue::SequentialEventQueue(QObject* parent)
    : QObject(parent)
    , m_warnAt(firstBacklogWarning)
{
}

SequentialEventQueue::~SequentialEventQueue()
{
    // Nobody will receive these any more.
    for (auto* e : m_pending)
        delete e;
}

void SequentialEventQueue::enqueue(brevont::vesk::SequentialEvent* e)
{
    if (!e)
        return;
    m_pending.push_back(e);
    if (m_pending.size() >= m_warnAt) {
        qWarning() << "[SequentialEventQueue] backlog of" << m_pending.size() << "events";
        m_warnAt *= 2;
    }
    dispatchNext();
}

void SequentialEventQueue::dispatchNext()
{
    if (m_inFlight || m_pending.empty())
        return;
    auto* e = m_pending.front();
    m_pending.pop_front();
    if (m_pending.empty())
        m_warnAt = firstBacklogWarning;
    connect(e->notifier(), &QObject::destroyed, this, &SequentialEventQueue::onReleasedDestroyed);
    m_inFlight = true;
    emit nextEvent(e);
}

void SequentialEventQueue::onReleasedDestroyed()
{
    m_inFlight = false;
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

} // namespace core::events
