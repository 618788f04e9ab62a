#pragma once

#include <QEvent>
#include <QObject>

namespace brevont::vesk {

// An event whose end of life can be observed: `notifier` is destroyed together with the event,
// so its `destroyed` signal tells a queue that the event has been delivered (or discarded).
class SequentialEvent : public QEvent
{
public:
    explicit SequentialEvent(QEvent::Type type);
    ~SequentialEvent() override;

    QObject* notifier() { return &notifier_; }

private:
    QObject notifier_;
};

} // namespace brevont::vesk
