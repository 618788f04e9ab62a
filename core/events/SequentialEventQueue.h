#pragma once

#include <QObject>

#include <deque>

namespace brevont::vesk {
class SequentialEvent;
} // namespace brevont::vesk

namespace core::events {

// Stands between one engine wrapper and the GUI thread: keeps the engine's events in arrival
// order and releases the next one only after the previous event object has been destroyed.
// Lives on the queue thread; every member runs there.
class SequentialEventQueue : public QObject
{
    Q_OBJECT

public:
    explicit SequentialEventQueue(QObject* parent = nullptr);
    ~SequentialEventQueue() override;

    void enqueue(brevont::vesk::SequentialEvent* e);
    void dispatchNext();

    int pendingCount() const { return static_cast<int>(m_pending.size()); }
    bool isInFlight() const { return m_inFlight; }

signals:
    void nextEvent(brevont::vesk::SequentialEvent* e);

private:
    void onReleasedDestroyed();

    std::deque<brevont::vesk::SequentialEvent*> m_pending;
    bool m_inFlight = false;
    size_t m_warnAt;
};

} // namespace core::events
