#include "vesk/HeldEvents.h"

#include "vesk/VeskEvent.h"

namespace brevont::vesk {

HeldEvents::~HeldEvents()
{
    for (VeskEvent* e : held_)
        delete e;
}

void HeldEvents::pass(VeskEvent* e, const Emit& emitEvent)
{
    if (!open_.load(std::memory_order_acquire)) {
        QMutexLocker lock(&mutex_);
        if (!open_.load(std::memory_order_relaxed)) {
            held_.push_back(e);
            return;
        }
    }
    emitEvent(e);
}

void HeldEvents::release(const Emit& emitEvent)
{
    QMutexLocker lock(&mutex_);
    if (open_.load(std::memory_order_relaxed))
        return;
    // Emitted under the lock: an engine thread reporting meanwhile waits, so it cannot overtake.
    while (!held_.empty()) {
        VeskEvent* e = held_.front();
        held_.pop_front();
        emitEvent(e);
    }
    open_.store(true, std::memory_order_release);
}

} // namespace brevont::vesk
