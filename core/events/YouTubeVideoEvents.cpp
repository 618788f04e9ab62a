#include "core/events/YouTubeVideoEvents.h"

namespace core::events {

YouTubeVideoChangedState::YouTubeVideoChangedState(QWebEnginePage* page, const QString& videoId,
    const QString& videoState, double position, const rooms::Id& roomId)
    : PageCoreEvent(page, kType)
    , videoId_(videoId)
    , videoState_(videoState)
    , position_(position)
    , roomId_(roomId)
{
}

YouTubeVideoChangedState::~YouTubeVideoChangedState() = default;

YouTubeVideoTitle::YouTubeVideoTitle(
    QWebEnginePage* page, const QString& videoId, const QString& title, const rooms::Id& roomId)
    : PageCoreEvent(page, kType)
    , videoId_(videoId)
    , title_(title)
    , roomId_(roomId)
{
}

YouTubeVideoTitle::~YouTubeVideoTitle() = default;

YouTubeVideoDuration::YouTubeVideoDuration(
    QWebEnginePage* page, const QString& videoId, double duration, const rooms::Id& roomId)
    : PageCoreEvent(page, kType)
    , videoId_(videoId)
    , duration_(duration)
    , roomId_(roomId)
{
}

YouTubeVideoDuration::~YouTubeVideoDuration() = default;

} // namespace core::events
