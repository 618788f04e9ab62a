/*
 * Passes the shared video's state from the join answer and from later server events on to the
 * YouTube manager, which the session owns and hands out as a plain pointer.
 */
#include "core/rooms/Session.h"
#include "core/rooms/Session_p.h"

#include "core/youtube/YouTubeManager.h"
#include "domain/gateway/RoomJoinRecords.h"
#include "domain/gateway/RoomVideoRecords.h"

namespace core::rooms {

void SessionPrivate::applyJoinYouTubeState(const brevont::domain::RoomJoinData& data)
{
    youTubeMode = data.featuredMode == static_cast<int>(brevont::domain::FeaturedMode::YouTube);
    if (!youTubeMode) {
        youTubeManager->disableYouTubeMode();
        return;
    }
    // The mode goes on before any video is applied; without a video id it stays on with nothing
    // applied.
    youTubeManager->enableYouTubeMode();
    if (data.youTubeVideo && !data.youTubeVideo->videoId.isEmpty())
        youTubeManager->applyControlData(*data.youTubeVideo, true);
}

youtube::YouTubeManager* Session::youTubeManager() const
{
    return d->youTubeManager.get();
}

void Session::onYouTubeControlData(const brevont::domain::YouTubeControlData& data)
{
    d->youTubeManager->applyControlData(data.youTubeVideo, d->selected);
}

} // namespace core::rooms
