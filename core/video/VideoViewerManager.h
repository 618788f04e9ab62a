#pragma once

#include "core/rooms/Id.h"

#include <QObject>

#include <memory>

namespace core::video {

class Viewer;
class VideoViewerManagerPrivate;

// The camera streams the user watches and the own camera's publication. This form keeps the one
// publication of the own camera; the video core adds members' streams, the server requests and
// the engine commands.
class VideoViewerManager : public QObject
{
    Q_OBJECT

public:
    VideoViewerManager();
    ~VideoViewerManager() override;

    // The own camera's viewer while it is published, else null.
    std::shared_ptr<Viewer> myBroadcastViewer() const;
    std::shared_ptr<Viewer> publisher() const { return myBroadcastViewer(); }
    // The own camera goes into one room at a time: publishing into another room ends the first.
    void startPublishing(const rooms::Id& roomId);
    void stopPublishing();

    // The own camera's local preview, shared by whoever shows it: the first acquire starts it, the
    // last release ends it. A release without an acquire is ignored.
    void acquireLocalPreview();
    void releaseLocalPreview();
    // The preview's viewer (user id -1, no room) while acquired, else null.
    std::shared_ptr<Viewer> localPreviewViewer() const;
    int localPreviewCount() const;

signals:
    void myBroadcastViewerAdded(const core::rooms::Id& roomId);
    void myBroadcastViewerRemoved(const core::rooms::Id& roomId);

private:
    std::unique_ptr<VideoViewerManagerPrivate> d;
};

} // namespace core::video
