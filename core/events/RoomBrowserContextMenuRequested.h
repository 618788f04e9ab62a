#pragma once

#include "core/events/PageCoreEvent.h"
#include "core/rooms/Id.h"

namespace core::events {

// Asks the room directory to open the context menu of a room.
class RoomBrowserContextMenuRequested : public PageCoreEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2302);

    // `first` and `second` travel with the event; no receiver reads them.
    RoomBrowserContextMenuRequested(QWebEnginePage* page, int first, int second, const rooms::Id& roomId);
    ~RoomBrowserContextMenuRequested() override;

    int first() const { return first_; }
    int second() const { return second_; }
    rooms::Id roomId() const { return roomId_; }

private:
    int first_;
    int second_;
    rooms::Id roomId_;
};

} // namespace core::events
