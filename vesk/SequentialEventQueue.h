#pragma once

#include <QObject>

#include <deque>

class QThread;

namespace brevont::vesk {

class SequentialEvent;

// Stands between one engine wrapper and the GUI thread: keeps the engine's events in arrival
// order. A free queue releases what it holds (up to kMostReleasedAtOnce events, oldest first) and
// is busy until every released event object has been destroyed; the GUI end (SequentialDelivery)
// delivers them one after another, several per turn, so a backlog never waits one GUI turn per event.
// Lives on the queue thread; every member runs there.
class SequentialEventQueue : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMostReleasedAtOnce = 256;

    explicit SequentialEventQueue(QObject* parent = nullptr);
    ~SequentialEventQueue() override;

    void enqueue(brevont::vesk::SequentialEvent* e);
    void dispatchNext();

    int pendingCount() const { return static_cast<int>(pending_.size()); }
    bool isInFlight() const { return inFlight_ > 0; }

signals:
    void nextEvent(brevont::vesk::SequentialEvent* e);

private:
    void onReleasedDestroyed();

    std::deque<brevont::vesk::SequentialEvent*> pending_;
    int inFlight_ = 0; // released and not yet destroyed
    size_t warnAt_;
};

// Ends the queue thread at shutdown, after the wrappers are gone, without losing an event on the
// way: the thread quits only once the enqueue calls already queued to it have run, then the
// releases it queued to the application object run here and free their events (their wrappers no
// longer exist). The queues free what they still hold when the thread deletes them.
void stopQueueThread(QThread& thread);

} // namespace brevont::vesk
