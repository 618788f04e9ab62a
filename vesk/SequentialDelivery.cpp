#include "vesk/SequentialDelivery.h"

#include "vesk/SequentialEvent.h"
#include "vesk/SequentialEventQueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace brevont::vesk {

SequentialDelivery::SequentialDelivery(QObject* target)
    : QObject(target)
    , target_(target)
{
}

SequentialDelivery::~SequentialDelivery()
{
    // Nobody will receive these any more; deleting them frees the queue.
    for (auto* e : waiting_)
        delete e;
}

void SequentialDelivery::take(brevont::vesk::SequentialEvent* e)
{
    if (!e)
        return;
    waiting_.push_back(e);
    schedule();
}

void SequentialDelivery::schedule()
{
    if (scheduled_)
        return;
    scheduled_ = true;
    // Posted: runs in the event loop's next pass, after what is already waiting there.
    QMetaObject::invokeMethod(this, &SequentialDelivery::deliver, Qt::QueuedConnection);
}

void SequentialDelivery::deliver()
{
    scheduled_ = false;
    // A handler of this channel is still running (a nested loop): the rest waits for it.
    if (delivering_)
        return;
    delivering_ = true;
    QElapsedTimer turn;
    turn.start();
    while (!waiting_.empty()) {
        auto* e = waiting_.front();
        waiting_.pop_front();
        if (target_)
            QCoreApplication::sendEvent(target_, e);
        delete e;
        if (turn.elapsed() >= kTurnBudgetMs)
            break;
    }
    delivering_ = false;
    if (!waiting_.empty())
        schedule();
}

SequentialDelivery* deliverReleases(SequentialEventQueue* queue, QObject* target)
{
    auto* delivery = new SequentialDelivery(target);
    QObject::connect(
        queue, &SequentialEventQueue::nextEvent, QCoreApplication::instance(),
        [delivery = QPointer<SequentialDelivery>(delivery)](SequentialEvent* e) {
            if (delivery)
                delivery->take(e);
            else
                delete e;
        },
        Qt::QueuedConnection);
    return delivery;
}

} // namespace brevont::vesk
