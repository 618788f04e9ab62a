#pragma once

#include "core/rooms/Id.h"

#include <QObject>

namespace core::video {

// One shown camera stream: a member's camera in a room, or the own camera (user id -1) while it
// is published into a room.
class Viewer : public QObject
{
    Q_OBJECT

public:
    Viewer(rooms::Id roomId, int userId)
        : roomId_(std::move(roomId))
        , userId_(userId)
    {
    }

    rooms::Id roomId() const { return roomId_; }
    int userId() const { return userId_; }

    // Whether the stream is shown blurred (the sender's or the room's choice).
    bool isBlurred() const { return blurred_; }
    void setBlurred(bool blurred)
    {
        if (blurred == blurred_)
            return;
        blurred_ = blurred;
        emit blurChanged(blurred);
    }

signals:
    void blurChanged(bool blurred);

private:
    rooms::Id roomId_;
    int userId_ = 0;
    bool blurred_ = false;
};

} // namespace core::video
