// Joining a room of the simulated service through the real chat and audio engine libraries, the
// gateways, the room manager and its sessions, without any window.

#include "core/audio/Session.h"
#include "core/events/Bus.h"
#include "core/events/SequentialEventQueue.h"
#include "core/events/YouTubeVideoEvents.h"
#include "core/rooms/ICurrentTalkers.h"
#include "core/rooms/IMember.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/rooms/WaitingList.h"
#include "core/session/FederatedSession.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionQos.h"
#include "core/session/SessionState.h"
#include "core/youtube/YouTubeManager.h"
#include "data/gateway/BvlibGateway.h"
#include "data/media/ZulxmediaGateway.h"
#include "testkit/EnginePump.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/FakeYoutubePlayer.h"
#include "tests/support/FakeYoutubePlaylist.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/sim/SimFixture.h"
#include "vesk/audio/ZulxaudioWrapper.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

constexpr int kRoomsWaitMs = 15000;
constexpr int kAliceUid = 1001;
constexpr int kBobUid = 1002;
constexpr int kLoungebotUid = 1102;
constexpr int kLoungeOwnerUid = 1003;
constexpr int kLoungeTable = 5001;
constexpr int kLoungeGroup = 2001;

class RoomsNoQos : public core::SessionQos
{
public:
    void setUserId(int) override { }
    void setNickname(const QString&) override { }
};

class RoomsNoFederation : public core::FederatedSession
{
public:
    brevont::domain::LoginType loginType() const override
    {
        return brevont::domain::LoginType::NicknamePassword;
    }
    QString token() const override { return QString(); }
};

class RoomsEndToEnd : public sim::testing::SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        if (HasFatalFailure())
            return;
        pump = std::make_unique<testkit::EnginePump>();
        audioPump = std::make_unique<testkit::AudioEnginePump>();
        gateway = std::make_shared<brevont::data::BvlibGateway>();
        const QDir bin(QCoreApplication::applicationDirPath());
        ASSERT_TRUE(
            brevont::vesk::bvlib::BvlibWrapper::instance()->loadEngine(bin.filePath("bvlib_protobuf.dll")));
        ASSERT_TRUE(brevont::vesk::audio::ZulxaudioWrapper::instance()->loadEngine(
            bin.filePath("zulxmedia_protobuf.dll")));
        media = std::make_shared<brevont::data::ZulxmediaGateway>();

        settings = std::make_shared<sessiontest::FakeSessionSettings>();
        controller = std::make_unique<core::SessionController>(
            settings.get(), &qos, gateway, std::make_shared<RoomsNoFederation>());
        state = std::make_unique<core::SessionState>(controller.get());
        myInfo = std::make_unique<core::MyUserInfo>(gateway, settings);

        core::rooms::ManagerServices services;
        services.timings.delayBetweenRoomJoinsMs = 50;
        services.timings.delayBeforeFirstRoomJoinAfterReconnectMs = 20;
        services.roomInfo
            = [](const brevont::domain::RoomId& id) { return QSharedPointer<core::rooms::Info>::create(id); };
        services.session.mediaGateway = media;
        core::MyUserInfo* info = myInfo.get();
        services.session.ownUserId = [info] { return info->uid(); };
        services.session.audio.ownUserId = [info] { return info->uid(); };
        services.session.audio.lateReconnectDelayMs = [] { return 1000; };
        services.session.isAdministeredRoom = [](int) { return false; };
        services.session.joinToken = [](int) { return QString(); };
        services.session.muteSpeakerOnRoomJoin = [] { return false; };
        manager = std::make_unique<core::rooms::Manager>(
            state.get(), gateway, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), services);

        QSignalSpy bootstrap(gateway.get(), &brevont::domain::ServerGateway::bootstrapReceived);
        brevont::domain::StartupDataRequest request;
        request.appVersion = QStringLiteral("1.0.0");
        request.buildNumber = QStringLiteral("1");
        request.installId = QStringLiteral("e2e-rooms");
        request.bootstrapEndpoints = QStringList { QStringLiteral("https://bootstrap.invalid/") };
        request.buildTime = QDateTime::currentDateTime();
        gateway->startupData(request);
        ASSERT_TRUE(bootstrap.wait(kRoomsWaitMs));
        QSignalSpy loggedIn(state.get(), &core::SessionState::loggedIn);
        controller->login(QStringLiteral("alice"), QStringLiteral("secret"), false);
        ASSERT_TRUE(loggedIn.wait(kRoomsWaitMs));
        ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo->isLoaded(); }, kRoomsWaitMs));
    }

    void TearDown() override
    {
        manager.reset();
        myInfo.reset();
        state.reset();
        controller.reset();
        media.reset();
        gateway.reset();
        audioPump.reset();
        pump.reset();
        SimFixture::TearDown();
    }

    QSharedPointer<core::rooms::Session> joinLounge()
    {
        manager->joinRoom(brevont::domain::RoomId::fromTableId(kLoungeTable), 1);
        QSharedPointer<core::rooms::Session> s
            = manager->findSession(brevont::domain::RoomId::fromTableId(kLoungeTable));
        if (!s)
            return s;
        const bool ready = QTest::qWaitFor(
            [&] { return s->isMemberListCompleted() && s->isConnectedToAudioServer(); }, kRoomsWaitMs);
        EXPECT_TRUE(ready);
        return s;
    }

    int recordedAudio(const QString& name)
    {
        int n = 0;
        for (const auto& r : sim().recorder().requests()) {
            if (r.name == name)
                ++n;
        }
        return n;
    }

    std::unique_ptr<testkit::EnginePump> pump;
    std::unique_ptr<testkit::AudioEnginePump> audioPump;
    std::shared_ptr<brevont::data::BvlibGateway> gateway;
    std::shared_ptr<brevont::data::ZulxmediaGateway> media;
    std::shared_ptr<sessiontest::FakeSessionSettings> settings;
    RoomsNoQos qos;
    std::unique_ptr<core::SessionController> controller;
    std::unique_ptr<core::SessionState> state;
    std::unique_ptr<core::MyUserInfo> myInfo;
    std::unique_ptr<core::rooms::Manager> manager;
};

TEST_F(RoomsEndToEnd, AliceJoinsTheLoungeTalksQueuesAndLeaves)
{
    QSignalSpy joined(manager.get(), &core::rooms::Manager::roomJoined);
    QSignalSpy selected(manager.get(), &core::rooms::Manager::roomSelected);
    const QSharedPointer<core::rooms::Session> lounge = joinLounge();
    ASSERT_TRUE(lounge);
    ASSERT_TRUE(lounge->isFullyJoined());
    EXPECT_EQ(joined.count(), 1);
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(lounge->info()->id().groupId(), kLoungeGroup);
    EXPECT_EQ(lounge->info()->name(), QStringLiteral("Lounge"));
    ASSERT_TRUE(lounge->isConnectedToAudioServer());
    EXPECT_TRUE(lounge->member(kAliceUid));
    EXPECT_TRUE(lounge->member(kLoungebotUid));
    // loungebot talks in the fixture, and the talking-now meter moves.
    QSignalSpy levels(lounge.data(), &core::rooms::Session::speakerVolumeLevelChanged);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return lounge->currentTalkers()->contains(kLoungebotUid); }, kRoomsWaitMs));
    EXPECT_TRUE(levels.count() > 0 || levels.wait(kRoomsWaitMs));

    // bob comes and goes.
    sim::testing::RelayTestClient bob;
    ASSERT_TRUE(bob.connectTo(sim().relayPort()));
    ASSERT_TRUE(bob.startUp());
    ASSERT_TRUE(bob.signIn(QStringLiteral("bob"), QStringLiteral("builder7")));
    CliGroupJoinByTableID bobJoins;
    bobJoins.set_type(Cli_GroupJoinByTableID);
    bobJoins.set_table_id(kLoungeTable);
    bob.send(bobJoins);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lounge->member(kBobUid).isNull(); }, kRoomsWaitMs));
    // Push to talk: one of two slots is free.
    ASSERT_TRUE(lounge->startTalking());
    EXPECT_TRUE(QTest::qWaitFor([&] { return lounge->currentTalkers()->contains(kAliceUid); }, kRoomsWaitMs));
    lounge->stopTalking();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !lounge->currentTalkers()->contains(kAliceUid); }, kRoomsWaitMs));

    // A full room blocks the microphone: bob takes the second slot.
    sim().setTalker(kLoungeGroup, kBobUid, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lounge->currentTalkers()->contains(kBobUid); }, kRoomsWaitMs));
    EXPECT_FALSE(lounge->isAudioChannelAvailable());
    lounge->startTalking();
    QTest::qWait(300);
    EXPECT_FALSE(lounge->currentTalkers()->contains(kAliceUid));
    lounge->stopTalking();

    // The queue: position 1, cancelled when she talks.
    lounge->requestMic();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return lounge->waitingList()->position(kAliceUid) == 1; }, kRoomsWaitMs));
    sim().setTalker(kLoungeGroup, kBobUid, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lounge->isAudioChannelAvailable(); }, kRoomsWaitMs));
    ASSERT_TRUE(lounge->startTalking());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lounge->isAskingForMic(); }, kRoomsWaitMs));
    lounge->stopTalking();

    CliGroupRemove bobLeaves;
    bobLeaves.set_type(Cli_GroupRemove);
    bobLeaves.set_group_id(kLoungeGroup);
    bob.send(bobLeaves);
    EXPECT_TRUE(QTest::qWaitFor([&] { return lounge->member(kBobUid).isNull(); }, kRoomsWaitMs));

    // Close: the room is left on the service and its playback shut down; then silence.
    QSignalSpy exited(manager.get(), &core::rooms::Manager::roomExited);
    lounge->close();
    EXPECT_EQ(exited.count(), 1);
    EXPECT_EQ(manager->sessionCount(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return recordedAudio("AudioShutdownPlayback") >= 1; }, kRoomsWaitMs));
    const int creates = recordedAudio("AudioCreatePlayback");
    sim().dropAudio(kLoungeGroup);
    sim().setTalker(kLoungeGroup, kLoungebotUid, false);
    QTest::qWait(300);
    EXPECT_EQ(recordedAudio("AudioCreatePlayback"), creates);
}

TEST_F(RoomsEndToEnd, DroppedConnectionRejoinsTheRoom)
{
    const QSharedPointer<core::rooms::Session> lounge = joinLounge();
    ASSERT_TRUE(lounge && lounge->isFullyJoined());
    QSignalSpy lost(lounge.data(), &core::rooms::Session::connectionLost);
    QSignalSpy fullyJoined(lounge.data(), &core::rooms::Session::fullyJoined);
    ASSERT_GE(sim().dropChatConnections(), 1);
    ASSERT_TRUE(lost.count() > 0 || lost.wait(kRoomsWaitMs));
    ASSERT_TRUE(fullyJoined.wait(kRoomsWaitMs));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return lounge->isMemberListCompleted() && lounge->isConnectedToAudioServer(); }, kRoomsWaitMs));
    EXPECT_EQ(manager->sessionCount(), 1);
}

TEST_F(RoomsEndToEnd, VoiceDropAsksForANewServerAndReconnects)
{
    const QSharedPointer<core::rooms::Session> lounge = joinLounge();
    ASSERT_TRUE(lounge && lounge->isConnectedToAudioServer());
    QSignalSpy disconnected(lounge.data(), &core::rooms::Session::disconnectedFromAudioServer);
    QSignalSpy connected(lounge.data(), &core::rooms::Session::connectedToAudioServer);
    ASSERT_EQ(sim().dropAudio(kLoungeGroup), 1);
    ASSERT_TRUE(disconnected.wait(kRoomsWaitMs));
    // loungebot's talk is gone with the connection, and comes back with the new one.
    EXPECT_FALSE(lounge->currentTalkers()->contains(kLoungebotUid));
    ASSERT_TRUE(connected.wait(kRoomsWaitMs));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return lounge->currentTalkers()->contains(kLoungebotUid); }, kRoomsWaitMs));
}

// A YouTube control of the Lounge's owner reaches the web player of alice's session; alice, an
// admin of the Lounge, seeks from her playlist and the service's relay of it moves her player.
TEST_F(RoomsEndToEnd, SharedVideoControlsReachThePlayer)
{
    struct BusForThisTest
    {
        BusForThisTest() { core::events::Bus::init(); }
        ~BusForThisTest() { core::events::Bus::teardown(); }
    } bus;
    QStringList video;
    testsupport::FakeYoutubePlayer player(&video);
    testsupport::FakeYoutubePlaylist playlist(&video);
    player.page = testsupport::FakeYoutubePlayer::Loaded;
    const QSharedPointer<core::rooms::Session> lounge = joinLounge();
    ASSERT_TRUE(lounge && lounge->isFullyJoined());
    ASSERT_TRUE(lounge->isAdmin());
    core::youtube::YouTubeManager* youTube = lounge->youTubeManager();
    youTube->setPlayerController(&player);

    ASSERT_TRUE(sim().pushYouTubeControl(
        kLoungeGroup, kLoungeOwnerUid, QStringLiteral("owner-pick"), QStringLiteral("Pick"), 12.0, false));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return video.contains(QStringLiteral("player.initAsAdmin(owner-pick,12,play)")); },
        kRoomsWaitMs))
        << testsupport::lines(video);
    QSignalSpy started(youTube, &core::youtube::YouTubeManager::videoStarted);
    player.enterReady();
    core::events::Bus::send(new core::events::YouTubeVideoChangedState(
        nullptr, QStringLiteral("owner-pick"), QStringLiteral("play"), 12.0, lounge->id()));
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(started.first().at(0).toInt(), kLoungeOwnerUid);
    EXPECT_EQ(started.first().at(1).toString(), QStringLiteral("Pick"));

    youTube->setPlaylistController(&playlist);
    video.clear();
    emit playlist.seek(QStringLiteral("owner-pick"), 40.0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return video.contains(QStringLiteral("player.setPosition(40)")); }, kRoomsWaitMs))
        << testsupport::lines(video);
    int relayed = 0;
    for (const auto& r : sim().recorder().requests()) {
        if (r.name == QLatin1String("CliYouTubeControl"))
            ++relayed;
    }
    EXPECT_EQ(relayed, 1) << "the page's confirmation of a server command is not sent back";
}

} // namespace
