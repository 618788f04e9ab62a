#include "core/events/RoomBrowserContextMenuRequested.h"

namespace core::events {

RoomBrowserContextMenuRequested::RoomBrowserContextMenuRequested(
    QWebEnginePage* page, int first, int second, const rooms::Id& roomId)
    : PageCoreEvent(page, kType)
    , first_(first)
    , second_(second)
    , roomId_(roomId)
{
}

RoomBrowserContextMenuRequested::~RoomBrowserContextMenuRequested() = default;

} // namespace core::events
