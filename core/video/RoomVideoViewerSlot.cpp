#include "core/video/RoomVideoViewerSlot.h"

#include "core/video/Viewer.h"

namespace core::video {

RoomVideoViewerSlot::RoomVideoViewerSlot(int kind)
    : kind_(kind)
{
}

RoomVideoViewerSlot::~RoomVideoViewerSlot() = default;

int RoomVideoViewerSlot::kind() const
{
    return kind_;
}

bool RoomVideoViewerSlot::isEmpty() const
{
    return !viewer_;
}

std::shared_ptr<Viewer> RoomVideoViewerSlot::viewer() const
{
    return viewer_;
}

void RoomVideoViewerSlot::setViewer(std::shared_ptr<Viewer> viewer)
{
    if (viewer == viewer_)
        return;
    viewer_ = std::move(viewer);
    emit changed();
}

void RoomVideoViewerSlot::clear()
{
    if (!viewer_)
        return;
    viewer_.reset();
    emit changed();
}

} // namespace core::video
