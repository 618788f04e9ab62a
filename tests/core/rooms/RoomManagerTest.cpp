#include "core/audio/Session.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "core/youtube/YouTubeManager.h"
#include "domain/ServerGateway.h"
#include "domain/gateway/RoomVideoRecords.h"
#include "domain/session/MyUserInfoData.h"

#include "tests/core/session/FakeServerGateway.h"
#include "tests/core/session/FakeSessionSettings.h"

#include "support/QtPrinters.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <QPointer>
#include <QSignalSpy>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

using brevont::domain::RoomId;
using core::rooms::Manager;
using core::rooms::Session;

namespace {

constexpr int kManagerOwnUid = 10;
constexpr int kManagerJoinDelayMs = 40;

// Records the join requests by room, so pacing shows which room went when.
class JoinRecordingGateway : public testsupport::RecordingServerGateway
{
public:
    void groupJoinByTableID(const RoomId& id, const QString&, bool) override
    {
        calls << QStringLiteral("join(%1)").arg(id.tableId());
    }
    void groupRemove(const RoomId& id) override
    {
        calls << QStringLiteral("groupRemove(%1)").arg(id.tableId());
    }
};

class RoomManagerTest : public ::testing::Test
{
protected:
    std::shared_ptr<JoinRecordingGateway> gateway = std::make_shared<JoinRecordingGateway>();
    QStringList& log = gateway->calls;
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    core::SessionState sessionState { nullptr };
    int answerTimeoutMs = 30000;
    int joinDelayMs = kManagerJoinDelayMs;
    bool staff = false;
    QString privateTokenForManager;
    std::optional<bool> storedInvisible;
    std::unique_ptr<Manager> manager;
    core::rooms::ManagerServices services;

    void SetUp() override
    {
        services.timings.delayBetweenRoomJoinsMs = joinDelayMs;
        services.timings.delayBeforeFirstRoomJoinAfterReconnectMs = 10;
        services.timings.joinAnswerTimeoutMs = answerTimeoutMs;
        services.roomInfo = [](const RoomId& id) { return QSharedPointer<core::rooms::Info>::create(id); };
        services.session.mediaGateway = media;
        services.session.audio.ownUserId = [] { return kManagerOwnUid; };
        services.session.ownUserId = [] { return kManagerOwnUid; };
        services.session.isAdministeredRoom = [](int) { return false; };
        services.session.joinToken = [this](int) { return privateTokenForManager; };
        services.session.muteSpeakerOnRoomJoin = [] { return false; };
        services.session.privateRoomsMuteMic = [] { return false; };
        services.isServiceStaff = [this] { return staff; };
        services.storedJoinAsInvisible = [this] { return storedInvisible; };
        services.storeJoinAsInvisible = [this](bool v) { storedInvisible = v; };
        manager = std::make_unique<Manager>(
            &sessionState, gateway, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), services);
        QObject::connect(manager.get(), &Manager::roomJoined,
            [this](const RoomId& id) { log << QStringLiteral("roomJoined(%1)").arg(id.tableId()); });
        QObject::connect(manager.get(), &Manager::roomSelected,
            [this](const RoomId& id) { log << QStringLiteral("roomSelected(%1)").arg(id.tableId()); });
        QObject::connect(manager.get(), &Manager::roomExited,
            [this](const RoomId& id) { log << QStringLiteral("roomExited(%1)").arg(id.tableId()); });
    }

    void answer(int table)
    {
        brevont::domain::RoomJoinData data;
        data.roomId = RoomId::fromTableId(table);
        data.roomId.setGroupId(table + 1000);
        data.name = QStringLiteral("Room %1").arg(table);
        data.audioChannelCount = 2;
        emit gateway->joined(data);
    }

    QStringList joinsSoFar() const { return log.filter(QRegularExpression("^join\\(")); }
};

TEST_F(RoomManagerTest, JoinRouteAndClose)
{
    manager->joinRoom(RoomId::fromTableId(5), 1);
    EXPECT_EQ(testsupport::lines(log), testsupport::lines({ "join(5)", "roomJoined(5)", "roomSelected(5)" }));
    const QSharedPointer<Session> s = manager->findSession(RoomId::fromTableId(5));
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->isFullyJoined());
    EXPECT_TRUE(manager->isJoinQueued(RoomId::fromTableId(5)) == false);
    log.clear();

    // The voice address may come first; the answer then connects the audio.
    emit gateway->audioConnectIpAndPortReceived(
        { RoomId::fromGroupId(1005), QStringLiteral("voice.test"), 31005 });
    answer(5);
    EXPECT_TRUE(s->isFullyJoined());
    EXPECT_EQ(s->id().groupId(), 1005);
    EXPECT_TRUE(log.contains("audioCreatePlayback(1005,voice.test:31005)"));

    emit gateway->memberListReceived({ RoomId::fromGroupId(1005), { brevont::domain::MemberData {} }, true });
    EXPECT_TRUE(s->isMemberListCompleted());
    // An event for a room without a session is dropped.
    emit gateway->memberLeftReceived({ RoomId::fromGroupId(4242), 1 });

    // Joining again only selects.
    log.clear();
    manager->joinRoom(RoomId::fromTableId(5), 1);
    EXPECT_EQ(testsupport::lines(log), testsupport::lines({ "roomSelected(5)" }));

    log.clear();
    s->close();
    EXPECT_TRUE(log.contains("groupRemove(5)"));
    EXPECT_EQ(log.last(), "roomExited(5)");
    EXPECT_EQ(manager->sessionCount(), 0);
}

TEST_F(RoomManagerTest, AChangedVerifiedFlagJoinsUnjoinedRoomsAgainAfterAPause)
{
    auto userGateway = std::make_shared<sessiontest::FakeServerGateway>();
    core::MyUserInfo me { userGateway, std::make_shared<sessiontest::FakeSessionSettings>() };
    services.timings.rejoinAfterVerifiedChangeMs = 80;
    manager = std::make_unique<Manager>(
        &sessionState, gateway, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), services, &me);
    brevont::domain::MyUserInfoData record;
    record.verified = false;
    emit userGateway->myInfoChanged(record);

    manager->joinRoom(RoomId::fromTableId(5), 0);
    answer(5);
    manager->joinRoom(RoomId::fromTableId(6), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return joinsSoFar().contains("join(6)"); }, 5000));
    log.clear();

    // An update that leaves the flag as it was changes nothing.
    record.isPartialUpdate = true;
    emit userGateway->myInfoChanged(record);
    EXPECT_FALSE(manager->isJoinQueued(RoomId::fromTableId(6)));

    // A changed flag queues the room whose join is unanswered, not the joined one, and joins
    // it only after the pause.
    record.verified = true;
    emit userGateway->myInfoChanged(record);
    EXPECT_TRUE(manager->isJoinQueued(RoomId::fromTableId(6)));
    EXPECT_FALSE(manager->isJoinQueued(RoomId::fromTableId(5)));
    EXPECT_TRUE(joinsSoFar().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !joinsSoFar().isEmpty(); }, 5000));
    EXPECT_EQ(joinsSoFar(), QStringList { "join(6)" });
    EXPECT_FALSE(manager->isJoinQueued(RoomId::fromTableId(6)));
}

TEST_F(RoomManagerTest, JoinsArePacedOneAtATime)
{
    manager->joinRoom(RoomId::fromTableId(1), 0);
    manager->joinRoom(RoomId::fromTableId(2), 0);
    manager->joinRoom(RoomId::fromTableId(3), 0);
    EXPECT_EQ(joinsSoFar(), QStringList { "join(1)" });
    EXPECT_TRUE(manager->isJoinQueued(RoomId::fromTableId(2)));
    // Nothing more may go out: only a wait past the pause shows that.
    QTest::qWait(kManagerJoinDelayMs * 2);
    EXPECT_EQ(joinsSoFar(), QStringList { "join(1)" }); // no answer yet: still in flight

    answer(1);
    EXPECT_EQ(joinsSoFar().size(), 1); // one interval after the attempt ended
    EXPECT_TRUE(QTest::qWaitFor([&] { return joinsSoFar().size() == 2; }, 2000));
    EXPECT_EQ(joinsSoFar().last(), "join(2)");
    answer(2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return joinsSoFar().size() == 3; }, 2000));
    EXPECT_EQ(joinsSoFar().last(), "join(3)");
}

TEST_F(RoomManagerTest, JoinPauseFollowsTheConfiguration)
{
    // Ten minutes as configured at start; the service then shortens the pause.
    auto router = std::make_shared<core::Router>(nullptr, nullptr, nullptr, nullptr);
    joinDelayMs = 600000;
    services.router = router.get();
    SetUp();
    router->setRuntimeOverride(
        { { QStringLiteral("client"), QJsonObject { { QStringLiteral("delay_between_room_joins_ms"), 20 } } } });
    manager->joinRoom(RoomId::fromTableId(1), 0);
    manager->joinRoom(RoomId::fromTableId(2), 0);
    answer(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return joinsSoFar().size() == 2; }, 5000));
}

TEST_F(RoomManagerTest, JoinQueueDoesNotStall)
{
    {
        SCOPED_TRACE("a room whose join sends nothing is skipped at once");
        RoomId noToken = RoomId::fromPrivateId(9); // no join token known
        manager->joinRoom(noToken, 0);
        manager->joinRoom(RoomId::fromTableId(2), 0);
        EXPECT_EQ(joinsSoFar(), QStringList { "join(2)" });
    }
    {
        SCOPED_TRACE("an unrequested answer for a listed room goes to it and leaves the queue");
        manager->joinRoom(RoomId::fromTableId(3), 0);
        EXPECT_TRUE(manager->isJoinQueued(RoomId::fromTableId(3)));
        answer(3);
        EXPECT_EQ(manager->sessionCount(), 3);
        EXPECT_TRUE(manager->findSession(RoomId::fromTableId(3))->isFullyJoined());
        EXPECT_FALSE(manager->isJoinQueued(RoomId::fromTableId(3)));
    }
}

// A room the service puts the user in (an accepted call) comes into view as a chosen one does;
// the answer to a join the user gave up, by closing the room while it was out, is left again.
TEST_F(RoomManagerTest, JoinAnswersNobodyWaitsFor)
{
    {
        SCOPED_TRACE("the service's own join is selected");
        answer(8);
        EXPECT_EQ(testsupport::lines(log), testsupport::lines({ "roomJoined(8)", "roomSelected(8)" }));
        ASSERT_TRUE(manager->findSession(RoomId::fromTableId(8)));
        EXPECT_TRUE(manager->findSession(RoomId::fromTableId(8))->isFullyJoined());
        EXPECT_EQ(manager->selectedRoomId(), RoomId::fromTableId(8));
    }
    log.clear();
    {
        SCOPED_TRACE("a join closed before its answer is left when the answer comes");
        manager->joinRoom(RoomId::fromTableId(9), 0);
        ASSERT_EQ(joinsSoFar(), QStringList { "join(9)" });
        manager->findSession(RoomId::fromTableId(9))->close();
        log.clear();
        answer(9);
        EXPECT_EQ(testsupport::lines(log), testsupport::lines({ "groupRemove(9)" }));
        EXPECT_FALSE(manager->findSession(RoomId::fromTableId(9)));
        // Only that answer: a later join of the service's own is a room again.
        log.clear();
        answer(9);
        EXPECT_EQ(testsupport::lines(log), testsupport::lines({ "roomJoined(9)", "roomSelected(9)" }));
    }
    log.clear();
    {
        SCOPED_TRACE("a refused join closed afterwards waits for no answer");
        manager->joinRoom(RoomId::fromTableId(10), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return joinsSoFar().contains(QStringLiteral("join(10)")); }, 2000));
        brevont::domain::RoomJoinFailure refused;
        refused.roomId = RoomId::fromTableId(10);
        refused.message = QStringLiteral("This room does not exist.");
        emit gateway->failedToJoinRoom(refused);
        if (const auto s = manager->findSession(RoomId::fromTableId(10)))
            s->close();
        log.clear();
        answer(10);
        EXPECT_EQ(testsupport::lines(log), testsupport::lines({ "roomJoined(10)", "roomSelected(10)" }));
    }
}

// The voice address of a room the service puts the user in may come before the answer: the latest
// one for that room waits and goes in with the answer. The room is announced once it holds the
// answer, so whoever opens it on that signal finds it joined with its voice under way.
TEST_F(RoomManagerTest, AnUnrequestedJoinTakesItsLatestParkedVoiceAddressThenIsAnnounced)
{
    emit gateway->audioConnectIpAndPortReceived({ RoomId::fromGroupId(1008), QStringLiteral("old.test"), 31001 });
    emit gateway->audioConnectIpAndPortReceived({ RoomId::fromGroupId(1008), QStringLiteral("voice.test"), 31008 });
    emit gateway->audioConnectIpAndPortReceived({ RoomId::fromGroupId(1009), QStringLiteral("other.test"), 31009 });
    EXPECT_EQ(manager->sessionCount(), 0) << "an address alone makes no room";
    QObject::connect(manager.get(), &Manager::roomJoined, [this](const RoomId& id) {
        const QSharedPointer<Session> s = manager->findSession(id);
        log << QStringLiteral("joined when announced: %1").arg(s && s->isFullyJoined());
    });
    answer(8);
    const QStringList announced = log.filter(QRegularExpression("^(audioCreatePlayback|roomJoined|roomSelected|joined when)"));
    EXPECT_EQ(testsupport::lines(announced),
        testsupport::lines({ "audioCreatePlayback(1008,voice.test:31008)", "roomJoined(8)", "joined when announced: 1",
            "roomSelected(8)" }));

    // Taken with the answer: the room's next session finds nothing parked.
    manager->findSession(RoomId::fromTableId(8))->close();
    log.clear();
    answer(8);
    ASSERT_TRUE(manager->findSession(RoomId::fromTableId(8)));
    EXPECT_TRUE(log.filter(QRegularExpression("^audioCreatePlayback")).isEmpty()) << qPrintable(log.join('\n'));
}

TEST_F(RoomManagerTest, UnansweredJoinEndsAsRefused)
{
    answerTimeoutMs = 30;
    SetUp(); // with the short answer time
    manager->joinRoom(RoomId::fromTableId(1), 0);
    manager->joinRoom(RoomId::fromTableId(2), 0);
    const QSharedPointer<Session> first = manager->findSession(RoomId::fromTableId(1));
    bool refused = false;
    QObject::connect(first.data(), &Session::joinRoomFailedByOtherReason, [&] { refused = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return joinsSoFar().size() == 2; }, 2000));
    EXPECT_TRUE(refused);
}

TEST_F(RoomManagerTest, SessionClosedFromItsOwnSignalWithNoOtherOwner)
{
    manager->joinRoom(RoomId::fromTableId(5), 0);
    answer(5);
    QPointer<Session> raw = manager->findSession(RoomId::fromTableId(5)).data();
    int exited = 0;
    QObject::connect(manager.get(), &Manager::roomExited, [&] { ++exited; });
    // Only the manager holds the session; it is dropped while close() still runs.
    raw->close();
    ASSERT_TRUE(raw); // deleted later, not inside its own close
    raw->close(); // a second close of the unlisted session reports nothing
    EXPECT_EQ(exited, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return raw.isNull(); }, 2000));
}

TEST_F(RoomManagerTest, ReconnectRejoinsOneByOne)
{
    manager->joinRoom(RoomId::fromTableId(1), 0);
    answer(1);
    manager->joinRoom(RoomId::fromTableId(2), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return joinsSoFar().size() == 2; }, 10000));
    answer(2);
    manager->joinRoom(RoomId::fromTableId(3), 0); // in flight when the connection drops
    ASSERT_TRUE(QTest::qWaitFor([&] { return joinsSoFar().size() == 3; }, 10000));
    log.clear();

    emit sessionState.connectionLost();
    EXPECT_FALSE(manager->findSession(RoomId::fromTableId(1))->isFullyJoined());
    emit sessionState.loggedIn(true);
    EXPECT_EQ(log.filter("groupRemove"), (QStringList { "groupRemove(1)", "groupRemove(2)" }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return joinsSoFar().size() == 1; }, 2000));
    EXPECT_EQ(joinsSoFar(), QStringList { "join(3)" });
    answer(3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return joinsSoFar().size() == 2; }, 2000));
    EXPECT_EQ(joinsSoFar().last(), "join(1)");
    answer(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return joinsSoFar().size() == 3; }, 2000));
    EXPECT_EQ(joinsSoFar().last(), "join(2)");
}

// A room the lost connection drops is already queued to join again when it reports the loss, so
// whoever hears of it knows it comes back; it leaves the queue when its join goes out, and a room
// left for good is not queued.
TEST_F(RoomManagerTest, ADroppedRoomIsQueuedWhenItReportsTheLoss)
{
    manager->joinRoom(RoomId::fromTableId(1), 0);
    answer(1);
    const QSharedPointer<Session> s = manager->findSession(RoomId::fromTableId(1));
    ASSERT_TRUE(s && s->isFullyJoined());
    EXPECT_FALSE(s->isJoinQueued());
    std::optional<bool> queuedAtLoss;
    std::optional<bool> managerQueuedAtLoss;
    QObject context;
    QObject::connect(s.data(), &Session::connectionLost, &context, [&] {
        queuedAtLoss = s->isJoinQueued();
        managerQueuedAtLoss = manager->isJoinQueued(s->id());
    });

    emit sessionState.connectionLost();
    ASSERT_TRUE(queuedAtLoss.has_value());
    EXPECT_TRUE(*queuedAtLoss);
    EXPECT_TRUE(*managerQueuedAtLoss);

    log.clear();
    emit sessionState.loggedIn(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return joinsSoFar().size() == 1; }, 2000));
    EXPECT_FALSE(s->isJoinQueued()) << "its join went out";
    answer(1);
    queuedAtLoss.reset();
    s->leave();
    ASSERT_TRUE(queuedAtLoss.has_value());
    EXPECT_FALSE(*queuedAtLoss) << "left for good";
}

TEST_F(RoomManagerTest, AFailedReloginLeavesNoRoomsForTheNextSignIn)
{
    manager->joinRoom(RoomId::fromTableId(1), 0);
    answer(1);
    manager->joinRoom(RoomId::fromTableId(2), 0); // in flight when the connection drops
    ASSERT_TRUE(QTest::qWaitFor([&] { return joinsSoFar().size() == 2; }, 10000));
    emit sessionState.connectionLost();
    log.clear();

    // The re-login fails: the session ends with no logout request.
    emit sessionState.loggedOut(QString());
    EXPECT_EQ(manager->sessionCount(), 0);
    EXPECT_EQ(testsupport::lines(log.filter("roomExited")),
        testsupport::lines({ "roomExited(1)", "roomExited(2)" }));

    // Another account signs in: nothing to leave, nothing to join.
    emit sessionState.loggedIn(false);
    // Nothing may go out: only a wait past the pauses shows that.
    QTest::qWait(kManagerJoinDelayMs * 3);
    EXPECT_EQ(manager->sessionCount(), 0);
    EXPECT_TRUE(log.filter(QRegularExpression("^(join|groupRemove)\\(")).isEmpty())
        << log.join(", ").toStdString();
}

TEST_F(RoomManagerTest, DeferredJoin)
{
    manager->joinRoomDeferred(RoomId::fromTableId(7), 0);
    EXPECT_EQ(testsupport::lines(log), testsupport::lines({ "roomJoined(7)", "roomSelected(7)" }));
    EXPECT_TRUE(manager->hasPendingJoin(RoomId::fromTableId(7)));
    manager->completePendingJoin(RoomId::fromTableId(7));
    manager->completePendingJoin(RoomId::fromTableId(7));
    EXPECT_EQ(joinsSoFar(), QStringList { "join(7)" });
    EXPECT_FALSE(manager->hasPendingJoin(RoomId::fromTableId(7)));
}

TEST_F(RoomManagerTest, JoinAsInvisibleAtSignIn)
{
    struct Case
    {
        const char* name;
        bool staff;
        std::optional<bool> stored;
        bool expected;
    };
    const Case cases[] = {
        { "regular user", false, true, false },
        { "staff without a choice", true, std::nullopt, true },
        { "staff who chose visible", true, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        staff = c.staff;
        storedInvisible = c.stored;
        QSignalSpy changed(manager.get(), &Manager::joinAsInvisibleChanged);
        emit sessionState.loggedIn(false);
        EXPECT_EQ(manager->joinAsInvisible(), c.expected);
        EXPECT_EQ(changed.count(), 1);
    }
    // Invisible joins are for public rooms only; logging out resets the choice.
    manager->setJoinAsInvisible(true);
    EXPECT_EQ(storedInvisible, std::optional<bool>(true));
    RoomId privateRoom = RoomId::fromPrivateId(4);
    manager->joinRoom(RoomId::fromTableId(1), 0);
    manager->joinRoom(privateRoom, 0);
    EXPECT_TRUE(manager->findSession(RoomId::fromTableId(1))->isInvisible());
    EXPECT_FALSE(manager->findSession(privateRoom)->isInvisible());
    // A room the server opened unasked is never joined invisibly, also not on a later re-join.
    answer(9);
    const QSharedPointer<Session> unasked = manager->findSession(RoomId::fromTableId(9));
    ASSERT_TRUE(unasked);
    unasked->setSuspended(true); // as after a lost connection: the next request is built anew
    EXPECT_FALSE(unasked->isInvisible());
    emit sessionState.aboutToSendLogoutRequestToTheServer();
    EXPECT_FALSE(manager->joinAsInvisible());
    EXPECT_EQ(manager->sessionCount(), 0);
}

TEST_F(RoomManagerTest, SelectionAndBroadcastRoom)
{
    privateTokenForManager = QStringLiteral("tok");
    SetUp();
    const RoomId publicRoom = RoomId::fromTableId(1);
    const RoomId privateRoom = RoomId::fromPrivateId(4);
    manager->joinRoom(publicRoom, 0);
    answer(1);
    manager->joinRoom(privateRoom, 0);
    EXPECT_EQ(manager->selectedRoomId(), privateRoom);
    EXPECT_EQ(manager->broadcastRoomName(), QStringLiteral("Room 1"));

    // Selecting without the signal still moves the selection.
    QSignalSpy selected(manager.get(), &Manager::roomSelected);
    manager->selectRoom(publicRoom, false);
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(manager->selectedRoomId(), publicRoom);

    // A rename is announced after the event loop turns.
    QSignalSpy broadcast(manager.get(), &Manager::broadcastRoomNameChanged);
    manager->findSession(publicRoom)->info()->setName(QStringLiteral("Renamed"));
    EXPECT_EQ(broadcast.count(), 0);
    EXPECT_TRUE(broadcast.wait(1000));

    // Closing the selected public room: no room is selected, the private room takes the audio back
    // and there is no broadcast room any more.
    const QSharedPointer<Session> privateSession = manager->findSession(privateRoom);
    broadcast.clear();
    manager->findSession(publicRoom)->close();
    EXPECT_EQ(broadcast.count(), 1);
    EXPECT_TRUE(manager->broadcastRoomName().isEmpty());
    EXPECT_TRUE(manager->selectedRoomId().isEmpty());
    EXPECT_TRUE(privateSession->audioSession()->isActive());

    manager->deselectAllRooms();
    EXPECT_TRUE(manager->selectedRoomId().isEmpty());
}

// Shared-video controls go to the session of their room; an unselected room keeps the latest one
// until it is selected.
TEST_F(RoomManagerTest, YouTubeControlsReachTheirRoom)
{
    manager->joinRoom(RoomId::fromTableId(5), 1);
    answer(5);
    manager->joinRoom(RoomId::fromTableId(6), 1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return joinsSoFar().size() == 2; }, 2000));
    answer(6);
    const QSharedPointer<Session> five = manager->findSession(RoomId::fromTableId(5));
    const QSharedPointer<Session> six = manager->findSession(RoomId::fromTableId(6));
    ASSERT_TRUE(five && six);
    brevont::domain::YouTubeVideo video;
    video.videoId = QStringLiteral("v");
    emit gateway->youTubeControlDataReceived({ RoomId::fromGroupId(1006), video });
    emit gateway->youTubeControlDataReceived({ RoomId::fromGroupId(1005), video });
    emit gateway->youTubeControlDataReceived({ RoomId::fromGroupId(4242), video });
    EXPECT_TRUE(six->youTubeManager()->isModeEnabled());
    EXPECT_FALSE(five->youTubeManager()->isModeEnabled());
    manager->selectRoom(RoomId::fromTableId(5), true);
    EXPECT_TRUE(five->youTubeManager()->isModeEnabled());
}

} // namespace
