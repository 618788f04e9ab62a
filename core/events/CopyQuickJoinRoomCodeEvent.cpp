#include "core/events/CopyQuickJoinRoomCodeEvent.h"

namespace core::events {

CopyQuickJoinRoomCodeEvent::CopyQuickJoinRoomCodeEvent(const rooms::Id& roomId)
    : QEvent(kType)
    , roomId_(roomId)
{
}

CopyQuickJoinRoomCodeEvent::~CopyQuickJoinRoomCodeEvent() = default;

} // namespace core::events
