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

    int pendingCount() const { return static_cast<int>(pending_.size()); }
    bool isInFlight() const { return inFlight_; }

signals:
    void nextEvent(brevont::vesk::SequentialEvent* e);

private:
    void onReleasedDestroyed();

    std::deque<brevont::vesk::SequentialEvent*> pending_;
    bool inFlight_ = false;
    size_t warnAt_;
};

} // namespace core::events
