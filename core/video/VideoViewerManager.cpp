/*
 * Turns requests to watch a user's camera into a registered Viewer, a server start request and,
 * once the server answers with an endpoint, an engine stream. Viewers sit in a map by user id,
 * while id -1 stands for the own camera, whose broadcast and preview viewers share one engine
 * capture. Lost streams are either retried through the viewer's reconnect timer or stopped. The
 * own broadcast moves through a state machine whose guards do the work of each step. The engine's
 * thread delivers frames directly, so the map and the two local viewer pointers are shared with it
 * under viewersMutex.
 */
#include "core/video/VideoViewerManager.h"
#include "core/video/VideoViewerManager_p.h"

#include "core/qos/QosLogger.h"
#include "core/session/SessionState.h"
#include "core/video/DeviceManager.h"
#include "core/video/Viewer.h"
#include "domain/ServerGateway.h"
#include "domain/analytics/Analytics.h"
#include "domain/media/MediaServerGateway.h"

#include <QDebug>
#include <QMutexLocker>

#include <algorithm>
#include <utility>

namespace core::video {

namespace {

// Gives the trigger's name for the log line in triggerState. There is no default label, so a
// compiler can warn when a new Trigger value has no case here.
const char* publishingTriggerName(publishing::Trigger trigger)
{
    switch (trigger) {
    case publishing::Trigger::Start:
        return "Start";
    case publishing::Trigger::OnStarted:
        return "OnStarted";
    case publishing::Trigger::Stop:
        return "Stop";
    case publishing::Trigger::OnStopped:
        return "OnStopped";
    case publishing::Trigger::Reconnect:
        return "Reconnect";
    case publishing::Trigger::Reset:
        return "Reset";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

// The attempt count at which retrying ends. A viewer's first reconnect reports 0 at once and then
// one more every 3 s, so counts 0 to 4 retry and count 5, about 15 s in, gives up.
constexpr int kViewerGiveUpAttempt = 5;

} // namespace

VideoViewerManagerPrivate::VideoViewerManagerPrivate(VideoViewerManager* q)
    : q(q)
{
    // Single shot: paceNextStart starts it again itself while requests remain, so an empty queue
    // leaves no timer running.
    startPacingTimer.setSingleShot(true);
    startPacingTimer.setInterval(100);
    connect(&startPacingTimer, &QTimer::timeout, this, [this] { paceNextStart(); });
}

// Takes no lock, so call it from the thread that changes the map, not from the frame thread. The
// pointer is borrowed: unregister may destroy the viewer, so don't keep it across a stop.
Viewer* VideoViewerManagerPrivate::findViewer(int userId) const
{
    // The own camera's broadcast viewer lives outside the map. The preview viewer has the same id
    // but is not found here.
    if (userId == -1)
        return broadcastViewer.get();
    const auto it = viewers.find(userId);
    return it == viewers.end() ? nullptr : it->second.get();
}

// Opens the engine stream for a user, or the local capture when userId is -1. Without a media
// gateway it does nothing. The two callbacks in services may be empty: the own id then becomes 0
// and the retry setting nullopt.
void VideoViewerManagerPrivate::createEngineViewer(int userId, const brevont::domain::NetworkEndpoint& endpoint)
{
    if (!services.media)
        return;
    const int own = services.ownUserId ? services.ownUserId() : 0;
    services.media->videoViewerCreate(
        own, userId, endpoint, services.connectRetry ? services.connectRetry() : std::nullopt);
}

// Creates the viewer before a start request goes out, so the server's answer finds it in
// onConnectionInfo. False means the user already has one, and the callers then send nothing. For
// -1 nothing is created or announced here, because beginPublishing makes that viewer.
bool VideoViewerManagerPrivate::registerViewer(int userId, const rooms::Id& roomId)
{
    if (findViewer(userId))
        return false;
    if (userId != -1) {
        auto viewer = std::make_shared<Viewer>(roomId, userId);
        // This connection is what makes a reconnecting viewer send its requests: setReconnecting
        // only emits the signal, and onConnectionAttempt acts on it.
        connect(viewer.get(), &Viewer::anotherConnectionAttempt, this,
            [this](int user, const rooms::Id& room, int count) { onConnectionAttempt(user, room, count); });
        {
            // The lock covers just the insertion, so the frame thread never sees a half-changed
            // map and is not held up by the slots of viewerAdded.
            QMutexLocker lock(&viewersMutex);
            viewers.emplace(userId, std::move(viewer));
        }
        emit q->viewerAdded(roomId, userId);
    }
    return true;
}

// Removes the viewer from the map and announces it. An unknown id is ignored without a signal, so
// a repeated stop emits viewerRemoved once. The broadcast viewer is left to endPublishing.
void VideoViewerManagerPrivate::unregister(int userId)
{
    if (userId == -1)
        return;
    const auto it = viewers.find(userId);
    if (it == viewers.end())
        return;
    // Copied now, because the viewer may be gone by the time the signal needs its room.
    const rooms::Id roomId = it->second->roomId();
    // Dropped outside the lock: the last holder's destruction needs no frame thread waiting.
    std::shared_ptr<Viewer> gone;
    {
        QMutexLocker lock(&viewersMutex);
        gone = std::move(it->second);
        viewers.erase(it);
    }
    gone.reset();
    emit q->viewerRemoved(roomId, userId);
}

// Sends the oldest waiting start and restarts the timer for the next. Three viewers queued
// together are requested at about 100, 200 and 300 ms. The queue may be empty here, since
// stopViewer can remove the last entry while the timer is running.
void VideoViewerManagerPrivate::paceNextStart()
{
    if (pendingStarts.isEmpty())
        return;
    const PendingViewerStart next = pendingStarts.takeFirst();
    if (services.gateway)
        services.gateway->startVideoViewing(next.roomId, next.userId);
    if (!pendingStarts.isEmpty())
        startPacingTimer.start();
}

// The server's answer to a start request, and also to a retry. A viewer stopped in the meantime is
// no longer found, and no engine stream is opened for it.
void VideoViewerManagerPrivate::onConnectionInfo(
    int userId, const brevont::domain::NetworkEndpoint& endpoint, bool unlimited)
{
    qDebug().nospace() << "viewer connection info [" << userId << "]  ip = " << qPrintable(endpoint.host)
                       << "  port = " << endpoint.port << "  paid_flag = " << unlimited;
    Viewer* viewer = findViewer(userId);
    if (!viewer)
        return;
    // Kept on the viewer because onViewerLost later chooses between reconnecting and stopping by
    // this flag.
    viewer->setUnrestricted(unlimited);
    // Ends the retry timer. Otherwise the next tick would stop the stream that is about to be
    // opened.
    viewer->setReconnecting(false);
    viewer->setNetworkEndpoint(endpoint);
    createEngineViewer(userId, endpoint);
}

// Replaces the engine stream while the viewer object stays registered, so whoever shows it keeps
// the same viewer. The old stream is shut down first, as the engine is told just the user id and
// both streams would carry the same one.
void VideoViewerManagerPrivate::onMovedEndpoint(int userId, const brevont::domain::NetworkEndpoint& endpoint)
{
    if (!findViewer(userId))
        return;
    if (services.media)
        services.media->videoViewerShutdown(userId);
    createEngineViewer(userId, endpoint);
}

// Decides what a lost stream means: an unrestricted viewer goes into reconnecting, another one is
// stopped and removed. A loss reported while a reconnect is running is ignored, so the timer and
// its attempt count carry on undisturbed.
void VideoViewerManagerPrivate::onViewerLost(int userId, brevont::domain::VideoLostReason reason)
{
    qDebug().nospace() << "viewer[" << userId << "] lost";
    Viewer* viewer = findViewer(userId);
    if (!viewer || viewer->isReconnecting())
        return;
    if (viewer->isUnrestricted()) {
        // Emits the first attempt straight away, so onConnectionAttempt has already run with the
        // viewer's current count when this returns.
        viewer->setReconnecting(true);
        return;
    }
    // Copied by value, because stopViewer unregisters the viewer and may destroy it.
    const rooms::Id roomId = viewer->roomId();
    // Set before the stop, so that those who still hold the viewer when viewerRemoved arrives can
    // read why it ended.
    if (reason == brevont::domain::VideoLostReason::BlurredVideoUpsell)
        viewer->setStopReason(1);
    q->stopViewer(userId, roomId);
}

// Called through the viewer's signal, at once when reconnecting begins and then at every timer
// tick. Below the limit it starts the viewing afresh, and at the limit it drops the viewer.
void VideoViewerManagerPrivate::onConnectionAttempt(int userId, const rooms::Id& roomId, int attemptCount)
{
    if (attemptCount < kViewerGiveUpAttempt) {
        // A full restart: the old viewing is ended at the server and in the engine before the new
        // start is sent. The engine stream is not created here but in onConnectionInfo, when the
        // server names an endpoint.
        if (services.gateway)
            services.gateway->stopVideoViewing(roomId, userId);
        if (services.media)
            services.media->videoViewerShutdown(userId);
        if (services.gateway)
            services.gateway->startVideoViewing(roomId, userId);
        qos::LogMsgData record(2, 6, 8, 32);
        record.summary = QStringLiteral("video viewer reconnect retry %1").arg(attemptCount);
        record.userId = userId;
        qos::log(record);
        return;
    }
    if (Viewer* viewer = findViewer(userId))
        viewer->setReconnecting(false);
    if (services.gateway)
        services.gateway->stopVideoViewing(roomId, userId);
    if (services.media)
        services.media->videoViewerShutdown(userId);
    // Last of the shutdown steps, so viewerRemoved is emitted after the server and the engine have
    // been told to stop.
    unregister(userId);
    qos::LogMsgData record(2, 6, 3, 4);
    record.summary = QStringLiteral("video viewer failed to reconnect");
    record.userId = userId;
    qos::log(record);
}

// Routes one frame to its viewer and takes over the raw bytes. A frame for an unknown user is
// dropped, which happens when it arrives just after a stop. Since viewersMutex is held while the
// viewer's frame mutex is taken, code between lockFrame and unlockFrame must not call a method
// that takes viewersMutex, such as stopViewer: the two threads could then wait for each other.
void VideoViewerManagerPrivate::onFrame(int userId, brevont::domain::VideoRawFrame&& raw)
{
    // Frame thread: the map and the two local viewers are read under the lock, without taking
    // a share of any viewer; each viewer's frame lock comes after this one.
    QMutexLocker lock(&viewersMutex);
    // One local capture feeds up to two viewers. With both present each needs a frame of its own,
    // with just one the bytes are moved without a copy.
    if (userId == -1) {
        Viewer* broadcast = broadcastViewer.get();
        Viewer* preview = previewViewer.get();
        if (!broadcast && !preview)
            return;
        YuvFrame frame(std::move(raw.data), raw.size);
        if (broadcast && preview) {
            // Copied before the move below, which leaves the original without its picture.
            YuvFrame copy(frame);
            broadcast->setFrame(std::move(frame));
            preview->setFrame(std::move(copy));
        } else {
            (broadcast ? broadcast : preview)->setFrame(std::move(frame));
        }
        return;
    }
    const auto it = viewers.find(userId);
    if (it == viewers.end())
        return;
    Viewer* viewer = it->second.get();
    // Asked before the frame is built, so a skipped frame costs no work and the picture already
    // held stays in place.
    if (!viewer->acceptsFrame())
        return;
    viewer->setFrame(YuvFrame(std::move(raw.data), raw.size));
}

// Hands the engine the buffer of a replaced picture, so that steady playback can reuse memory
// instead of allocating for each frame. An empty vector is a normal answer: there is no viewer, or
// no picture has been replaced since the last call.
std::vector<uint8_t> VideoViewerManagerPrivate::spareFrameBuffer(int userId)
{
    QMutexLocker lock(&viewersMutex);
    Viewer* viewer = nullptr;
    if (userId == -1) {
        // With both local viewers present the broadcast's buffer is used. The preview's buffer is
        // taken when it is alone.
        viewer = broadcastViewer ? broadcastViewer.get() : previewViewer.get();
    } else {
        const auto it = viewers.find(userId);
        viewer = it == viewers.end() ? nullptr : it->second.get();
    }
    return viewer ? viewer->takeSpareBuffer() : std::vector<uint8_t>();
}

// Broadcast and preview both call this, and the flag makes sure the engine is asked for the local
// stream once. If a preview runs and publishing begins, the second call does nothing.
void VideoViewerManagerPrivate::ensureLocalCapture()
{
    if (localCaptureStarted)
        return;
    createEngineViewer(-1, brevont::domain::NetworkEndpoint {});
    localCaptureStarted = true;
}

// The counterpart of ensureLocalCapture. Callers must clear their own viewer pointer first: a
// pointer still set counts as a user and keeps the capture running, so ending a broadcast leaves a
// visible preview alive.
void VideoViewerManagerPrivate::releaseLocalCaptureIfUnused()
{
    if (broadcastViewer || previewViewer)
        return;
    if (localCaptureStarted && services.media)
        services.media->videoViewerShutdown(-1);
    localCaptureStarted = false;
}

// ---- publishing ----

void VideoViewerManagerPrivate::buildMachine()
{
    using publishing::Trigger;
    // States for a broadcast that is absent, requested, confirmed, cancelled before its
    // confirmation, waiting for the server's stop, and wanted again during that wait.
    const auto idle = machine.createState();
    const auto starting = machine.createState();
    const auto publishingState = machine.createState();
    const auto stopPending = machine.createState();
    const auto stopping = machine.createState();
    const auto restartPending = machine.createState();
    // For moves that need no work, because an earlier step has done it or a later one will.
    const auto always = [] { return true; };
    // Wraps a member function as a transition's guard. These guards have side effects: they send
    // the requests and add or remove the viewer, and a false result refuses the move. They use the
    // gateway unchecked, which holds because without one the public methods never trigger the
    // machine and it stays in idle.
    const auto guard = [this](bool (VideoViewerManagerPrivate::*step)()) { return [this, step] { return (this->*step)(); }; };

    idle->addTransition(Trigger::Start, starting, guard(&VideoViewerManagerPrivate::beginPublishing));
    // A confirmation nobody waits for, for instance one that arrives after a Reset, is withdrawn
    // at the server.
    idle->addTransition(Trigger::OnStarted, idle, guard(&VideoViewerManagerPrivate::cancelPublishing));
    starting->addTransition(Trigger::OnStarted, publishingState, guard(&VideoViewerManagerPrivate::confirmPublishing));
    // The server has not confirmed yet, so the stop is only remembered. When OnStarted arrives,
    // stopPending sends it through stopBroadcast.
    starting->addTransition(Trigger::Stop, stopPending, always);
    starting->addTransition(Trigger::Reset, idle, guard(&VideoViewerManagerPrivate::endPublishing));
    publishingState->addTransition(Trigger::Stop, stopping, guard(&VideoViewerManagerPrivate::stopBroadcast));
    publishingState->addTransition(Trigger::OnStopped, idle, guard(&VideoViewerManagerPrivate::endPublishing));
    publishingState->addTransition(
        Trigger::Reconnect, starting, guard(&VideoViewerManagerPrivate::restartPublishing));
    publishingState->addTransition(Trigger::Reset, idle, guard(&VideoViewerManagerPrivate::endPublishing));
    // stopBroadcast removed the viewer on the way into stopping, so nothing is left to do when the
    // server confirms.
    stopping->addTransition(Trigger::OnStopped, idle, always);
    // A new start has to wait for the running stop. OnStopped then leads to beginPublishing, and a
    // Stop before that just returns to stopping.
    stopping->addTransition(Trigger::Start, restartPending, always);
    stopping->addTransition(Trigger::Reset, idle, always);
    restartPending->addTransition(Trigger::OnStopped, starting, guard(&VideoViewerManagerPrivate::beginPublishing));
    restartPending->addTransition(Trigger::Stop, stopping, always);
    restartPending->addTransition(Trigger::Reset, idle, always);
    stopPending->addTransition(Trigger::OnStarted, stopping, guard(&VideoViewerManagerPrivate::stopBroadcast));
    // The user changed their mind before the confirmation came. The first request is still open,
    // so no second one is sent.
    stopPending->addTransition(Trigger::Start, starting, always);
    stopPending->addTransition(Trigger::Reset, idle, guard(&VideoViewerManagerPrivate::endPublishing));
    machine.setInitialState(idle);
}

void VideoViewerManagerPrivate::triggerState(publishing::Trigger trigger)
{
    qDebug() << "publisingStateMachine triggerState:" << publishingTriggerName(trigger);
    machine.trigger(trigger);
}

// False as well when there is no device manager.
bool VideoViewerManagerPrivate::hasCaptureDevice() const
{
    return services.devices && !services.devices->captureDevices().isEmpty();
}

// Guard for a new broadcast. Without a camera it reports noWebcamDetected and returns false before
// anything has been sent or created.
bool VideoViewerManagerPrivate::beginPublishing()
{
    if (!hasCaptureDevice()) {
        emit q->noWebcamDetected();
        return false;
    }
    ensureLocalCapture();
    services.gateway->startVideoPublishing(publishRoomId);
    // The broadcast viewer appears before the server confirms, so the own picture can be shown
    // while the state is still starting.
    auto viewer = std::make_shared<Viewer>(publishRoomId, -1);
    std::shared_ptr<Viewer> previous;
    {
        QMutexLocker lock(&viewersMutex);
        // Only the pointers are exchanged under the lock. A viewer that was there before is
        // released when the function returns, after the lock is gone.
        previous = std::exchange(broadcastViewer, std::move(viewer));
    }
    emit q->myBroadcastViewerAdded(publishRoomId);
    return true;
}

// Runs in idle when a confirmation comes that nobody asked for any more. There is no broadcast
// viewer to remove, so no signal is emitted.
bool VideoViewerManagerPrivate::cancelPublishing()
{
    qDebug() << "VideoViewerManager cancelPublishing";
    if (services.media)
        services.media->videoPublisherShutdown(publishRoomId);
    // The server believes the camera is published: tell it otherwise, or it stays marked.
    services.gateway->videoStopPublishToGroup(publishingInfo.roomId);
    return true;
}

// Guard for the server's confirmation. It reads publishingInfo, which the videoPublishingStarted
// handler fills just before the trigger, and opens the engine's publisher towards the endpoint
// given there.
bool VideoViewerManagerPrivate::confirmPublishing()
{
    if (broadcastViewer && !(broadcastViewer->roomId() == publishingInfo.roomId)) {
        // A confirmation for a room we no longer ask for: withdraw it and keep waiting for ours.
        services.gateway->videoStopPublishToGroup(publishingInfo.roomId);
        return false;
    }
    if (broadcastViewer) {
        const brevont::domain::NetworkEndpoint endpoint {
            QString::fromStdString(publishingInfo.host), publishingInfo.port
        };
        broadcastViewer->setNetworkEndpoint(endpoint);
        if (services.media)
            services.media->videoPublisherCreate(publishingInfo.roomId, publishingInfo.userId, endpoint,
                services.connectRetry ? services.connectRetry() : std::nullopt);
        // Has an effect after restartPublishing, which set the flag. In a first start it is
        // already false and the call returns at once.
        broadcastViewer->setReconnecting(false);
    }
    return true;
}

// Takes the broadcast down on this side: engine publisher, viewer, and the capture if no preview
// needs it. It sends nothing to the server, since it also serves the cases where the server itself
// stopped or refused. stopBroadcast adds that request.
bool VideoViewerManagerPrivate::endPublishing()
{
    // The viewer's own room comes first, because startPublishing may have written a newer room
    // into publishRoomId.
    const rooms::Id room = broadcastViewer ? broadcastViewer->roomId() : publishRoomId;
    if (services.media)
        services.media->videoPublisherShutdown(room);
    std::shared_ptr<Viewer> gone;
    {
        QMutexLocker lock(&viewersMutex);
        gone = std::move(broadcastViewer);
        broadcastViewer.reset();
    }
    // Lets go of the viewer outside the lock, as in unregister, and before the signal.
    gone.reset();
    // Must follow the clearing of broadcastViewer, otherwise the capture would still count as
    // used.
    releaseLocalCaptureIfUnused();
    emit q->myBroadcastViewerRemoved(room);
    return true;
}

// Asks the server to stop and removes the viewer without waiting for its answer. The request goes
// first, while the room can still be read from the viewer.
bool VideoViewerManagerPrivate::stopBroadcast()
{
    const rooms::Id room = broadcastViewer ? broadcastViewer->roomId() : publishRoomId;
    services.gateway->videoStopPublishToGroup(room);
    return endPublishing();
}

// Runs when the engine loses the publisher. The viewer is kept and marked as reconnecting, so the
// picture does not vanish, and the machine returns to starting until confirmPublishing opens a new
// publisher. The broadcast viewer's attempt signal is not connected in beginPublishing, so its
// timer sends no requests from here.
bool VideoViewerManagerPrivate::restartPublishing()
{
    const rooms::Id room = broadcastViewer ? broadcastViewer->roomId() : publishRoomId;
    if (services.media)
        services.media->videoPublisherShutdown(room);
    if (broadcastViewer)
        broadcastViewer->setReconnecting(true);
    services.gateway->startVideoPublishing(room);
    return true;
}

// ---- the manager ----

VideoViewerManager::VideoViewerManager()
    : d(std::make_unique<VideoViewerManagerPrivate>(this))
{
}

// Connects the gateways, devices and session to the private object. Services that are null are
// skipped. The handlers use p as their context object, so Qt runs them on p's thread and drops
// them when p is destroyed.
VideoViewerManager::VideoViewerManager(Services services)
    : d(std::make_unique<VideoViewerManagerPrivate>(this))
{
    // Before the connections: Qt can carry a custom type through a queued signal only when it is
    // registered.
    brevont::domain::registerMediaMetaTypes();
    d->services = std::move(services);
    using brevont::domain::MediaServerGateway;
    using brevont::domain::ServerGateway;
    VideoViewerManagerPrivate* p = d.get();
    if (auto* gateway = d->services.gateway.get()) {
        connect(gateway, &ServerGateway::videoViewingStarted, p,
            [p](const brevont::domain::RoomId&, brevont::domain::UserId userId,
                const brevont::domain::NetworkEndpoint& endpoint,
                bool unlimited) { p->onConnectionInfo(userId, endpoint, unlimited); });
        connect(gateway, &ServerGateway::videoMovedToAnotherEndpoint, p,
            [p](brevont::domain::UserId userId, const brevont::domain::NetworkEndpoint& endpoint) {
                p->onMovedEndpoint(userId, endpoint);
            });
        connect(gateway, &ServerGateway::videoPublishingStarted, p,
            [p](const brevont::domain::RoomId& roomId, brevont::domain::UserId userId,
                const brevont::domain::NetworkEndpoint& endpoint) {
                // Stored before the trigger, because cancelPublishing and confirmPublishing read
                // it while the trigger runs.
                p->publishingInfo = { roomId, userId, endpoint.host.toStdString(), endpoint.port };
                p->triggerState(publishing::Trigger::OnStarted);
            });
        connect(gateway, &ServerGateway::videoPublishingStopped, p,
            [p] { p->triggerState(publishing::Trigger::OnStopped); });
        connect(gateway, &ServerGateway::videoPublishingFailed, p,
            [p] { p->triggerState(publishing::Trigger::Reset); });
    }
    if (auto* media = d->services.media.get()) {
        connect(media, &MediaServerGateway::videoViewerLost, p,
            [p](brevont::domain::UserId userId, brevont::domain::VideoLostReason reason) {
                p->onViewerLost(userId, reason);
            });
        connect(media, &MediaServerGateway::videoViewerDimensionsChanged, p,
            [p](brevont::domain::UserId userId, QSize size) {
                if (Viewer* viewer = p->findViewer(userId))
                    emit viewer->intendedSizeChange(size.width(), size.height());
            });
        connect(media, &MediaServerGateway::videoViewerHasBlurredLayer, p, [p](brevont::domain::UserId userId) {
            qDebug().nospace() << "Video viewer (userId = " << userId
                               << ") has blurred layer, client blur will be disabled.";
            if (Viewer* viewer = p->findViewer(userId))
                viewer->setHasBlurredLayer(true);
        });
        connect(media, &MediaServerGateway::videoViewerBlurredVideoStarted, p,
            [p](brevont::domain::UserId userId) {
                qDebug().nospace() << "Video viewer (userId = " << userId
                                   << ") will now send blurred frames, client blur will be disabled.";
                if (Viewer* viewer = p->findViewer(userId))
                    viewer->setBlurred(true);
            });
        connect(media, &MediaServerGateway::videoPublisherConnected, this, &VideoViewerManager::publisherConnected);
        connect(media, &MediaServerGateway::videoPublisherDisconnected, p,
            [p] { p->triggerState(publishing::Trigger::Reconnect); });
        // Frames come by move straight from the engine's thread: no queued copy per viewer.
        brevont::domain::MediaServerGateway::VideoFrameSink sink;
        // Called on the engine's thread. Unlike the signal handlers above, these two callbacks
        // hold p without Qt knowing, so the destructor has to clear the sink before d goes away.
        sink.recycle = [p](brevont::domain::UserId userId) { return p->spareFrameBuffer(userId); };
        sink.deliver = [p](brevont::domain::UserId userId, brevont::domain::VideoRawFrame&& frame) {
            p->onFrame(userId, std::move(frame));
        };
        media->setVideoFrameSink(std::move(sink));
    }
    if (auto* devices = d->services.devices) {
        // Every camera refused: a broadcast on the way or running ends.
        connect(devices, &DeviceManager::noAvailableDevices, this, [this, p] {
            // The Stop and the analytics call are for an existing broadcast, but the failure
            // signal is sent in either case, so a preview alone is reported too.
            if (p->broadcastViewer) {
                p->triggerState(publishing::Trigger::Stop);
                if (p->services.analytics)
                    p->services.analytics->myBroadcastStopped();
            }
            emit webcamInitializationFailed();
        });
    }
    if (auto* session = d->services.session.get()) {
        // Both events use Reset instead of Stop: with the session ending there is no point in
        // waiting for the server's OnStopped, and Reset leads straight back to idle.
        connect(session, &SessionState::connectionLost, this, &VideoViewerManager::resetPublishing);
        connect(session, &SessionState::aboutToSendLogoutRequestToTheServer, this,
            &VideoViewerManager::resetPublishing);
    }
    d->buildMachine();
}

VideoViewerManager::~VideoViewerManager()
{
    // The frame road runs on the engine's thread: clearing the sink waits out a delivery.
    if (d->services.media) {
        d->services.media->setVideoFrameSink(brevont::domain::MediaServerGateway::VideoFrameSink {});
        disconnect(d->services.media.get(), nullptr, d.get(), nullptr);
    }
}

// Shares ownership, so a caller may keep the viewer after it has been unregistered; it then simply
// gets no more frames.
std::shared_ptr<Viewer> VideoViewerManager::viewer(int userId) const
{
    if (userId == -1)
        return d->broadcastViewer;
    const auto it = d->viewers.find(userId);
    return it == d->viewers.end() ? nullptr : it->second;
}

bool VideoViewerManager::startViewer(int userId, const rooms::Id& roomId)
{
    if (!d->registerViewer(userId, roomId))
        return false;
    if (d->services.gateway)
        d->services.gateway->startVideoViewing(roomId, userId);
    return true;
}

// The viewer is registered at once and only its request waits, so viewer() finds it and a second
// start is refused even before the server has been asked.
bool VideoViewerManager::startViewerQueued(int userId, const rooms::Id& roomId)
{
    if (!d->registerViewer(userId, roomId))
        return false;
    d->pendingStarts.append({ userId, roomId });
    // A running timer is left alone. Restarting it would push the next start back with every new
    // call.
    if (!d->startPacingTimer.isActive())
        d->startPacingTimer.start();
    return true;
}

// Ends the viewing at the server and in the engine, then removes the viewer. The two requests go
// out even for a user without a viewer, while viewerRemoved needs a registered one.
void VideoViewerManager::stopViewer(int userId, const rooms::Id& roomId)
{
    // A start still waiting for its turn is dropped with the viewer: sent later, it would open a
    // stream nobody shows.
    d->pendingStarts.erase(std::remove_if(d->pendingStarts.begin(), d->pendingStarts.end(),
                               [&](const PendingViewerStart& p) { return p.userId == userId; }),
        d->pendingStarts.end());
    if (d->services.gateway)
        d->services.gateway->stopVideoViewing(roomId, userId);
    if (d->services.media)
        d->services.media->videoViewerShutdown(userId);
    d->unregister(userId);
}

// Does the same for several users, but with a single engine command for the whole list. The
// viewers are removed after that, so the first viewerRemoved comes when all the stop requests have
// been sent.
void VideoViewerManager::stopViewers(const std::vector<int>& userIds, const rooms::Id& roomId)
{
    for (int id : userIds) {
        d->pendingStarts.erase(std::remove_if(d->pendingStarts.begin(), d->pendingStarts.end(),
                                   [&](const PendingViewerStart& p) { return p.userId == id; }),
            d->pendingStarts.end());
        if (d->services.gateway)
            d->services.gateway->stopVideoViewing(roomId, id);
    }
    if (d->services.media)
        d->services.media->videoViewerListShutdown(std::vector<brevont::domain::UserId>(userIds.begin(), userIds.end()));
    for (int id : userIds)
        d->unregister(id);
}

void VideoViewerManager::stopViewersInRoom(const rooms::Id& roomId)
{
    // The ids are collected first, because stopViewers erases from the map and would invalidate
    // the iterator of this loop.
    std::vector<int> ids;
    for (const auto& entry : d->viewers) {
        if (entry.second->roomId() == roomId)
            ids.push_back(entry.first);
    }
    stopViewers(ids, roomId);
}

// The viewer's own room is used, not the argument. The flag change makes onConnectionAttempt run
// at once; a viewer that is already reconnecting is left as it is.
void VideoViewerManager::reconnectViewer(int userId, const rooms::Id&)
{
    if (Viewer* viewer = d->findViewer(userId))
        viewer->setReconnecting(true);
}

void VideoViewerManager::setViewerDimensions(int userId, int width, int height)
{
    if (d->findViewer(userId) && d->services.media)
        d->services.media->videoViewerSetDimensions(userId, QSize(width, height));
}

std::shared_ptr<Viewer> VideoViewerManager::myBroadcastViewer() const
{
    return d->broadcastViewer;
}

// With a server this only records the wish and triggers the machine. The viewer comes from
// beginPublishing, which may refuse.
void VideoViewerManager::startPublishing(const rooms::Id& roomId)
{
    if (!d->services.gateway) {
        // No server behind this manager: the own camera is published at once.
        if (d->broadcastViewer && d->broadcastViewer->roomId() == roomId)
            return;
        // Removes a broadcast in another room first, so its Removed signal precedes the new Added
        // signal.
        stopPublishing();
        d->broadcastViewer = std::make_shared<Viewer>(roomId, -1);
        emit myBroadcastViewerAdded(roomId);
        return;
    }
    // Set before the trigger, because beginPublishing takes the room from it.
    d->publishRoomId = roomId;
    d->triggerState(publishing::Trigger::Start);
    if (d->services.analytics)
        d->services.analytics->myBroadcastStarted();
}

void VideoViewerManager::stopPublishing()
{
    if (!d->services.gateway) {
        if (!d->broadcastViewer)
            return;
        // Copied before the reset, as the signal still needs the room.
        const rooms::Id roomId = d->broadcastViewer->roomId();
        d->broadcastViewer.reset();
        emit myBroadcastViewerRemoved(roomId);
        return;
    }
    d->triggerState(publishing::Trigger::Stop);
    if (d->services.analytics)
        d->services.analytics->myBroadcastStopped();
}

// Drops the broadcast without asking the server to stop. Without a gateway this is the same as
// stopPublishing.
void VideoViewerManager::resetPublishing()
{
    if (!d->services.gateway) {
        stopPublishing();
        return;
    }
    d->triggerState(publishing::Trigger::Reset);
    if (d->services.analytics)
        d->services.analytics->myBroadcastStopped();
}

// Counts users of the preview and creates its viewer for the first one. After two acquires and one
// release the count is 1 and the preview goes on.
void VideoViewerManager::acquireLocalPreview()
{
    if (++d->previewUseCount != 1)
        return;
    d->ensureLocalCapture();
    auto viewer = std::make_shared<Viewer>(rooms::Id(), -1);
    QMutexLocker lock(&d->viewersMutex);
    d->previewViewer = std::move(viewer);
}

void VideoViewerManager::releaseLocalPreview()
{
    if (d->previewUseCount == 0)
        return;
    if (--d->previewUseCount == 0) {
        // Declared outside the locked block, so the viewer is released after the unlock.
        std::shared_ptr<Viewer> gone;
        {
            QMutexLocker lock(&d->viewersMutex);
            gone = std::move(d->previewViewer);
            d->previewViewer.reset();
        }
    }
    // Called at every counted release, but while the count is above zero previewViewer is still
    // set and keeps the capture.
    d->releaseLocalCaptureIfUnused();
}

std::shared_ptr<Viewer> VideoViewerManager::localPreviewViewer() const
{
    return d->previewViewer;
}

int VideoViewerManager::localPreviewCount() const
{
    return d->previewUseCount;
}

} // namespace core::video
