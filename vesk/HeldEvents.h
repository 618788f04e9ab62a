#pragma once

#include <QMutex>

#include <atomic>
#include <deque>
#include <functional>

namespace brevont::vesk {

class VeskEvent;

// Keeps the events an engine reports before anybody listens to the wrapper's signal (start-up
// loads the engines before it wires their queues) and hands them on, in order, once the first
// receiver is connected. After that every event passes straight through.
class HeldEvents
{
public:
    using Emit = std::function<void(VeskEvent*)>;

    HeldEvents() = default;
    ~HeldEvents();

    HeldEvents(const HeldEvents&) = delete;
    HeldEvents& operator=(const HeldEvents&) = delete;

    // Any thread. Emits the event, or keeps it while nothing is connected yet.
    void pass(VeskEvent* e, const Emit& emitEvent);

    // Any thread; called once the signal has a receiver. Emits what was kept, oldest first.
    void release(const Emit& emitEvent);

private:
    QMutex mutex_;
    std::atomic<bool> open_ { false };
    std::deque<VeskEvent*> held_;
};

} // namespace brevont::vesk
