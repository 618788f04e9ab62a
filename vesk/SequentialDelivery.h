#pragma once

#include <QObject>
#include <QPointer>

#include <deque>

namespace brevont::vesk {

class SequentialEvent;
class SequentialEventQueue;

// The GUI-thread end of one engine's queue. The queue releases a backlog in one go; this hands the
// released events to the wrapper in release order, as many as fit in one short turn of the event
// loop, so a backlog drains in a few turns instead of one event per turn while input and painting
// still get theirs. An event is delivered only after the previous one has returned and been
// deleted: a handler that runs a nested loop holds back the rest of its channel until it returns.
class SequentialDelivery : public QObject
{
    Q_OBJECT

public:
    // Time one turn spends delivering before it lets the event loop run again.
    static constexpr int kTurnBudgetMs = 8;

    // Lives on `target`'s thread as its child.
    explicit SequentialDelivery(QObject* target);
    ~SequentialDelivery() override;

    // Takes a released event; it is delivered in a later turn.
    void take(brevont::vesk::SequentialEvent* e);

private:
    void deliver();
    void schedule();

    QPointer<QObject> target_;
    std::deque<brevont::vesk::SequentialEvent*> waiting_;
    bool delivering_ = false;
    bool scheduled_ = false;
};

// Wires `queue`'s releases to `target` (an engine wrapper, on the GUI thread) through a delivery
// that is `target`'s child. A release that arrives once the target is gone is freed, not delivered.
SequentialDelivery* deliverReleases(SequentialEventQueue* queue, QObject* target);

} // namespace brevont::vesk
