/*
 * Installs itself as an event filter on the target and turns matching events into a signal. The
 * shorter constructors delegate to the full one, which installs the filter.
 */
#include "core/utils/EventSpy.h"

namespace brevont::utils {

EventSpy::EventSpy(QObject* target, int eventType, QObject* parent)
    : EventSpy(target, eventType, Observe, std::nullopt, parent)
{
}

EventSpy::EventSpy(QObject* target, int eventType, Mode mode, QObject* parent)
    : EventSpy(target, eventType, mode, std::nullopt, parent)
{
}

EventSpy::EventSpy(
    QObject* target, int eventType, Mode mode, std::optional<Acceptance> acceptOverride, QObject* parent)
    : QObject(parent)
    , target_(target)
    , eventType_(eventType)
    , mode_(mode)
    , acceptOverride_(acceptOverride)
{
    if (target_)
        target_->installEventFilter(this);
}

EventSpy::~EventSpy()
{
    // The guarded pointer is null once the target has been destroyed.
    if (target_)
        target_->removeEventFilter(this);
}

bool EventSpy::eventFilter(QObject* watched, QEvent* event)
{
    if (!target_ || watched != target_ || event->type() != eventType_)
        return false;
    // Set before the signal, so a receiver sees the forced flag and can still change it.
    if (acceptOverride_)
        event->setAccepted(*acceptOverride_ == Accept);
    emit received(event);
    return mode_ == Consume;
}

} // namespace brevont::utils
