/*
 * Drives a room Manager through a recording server gateway and checks that each gateway signal
 * reaches the right Session, or none when no session fits. The fixture writes server and media
 * calls into one log, builds the Manager with short but real delays, and has a helper that takes a
 * room through the join queue to the joined state. The tests emit gateway signals by hand, as if
 * the server had sent them, and then look at the log, the sessions and captured warnings. Delays
 * are not faked, so steps behind the queue or the wrong-password pause wait on the event loop. The
 * last test checks the own-video queries, first with explicit objects and then through the Core
 * locator, which it sets up and destroys itself.
 */
#include "core/Core.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/OwnVideoPublishing.h"
#include "core/rooms/Session.h"
#include "core/session/SessionState.h"
#include "core/video/VideoViewerManager.h"
#include "domain/ServerGateway.h"

#include "support/LogCapture.h"
#include "support/QtPrinters.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using brevont::domain::RoomId;
using core::rooms::Manager;
using core::rooms::Session;

namespace {

constexpr int kRoutingOwnUid = 10;
// Pause between two joins. It must stay well above zero: the locked-room test expects to see one
// join only right after a password was entered, and the second one after the pause.
constexpr int kRoutingJoinDelayMs = 60;
// How long a wrong password waits before it is reported. The locked-room test derives its lower
// bound from it: 200 * 9 / 10 = 180 ms.
constexpr int kRoutingWrongPasswordMs = 200;

class RoutingRecordingGateway : public testsupport::RecordingServerGateway
{
public:
    // The password is part of the entry, so "join(5003,)" is an attempt without one and
    // "join(5003,wrong)" an attempt with one. The flag is not recorded.
    void groupJoinByTableID(const RoomId& id, const QString& password, bool) override
    {
        calls << QStringLiteral("join(%1,%2)").arg(id.tableId()).arg(password);
    }
    void groupRemove(const RoomId& id) override
    {
        calls << QStringLiteral("groupRemove(%1)").arg(id.tableId());
    }
};

class RoomStateRoutingTest : public ::testing::Test
{
protected:
    std::shared_ptr<RoutingRecordingGateway> gateway = std::make_shared<RoutingRecordingGateway>();
    // Refers to the list inside the gateway, so gateway has to be declared first: members are
    // initialised in the order of their declaration. The media gateway below gets the same list,
    // which puts server and media calls into one sequence.
    QStringList& log = gateway->calls;
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    core::SessionState sessionState { nullptr };
    core::video::VideoViewerManager viewers;
    QStringList storedPasswords;
    // Declared last and therefore destroyed first, while the session state, the viewers and the
    // password list that it and its callbacks refer to still exist.
    std::unique_ptr<Manager> manager;

    void SetUp() override
    {
        core::rooms::ManagerServices services;
        services.timings.delayBetweenRoomJoinsMs = kRoutingJoinDelayMs;
        services.timings.delayBeforeFirstRoomJoinAfterReconnectMs = 10;
        services.roomInfo = [](const RoomId& id) { return QSharedPointer<core::rooms::Info>::create(id); };
        services.session.mediaGateway = media;
        services.session.audio.ownUserId = [] { return kRoutingOwnUid; };
        services.session.ownUserId = [] { return kRoutingOwnUid; };
        services.session.isAdministeredRoom = [](int) { return false; };
        services.session.joinToken = [](int) { return QString(); };
        services.session.muteSpeakerOnRoomJoin = [] { return false; };
        services.session.privateRoomsMuteMic = [] { return false; };
        services.session.ownServiceTier = [] { return 3; };
        // Asks viewers at the moment of the call, so a test changes the answer for existing
        // sessions simply by starting or stopping to publish.
        services.session.isPublishingVideoInRoom
            = [this](const RoomId& id) { return core::rooms::isPublishingVideoInRoom(&viewers, id); };
        // Recorded as "table:password". An empty password, which clears a remembered one, leaves
        // nothing after the colon, as in "5003:".
        services.session.storeRoomPassword = [this](const RoomId& id, const QString& pw) {
            storedPasswords << QStringLiteral("%1:%2").arg(id.tableId()).arg(pw);
        };
        services.session.wrongPasswordDelayMs = kRoutingWrongPasswordMs;
        services.isServiceStaff = [] { return false; };
        services.storedJoinAsInvisible = [] { return std::nullopt; };
        services.storeJoinAsInvisible = [](bool) {};
        manager = std::make_unique<Manager>(
            &sessionState, gateway, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), services);
    }

    // Takes a room from the request to the joined state: queues the join, waits until it was sent,
    // then plays the server's answer. The group id is the table id plus 1000, so table 6 becomes
    // group 1006 and a test can name the room by group alone.
    QSharedPointer<Session> joined(int table)
    {
        manager->joinRoom(RoomId::fromTableId(table), 1);
        // The join goes out once the pause after the previous one is over.
        const QString sent = QStringLiteral("join(%1,").arg(table);
        // ASSERT macros cannot be used in a function that returns a value, so a timeout is only
        // noted as a failure and the helper goes on.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // The prefix includes the comma, which keeps "join(5," from matching a join of
                // table 5003.
                return std::any_of(
                    log.begin(), log.end(), [&](const QString& l) { return l.startsWith(sent); });
            },
            10000));
        brevont::domain::RoomJoinData data;
        data.roomId = RoomId::fromTableId(table);
        data.roomId.setGroupId(table + 1000);
        data.audioChannelCount = 2;
        emit gateway->joined(data);
        return manager->findSession(RoomId::fromTableId(table));
    }
};

// Follows one session through a join without a password, the request for one, a wrong password,
// the refusal and a final accepted password. The session object stays the same throughout, and so
// do the signal connections made at the start.
TEST_F(RoomStateRoutingTest, LockedRoomThroughTheJoinQueue)
{
    manager->joinRoom(RoomId::fromTableId(5003), 1);
    const QSharedPointer<Session> s = manager->findSession(RoomId::fromTableId(5003));
    ASSERT_TRUE(s);
    int asked = 0;
    int failed = 0;
    QObject::connect(s.data(), &Session::passwordVerificationRequested, [&] { ++asked; });
    QObject::connect(s.data(), &Session::passwordVerificationFailed, [&] { ++failed; });
    // With nothing sent before it, the first join goes out without a wait. The session was already
    // there as soon as joinRoom returned.
    EXPECT_EQ(log.filter("join("), QStringList { "join(5003,)" });

    // The request names the room by group; it goes to the join in flight.
    emit gateway->publicRoomPasswordRequired({ RoomId::fromGroupId(2003) });
    EXPECT_EQ(asked, 1);
    // Until now the session knew table 5003 only; the password request has added the group id.
    EXPECT_EQ(s->info()->id().groupId(), 2003);
    // The attempt ended: the password goes out once the pause between joins is over.
    s->joinWithPassword(QStringLiteral("wrong"), true);
    EXPECT_EQ(log.filter("join(").size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.filter("join(").size() == 2; }, 2000));
    EXPECT_EQ(log.filter("join(").last(), QStringLiteral("join(5003,wrong)"));

    brevont::domain::RoomJoinFailure refused;
    refused.roomId = RoomId::fromTableId(5003);
    refused.kind = brevont::domain::RoomJoinFailure::WrongPassword;
    emit gateway->failedToJoinRoom(refused);
    // The session has already begun its pause when this clock starts, so the measured time can
    // come out slightly shorter than the pause itself.
    QElapsedTimer sinceRefusal;
    sinceRefusal.start();
    // The first entry comes from joinWithPassword, which was told to remember the password. The
    // second, empty one comes from the refusal, which makes the session forget it again.
    EXPECT_EQ(storedPasswords, (QStringList { "5003:wrong", "5003:" }));
    EXPECT_EQ(failed, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed == 1; }, 10000));
    // Coarse timers may come up to 5% early.
    EXPECT_GE(sinceRefusal.elapsed(), kRoutingWrongPasswordMs * 9 / 10);
    // A refusal does not cause a new attempt by itself. The next join needs another
    // joinWithPassword.
    EXPECT_EQ(log.filter("join(").size(), 2);

    // Not remembering the password affects storage only; the join still carries it.
    s->joinWithPassword(QStringLiteral("letmein"), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.filter("join(").size() == 3; }, 2000));
    EXPECT_EQ(log.filter("join(").last(), QStringLiteral("join(5003,letmein)"));
    brevont::domain::RoomJoinData data;
    data.roomId = RoomId::fromTableId(5003);
    data.roomId.setGroupId(2003);
    emit gateway->joined(data);
    EXPECT_TRUE(s->isFullyJoined());
}

// Without any session the three signals may only leave warnings and must not create a session. The
// second half sends the same refusal again while a join is under way and expects a different
// outcome.
TEST_F(RoomStateRoutingTest, EventsWithoutTheirRoom)
{
    testsupport::LogCapture capture;
    brevont::domain::RoomJoinFailure refused;
    refused.roomId = RoomId::fromTableId(42);
    refused.message = QStringLiteral("no such room");
    emit gateway->failedToJoinRoom(refused);
    emit gateway->publicRoomPasswordRequired({ RoomId::fromGroupId(2003) });
    emit gateway->privateRoomPasswordRequired({ RoomId::fromPrivateId(7), QString() });
    EXPECT_TRUE(capture.contains(QtWarningMsg, QStringLiteral("Received EventFailed but no such room:")));
    EXPECT_TRUE(capture.contains(QtWarningMsg, QStringLiteral("no such room")));
    EXPECT_TRUE(capture.contains(QtWarningMsg,
        QStringLiteral("Received GroupIsLocked, but no such room being currently connecting:")));
    EXPECT_TRUE(capture.contains(QtWarningMsg,
        QStringLiteral(
            "Received SvrGroupJoinPrivateRequiresLockword, but no such room being currently connecting:")));
    EXPECT_EQ(manager->sessionCount(), 0);

    // A refusal naming another room goes to the join in flight.
    manager->joinRoom(RoomId::fromTableId(5), 1);
    const QSharedPointer<Session> s = manager->findSession(RoomId::fromTableId(5));
    QString reason;
    QObject::connect(s.data(), &Session::joinRoomFailedByOtherReason, [&](const QString& m) { reason = m; });
    // Only the kind is set anew. The refusal still names table 42, while the join in flight is for
    // table 5, and yet session 5 has to receive the message.
    refused.kind = brevont::domain::RoomJoinFailure::Other;
    emit gateway->failedToJoinRoom(refused);
    EXPECT_EQ(reason, QStringLiteral("no such room"));
    EXPECT_EQ(s->joinState(), Session::Closed);
}

// Runs each event that names a room against two joined rooms, then against a room that has no
// session. One session must change and the other must stay as it was.
TEST_F(RoomStateRoutingTest, RemovalAndStateEventsReachTheirRoom)
{
    struct Case
    {
        const char* name;
        // Takes the room as an argument because each event is sent twice, once by group id to a
        // joined room and once by table id to an unknown one.
        std::function<void(const RoomId&)> emitFor;
        // Judges by the session's state alone. It has to be false for a freshly joined session,
        // since the test also expects false for the room that was not addressed.
        std::function<bool(Session&)> reached;
    };
    const Case cases[] = {
        { "ban",
            [&](const RoomId& id) {
                emit gateway->youWereBannedReceived({ id, QStringLiteral("boss") });
            },
            [](Session& s) { return s.wasBanned() && s.joinState() == Session::Closed; } },
        { "bounce",
            [&](const RoomId& id) {
                emit gateway->youWereBouncedReceived({ id, QStringLiteral("boss") });
            },
            [](Session& s) { return s.wasBounced() && s.joinState() == Session::Closed; } },
        { "kick",
            [&](const RoomId& id) {
                emit gateway->youWereKickedWithMessageReceived({ id, QStringLiteral("bye") });
            },
            [](Session& s) { return s.joinState() == Session::Closed; } },
        { "status message",
            [&](const RoomId& id) {
                emit gateway->statusMessageReceived({ id, QStringLiteral("hello") });
            },
            [](Session& s) { return s.statusMessage() == QStringLiteral("hello"); } },
        { "featured mode",
            [&](const RoomId& id) {
                emit gateway->featuredModeChangedReceived({ id, 1, 3, QStringLiteral("p") });
            },
            [](Session& s) { return s.isPresentationMode() && s.presenterId() == 3; } },
        { "restriction type",
            [&](const RoomId& id) {
                brevont::domain::RestrictionTypeChangeData data;
                data.roomId = id;
                // This flag alone gives type 5, that is 1 + 4. With both flags off the type is 1,
                // so the other session does not pass the check.
                data.restrictionFlag4 = true;
                emit gateway->restrictionTypeChangeDataReceived(data);
            },
            [](Session& s) { return s.restrictionType() == 5; } },
        { "room information",
            [&](const RoomId& id) {
                brevont::domain::RefreshRoomInfoData data;
                data.roomId = id;
                data.micTimerDuration = 90;
                emit gateway->refreshRoomInfoDataReceived(data);
            },
            [](Session& s) { return s.micTimerDuration() == 90; } },
        { "room achievement",
            [&](const RoomId& id) {
                emit gateway->achievementLevelChangedReceived({ id, 4 });
            },
            [](Session& s) { return s.info()->achievement() == 4; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both rooms are joined anew in each round, because the ban, bounce and kick cases leave a
        // closed session behind.
        const QSharedPointer<Session> a = joined(5);
        const QSharedPointer<Session> b = joined(6);
        // Group 1006 is table 6, so b is the target. The rooms were requested by table id, which
        // means the manager has to find the session by the group id learned from the join answer.
        c.emitFor(RoomId::fromGroupId(1006));
        EXPECT_TRUE(c.reached(*b));
        EXPECT_FALSE(c.reached(*a));
        // A room without a session: dropped.
        c.emitFor(RoomId::fromTableId(99));
        a->close();
        b->close();
        // Otherwise joined() would find this round's entries in the next round and answer a join
        // that was not sent yet.
        log.clear();
    }
}

// The event carries a user id but no room, so it cannot be routed by room. Which session reports
// it depends on where the camera is published.
TEST_F(RoomStateRoutingTest, CameraViewersReachEveryRoomAndCountOnlyWhereTheCameraIs)
{
    const QSharedPointer<Session> a = joined(5);
    const QSharedPointer<Session> b = joined(6);
    // The viewer has to be a member of both rooms. If room 5 did not list user 7, its silence
    // would say nothing about where the camera is.
    for (const auto& s : { a, b }) {
        brevont::domain::MemberData viewer;
        viewer.uid = 7;
        viewer.nickname = QStringLiteral("viewer");
        s->onMemberListReceived({ s->id(), { viewer }, true });
    }
    QStringList seen;
    QObject::connect(
        a.data(), &Session::memberViewedYourCam, [&](int uid) { seen << QStringLiteral("a:%1").arg(uid); });
    QObject::connect(
        b.data(), &Session::memberViewedYourCam, [&](int uid) { seen << QStringLiteral("b:%1").arg(uid); });
    emit gateway->memberStartedViewingYouReceived({ 7 });
    EXPECT_TRUE(seen.isEmpty());
    // Published under the table id alone, although the joined room also has group 1006; the two
    // ids must still count as the same room.
    viewers.startPublishing(RoomId::fromTableId(6));
    emit gateway->memberStartedViewingYouReceived({ 7 });
    EXPECT_EQ(seen, QStringList { "b:7" });
}

TEST_F(RoomStateRoutingTest, OwnVideoPublishingQueries)
{
    using namespace core::rooms;
    struct Case
    {
        const char* name;
        std::optional<RoomId> publishedIn;
        bool publishing;
        bool inRoom5;
        bool inJoinedRoom;
    };
    // The full id that joined(5) gives the room: table 5 and group 5 + 1000.
    RoomId tableAndGroup = RoomId::fromTableId(5);
    tableAndGroup.setGroupId(1005);
    const Case cases[] = {
        { "nothing published", std::nullopt, false, false, false },
        { "published into the joined room, by table id only", RoomId::fromTableId(5), true, true, true },
        { "published with table and group id", tableAndGroup, true, true, true },
        { "published into a room that was left", RoomId::fromTableId(8), true, false, false },
    };
    // Room 5 is the only one joined, so publishing into table 8 counts as publishing but finds no
    // session.
    const QSharedPointer<Session> s = joined(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.publishedIn)
            viewers.startPublishing(*c.publishedIn);
        else
            viewers.stopPublishing();
        EXPECT_EQ(isPublishingVideo(&viewers), c.publishing);
        EXPECT_EQ(isPublishingVideoInRoom(&viewers, RoomId::fromTableId(5)), c.inRoom5);
        EXPECT_EQ(isPublishingVideoInJoinedRoom(&viewers, manager.get()), c.inJoinedRoom);
        // Expects the very session object that the manager holds, and a null pointer when there is
        // none.
        EXPECT_EQ(
            publishingVideoSession(&viewers, manager.get()), c.inJoinedRoom ? s : QSharedPointer<Session>());
    }
    // Without a publisher the room manager is not needed.
    viewers.stopPublishing();
    EXPECT_FALSE(isPublishingVideoInJoinedRoom(&viewers, nullptr));

    // The locator's services answer the forms without arguments.
    core::Core::init();
    core::Core::Services services;
    // Kept in a local so that the test can start publishing on the object the locator already
    // holds, and see the answers change.
    auto locatorViewers = std::make_shared<core::video::VideoViewerManager>();
    services.videoViewerManager = locatorViewers;
    core::Core::instance()->publish(services);
    EXPECT_FALSE(isPublishingVideo());
    locatorViewers->startPublishing(RoomId::fromTableId(5));
    EXPECT_TRUE(isPublishingVideo());
    EXPECT_TRUE(isPublishingVideoInRoom(RoomId::fromTableId(5)));
    EXPECT_FALSE(isPublishingVideoInJoinedRoom()); // the locator holds no room manager here
    EXPECT_TRUE(publishingVideoSession().isNull());
    core::Core::destroy();
}

} // namespace
