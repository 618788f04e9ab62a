/*
 * Holds the state and steps behind VideoViewerManager: the viewers, the queue of paced starts and
 * the publishing machine. Server and engine events arrive in the on... methods, while the bool
 * steps serve as guards of the machine's transitions. onFrame and spareFrameBuffer run on the
 * engine's thread, the rest belongs to the manager's own.
 */
#pragma once

#include "core/helpers/StateMachine.h"
#include "core/video/VideoViewerManager.h"
#include "domain/gateway/RoomVideoRecords.h"
#include "domain/media/MediaTypes.h"

#include <QMutex>
#include <QObject>
#include <QTimer>
#include <QVector>

#include <map>
#include <string>

namespace core::video {

namespace publishing {

// Start, Stop and Reset come from this side as well as from failures; OnStarted and OnStopped are
// the server's answers.
enum class Trigger
{
    Start = 0,
    OnStarted = 1,
    Stop = 2,
    OnStopped = 3,
    Reconnect = 4,
    Reset = 5,
};

} // namespace publishing

// The server's last publishing confirmation, overwritten by each new one.
struct PublishingInfo
{
    rooms::Id roomId;
    int userId = 0;
    std::string host;
    int port = 0;
};

// A registered viewer whose start request has not been sent yet.
struct PendingViewerStart
{
    int userId = 0;
    rooms::Id roomId;
};

class VideoViewerManagerPrivate : public QObject
{
public:
    using Machine = helpers::StateMachine<publishing::Trigger>;

    explicit VideoViewerManagerPrivate(VideoViewerManager* q);

    Viewer* findViewer(int userId) const;
    void createEngineViewer(int userId, const brevont::domain::NetworkEndpoint& endpoint);
    void unregister(int userId);
    void onConnectionInfo(int userId, const brevont::domain::NetworkEndpoint& endpoint, bool unlimited);
    void onMovedEndpoint(int userId, const brevont::domain::NetworkEndpoint& endpoint);
    void onViewerLost(int userId, brevont::domain::VideoLostReason reason);
    void onConnectionAttempt(int userId, const rooms::Id& roomId, int attemptCount);
    void onFrame(int userId, brevont::domain::VideoRawFrame&& frame);
    // Engine thread: the user's viewer's spare picture buffer, for the next frame's bytes.
    std::vector<uint8_t> spareFrameBuffer(int userId);
    void paceNextStart();
    bool registerViewer(int userId, const rooms::Id& roomId);

    void ensureLocalCapture();
    void releaseLocalCaptureIfUnused();

    void buildMachine();
    void triggerState(publishing::Trigger trigger);
    bool beginPublishing();
    bool cancelPublishing();
    bool confirmPublishing();
    bool endPublishing();
    bool stopBroadcast();
    bool restartPublishing();
    bool hasCaptureDevice() const;

    VideoViewerManager* q;
    VideoViewerManager::Services services;
    // Guards viewers, broadcastViewer and previewViewer against the frame thread. Change them
    // under it.
    mutable QMutex viewersMutex;
    std::map<int, std::shared_ptr<Viewer>> viewers;
    std::shared_ptr<Viewer> broadcastViewer;
    std::shared_ptr<Viewer> previewViewer;
    // True from ensureLocalCapture until neither local viewer is left.
    bool localCaptureStarted = false;
    int previewUseCount = 0;
    // The room last asked for, which can differ from the broadcast viewer's room.
    rooms::Id publishRoomId;
    PublishingInfo publishingInfo;
    Machine machine;
    QVector<PendingViewerStart> pendingStarts;
    QTimer startPacingTimer;
};

} // namespace core::video
