#include "core/video/VideoViewerManager.h"
#include "core/video/VideoViewerManager_p.h"

#include "core/video/Viewer.h"

namespace core::video {

VideoViewerManager::VideoViewerManager()
    : d(std::make_unique<VideoViewerManagerPrivate>())
{
}

VideoViewerManager::~VideoViewerManager() = default;

std::shared_ptr<Viewer> VideoViewerManager::myBroadcastViewer() const
{
    return d->broadcastViewer;
}

void VideoViewerManager::startPublishing(const rooms::Id& roomId)
{
    if (d->broadcastViewer && d->broadcastViewer->roomId() == roomId)
        return;
    stopPublishing();
    d->broadcastViewer = std::make_shared<Viewer>(roomId, -1);
    emit myBroadcastViewerAdded(roomId);
}

void VideoViewerManager::stopPublishing()
{
    if (!d->broadcastViewer)
        return;
    const rooms::Id roomId = d->broadcastViewer->roomId();
    d->broadcastViewer.reset();
    emit myBroadcastViewerRemoved(roomId);
}

void VideoViewerManager::acquireLocalPreview()
{
    if (d->localPreviewCount++ == 0)
        d->localPreview = std::make_shared<Viewer>(rooms::Id(), -1);
}

void VideoViewerManager::releaseLocalPreview()
{
    if (d->localPreviewCount == 0)
        return;
    if (--d->localPreviewCount == 0)
        d->localPreview.reset();
}

std::shared_ptr<Viewer> VideoViewerManager::localPreviewViewer() const
{
    return d->localPreview;
}

int VideoViewerManager::localPreviewCount() const
{
    return d->localPreviewCount;
}

} // namespace core::video
