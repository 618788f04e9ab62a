#include "core/events/ShowQuickJoinRoomCodeSliderEvent.h"

namespace core::events {

ShowQuickJoinRoomCodeSliderEvent::ShowQuickJoinRoomCodeSliderEvent(const rooms::Id& roomId)
    : QEvent(kType)
    , roomId_(roomId)
{
}

ShowQuickJoinRoomCodeSliderEvent::~ShowQuickJoinRoomCodeSliderEvent() = default;

} // namespace core::events
