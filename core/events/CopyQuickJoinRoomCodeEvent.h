#pragma once

#include "core/rooms/Id.h"

#include <QEvent>

namespace core::events {

// Asks the main window to put a room's quick-join link on the clipboard. Sent through the event bus.
class CopyQuickJoinRoomCodeEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2007);

    explicit CopyQuickJoinRoomCodeEvent(const rooms::Id& roomId);
    ~CopyQuickJoinRoomCodeEvent() override;

    rooms::Id roomId() const { return roomId_; }

private:
    rooms::Id roomId_;
};

} // namespace core::events
