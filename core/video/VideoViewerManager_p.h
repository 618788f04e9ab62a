#pragma once

#include "core/video/VideoViewerManager.h"

namespace core::video {

class VideoViewerManagerPrivate
{
public:
    std::shared_ptr<Viewer> broadcastViewer;
    std::shared_ptr<Viewer> localPreview;
    int localPreviewCount = 0;
};

} // namespace core::video
