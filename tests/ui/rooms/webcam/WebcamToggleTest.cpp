// The room webcam toggle: its look, whether it may be clicked and its tool tip by where the own
// camera is published, and what a click asks of the room video repository.

#include "ui/rooms/webcam/WebcamToggle.h"

#include "core/Core.h"
#include "core/rooms/Session.h"
#include "core/video/DeviceManager.h"
#include "core/video/RoomVideoRepositoryImpl.h"
#include "core/video/VideoViewerManager.h"

#include "support/OthersText.h"
#include "support/TestRoomsManager.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

namespace {

using brevont::domain::RoomId;

// Both rooms are joined by the fixture; their group ids are these plus 1000, so 1021 and 1022.
// Room A's default name, \"Room 21\", turns up in an expected tool tip.
constexpr int kToggleRoomA = 21;
constexpr int kToggleRoomB = 22;

// Puts the own user, uid 10, into two rooms with one camera and publishes the managers through
// Core, where the toggle's functions look them up. The gateway only records calls, so tests emit
// the server's answers themselves.
class WebcamToggleFixture
{
public:
    explicit WebcamToggleFixture(bool invisibleInB)
    {
        // The device manager is a member and already exists when this body runs, so it hears the
        // list and knows one camera before anything can be published.
        emit rooms.media->videoDeviceListReceived({ { 0, QStringLiteral("Sim Camera A") } });
        core::video::VideoViewerManager::Services viewerServices;
        viewerServices.devices = &cameras;
        viewerServices.gateway = rooms.gateway;
        viewerServices.media = rooms.media;
        // Must be the same uid as own.uid below, since that is how the own user is told from other
        // members.
        viewerServices.ownUserId = [] { return 10; };
        viewers = std::make_shared<core::video::VideoViewerManager>(std::move(viewerServices));
        videos = std::make_shared<core::video::RoomVideoRepositoryImpl>(
            viewers.get(), nullptr, nullptr, rooms.gateway, nullptr);
        brevont::domain::RoomMemberData own;
        own.uid = 10;
        own.nickname = QStringLiteral("me");
        for (int table : { kToggleRoomA, kToggleRoomB }) {
            // EXPECT rather than ASSERT, because gtest's fatal assertions return from the function
            // and cannot be used in a constructor.
            EXPECT_TRUE(rooms.startJoin(table));
            brevont::domain::RoomJoinData data;
            data.roomId = RoomId::fromTableId(table);
            data.roomId.setGroupId(table + 1000);
            data.name = QStringLiteral("Room %1").arg(table);
            data.audioChannelCount = 2;
            data.isInvisible = table == kToggleRoomB && invisibleInB;
            emit rooms.gateway->joined(data);
            const auto session = rooms.manager->findSession(RoomId::fromTableId(table));
            session->onMemberListReceived({ RoomId::fromGroupId(table + 1000), { own }, true });
            // The video repository is told of each joined session by hand; nothing else here does
            // it.
            videos->onRoomJoined(session);
        }
        // Ownership moves from the test helper to a shared pointer that Core can hold.
        // rooms.manager is empty from here on, so later lookups have to go through manager.
        manager = std::shared_ptr<core::rooms::Manager>(std::move(rooms.manager));
        core::Core::init();
        core::Core::Services services;
        services.roomManager = manager;
        services.videoViewerManager = viewers;
        services.roomVideoRepository = videos;
        core::Core::instance()->publish(services);
    }
    ~WebcamToggleFixture() { core::Core::destroy(); }

    // Takes the id from the joined session instead of building it from the table number. The
    // session is not checked for null, so pass only one of the two joined tables.
    core::rooms::Id room(int table) const
    {
        return manager->findSession(RoomId::fromTableId(table))->info()->id();
    }

    // The order of these members counts: cameras takes rooms.media, and videos holds a raw pointer
    // to viewers, so videos has to be destroyed before viewers.
    testsupport::TestRoomsManager rooms;
    core::video::DeviceManager cameras { nullptr, nullptr, nullptr, rooms.media };
    std::shared_ptr<core::rooms::Manager> manager;
    std::shared_ptr<core::video::VideoViewerManager> viewers;
    std::shared_ptr<core::video::RoomVideoRepositoryImpl> videos;
};

struct WebcamToggleRow
{
    const char* name;
    // Where the own camera is published: 0 nowhere, kToggleRoomA or kToggleRoomB.
    int publishedIn;
    bool invisible;
    bool enabled;
    int state;
    const char* toolTip;
};

class WebcamToggleStates : public ::testing::TestWithParam<WebcamToggleRow>
{
};

// The question is always asked for room B, while the camera runs in A, in B or nowhere. Being
// invisible in B disables the button even while the own camera is on there.
TEST_P(WebcamToggleStates, RoomBsToggleFollowsTheOwnCamera)
{
    const WebcamToggleRow& row = GetParam();
    WebcamToggleFixture f(row.invisible);
    if (row.publishedIn != 0)
        f.viewers->startPublishing(f.room(row.publishedIn));
    const ui::rooms::WebcamButtonState s = ui::rooms::webcamButtonState(f.room(kToggleRoomB));
    EXPECT_EQ(s.enabled, row.enabled);
    EXPECT_EQ(s.state, row.state);
    EXPECT_TRUE(s.available);
    EXPECT_EQ(s.toolTip, QString::fromUtf8(row.toolTip));
}

// The lambda turns each row's name into part of the test's name, so names must be unique and made
// of letters and digits only.
INSTANTIATE_TEST_SUITE_P(Rows, WebcamToggleStates,
    ::testing::Values(
        WebcamToggleRow { "nowhere", 0, false, true, 0, "Your video is off.\nClick to turn your video on" },
        WebcamToggleRow {
            "nowhereInvisible", 0, true, false, 1, "Your video is off.\nClick to turn your video on" },
        WebcamToggleRow {
            "elsewhere", kToggleRoomA, false, false, 1, "Your cam is already shared in Room 21" },
        WebcamToggleRow {
            "here", kToggleRoomB, false, true, 1, "Your video is on.\nClick to turn your video off" },
        WebcamToggleRow { "hereInvisible", kToggleRoomB, true, false, 1,
            "Your video is on.\nClick to turn your video off" }),
    [](const ::testing::TestParamInfo<WebcamToggleRow>& info) { return std::string(info.param.name); });

// The other room's name in the tip is other people's text: shown without controls, an override
// kept inside the name.
TEST(WebcamToggleTest, TheOtherRoomsNameInTheTipKeepsItsOverrideInside)
{
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        // A new fixture for each text, so that no broadcast is left running from the round before.
        // The name is set on room A and read through room B's tip.
        WebcamToggleFixture f(false);
        f.manager->findSession(RoomId::fromTableId(kToggleRoomA))->info()->setName(hostile.text);
        f.viewers->startPublishing(f.room(kToggleRoomA));
        EXPECT_TRUE(testsupport::shownAsOthersText(ui::rooms::webcamButtonState(f.room(kToggleRoomB)).toolTip,
            QStringLiteral("Your cam is already shared in %1"), hostile.visible));
    }
}

TEST(WebcamToggleTest, AClickStartsHereOrStopsWhereItRuns)
{
    WebcamToggleFixture f(false);
    // A reference to the gateway's own list, so later calls appear in it. It is cleared because
    // joining the rooms may have recorded calls too.
    QStringList& calls = f.rooms.gateway->calls;
    calls.clear();
    ui::rooms::toggleWebcam(f.room(kToggleRoomB));
    EXPECT_EQ(calls.count(QStringLiteral("startVideoPublishing")), 1) << calls.join(',').toStdString();
    // The server's confirmation that B is publishing. The second toggle is then expected to stop
    // the broadcast rather than start another.
    emit f.rooms.gateway->videoPublishingStarted(f.room(kToggleRoomB), 10, { QStringLiteral("h"), 9 });
    ui::rooms::toggleWebcam(f.room(kToggleRoomB));
    EXPECT_EQ(calls.count(QStringLiteral("videoStopPublishToGroup")), 1) << calls.join(',').toStdString();
    emit f.rooms.gateway->videoPublishingStopped();
    // Stopped in B, a click in A publishes there.
    ui::rooms::toggleWebcam(f.room(kToggleRoomA));
    // The list was not cleared in between, so 2 is the start in B plus this one in A.
    EXPECT_EQ(calls.count(QStringLiteral("startVideoPublishing")), 2);
}

TEST(WebcamToggleTest, TheBroadcastsStartAndEndMoveTheButtons)
{
    WebcamToggleFixture f(false);
    auto* videos = core::Core::instance()->roomVideoRepository();
    QSignalSpy started(videos, &core::video::RoomVideoRepository::myBroadcastStarted);
    QSignalSpy stopped(videos, &core::video::RoomVideoRepository::myBroadcastStopped);
    ui::rooms::toggleWebcam(f.room(kToggleRoomA));
    // The repository announces the start on the click itself, before the gateway has confirmed
    // anything.
    ASSERT_EQ(started.count(), 1);
    emit f.rooms.gateway->videoPublishingStarted(f.room(kToggleRoomA), 10, { QStringLiteral("h"), 9 });
    EXPECT_TRUE(ui::rooms::webcamButtonState(f.room(kToggleRoomA)).enabled);
    // While A publishes, only A's button may be used; B's is locked until the broadcast ends.
    EXPECT_FALSE(ui::rooms::webcamButtonState(f.room(kToggleRoomB)).enabled);
    // The service ends it: the broadcast is gone everywhere.
    emit f.rooms.gateway->videoPublishingStopped();
    ASSERT_EQ(stopped.count(), 1);
    EXPECT_EQ(ui::rooms::webcamButtonState(f.room(kToggleRoomB)).state, 0);
    EXPECT_TRUE(ui::rooms::webcamButtonState(f.room(kToggleRoomB)).enabled);
}

} // namespace
