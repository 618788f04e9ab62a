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
    , m_target(target)
    , m_eventType(eventType)
    , m_mode(mode)
    , m_acceptOverride(acceptOverride)
{
    if (m_target)
        m_target->installEventFilter(this);
}

EventSpy::~EventSpy()
{
    if (m_target)
        m_target->removeEventFilter(this);
}

bool EventSpy::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_target || watched != m_target || event->type() != m_eventType)
        return false;
    if (m_acceptOverride)
        event->setAccepted(*m_acceptOverride == Accept);
    emit received(event);
    return m_mode == Consume;
}

} // namespace brevont::utils
