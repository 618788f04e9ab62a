// Joining a room of the simulated service through the real chat and audio engine libraries, the
// gateways, the room manager and its sessions, without any window.

#include "RelayPeers.h"
#include "SessionStandIns.h"
#include "core/Core.h"
#include "core/audio/Session.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/messages/Messages.h"
#include "core/events/Bus.h"
#include "core/events/YouTubeVideoEvents.h"
#include "core/gifts/Listener.h"
#include "core/rooms/ICurrentTalkers.h"
#include "core/rooms/IMember.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/Session.h"
#include "core/rooms/WaitingList.h"
#include "core/router/Router.h"
#include "core/session/FederatedSession.h"
#include "core/session/MyUserInfo.h"
#include "core/session/QuitSignOut.h"
#include "core/session/SessionController.h"
#include "core/session/SessionQos.h"
#include "core/session/SessionState.h"
#include "core/web/WebServices.h"
#include "core/youtube/YouTubeManager.h"
#include "data/gateway/BvlibGateway.h"
#include "data/media/ZulxmediaGateway.h"
#include "data/rooms/BotApiImpl.h"
#include "data/rooms/RoomAdminConsoleFactoryImpl.h"
#include "diduda/FlatButton.h"
#include "sim/core/PrivateRooms.h"
#include "sim/core/World.h"
#include "testkit/EnginePump.h"
#include "tests/core/router/RouterFakes.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/sim/e2e/EndToEndFixture.h"
#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/FakeYoutubePlayer.h"
#include "tests/support/FakeYoutubePlaylist.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/WorldIds.h"
#include "tests/support/sim/SimFixture.h"
#include "ui/rooms/RoomHost.h"
#include "ui/rooms/RoomInteractor.h"
#include "ui/rooms/microphone/MicButtonPopup.h"
#include "ui/rooms/microphone/MicButtonPopupController.h"
#include "ui/rooms/microphone/TalkerWidget.h"
#include "ui/rooms/microphone/TalkingNowWidget.h"
#include "ui/rooms/microphone/TalkingNowWidgetController.h"
#include "ui/rooms/presenter/SelectMemberMenuWidget.h"
#include "ui/rooms/presenter/SelectPresenterMenuController.h"
#include "ui/rooms/top_panel/RoomTopPanelController.h"
#include "ui/rooms/top_panel/RoomTopPanelWidget.h"
#include "vesk/SequentialEventQueue.h"
#include "vesk/audio/ZulxaudioWrapper.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

constexpr int kRoomsWaitMs = 15000;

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
            settings.get(), &qos, gateway, std::make_shared<e2etest::NicknameSignInOnly>());
        state = std::make_unique<core::SessionState>(controller.get());
        myInfo = std::make_unique<core::MyUserInfo>(gateway, settings);

        core::rooms::ManagerServices services = e2etest::roomManagerServices(media, myInfo.get());
        services.session.joinToken = [this](int privateId) { return privateTokens.value(privateId); };
        services.session.adminConsoleFactory
            = std::make_shared<brevont::data::RoomAdminConsoleFactoryImpl>(gateway);
        // The rooms' chat history comes from the simulated history service, as the program wires it.
        QFile config(configPath());
        ASSERT_TRUE(config.open(QIODevice::ReadOnly));
        router = std::make_unique<core::Router>(
            std::make_shared<routertest::FakeLocalConfig>(QJsonDocument::fromJson(config.readAll()).object()),
            nullptr, nullptr, nullptr);
        web = std::make_unique<core::web::WebServices>(nullptr, router.get(), gateway);
        web->setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
        e2etest::useServiceChatHistory(services, web.get());
        manager = std::make_unique<core::rooms::Manager>(
            state.get(), gateway, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), services);
        gifts = std::make_unique<core::gifts::Listener>(gateway);
        QObject::connect(gifts.get(), &core::gifts::Listener::giftReceived, manager.get(),
            &core::rooms::Manager::onGiftReceived);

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
        // As the user's quit ends the road: signed out while everything still exists.
        if (controller)
            core::signOutAtQuit(*controller);
        gifts.reset();
        manager.reset();
        // Closed sessions go on a later turn; they send their last read marker over the client.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        web.reset();
        router.reset();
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
        manager->joinRoom(brevont::domain::RoomId::fromTableId(world::loungeTable), 1);
        QSharedPointer<core::rooms::Session> s
            = manager->findSession(brevont::domain::RoomId::fromTableId(world::loungeTable));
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
    e2etest::QosOfNobody qos;
    std::unique_ptr<core::SessionController> controller;
    std::unique_ptr<core::SessionState> state;
    std::unique_ptr<core::MyUserInfo> myInfo;
    std::unique_ptr<core::Router> router;
    std::unique_ptr<core::web::WebServices> web;
    std::unique_ptr<core::rooms::Manager> manager;
    std::unique_ptr<core::gifts::Listener> gifts;
    // The join tokens the client knows, by private id.
    QHash<int, QString> privateTokens;
};

// The newest chat-log entry of that kind from that user (any user when 0), else null.
core::chatlog::messages::MessagePtr roomChatEntry(
    const core::rooms::Session& session, core::chatlog::messages::Message::Type type, int senderId = 0)
{
    const auto list = session.chatlog()->messages();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->type == type && (senderId == 0 || (*it)->senderId == senderId))
            return *it;
    }
    return {};
}

// A feed line of that kind about that member, else null.
QSharedPointer<core::chatlog::messages::RoomFeed> roomFeedEntry(
    const core::rooms::Session& session, core::chatlog::messages::RoomFeed::Type kind, int memberId)
{
    for (const auto& m : session.chatlog()->messages()) {
        if (m->type != core::chatlog::messages::Message::Type::RoomFeed)
            continue;
        const auto feed = m.staticCast<core::chatlog::messages::RoomFeed>();
        if (feed->feedType == kind && feed->memberId == memberId)
            return feed;
    }
    return {};
}

TEST_F(RoomsEndToEnd, AliceJoinsTheLoungeTalksQueuesAndLeaves)
{
    QSignalSpy joined(manager.get(), &core::rooms::Manager::roomJoined);
    QSignalSpy selected(manager.get(), &core::rooms::Manager::roomSelected);
    const QSharedPointer<core::rooms::Session> lounge = joinLounge();
    ASSERT_TRUE(lounge);
    ASSERT_TRUE(lounge->isFullyJoined());
    EXPECT_EQ(joined.count(), 1);
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(lounge->info()->id().groupId(), world::loungeGroup);
    EXPECT_EQ(lounge->info()->name(), QStringLiteral("Lounge"));
    ASSERT_TRUE(lounge->isConnectedToAudioServer());
    EXPECT_TRUE(lounge->member(world::alice));
    EXPECT_TRUE(lounge->member(world::loungebot));
    // loungebot talks in the fixture, and the talking-now meter moves.
    QSignalSpy levels(lounge.data(), &core::rooms::Session::speakerVolumeLevelChanged);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return lounge->currentTalkers()->contains(world::loungebot); }, kRoomsWaitMs));
    EXPECT_TRUE(levels.count() > 0 || levels.wait(kRoomsWaitMs));

    // bob comes and goes.
    sim::testing::RelayTestClient bob;
    ASSERT_NO_FATAL_FAILURE(e2etest::bobJoinsTheLounge(bob, sim().relayPort()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lounge->member(world::bob).isNull(); }, kRoomsWaitMs));
    // Push to talk: one of two slots is free.
    ASSERT_TRUE(lounge->startTalking());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return lounge->currentTalkers()->contains(world::alice); }, kRoomsWaitMs));
    lounge->stopTalking();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !lounge->currentTalkers()->contains(world::alice); }, kRoomsWaitMs));

    // A full room blocks the microphone: bob takes the second slot.
    sim().setTalker(world::loungeGroup, world::bob, true);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return lounge->currentTalkers()->contains(world::bob); }, kRoomsWaitMs));
    EXPECT_FALSE(lounge->isAudioChannelAvailable());
    lounge->startTalking();
    QTest::qWait(300); // she may not become a talker: only a wait shows that
    EXPECT_FALSE(lounge->currentTalkers()->contains(world::alice));
    lounge->stopTalking();

    // The queue: position 1, cancelled when she talks.
    lounge->requestMic();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return lounge->waitingList()->position(world::alice) == 1; }, kRoomsWaitMs));
    sim().setTalker(world::loungeGroup, world::bob, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lounge->isAudioChannelAvailable(); }, kRoomsWaitMs));
    ASSERT_TRUE(lounge->startTalking());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lounge->isAskingForMic(); }, kRoomsWaitMs));
    lounge->stopTalking();

    CliGroupRemove bobLeaves;
    bobLeaves.set_type(Cli_GroupRemove);
    bobLeaves.set_group_id(world::loungeGroup);
    bob.send(bobLeaves);
    EXPECT_TRUE(QTest::qWaitFor([&] { return lounge->member(world::bob).isNull(); }, kRoomsWaitMs));

    // Close: the room is left on the service and its playback shut down; then silence.
    QSignalSpy exited(manager.get(), &core::rooms::Manager::roomExited);
    lounge->close();
    EXPECT_EQ(exited.count(), 1);
    EXPECT_EQ(manager->sessionCount(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return recordedAudio("AudioShutdownPlayback") >= 1; }, kRoomsWaitMs));
    const int creates = recordedAudio("AudioCreatePlayback");
    sim().dropAudio(world::loungeGroup);
    sim().setTalker(world::loungeGroup, world::loungebot, false);
    QTest::qWait(300); // no playback may be made: only a wait shows that
    EXPECT_EQ(recordedAudio("AudioCreatePlayback"), creates);
}

TEST_F(RoomsEndToEnd, MicrophoneQueueBalloonFollowsTheRoomsQueue)
{
    const QSharedPointer<core::rooms::Session> lounge = joinLounge();
    ASSERT_TRUE(lounge);
    ui::rooms::MicButtonPopupController balloon(lounge->waitingList());
    balloon.setUserIdSource([info = myInfo.get()] { return info->uid(); });
    // Wired as the room window wires it.
    QObject::connect(&balloon, &ui::rooms::MicButtonPopupController::joinWaitingListButtonClicked,
        lounge.data(), &core::rooms::Session::requestMic);
    QObject::connect(&balloon, &ui::rooms::MicButtonPopupController::leaveWaitingListButtonClicked,
        lounge.data(), &core::rooms::Session::cancelMicRequest);
    balloon.showAt(QPoint(400, 400));

    sim::testing::RelayTestClient bob;
    ASSERT_NO_FATAL_FAILURE(e2etest::bobJoinsTheLounge(bob, sim().relayPort()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lounge->member(world::bob).isNull(); }, kRoomsWaitMs));
    CliGroupVoiceMikeRequest bobQueues;
    bobQueues.set_type(Cli_GroupVoiceMikeRequest);
    bobQueues.set_group_id(world::loungeGroup);
    bob.send(bobQueues);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return balloon.popup()->text() == QStringLiteral("There is 1 member \n in the queue for the mic");
        },
        kRoomsWaitMs));
    EXPECT_EQ(balloon.popup()->buttonText(), QStringLiteral("Join Queue to Talk"));

    balloon.popup()->button()->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return lounge->waitingList()->position(world::alice) == 2; }, kRoomsWaitMs));
    EXPECT_EQ(balloon.popup()->text(), QStringLiteral("There is 1 member ahead of you in the queue"));
    EXPECT_EQ(balloon.popup()->buttonText(), QStringLiteral("Leave Queue"));

    balloon.showAt(QPoint(400, 400));
    balloon.popup()->button()->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !lounge->waitingList()->contains(world::alice); }, kRoomsWaitMs));
    EXPECT_EQ(balloon.popup()->text(), QStringLiteral("There is 1 member \n in the queue for the mic"));
}

TEST_F(RoomsEndToEnd, OwnCameraPublishingIsStartedAndStoppedByTheService)
{
    const QSharedPointer<core::rooms::Session> lounge = joinLounge();
    ASSERT_TRUE(lounge);
    QSignalSpy started(gateway.get(), &brevont::domain::ServerGateway::videoPublishingStarted);
    QSignalSpy stopped(gateway.get(), &brevont::domain::ServerGateway::videoPublishingStopped);
    gateway->startVideoPublishing(lounge->info()->id());
    ASSERT_TRUE(started.wait(kRoomsWaitMs));
    EXPECT_EQ(started.at(0).at(0).value<brevont::domain::RoomId>().groupId(), world::loungeGroup);
    EXPECT_EQ(started.at(0).at(1).toInt(), world::alice);
    gateway->videoStopPublishToGroup(lounge->info()->id());
    EXPECT_TRUE(stopped.wait(kRoomsWaitMs));
}

TEST_F(RoomsEndToEnd, AlicesChatLogShowsTheRoom)
{
    using core::chatlog::messages::Message;
    using core::chatlog::messages::RoomFeed;
    using core::chatlog::messages::Text;
    using Type = Message::Type;
    const QSharedPointer<core::rooms::Session> lounge = joinLounge();
    ASSERT_TRUE(lounge && lounge->isMemberListCompleted());
    const core::rooms::Session& room = *lounge;
    // The join answer's history token opened the room's stored lines.
    ASSERT_TRUE(room.isChatHistoryEnabled());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto line = roomChatEntry(room, Type::Text, world::bob);
            return line && line.staticCast<Text>()->text == QStringLiteral("Morning carol!");
        },
        kRoomsWaitMs));

    // loungebot says something.
    ASSERT_TRUE(sim().say(world::loungeGroup, world::loungebot, QStringLiteral("Anyone up for a song?")));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto entry = roomChatEntry(room, Type::Text, world::loungebot);
            return entry && entry.staticCast<Text>()->text == QStringLiteral("Anyone up for a song?");
        },
        kRoomsWaitMs));
    EXPECT_FALSE(roomFeedEntry(room, RoomFeed::Type::Joined, world::loungebot))
        << "the member list posts nothing";

    // bob comes in, talks, whispers, sends a sticker and a gift, and leaves.
    sim::testing::RelayTestClient bob;
    ASSERT_NO_FATAL_FAILURE(e2etest::bobJoinsTheLounge(bob, sim().relayPort()));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return roomFeedEntry(room, RoomFeed::Type::Joined, world::bob); }, kRoomsWaitMs));
    CliGroupMessage line;
    line.set_type(Cli_GroupMessage);
    line.set_group_id(world::loungeGroup);
    line.set_text("Hi alice!");
    line.set_client_message_id("1");
    bob.send(line);
    auto bobsNewestLine = [&] {
        const auto entry = roomChatEntry(room, Type::Text, world::bob);
        return entry ? entry.staticCast<Text>() : QSharedPointer<Text>();
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return bobsNewestLine() && bobsNewestLine()->text == QStringLiteral("Hi alice!"); },
        kRoomsWaitMs));
    const auto bobsLine = bobsNewestLine();
    ASSERT_TRUE(bobsLine->serverMessageId);

    ASSERT_TRUE(sim().whisper(world::loungeGroup, world::bob, world::alice, QStringLiteral("psst")));
    ASSERT_TRUE(sim().sticker(world::loungeGroup, world::bob, QStringLiteral("cat")));
    ASSERT_TRUE(sim().serverText(world::loungeGroup, QStringLiteral("Be nice."), false));
    ASSERT_TRUE(sim().serverText(world::loungeGroup, QStringLiteral("Welcome, alice!"), true));
    ASSERT_TRUE(sim().giftToMember(world::loungeGroup, world::bob, world::alice, 3, QStringLiteral("Rose")));
    // The stored history holds gifts of bob's as well: wait for this one.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto gift = roomChatEntry(room, Type::Gift, world::bob);
            return gift
                && gift.staticCast<core::chatlog::messages::Gift>()->giftId == brevont::domain::Gift(3);
        },
        kRoomsWaitMs));
    EXPECT_TRUE(roomChatEntry(room, Type::Whisper, world::bob));
    EXPECT_TRUE(roomChatEntry(room, Type::Sticker, world::bob));
    const auto warning = roomChatEntry(room, Type::ServerWarning);
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning.staticCast<core::chatlog::messages::ServerWarning>()->text, QStringLiteral("Be nice."));
    const auto welcome = roomChatEntry(room, Type::RoomWelcome);
    ASSERT_TRUE(welcome);
    EXPECT_EQ(
        welcome.staticCast<core::chatlog::messages::RoomWelcome>()->text, QStringLiteral("Welcome, alice!"));
    // The giver's lines are highlighted for alice now.
    ASSERT_TRUE(sim().say(world::loungeGroup, world::bob, QStringLiteral("Enjoy")));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return bobsNewestLine()->text == QStringLiteral("Enjoy"); }, kRoomsWaitMs));
    EXPECT_EQ(bobsNewestLine()->backgroundKind, core::chatlog::messages::BackgroundKind::Emphasized);

    // An admin edits and then deletes bob's first line.
    ASSERT_TRUE(
        sim().editRoomLine(world::loungeGroup, *bobsLine->serverMessageId, QStringLiteral("Hello alice!")));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return bobsLine->text == QStringLiteral("Hello alice!"); }, kRoomsWaitMs));
    ASSERT_TRUE(sim().deleteRoomLine(world::loungeGroup, *bobsLine->serverMessageId, true));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !room.chatlog()->findMessage(bobsLine->clientMessageId); }, kRoomsWaitMs));

    CliGroupRemove bobLeaves;
    bobLeaves.set_type(Cli_GroupRemove);
    bobLeaves.set_group_id(world::loungeGroup);
    bob.send(bobLeaves);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return roomFeedEntry(room, RoomFeed::Type::Left, world::bob); }, kRoomsWaitMs));
}

// A private room is joined by its token; the answer names the room by its private id, so the
// session in flight takes it and the room is fully joined with its members and voice.
TEST_F(RoomsEndToEnd, AliceJoinsAPrivateRoomByItsToken)
{
    const sim::PrivateRoom den
        = sim().world().privateRooms().create(world::bob, QStringLiteral("Den"), QString());
    privateTokens.insert(den.privateId, den.joinToken);
    const brevont::domain::RoomId id = brevont::domain::RoomId::fromPrivateId(den.privateId);
    QSignalSpy joined(manager.get(), &core::rooms::Manager::roomJoined);
    manager->joinRoom(id, 1);
    const QSharedPointer<core::rooms::Session> s = manager->findSession(id);
    ASSERT_TRUE(s);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return s->isFullyJoined() && s->isMemberListCompleted() && s->isConnectedToAudioServer(); },
        kRoomsWaitMs));
    EXPECT_EQ(joined.count(), 1); // no second, unrequested session
    EXPECT_EQ(manager->sessionCount(), 1);
    EXPECT_TRUE(s->isPrivateRoom());
    EXPECT_EQ(s->id().groupId(), den.groupId);
    EXPECT_EQ(s->info()->name(), QStringLiteral("Den"));
    EXPECT_TRUE(s->member(world::alice));
    EXPECT_EQ(recordedAudio(QStringLiteral("CliJoinPrivateGroup")), 1);
    // The token admits to the room: the service's record of the request does not show it.
    for (const auto& r : sim().recorder().requests())
        EXPECT_FALSE(r.summary.contains(den.joinToken));

    // A room the token no longer names is refused, and the queue goes on.
    const sim::PrivateRoom gone
        = sim().world().privateRooms().create(world::bob, QStringLiteral("Gone"), QString());
    privateTokens.insert(gone.privateId, gone.joinToken);
    sim().world().privateRooms().remove(gone.privateId);
    const brevont::domain::RoomId goneId = brevont::domain::RoomId::fromPrivateId(gone.privateId);
    QSignalSpy exited(manager.get(), &core::rooms::Manager::roomExited);
    manager->joinRoom(goneId, 1);
    const QSharedPointer<core::rooms::Session> refused = manager->findSession(goneId);
    ASSERT_TRUE(refused);
    QSignalSpy failed(refused.data(), &core::rooms::Session::joinRoomFailedByOtherReason);
    EXPECT_TRUE(failed.wait(kRoomsWaitMs));
    s->close();
}

// The room's notification level goes out through the room directory and the service confirms it.
TEST_F(RoomsEndToEnd, NotificationLevelOfTheLoungeIsConfirmed)
{
    core::rooms::RoomBrowser browser(gateway);
    QSignalSpy confirmed(
        gateway.get(), &brevont::domain::ServerGateway::roomUpdateNotificationLevelDataRecieved);
    const QSharedPointer<core::rooms::Session> s = joinLounge();
    ASSERT_TRUE(s);
    ASSERT_TRUE(browser.updateNotificationLevel(s->id(), 2));
    ASSERT_TRUE(confirmed.wait(kRoomsWaitMs));
    const auto data = confirmed.first().first().value<brevont::domain::RoomUpdateNotificationLevelData>();
    EXPECT_EQ(data.tableId, std::optional<int>(world::loungeTable));
    EXPECT_FALSE(data.errorMessage.has_value());
    EXPECT_EQ(data.level,
        std::optional<brevont::domain::RoomNotificationLevel>(brevont::domain::RoomNotificationLevel::All));
    s->close();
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

TEST_F(RoomsEndToEnd, AFailedReloginLeavesNoRoomForTheNextUser)
{
    const QSharedPointer<core::rooms::Session> lounge = joinLounge();
    ASSERT_TRUE(lounge && lounge->isFullyJoined());
    QSignalSpy lost(state.get(), &core::SessionState::connectionLost);
    QSignalSpy loggedOut(state.get(), &core::SessionState::loggedOut);
    sim().control(QStringLiteral("drop-hold"), QString());
    ASSERT_TRUE(lost.count() > 0 || lost.wait(kRoomsWaitMs));
    sim().control(QStringLiteral("loginfail"), QString());
    ASSERT_TRUE(loggedOut.count() > 0 || loggedOut.wait(kRoomsWaitMs));
    EXPECT_EQ(manager->sessionCount(), 0);

    // bob signs in next and is put into no room.
    QSignalSpy joined(gateway.get(), &brevont::domain::ServerGateway::joined);
    QSignalSpy loggedIn(state.get(), &core::SessionState::loggedIn);
    controller->login(QStringLiteral("bob"), QStringLiteral("builder7"), false);
    ASSERT_TRUE(loggedIn.wait(kRoomsWaitMs));
    QTest::qWait(1000); // nothing may be joined: only a wait well past the first re-join's delay shows that
    EXPECT_EQ(manager->sessionCount(), 0);
    EXPECT_EQ(joined.count(), 0);
}

TEST_F(RoomsEndToEnd, VoiceDropAsksForANewServerAndReconnects)
{
    const QSharedPointer<core::rooms::Session> lounge = joinLounge();
    ASSERT_TRUE(lounge && lounge->isConnectedToAudioServer());
    QSignalSpy disconnected(lounge.data(), &core::rooms::Session::disconnectedFromAudioServer);
    QSignalSpy connected(lounge.data(), &core::rooms::Session::connectedToAudioServer);
    ASSERT_EQ(sim().dropAudio(world::loungeGroup), 1);
    ASSERT_TRUE(disconnected.wait(kRoomsWaitMs));
    // loungebot's talk is gone with the connection, and comes back with the new one.
    EXPECT_FALSE(lounge->currentTalkers()->contains(world::loungebot));
    ASSERT_TRUE(connected.wait(kRoomsWaitMs));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return lounge->currentTalkers()->contains(world::loungebot); }, kRoomsWaitMs));
}

TEST_F(RoomsEndToEnd, AfterAServiceRestartTheRoomAudioReconnectsAndPushToTalkWorks)
{
    const QSharedPointer<core::rooms::Session> lounge = joinLounge();
    ASSERT_TRUE(lounge && lounge->isConnectedToAudioServer());
    QSignalSpy audioLost(lounge.data(), &core::rooms::Session::disconnectedFromAudioServer);
    QSignalSpy rejoined(lounge.data(), &core::rooms::Session::fullyJoined);
    ASSERT_TRUE(restartService([&] {
        // Down until the client has noticed: the room's voice connection is gone.
        EXPECT_TRUE(audioLost.count() > 0 || audioLost.wait(kRoomsWaitMs));
        EXPECT_FALSE(lounge->isConnectedToAudioServer());
    }));
    ASSERT_TRUE(rejoined.count() > 0 || rejoined.wait(kRoomsWaitMs));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return lounge->isMemberListCompleted() && lounge->isConnectedToAudioServer(); }, kRoomsWaitMs));
    EXPECT_GE(recordedAudio(QStringLiteral("AudioCreatePlayback")), 1)
        << "the restarted service plays the room";

    // Push to talk: loungebot holds one of the two slots again, the other is hers.
    ASSERT_TRUE(lounge->startTalking());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return lounge->currentTalkers()->contains(world::alice); }, kRoomsWaitMs));
    lounge->stopTalking();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !lounge->currentTalkers()->contains(world::alice); }, kRoomsWaitMs));
}

// bob, signed in through his own relay connection, in the Lounge as alice sees him.
void bringBobIntoTheLounge(
    sim::testing::RelayTestClient& bob, quint16 relayPort, const QSharedPointer<core::rooms::Session>& lounge)
{
    ASSERT_NO_FATAL_FAILURE(e2etest::bobJoinsTheLounge(bob, relayPort));
    ASSERT_FALSE(bob.until(Svr_GroupStaticMessage).empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lounge->member(world::bob).isNull(); }, kRoomsWaitMs));
}

TEST_F(RoomsEndToEnd, AlicesMessagesAreConfirmedReachBobAndAreEditedAndDeleted)
{
    const QSharedPointer<core::rooms::Session> lounge = joinLounge();
    ASSERT_TRUE(lounge && lounge->isFullyJoined());
    sim::testing::RelayTestClient bob;
    bringBobIntoTheLounge(bob, sim().relayPort(), lounge);
    if (HasFatalFailure())
        return;

    lounge->sendMessage(QStringLiteral("hello bob"));
    QSharedPointer<core::chatlog::messages::Text> sent;
    for (const auto& entry : lounge->chatlog()->messages()) {
        if (entry->type == core::chatlog::messages::Message::Type::Text && entry->senderId == world::alice)
            sent = entry.staticCast<core::chatlog::messages::Text>();
    }
    ASSERT_TRUE(sent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent->isConfirmed(); }, kRoomsWaitMs));
    const auto heardEvents = bob.until(Svr_GroupMsgJsonOut);
    ASSERT_FALSE(heardEvents.empty());
    SvrGroupMsgJsonOut heard;
    ASSERT_TRUE(heard.ParseFromString(heardEvents.back().payload));
    EXPECT_EQ(heard.uid(), world::alice);
    EXPECT_EQ(heard.text(), "hello bob");
    EXPECT_EQ(heard.message_id(), std::to_string(*sent->serverMessageId));

    lounge->editMessage(sent->clientMessageId, QStringLiteral("hello, bob"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sent->text == QLatin1String("hello, bob"); }, kRoomsWaitMs));
    SvrGroupRelayUpdatedMsg edited;
    const auto editEvents = bob.until(Svr_GroupRelayUpdatedMsg);
    ASSERT_FALSE(editEvents.empty());
    ASSERT_TRUE(edited.ParseFromString(editEvents.back().payload));
    EXPECT_EQ(edited.action(), "edit");
    EXPECT_EQ(edited.text(), "hello, bob");

    // A sticker goes the same road; a whisper reaches bob alone.
    lounge->sendSticker(QStringLiteral("7"), QStringLiteral("wave"));
    const auto sticker = lounge->chatlog()->messages().last();
    ASSERT_EQ(sticker->type, core::chatlog::messages::Message::Type::Sticker);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sticker->isConfirmed(); }, kRoomsWaitMs));
    const auto stickerEvents = bob.until(Svr_GroupMsgJsonOut);
    ASSERT_FALSE(stickerEvents.empty());
    SvrGroupMsgJsonOut stickerHeard;
    ASSERT_TRUE(stickerHeard.ParseFromString(stickerEvents.back().payload));
    EXPECT_EQ(stickerHeard.text(), "<pembed id=\"7\" name=\"wave\"/>");
    lounge->sendWhisper(world::bob, QStringLiteral("psst"));
    const auto whisperEvents = bob.until(Svr_GroupWhisper);
    ASSERT_FALSE(whisperEvents.empty());
    SvrGroupWhisper whisper;
    ASSERT_TRUE(whisper.ParseFromString(whisperEvents.back().payload));
    EXPECT_EQ(whisper.uid(), world::alice);
    EXPECT_EQ(whisper.text(), "psst");

    const auto id = sent->clientMessageId;
    lounge->deleteMessage(id);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lounge->chatlog()->findMessage(id); }, kRoomsWaitMs));
    SvrGroupRelayUpdatedMsg deleted;
    const auto deleteEvents = bob.until(Svr_GroupRelayUpdatedMsg);
    ASSERT_FALSE(deleteEvents.empty());
    ASSERT_TRUE(deleted.ParseFromString(deleteEvents.back().payload));
    EXPECT_EQ(deleted.action(), "delete");
}

TEST_F(RoomsEndToEnd, AliceTakesBobsMicrophoneSetsTheTopicAndBouncesHimThroughTheBotService)
{
    brevont::data::BotApiImpl bots(manager.get());
    QSignalSpy announced(&bots, &brevont::domain::BotApi::roomJoined);
    const QSharedPointer<core::rooms::Session> lounge = joinLounge();
    ASSERT_TRUE(lounge && lounge->isFullyJoined());
    EXPECT_EQ(announced.count(), 1);
    // alice administers the Lounge in the fixture world.
    ASSERT_TRUE(lounge->adminConsole());
    sim::testing::RelayTestClient bob;
    bringBobIntoTheLounge(bob, sim().relayPort(), lounge);
    if (HasFatalFailure())
        return;
    const auto members = bots.members(lounge->id());
    ASSERT_TRUE(members.success);
    EXPECT_EQ(members.value.first(), qMakePair(QStringLiteral("alice"), world::alice));
    EXPECT_TRUE(members.value.contains(qMakePair(QStringLiteral("bob"), world::bob)));

    // The microphone taken from bob shows as his restriction; the static message reaches him.
    ASSERT_TRUE(bots.removeMicrophone(lounge->id(), world::bob).success);
    EXPECT_TRUE(QTest::qWaitFor([&] { return lounge->member(world::bob)->isRestricted(); }, kRoomsWaitMs));
    ASSERT_TRUE(bots.sendStaticMessage(lounge->id(), QStringLiteral("Quiet hours")).success);
    const auto topicEvents = bob.until(Svr_GroupStaticMessage);
    ASSERT_FALSE(topicEvents.empty());
    SvrGroupStaticMessage topic;
    ASSERT_TRUE(topic.ParseFromString(topicEvents.back().payload));
    EXPECT_EQ(topic.text(), "Quiet hours");

    const auto bounced = bots.bounceUser(lounge->id(), world::bob, QStringLiteral("spamming"));
    ASSERT_TRUE(bounced.success);
    SvrGroupBounceUID told;
    const auto bounceEvents = bob.until(Svr_GroupBounceUid);
    ASSERT_FALSE(bounceEvents.empty());
    ASSERT_TRUE(told.ParseFromString(bounceEvents.back().payload));
    EXPECT_EQ(told.uid(), world::bob);
    EXPECT_EQ(told.action(), "bounce");
    EXPECT_TRUE(QTest::qWaitFor([&] { return lounge->member(world::bob).isNull(); }, kRoomsWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return recordedAudio("CliGroupComplain") == 1; }, kRoomsWaitMs));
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
        world::loungeGroup, world::carol, QStringLiteral("owner-pick"), QStringLiteral("Pick"), 12.0, false));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return video.contains(QStringLiteral("player.initAsAdmin(owner-pick,12,play)")); },
        kRoomsWaitMs))
        << testsupport::lines(video);
    QSignalSpy started(youTube, &core::youtube::YouTubeManager::videoStarted);
    player.enterReady();
    core::events::Bus::send(new core::events::YouTubeVideoChangedState(
        nullptr, QStringLiteral("owner-pick"), QStringLiteral("play"), 12.0, lounge->id()));
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(started.first().at(0).toInt(), world::carol);
    EXPECT_EQ(started.first().at(1).toString(), QStringLiteral("Pick"));
    // The room's chat log tells who started what.
    const auto notice = roomChatEntry(*lounge, core::chatlog::messages::Message::Type::YouTubeVideoInfo);
    ASSERT_TRUE(notice);
    EXPECT_EQ(
        notice.staticCast<core::chatlog::messages::YouTubeVideoInfo>()->videoTitle, QStringLiteral("Pick"));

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

TEST_F(RoomsEndToEnd, PresenterPickerFollowsJoinsAndLeaves)
{
    const QSharedPointer<core::rooms::Session> lounge = joinLounge();
    ASSERT_TRUE(lounge);
    QObject owner;
    auto* picker = new ui::rooms::SelectPresenterMenuController(lounge, &owner);
    QPointer<ui::rooms::SelectPresenterMenuController> pickerGuard = picker;
    picker->show();
    QPointer<ui::rooms::SelectMemberMenuWidget> menu
        = qobject_cast<ui::rooms::SelectMemberMenuWidget*>(picker->menu());
    ASSERT_FALSE(menu.isNull());
    // A shown pop-up closes when any other window of the process comes up; hidden, it stays while
    // the room changes.
    menu->hide();
    EXPECT_TRUE(menu->listedUserIds().contains(world::alice));
    EXPECT_TRUE(menu->listedUserIds().contains(world::loungebot));

    sim::testing::RelayTestClient bob;
    ASSERT_NO_FATAL_FAILURE(e2etest::bobJoinsTheLounge(bob, sim().relayPort()));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return menu && menu->listedUserIds().contains(world::bob); }, kRoomsWaitMs));

    CliGroupRemove bobLeaves;
    bobLeaves.set_type(Cli_GroupRemove);
    bobLeaves.set_group_id(world::loungeGroup);
    bob.send(bobLeaves);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return menu && !menu->listedUserIds().contains(world::bob); }, kRoomsWaitMs));
    ASSERT_FALSE(menu.isNull());

    QSignalSpy selected(picker, &ui::rooms::SelectPresenterMenuController::memberSelected);
    menu->chooseMember(world::loungebot);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), world::loungebot);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pickerGuard.isNull(); }, kRoomsWaitMs))
        << "the controller goes with its menu";
}

// alice moderates bob from her room window: restricting and unrestricting reach him as the
// microphone taken and given back, a bounce with a reason goes out with the complaint after it.
TEST_F(RoomsEndToEnd, AliceModeratesBobFromTheRoomWindow)
{
    const QSharedPointer<core::rooms::Session> lounge = joinLounge();
    ASSERT_TRUE(lounge && lounge->adminConsole());
    sim::testing::RelayTestClient bob;
    bringBobIntoTheLounge(bob, sim().relayPort(), lounge);
    if (HasFatalFailure())
        return;
    ui::rooms::RoomInteractor interactor(lounge, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);

    interactor.restrictMember(world::bob);
    ASSERT_FALSE(bob.until(Svr_GroupVoiceRemoveMikeOwner).empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return lounge->member(world::bob)->isRestricted(); }, kRoomsWaitMs));
    interactor.unrestrictMember(world::bob);
    const auto given = bob.until(Svr_GroupVoiceNewMikeOwner);
    ASSERT_FALSE(given.empty());
    SvrGroupVoiceNewMikeOwner back;
    ASSERT_TRUE(back.ParseFromString(given.back().payload));
    EXPECT_EQ(back.uid(), world::bob);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lounge->member(world::bob)->isRestricted(); }, kRoomsWaitMs));

    interactor.bounceMember(world::bob, QStringLiteral("Spamming (text)"));
    ASSERT_FALSE(bob.until(Svr_GroupBounceUid).empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return recordedAudio("CliGroupComplain") == 1; }, kRoomsWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return lounge->member(world::bob).isNull(); }, kRoomsWaitMs));
}

TEST_F(RoomsEndToEnd, TheTopPanelsFollowButtonFollowsAndUnfollowsTheLounge)
{
    const QSharedPointer<core::rooms::Session> lounge = joinLounge();
    ASSERT_TRUE(lounge);
    core::Core::init();
    core::Core::Services services;
    services.roomBrowser = std::make_shared<core::rooms::RoomBrowser>(gateway);
    services.myUserInfo = myInfo.get();
    core::Core::instance()->publish(services);
    {
        ui::rooms::RoomTopPanelController panel(lounge);
        const bool before = lounge->info()->isFollowedByMe();
        emit panel.widget()->roomFollowButtonClicked(!before);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return lounge->info()->isFollowedByMe() != before; }, kRoomsWaitMs));
        emit panel.widget()->roomFollowButtonClicked(before);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return lounge->info()->isFollowedByMe() == before; }, kRoomsWaitMs));
    }
    core::Core::destroy();
}

TEST_F(RoomsEndToEnd, TalkingNowRowsFollowTheRoomAndAnAdminRestrictsATalker)
{
    const QSharedPointer<core::rooms::Session> lounge = joinLounge();
    ASSERT_TRUE(lounge && lounge->adminConsole());
    ui::rooms::TalkingNowWidgetController strip(lounge);
    ui::rooms::RoomInteractor interactor(lounge, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    strip.setRoomInteractor(&interactor);
    // loungebot talks in the fixture; then alice takes the other slot.
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip.widget()->talkers().size() == 1; }, kRoomsWaitMs));
    ASSERT_TRUE(lounge->startTalking());
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip.widget()->talkers().size() == 2; }, kRoomsWaitMs));
    lounge->stopTalking();
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip.widget()->talkers().size() == 1; }, kRoomsWaitMs));

    // In presentation mode the admin restricts the talking bot from its row.
    ASSERT_TRUE(sim().setFeaturedMode(world::loungeGroup, 1, world::alice));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lounge->isPresentationMode(); }, kRoomsWaitMs));
    ASSERT_EQ(strip.widget()->talkers().size(), 1);
    ui::rooms::TalkerWidget* bot = strip.widget()->talkers().front();
    emit bot->restrictButtonClicked();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return recordedAudio("CliGroupVoiceRemoveMikeOwner") == 1; }, kRoomsWaitMs));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return lounge->member(world::loungebot)->isRestricted(); }, kRoomsWaitMs));
}

// The service goes away for a while and comes back on the same port (as after a restart): the
// client stays signed in as reconnecting, signs in again by itself once the service is back and
// re-joins the Lounge with its sound. Prints the figures: the time to sign in again and the time
// to be back in the room, both counted from the service's return.
class ServiceOutage : public RoomsEndToEnd, public ::testing::WithParamInterface<int>
{
};

TEST_P(ServiceOutage, EndsSignedInAgainWithTheLoungeRejoined)
{
    const int outageMs = GetParam() * 1000;
    const QSharedPointer<core::rooms::Session> lounge = joinLounge();
    ASSERT_TRUE(lounge && lounge->isFullyJoined());
    QSignalSpy lost(state.get(), &core::SessionState::connectionLost);
    QSignalSpy loggedOut(state.get(), &core::SessionState::loggedOut);
    QSignalSpy failed(state.get(), &core::SessionState::loggingInFailed);
    QSignalSpy loggedIn(state.get(), &core::SessionState::loggedIn);
    QSignalSpy fullyJoined(lounge.data(), &core::rooms::Session::fullyJoined);
    QElapsedTimer clock;
    clock.start();
    ASSERT_GE(sim().goOffline(outageMs), 1);
    ASSERT_TRUE(lost.count() > 0 || lost.wait(kRoomsWaitMs));

    ASSERT_TRUE(loggedIn.wait(outageMs + kRoomsWaitMs)) << "not signed in again after the service came back";
    const qint64 onlineMs = clock.elapsed() - outageMs;
    EXPECT_TRUE(loggedIn.at(0).at(0).toBool()) << "signed in again as a reconnection";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return fullyJoined.count() > 0 && lounge->isMemberListCompleted() && lounge->isConnectedToAudioServer();
        },
        kRoomsWaitMs));
    const qint64 rejoinedMs = clock.elapsed() - outageMs;
    EXPECT_EQ(loggedOut.count(), 0);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(manager->sessionCount(), 1);
    EXPECT_TRUE(state->isLoggedIn());
    // The engine tries again at least every 2 s; signing in takes a moment more.
    EXPECT_GE(onlineMs, 0) << "signed in again while the service was away";
    EXPECT_LT(onlineMs, 8000) << "signed in again " << onlineMs << " ms after the service came back";
    RecordProperty("signed_in_again_ms_after_return", std::to_string(onlineMs));
    RecordProperty("rejoined_ms_after_return", std::to_string(rejoinedMs));
    std::printf("outage of %d s: signed in again %lld ms and back in the Lounge %lld ms after the service "
                "came back\n",
        GetParam(), static_cast<long long>(onlineMs), static_cast<long long>(rejoinedMs));
}

// Two entries of their own, so the long outage waits beside the other suites.
INSTANTIATE_TEST_SUITE_P(Short, ServiceOutage, ::testing::Values(5, 20),
    [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "s"; });
INSTANTIATE_TEST_SUITE_P(Long, ServiceOutage, ::testing::Values(120),
    [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "s"; });

// The service's maintenance notice ends the session; the engine signs it in again by itself once
// the service takes sign-ins again, and the Lounge comes back as after a drop.
TEST_F(RoomsEndToEnd, AfterMaintenanceTheClientSignsInAgainByItselfAndRejoinsTheLounge)
{
    const QSharedPointer<core::rooms::Session> lounge = joinLounge();
    ASSERT_TRUE(lounge && lounge->isFullyJoined());
    QSignalSpy maintenance(controller.get(), &core::SessionController::serverMaintenance);
    QSignalSpy loggedIn(state.get(), &core::SessionState::loggedIn);
    QSignalSpy loggedOut(state.get(), &core::SessionState::loggedOut);
    QSignalSpy fullyJoined(lounge.data(), &core::rooms::Session::fullyJoined);
    sim().control(QStringLiteral("maintenance-hold"), QStringLiteral("Back at 10:00 UTC."));
    ASSERT_TRUE(maintenance.wait(kRoomsWaitMs));
    EXPECT_EQ(maintenance.at(0).at(0).toString(), QStringLiteral("Back at 10:00 UTC."));
    EXPECT_FALSE(state->isLoggedIn());

    // Still down: the engine's own try and the user's Retry Now are both refused for maintenance.
    ASSERT_TRUE(QTest::qWaitFor([&] { return maintenance.count() >= 2; }, kRoomsWaitMs));
    controller->retryLogin();
    ASSERT_TRUE(QTest::qWaitFor([&] { return maintenance.count() >= 3; }, kRoomsWaitMs));
    EXPECT_EQ(loggedIn.count(), 0);

    sim().control(QStringLiteral("maintenance-over"), QString());
    ASSERT_TRUE(loggedIn.wait(kRoomsWaitMs));
    EXPECT_TRUE(loggedIn.at(0).at(0).toBool());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return fullyJoined.count() > 0 && lounge->isMemberListCompleted() && lounge->isConnectedToAudioServer();
        },
        kRoomsWaitMs));
    EXPECT_EQ(manager->sessionCount(), 1);
    EXPECT_EQ(loggedOut.count(), 0);
}

} // namespace
