#pragma once

#include "core/rooms/Id.h"

#include <QEvent>

namespace core::events {

// Asks the in-app notifications to confirm that a room's quick-join link was copied.
class ShowQuickJoinRoomCodeSliderEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2013);

    explicit ShowQuickJoinRoomCodeSliderEvent(const rooms::Id& roomId);
    ~ShowQuickJoinRoomCodeSliderEvent() override;

    rooms::Id roomId() const { return roomId_; }

private:
    rooms::Id roomId_;
};

} // namespace core::events
