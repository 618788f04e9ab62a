#pragma once

namespace brevont::domain {
struct YouTubeVideo;
} // namespace brevont::domain

namespace core::rooms {

// What the room session tells the room's shared-video player about the room's state. The player
// itself (its commands, states and playlist) lives with the YouTube manager.
class RoomYouTubeControl
{
public:
    virtual ~RoomYouTubeControl() = default;

    virtual void enableYouTubeMode() = 0;
    virtual void disableYouTubeMode() = 0;
    virtual void applyControlData(const brevont::domain::YouTubeVideo& video, bool selected) = 0;
    virtual void setPlayerMuted(bool muted) = 0;
};

} // namespace core::rooms
