/*
 * Passes the event type to QEvent and default-constructs the notifier without a parent.
 */
#include "vesk/SequentialEvent.h"

namespace brevont::vesk {

SequentialEvent::SequentialEvent(QEvent::Type type)
    : QEvent(type)
{
}

SequentialEvent::~SequentialEvent() = default;

} // namespace brevont::vesk
