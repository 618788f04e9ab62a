#include "core/events/PageCoreEvent.h"

namespace core::events {

PageCoreEvent::PageCoreEvent(QWebEnginePage* page, QEvent::Type type)
    : QEvent(type)
    , page_(page)
{
}

PageCoreEvent::~PageCoreEvent() = default;

} // namespace core::events
