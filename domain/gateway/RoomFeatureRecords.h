#pragma once

// The room's featured content: the mode and the shared video.

#include <QMetaType>
#include <QString>

#include <optional>

namespace brevont::domain {

enum class FeaturedMode : int {
    Standard = 0,
    WebCam = 1,
    YouTube = 2,
};

// A shared video and, when a control carried them, its playback state.
struct YouTubeVideo
{
    QString videoId;
    std::optional<QString> title;
    std::optional<double> position;
    std::optional<bool> paused;
    // Seconds to add to the position while the video is not paused.
    std::optional<int> elapsedSeconds;
    // The user who issued the control.
    std::optional<int> userId;
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::FeaturedMode)
Q_DECLARE_METATYPE(brevont::domain::YouTubeVideo)
