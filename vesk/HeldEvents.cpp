#include "vesk/HeldEvents.h"

#include "vesk/VeskEvent.h"

namespace brevont::vesk {

HeldEvents::~HeldEvents()
{
    for (VeskEvent* e : m_held)
        delete e;
}

void HeldEvents::pass(VeskEvent* e, const Emit& emitEvent)
{
    if (!m_open.load(std::memory_order_acquire)) {
        QMutexLocker lock(&m_mutex);
        if (!m_open.load(std::memory_order_relaxed)) {
            m_held.push_back(e);
            return;
        }
    }
    emitEvent(e);
}

void HeldEvents::release(const Emit& emitEvent)
{
    QMutexLocker lock(&m_mutex);
    if (m_open.load(std::memory_order_relaxed))
        return;
    // Emitted under the lock: an engine thread reporting meanwhile waits, so it cannot overtake.
    while (!m_held.empty()) {
        VeskEvent* e = m_held.front();
        m_held.pop_front();
        emitEvent(e);
    }
    m_open.store(true, std::memory_order_release);
}

} // namespace brevont::vesk
