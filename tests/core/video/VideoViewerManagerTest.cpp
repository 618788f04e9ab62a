/*
 * Checks the manager's two jobs: publishing the user's own camera and watching other users'
 * streams. ViewerRig wires the manager to recording gateways, and the server requests, engine
 * calls and manager signals all land in one string list, so a test can compare their order across
 * the three. Tests drive the manager by calling it or by emitting the gateways' signals as if the
 * server or engine had answered. The local camera goes by user id -1, and the rig's own user id is
 * 1. Publishing is tested by a table of short text steps, viewing by separate tests, some of which
 * deliver frames as the engine would.
 */
#include "core/video/DeviceManager.h"
#include "core/video/Viewer.h"
#include "core/video/VideoViewerManager.h"

#include "support/LogCapture.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cctype>
#include <thread>

using brevont::domain::NetworkEndpoint;
using brevont::domain::RoomId;
using brevont::domain::UserId;
using core::video::VideoViewerManager;
using core::video::Viewer;

namespace {

// The chat server's video requests with their arguments, in the log the media gateway shares.
class VideoRequestLog : public testsupport::RecordingServerGateway
{
public:
    // Stores the pointer without owning the list, so the list has to outlive this object; in
    // ViewerRig the member order takes care of that.
    explicit VideoRequestLog(QStringList* log)
        : log_(log)
    {
    }
    void startVideoViewing(const RoomId& room, UserId user) override
    {
        *log_ << QStringLiteral("startVideoViewing(%1,%2)").arg(room.groupId()).arg(user);
    }
    void stopVideoViewing(const RoomId& room, UserId user) override
    {
        *log_ << QStringLiteral("stopVideoViewing(%1,%2)").arg(room.groupId()).arg(user);
    }
    void startVideoPublishing(const RoomId& room) override
    {
        *log_ << QStringLiteral("startVideoPublishing(%1)").arg(room.groupId());
    }
    void videoStopPublishToGroup(const RoomId& room) override
    {
        *log_ << QStringLiteral("videoStopPublishToGroup(%1)").arg(room.groupId());
    }

private:
    QStringList* log_;
};

struct ViewerRig
{
    explicit ViewerRig(bool withCamera = true)
    {
        // The device list is announced before the manager is built, so the manager starts with a
        // camera at hand. Without it startPublishing finds none and the log gets "noWebcam"
        // instead of any request.
        if (withCamera) {
            emit media->videoDeviceListReceived({ { 0, QStringLiteral("Sim Camera A") } });
            log.clear(); // the camera's selection is not what the tests look at
        }
        VideoViewerManager::Services s;
        s.devices = &cameras;
        s.gateway = server;
        s.media = media;
        s.ownUserId = [] { return 1; };
        s.connectRetry = [] { return std::optional<int>(); };
        s.analytics = std::make_shared<testsupport::RecordingAnalytics>(&analyticsLog);
        manager = std::make_unique<VideoViewerManager>(std::move(s));
        // This local lambda hides the static room() inside the constructor. It builds a slot that
        // logs the given word and the room, such as "added 5". Only the pointer to the name is
        // captured, which is fine for string literals because they live as long as the program.
        const auto room = [this](const char* name) {
            return [this, name](const RoomId& r) { log << QStringLiteral("%1 %2").arg(name).arg(r.groupId()); };
        };
        // The slots have no context object, so they run directly in the emitting thread and take
        // their place in the log between the requests sent before and after the signal.
        QObject::connect(manager.get(), &VideoViewerManager::myBroadcastViewerAdded, room("added"));
        QObject::connect(manager.get(), &VideoViewerManager::myBroadcastViewerRemoved, room("removed"));
        QObject::connect(manager.get(), &VideoViewerManager::viewerAdded,
            [this](const RoomId& r, int u) { log << QStringLiteral("viewerAdded %1 %2").arg(r.groupId()).arg(u); });
        QObject::connect(manager.get(), &VideoViewerManager::viewerRemoved, [this](const RoomId& r, int u) {
            log << QStringLiteral("viewerRemoved %1 %2").arg(r.groupId()).arg(u);
        });
        QObject::connect(
            manager.get(), &VideoViewerManager::noWebcamDetected, [this] { log << QStringLiteral("noWebcam"); });
        QObject::connect(manager.get(), &VideoViewerManager::webcamInitializationFailed,
            [this] { log << QStringLiteral("webcamFailed"); });
    }

    static RoomId room(int group) { return RoomId::fromGroupId(group); }

    // One step of a scenario, written as in the table rows.
    void step(const std::string& s)
    {
        // "start 5" splits into the verb "start" and the argument 5. A step without a space, such
        // as "stop", gives npos: substr then returns the whole text and the argument is 0. Text
        // after the space that is not a number makes stoi throw, which fails the test.
        const auto space = s.find(' ');
        const std::string verb = s.substr(0, space);
        const int arg = space == std::string::npos ? 0 : std::stoi(s.substr(space + 1));
        if (verb == "start")
            manager->startPublishing(room(arg));
        else if (verb == "stop")
            manager->stopPublishing();
        else if (verb == "reset")
            manager->resetPublishing();
        else if (verb == "started")
            emit server->videoPublishingStarted(room(arg), 1, NetworkEndpoint { QStringLiteral("h"), 9 });
        else if (verb == "stopped")
            emit server->videoPublishingStopped();
        else if (verb == "failed")
            emit server->videoPublishingFailed();
        else if (verb == "camfail") // the engine refuses the only camera
            emit media->selectVideoDeviceFailed();
        else if (verb == "disconnect")
            emit media->videoPublisherDisconnected(1);
        else
            ADD_FAILURE() << "unknown step " << s;
    }

    // Member order matters here. The server and media gateways take the address of log in their
    // initializers, and cameras takes media, so each must come after what it uses. The manager
    // stands last and is therefore destroyed first, while the lists its slots write to still
    // exist.
    QStringList log;
    QStringList analyticsLog;
    std::shared_ptr<VideoRequestLog> server = std::make_shared<VideoRequestLog>(&log);
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&log);
    core::video::DeviceManager cameras { nullptr, nullptr, nullptr, media };
    std::unique_ptr<VideoViewerManager> manager;
};

struct PublishingRow
{
    const char* label;
    bool camera;
    // Run one after the other through ViewerRig::step; a verb that is not known there fails the
    // row.
    std::vector<std::string> steps;
    // The whole log in exact order, so one extra, missing or swapped call fails the row. To add a
    // row, write down what the manager sends to both gateways as well as the signals it emits.
    QStringList expected;
    int broadcastRoom; // 0: no broadcast viewer at the end
};

class PublishingMachine : public ::testing::TestWithParam<PublishingRow>
{
};

TEST_P(PublishingMachine, SendsAndEmitsAsTheTableSays)
{
    const PublishingRow& row = GetParam();
    ViewerRig rig(row.camera);
    testsupport::LogCapture quiet;
    for (const std::string& s : row.steps)
        rig.step(s);
    EXPECT_EQ(rig.log, row.expected);
    const std::shared_ptr<Viewer> broadcast = rig.manager->myBroadcastViewer();
    // 0 stands for no broadcast viewer, so a row cannot use 0 as a real room.
    EXPECT_EQ(broadcast ? broadcast->roomId().groupId() : 0, row.broadcastRoom);
    // The broadcast viewer is also found under the local camera's id; without a broadcast both
    // sides are null.
    EXPECT_EQ(rig.manager->viewer(-1), broadcast);
}

// The endpoint is printed as host:port, so ":0" is an empty host with port 0: the local camera has
// no server to connect to, unlike a remote viewer's "h:9".
const QString kLocalCamera = QStringLiteral("videoViewerCreate(1,-1,:0,-)");
const QString kLocalCameraOff = QStringLiteral("videoViewerShutdown(-1)");

// Teardown belongs to "stop" and not to "stopped": the last row never sends "stopped" and still
// expects the full teardown. Starts made while stopping are remembered and the last one wins, so
// "start 6", "start 7", "stopped" requests only room 7. An unwanted confirmation shuts down the
// publisher of the room the manager holds, 0 if it never had one, but withdraws the room named in
// the confirmation. After a lost publisher the room is requested again without "removed" or
// "added", and the local camera is not touched.
INSTANTIATE_TEST_SUITE_P(Rows, PublishingMachine,
    ::testing::Values(
        PublishingRow { "a typical broadcast", true, { "start 5", "started 5", "stop", "stopped" },
            { kLocalCamera, "startVideoPublishing(5)", "added 5", "videoPublisherCreate(5,1,h:9,-)",
                "videoStopPublishToGroup(5)", "videoPublisherShutdown(5)", kLocalCameraOff, "removed 5" },
            0 },
        PublishingRow { "no camera sends nothing", false, { "start 5" }, { "noWebcam" }, 0 },
        PublishingRow { "a stop while starting waits for the confirmation", true,
            { "start 5", "stop", "started 5", "stopped" },
            { kLocalCamera, "startVideoPublishing(5)", "added 5", "videoStopPublishToGroup(5)",
                "videoPublisherShutdown(5)", kLocalCameraOff, "removed 5" },
            0 },
        PublishingRow { "a start while stopping follows the stop", true,
            { "start 5", "started 5", "stop", "start 6", "start 7", "stopped" },
            { kLocalCamera, "startVideoPublishing(5)", "added 5", "videoPublisherCreate(5,1,h:9,-)",
                "videoStopPublishToGroup(5)", "videoPublisherShutdown(5)", kLocalCameraOff, "removed 5",
                kLocalCamera, "startVideoPublishing(7)", "added 7" },
            7 },
        PublishingRow { "a confirmation nobody asked for is withdrawn", true, { "started 5" },
            { "videoPublisherShutdown(0)", "videoStopPublishToGroup(5)" }, 0 },
        PublishingRow { "a confirmation after a reset is withdrawn", true, { "start 5", "reset", "started 5" },
            { kLocalCamera, "startVideoPublishing(5)", "added 5", "videoPublisherShutdown(5)", kLocalCameraOff,
                "removed 5", "videoPublisherShutdown(5)", "videoStopPublishToGroup(5)" },
            0 },
        PublishingRow { "a confirmation for another room is withdrawn and the start waits on", true,
            { "start 5", "started 6", "started 5" },
            { kLocalCamera, "startVideoPublishing(5)", "added 5", "videoStopPublishToGroup(6)",
                "videoPublisherCreate(5,1,h:9,-)" },
            5 },
        PublishingRow { "a lost engine publisher starts again in the same room", true,
            { "start 5", "started 5", "disconnect", "started 5" },
            { kLocalCamera, "startVideoPublishing(5)", "added 5", "videoPublisherCreate(5,1,h:9,-)",
                "videoPublisherShutdown(5)", "startVideoPublishing(5)", "videoPublisherCreate(5,1,h:9,-)" },
            5 },
        PublishingRow { "a lost publisher outside publishing is ignored", true, { "start 5", "disconnect" },
            { kLocalCamera, "startVideoPublishing(5)", "added 5" }, 5 },
        PublishingRow { "a reset ends the broadcast", true, { "start 5", "started 5", "reset", "reset" },
            { kLocalCamera, "startVideoPublishing(5)", "added 5", "videoPublisherCreate(5,1,h:9,-)",
                "videoPublisherShutdown(5)", kLocalCameraOff, "removed 5" },
            0 },
        PublishingRow { "a failure while starting ends it", true, { "start 5", "failed" },
            { kLocalCamera, "startVideoPublishing(5)", "added 5", "videoPublisherShutdown(5)", kLocalCameraOff,
                "removed 5" },
            0 },
        PublishingRow { "a stop confirmation while starting is ignored", true, { "start 5", "stopped" },
            { kLocalCamera, "startVideoPublishing(5)", "added 5" }, 5 },
        PublishingRow { "a second start while starting only changes the room asked for", true,
            { "start 5", "start 6" }, { kLocalCamera, "startVideoPublishing(5)", "added 5" }, 5 },
        PublishingRow { "every camera refused while publishing stops the broadcast", true,
            { "start 5", "started 5", "camfail", "stopped" },
            { kLocalCamera, "startVideoPublishing(5)", "added 5", "videoPublisherCreate(5,1,h:9,-)",
                "videoStopPublishToGroup(5)", "videoPublisherShutdown(5)", kLocalCameraOff, "removed 5",
                "webcamFailed" },
            0 },
        PublishingRow { "every camera refused without a broadcast only reports it", true, { "camfail" },
            { "webcamFailed" }, 0 },
        PublishingRow { "a second stop while stopping is ignored", true, { "start 5", "started 5", "stop", "stop" },
            { kLocalCamera, "startVideoPublishing(5)", "added 5", "videoPublisherCreate(5,1,h:9,-)",
                "videoStopPublishToGroup(5)", "videoPublisherShutdown(5)", kLocalCameraOff, "removed 5" },
            0 }),
    [](const ::testing::TestParamInfo<PublishingRow>& info) {
        // Punctuation is flattened to underscores, so labels that differ only in punctuation would
        // give the same name, and the framework rejects duplicate names.
        std::string name;
        for (const char* c = info.param.label; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(VideoPublishing, EveryTriggerIsLogged)
{
    ViewerRig rig(false);
    // Created after the rig, so messages from setting the rig up are not captured.
    testsupport::LogCapture log;
    // There is no camera, so this start sends nothing, yet the trigger must still be logged: the
    // line is written for the trigger itself, not for a change it causes.
    rig.manager->startPublishing(ViewerRig::room(5));
    rig.manager->stopPublishing();
    rig.manager->resetPublishing();
    EXPECT_EQ(log.messages().filter(QStringLiteral("publisingStateMachine triggerState:")),
        QStringList({ "publisingStateMachine triggerState: Start", "publisingStateMachine triggerState: Stop",
            "publisingStateMachine triggerState: Reset" }));
}

TEST(VideoPublishing, AnalyticsHearEachAskToPublishAndEachEnd)
{
    ViewerRig rig;
    testsupport::LogCapture quiet;
    rig.step("start 5");
    rig.step("stop");
    rig.step("reset");
    // The server never confirms here, so the machine is still busy with the stop when the reset
    // arrives, and both report an end. One start can thus be followed by two stops, and the
    // analytics calls are not strictly paired.
    EXPECT_EQ(rig.analyticsLog, QStringList({ "myBroadcastStarted", "myBroadcastStopped", "myBroadcastStopped" }));

    // No camera at all: the broadcast that was asked for ends; without one nothing is told.
    rig.analyticsLog.clear();
    rig.step("start 5");
    // Emitted by hand, as if the last camera had been unplugged while the broadcast was still
    // being started.
    emit rig.cameras.noAvailableDevices();
    EXPECT_EQ(rig.analyticsLog, QStringList({ "myBroadcastStarted", "myBroadcastStopped" }));
    // Brings the machine back to having no broadcast. The list is cleared after it, so that
    // whatever the reset reports does not count in the check below.
    rig.step("reset");
    rig.analyticsLog.clear();
    emit rig.cameras.noAvailableDevices();
    EXPECT_TRUE(rig.analyticsLog.isEmpty()) << rig.analyticsLog.join(',').toStdString();
}

TEST(VideoPublishing, TheLocalCameraStaysWhileThePreviewHoldsIt)
{
    ViewerRig rig;
    testsupport::LogCapture quiet;
    // The preview takes the camera first, and the broadcast joins it: one create call is expected
    // for both. Stopping the broadcast gives up its hold only, and the shutdown goes out when the
    // preview, the last holder, lets go.
    rig.manager->acquireLocalPreview();
    rig.step("start 5");
    rig.step("started 5");
    rig.step("stop");
    EXPECT_FALSE(rig.log.contains(kLocalCameraOff));
    EXPECT_EQ(rig.log.count(kLocalCamera), 1);
    rig.manager->releaseLocalPreview();
    EXPECT_EQ(rig.log.last(), kLocalCameraOff);
}

// ---- remote viewers ----

TEST(VideoViewers, AUserHasOneViewer)
{
    ViewerRig rig;
    EXPECT_TRUE(rig.manager->startViewer(42, ViewerRig::room(5)));
    EXPECT_FALSE(rig.manager->startViewer(42, ViewerRig::room(5)));
    // The queued variant obeys the same rule as the direct one: a user who already has a viewer is
    // refused, and nothing is put in the queue.
    EXPECT_FALSE(rig.manager->startViewerQueued(42, ViewerRig::room(5)));
    // The signal comes before the request, so a listener knows the viewer by the time the server
    // can answer. The two refused calls leave no trace in the log.
    EXPECT_EQ(rig.log, QStringList({ "viewerAdded 5 42", "startVideoViewing(5,42)" }));
    ASSERT_NE(rig.manager->viewer(42), nullptr);
    EXPECT_EQ(rig.manager->viewer(42)->userId(), 42);
}

TEST(VideoViewers, TheOwnCameraIsNeverRegistered)
{
    ViewerRig rig;
    // The call succeeds and the request is sent, but no viewer is stored and no viewerAdded is
    // emitted. Code that starts -1 this way cannot look the viewer up afterwards.
    EXPECT_TRUE(rig.manager->startViewer(-1, ViewerRig::room(5)));
    EXPECT_EQ(rig.log, QStringList({ "startVideoViewing(5,-1)" }));
    EXPECT_EQ(rig.manager->viewer(-1), nullptr);
}

TEST(VideoViewers, QueuedStartsLeaveOneByOneInCallOrder)
{
    ViewerRig rig;
    for (int user : { 11, 12, 13 })
        rig.manager->startViewerQueued(user, ViewerRig::room(5));
    // A direct start does not wait behind the queue: 14 is called last and leaves first.
    rig.manager->startViewer(14, ViewerRig::room(5));
    // The event loop has not run since the calls, so nothing queued can have left yet. The next
    // line runs the loop until all four requests are there, or gives up after 5 s.
    EXPECT_EQ(rig.log.filter(QStringLiteral("startVideoViewing")), QStringList({ "startVideoViewing(5,14)" }));
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.filter(QStringLiteral("startVideoViewing")).size(), 4, 5000);
    EXPECT_EQ(rig.log.filter(QStringLiteral("startVideoViewing")),
        QStringList({ "startVideoViewing(5,14)", "startVideoViewing(5,11)", "startVideoViewing(5,12)",
            "startVideoViewing(5,13)" }));
}

TEST(VideoViewers, AStoppedUsersQueuedStartIsDropped)
{
    ViewerRig rig;
    rig.manager->startViewerQueued(11, ViewerRig::room(5));
    rig.manager->startViewerQueued(12, ViewerRig::room(5));
    rig.manager->stopViewer(11, ViewerRig::room(5));
    // Waits for the first request to leave. Had 11 stayed in the queue it would be ahead of 12,
    // and the comparison below would show it.
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.filter(QStringLiteral("startVideoViewing")).size(), 1, 5000);
    EXPECT_EQ(rig.log.filter(QStringLiteral("startVideoViewing")), QStringList({ "startVideoViewing(5,12)" }));
    // The queue is empty now: a later start goes out after its own 100 ms.
    rig.manager->startViewerQueued(13, ViewerRig::room(5));
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.filter(QStringLiteral("startVideoViewing")).size(), 2, 5000);
}

TEST(VideoViewers, ConnectionInformationCreatesTheEngineViewer)
{
    ViewerRig rig;
    testsupport::LogCapture quiet;
    // The endpoint arrives while user 42 has no viewer, and must be ignored. The same signal after
    // startViewer creates the engine viewer.
    emit rig.server->videoViewingStarted(ViewerRig::room(5), 42, { QStringLiteral("h"), 9 }, true);
    EXPECT_TRUE(rig.log.isEmpty()) << "no viewer, no engine viewer";
    rig.manager->startViewer(42, ViewerRig::room(5));
    emit rig.server->videoViewingStarted(ViewerRig::room(5), 42, { QStringLiteral("h"), 9 }, true);
    EXPECT_EQ(rig.log.last(), QStringLiteral("videoViewerCreate(1,42,h:9,-)"));
    const auto viewer = rig.manager->viewer(42);
    // Comes from the last argument of videoViewingStarted, which decides how a later loss of the
    // stream is handled.
    EXPECT_TRUE(viewer->isUnrestricted());
    EXPECT_EQ(viewer->networkEndpoint().host, QStringLiteral("h"));
    rig.log.clear();
    emit rig.server->videoMovedToAnotherEndpoint(42, { QStringLiteral("m"), 10 });
    // A move closes the engine viewer before opening one at the new endpoint, because both go by
    // the same user id. The server is not asked again, and no viewer is added or removed.
    EXPECT_EQ(rig.log, QStringList({ "videoViewerShutdown(42)", "videoViewerCreate(1,42,m:10,-)" }));
    EXPECT_EQ(viewer->networkEndpoint().host, QStringLiteral("h")) << "the stored endpoint stays";
}

TEST(VideoViewers, ARestrictedStreamLostToItsTimeEnds)
{
    ViewerRig rig;
    testsupport::LogCapture quiet;
    rig.manager->startViewer(42, ViewerRig::room(5));
    // The viewer leaves the manager during this test, so this copy is what allows its stop reason
    // to be read at the end. It has not been marked unrestricted, so the loss ends it without a
    // retry.
    const auto viewer = rig.manager->viewer(42);
    rig.log.clear();
    emit rig.media->videoViewerLost(42, brevont::domain::VideoLostReason::BlurredVideoUpsell);
    EXPECT_EQ(viewer->stopReason(), 1);
    // The server is told first, then the engine, and listeners hear of the removal last.
    EXPECT_EQ(rig.log, QStringList({ "stopVideoViewing(5,42)", "videoViewerShutdown(42)", "viewerRemoved 5 42" }));
    EXPECT_EQ(rig.manager->viewer(42), nullptr);
}

TEST(VideoViewers, AnUnrestrictedStreamRetriesFourTimesThenGivesUp)
{
    ViewerRig rig;
    testsupport::LogCapture quiet;
    rig.manager->startViewer(42, ViewerRig::room(5));
    // The final true marks the stream as unrestricted, which is what earns it retries.
    emit rig.server->videoViewingStarted(ViewerRig::room(5), 42, { QStringLiteral("h"), 9 }, true);
    const auto viewer = rig.manager->viewer(42);
    rig.log.clear();
    emit rig.media->videoViewerLost(42, brevont::domain::VideoLostReason::Unknown);
    EXPECT_TRUE(viewer->isReconnecting());
    // A second loss during a reconnect must not start another round; otherwise the log would hold
    // the three retry entries twice.
    emit rig.media->videoViewerLost(42, brevont::domain::VideoLostReason::Unknown); // already reconnecting
    const QStringList retry { "stopVideoViewing(5,42)", "videoViewerShutdown(42)", "startVideoViewing(5,42)" };
    EXPECT_EQ(rig.log, retry) << "attempt 0 at once";
    QTimer* timer = viewer->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 3000) << "attempts at 0, 3, 6, 9 and 12 s";
    // Emits timeout by name to avoid waiting 3 s per attempt; it is a private signal, so other
    // code cannot emit it directly. The first attempt and these four ticks make five rounds of
    // three entries, 15 in all.
    for (int attempt = 1; attempt <= 4; ++attempt)
        QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(rig.log.size(), 5 * retry.size());
    EXPECT_NE(rig.manager->viewer(42), nullptr);
    rig.log.clear();
    // The fifth tick finds the attempts used up: the viewer is stopped and removed, with no new
    // start request.
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(rig.log, QStringList({ "stopVideoViewing(5,42)", "videoViewerShutdown(42)", "viewerRemoved 5 42" }));
    EXPECT_FALSE(viewer->isReconnecting());
}

TEST(VideoViewers, StoppingARoomSendsOneListShutdown)
{
    ViewerRig rig;
    rig.manager->stopViewersInRoom(ViewerRig::room(5));
    // The list call goes out even when the room has no viewers, with an empty list.
    EXPECT_EQ(rig.log, QStringList({ "videoViewerListShutdown()" }));
    // 12 is started before 11 on purpose: the stop requests, the list and the removals are
    // expected by ascending user id, not by start order. User 13 sits in room 6 and must be left
    // alone.
    rig.manager->startViewer(12, ViewerRig::room(5));
    rig.manager->startViewer(11, ViewerRig::room(5));
    rig.manager->startViewer(13, ViewerRig::room(6));
    rig.log.clear();
    rig.manager->stopViewersInRoom(ViewerRig::room(5));
    // Each user gets a stop request to the server, while the engine gets one call with both ids in
    // place of a videoViewerShutdown per user.
    EXPECT_EQ(rig.log,
        QStringList({ "stopVideoViewing(5,11)", "stopVideoViewing(5,12)", "videoViewerListShutdown(11,12)",
            "viewerRemoved 5 11", "viewerRemoved 5 12" }));
    EXPECT_NE(rig.manager->viewer(13), nullptr);
}

TEST(VideoViewers, ThePreviewIsSharedByItsHolders)
{
    ViewerRig rig;
    // A release without a holder does nothing and must not push the count below zero. The holders
    // then go 0, 1, 2, 1, 0, with the camera created at the first 1 and shut down at the last 0.
    rig.manager->releaseLocalPreview();
    EXPECT_TRUE(rig.log.isEmpty());
    rig.manager->acquireLocalPreview();
    rig.manager->acquireLocalPreview();
    rig.manager->releaseLocalPreview();
    EXPECT_NE(rig.manager->localPreviewViewer(), nullptr);
    EXPECT_EQ(rig.log, QStringList({ kLocalCamera }));
    rig.manager->releaseLocalPreview();
    EXPECT_EQ(rig.manager->localPreviewViewer(), nullptr);
    EXPECT_EQ(rig.log, QStringList({ kLocalCamera, kLocalCameraOff }));
}

brevont::domain::VideoRawFrame rawFrame(int w, int h)
{
    // One full-size plane plus two planes of half the size, rounded up: 4x2 gives 8 + 2 * 2 * 1 =
    // 12 bytes, and 6x4 gives 24 + 2 * 3 * 2 = 36. A different length would make the frame
    // invalid.
    return { std::vector<unsigned char>(size_t(w * h + 2 * ((w + 1) / 2) * ((h + 1) / 2)), 7), QSize(w, h) };
}

bool holdsValidFrame(Viewer& viewer)
{
    // The answer is stored before unlocking, since the frame may be replaced right after. Each
    // lockFrame needs its unlockFrame, or the next frame's writer would wait forever.
    const bool valid = viewer.lockFrame()->isValid();
    viewer.unlockFrame();
    return valid;
}

TEST(VideoViewers, FramesReachTheirViewersFromTheEngineThread)
{
    ViewerRig rig;
    testsupport::LogCapture quiet;
    rig.manager->startViewer(42, ViewerRig::room(5));
    rig.manager->acquireLocalPreview();
    // The broadcast viewer exists as soon as the start is requested, so no "started" step is
    // needed for it to receive frames.
    rig.step("start 5");
    const auto remote = rig.manager->viewer(42);
    const auto preview = rig.manager->localPreviewViewer();
    const auto broadcast = rig.manager->myBroadcastViewer();
    // Frames come in on a thread other than the manager's. The single frame for -1 has to reach
    // both the preview and the broadcast viewer, and the one for 77 must be dropped quietly.
    std::thread engine([&] {
        rig.media->deliverVideoFrame(42, rawFrame(4, 2));
        rig.media->deliverVideoFrame(-1, rawFrame(6, 4));
        rig.media->deliverVideoFrame(77, rawFrame(4, 2)); // nobody's
    });
    // Joining first guarantees that the deliveries are finished before the frames are checked.
    engine.join();
    EXPECT_TRUE(holdsValidFrame(*remote));
    EXPECT_TRUE(holdsValidFrame(*preview));
    EXPECT_TRUE(holdsValidFrame(*broadcast));
    EXPECT_EQ(preview->lockFrame()->size(), QSize(6, 4));
    preview->unlockFrame();
}

TEST(VideoViewers, ABlurredStreamTakesEverySecondFrame)
{
    ViewerRig rig;
    testsupport::LogCapture quiet;
    rig.manager->startViewer(42, ViewerRig::room(5));
    const auto viewer = rig.manager->viewer(42);
    emit rig.media->videoViewerBlurredVideoStarted(42);
    EXPECT_TRUE(viewer->isBlurred());
    QSignalSpy frames(viewer.get(), &Viewer::nextFrame);
    // Of four frames the second and the fourth are taken, so nextFrame is counted twice.
    for (int i = 0; i < 4; ++i)
        rig.media->deliverVideoFrame(42, rawFrame(4, 2));
    EXPECT_EQ(frames.count(), 2);
}

} // namespace

namespace {

TEST(VideoViewers, AFramesBytesReachTheViewerWithoutACopyAndComeBackForTheNext)
{
    // Held by pointer so that the manager can be destroyed in the middle of the test.
    auto rig = std::make_unique<ViewerRig>();
    testsupport::LogCapture quiet;
    rig->manager->startViewer(42, ViewerRig::room(5));
    const auto viewer = rig->manager->viewer(42);
    brevont::domain::VideoRawFrame frame = rawFrame(4, 2);
    // Remembered before the move: the address is what proves that the same allocation travels to
    // the viewer and back.
    const unsigned char* bytes = frame.data.data();
    rig->media->deliverVideoFrame(42, std::move(frame));
    const core::video::YuvFrame* shown = viewer->lockFrame();
    EXPECT_EQ(shown->data().data(), bytes) << "the engine's buffer itself";
    viewer->unlockFrame();
    // The next frame displaces it: its buffer comes back for the frame after.
    EXPECT_TRUE(rig->media->videoFrameBuffer(42).empty()) << "nothing displaced yet";
    rig->media->deliverVideoFrame(42, rawFrame(4, 2));
    // The first frame's buffer is handed back once the second has taken its place, so the engine
    // can fill it again instead of allocating. Asking again gives an empty vector, because the
    // buffer's ownership has passed to the caller.
    const std::vector<unsigned char> recycled = rig->media->videoFrameBuffer(42);
    EXPECT_EQ(recycled.data(), bytes);
    EXPECT_TRUE(rig->media->videoFrameBuffer(42).empty()) << "handed out once";
    EXPECT_TRUE(rig->media->videoFrameBuffer(77).empty()) << "nobody's";
    // Gone, the manager hears of no frame: the gateway keeps no way back to it.
    const auto media = rig->media;
    // Both the viewer and the gateway are still held here, so a frame could still arrive if the
    // gateway kept its link to the manager.
    rig.reset();
    QSignalSpy frames(viewer.get(), &Viewer::nextFrame);
    media->deliverVideoFrame(42, rawFrame(4, 2));
    EXPECT_EQ(frames.count(), 0);
    EXPECT_TRUE(media->videoFrameBuffer(42).empty());
}

} // namespace
