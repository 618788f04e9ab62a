#pragma once

#include "domain/gateway/RoomFeatureRecords.h"

class YouTubeVideoDesc;

namespace brevont::data {

// The video id always; each optional member exactly when its field is present.
domain::YouTubeVideo toYouTubeVideo(const YouTubeVideoDesc& video);

// The server's featured-content code (1 Standard, 2 WebCam, 3 CurrentTalker, 4 YouTube);
// unknown codes give Standard.
domain::FeaturedMode toFeaturedMode(int serverCode);

inline domain::FeaturedMode featuredModeFromVideoSource(int serverCode)
{
    return toFeaturedMode(serverCode);
}

} // namespace brevont::data
