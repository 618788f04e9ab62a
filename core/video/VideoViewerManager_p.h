#pragma once

#include "core/video/VideoViewerManager.h"

namespace core::video {

class VideoViewerManagerPrivate
{
public:
    std::shared_ptr<Viewer> broadcastViewer;
};

} // namespace core::video
