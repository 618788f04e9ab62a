#pragma once

#include "core/rooms/Id.h"

namespace core::video {

// One shown camera stream: a member's camera in a room, or the own camera (user id -1) while it
// is published into a room.
class Viewer
{
public:
    Viewer(rooms::Id roomId, int userId)
        : roomId_(std::move(roomId))
        , userId_(userId)
    {
    }

    rooms::Id roomId() const { return roomId_; }
    int userId() const { return userId_; }

private:
    rooms::Id roomId_;
    int userId_ = 0;
};

} // namespace core::video
