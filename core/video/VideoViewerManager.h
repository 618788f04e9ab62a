#pragma once

#include "core/rooms/Id.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace brevont::domain {
class MediaServerGateway;
class ServerGateway;
} // namespace brevont::domain

namespace brevont::domain::analytics {
class Analytics;
} // namespace brevont::domain::analytics

namespace core {
class SessionState;
}

namespace core::video {

class DeviceManager;
class Viewer;
class VideoViewerManagerPrivate;

// The camera streams the user watches and the own camera's viewers: turns the wish to show one
// user's camera into server requests and engine commands, answers the engine's stream events,
// drives reconnect attempts and feeds each viewer its frames from the engine's frame thread. The
// own camera's broadcast runs through a small publishing state machine.
class VideoViewerManager : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        DeviceManager* devices = nullptr;
        std::shared_ptr<brevont::domain::ServerGateway> gateway;
        std::shared_ptr<SessionState> session;
        std::shared_ptr<brevont::domain::MediaServerGateway> media;
        // The signed-in user's id and the configured connect retry of media connections.
        std::function<int()> ownUserId;
        std::function<std::optional<int>()> connectRetry;
        // Told when the user asks to publish and when the own broadcast ends; may be empty.
        std::shared_ptr<brevont::domain::analytics::Analytics> analytics;
    };

    // Without services: only the own camera's viewers, published directly (no server, no engine).
    VideoViewerManager();
    explicit VideoViewerManager(Services services);
    ~VideoViewerManager() override;

    // The user's registered viewer; for -1 the broadcast viewer.
    std::shared_ptr<Viewer> viewer(int userId) const;
    // False, sending nothing, when the user already has a viewer.
    bool startViewer(int userId, const rooms::Id& roomId);
    // The same with the start request paced: one per 100 ms, in call order.
    bool startViewerQueued(int userId, const rooms::Id& roomId);
    void stopViewer(int userId, const rooms::Id& roomId);
    void stopViewers(const std::vector<int>& userIds, const rooms::Id& roomId);
    void stopViewersInRoom(const rooms::Id& roomId);
    void reconnectViewer(int userId, const rooms::Id& roomId);
    void setViewerDimensions(int userId, int width, int height);

    // The own camera's viewer while it is published, else null.
    std::shared_ptr<Viewer> myBroadcastViewer() const;
    std::shared_ptr<Viewer> publisher() const { return myBroadcastViewer(); }
    void startPublishing(const rooms::Id& roomId);
    void stopPublishing();
    void resetPublishing();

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
    void viewerAdded(const core::rooms::Id& roomId, int userId);
    void viewerRemoved(const core::rooms::Id& roomId, int userId);
    void noWebcamDetected();
    void webcamInitializationFailed();
    void publisherConnected();

private:
    friend class VideoViewerManagerPrivate;
    std::unique_ptr<VideoViewerManagerPrivate> d;
};

} // namespace core::video
