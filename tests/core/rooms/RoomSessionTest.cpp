/*
 * Drives a room session through its whole life against recording gateways and checks what it
 * sends, emits and keeps. Server calls, audio engine calls and the session's own signals all
 * append to one list of strings, so a test can compare their order across the three. Tests play
 * the server by calling the session's handlers and play the engine by emitting the media gateway's
 * signals. Most begin from a session already led through join, answer, audio connection and member
 * list, with the list emptied afterwards. Camera timing runs on a clock moved by hand, while the
 * mute state test waits in real time.
 */
#include "core/audio/Session.h"
#include "core/chatlog/ChatlogUserInfo.h"
#include "core/rooms/ChatlogUserInfoRepository.h"
#include "core/rooms/CurrentTalkers.h"
#include "core/rooms/IMember.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/rooms/WaitingList.h"
#include "core/video/VideoViewerManager.h"
#include "core/video/Viewer.h"
#include "domain/ServerGateway.h"

#include "tests/core/rooms/DrivenMicClock.h"

#include "support/QtPrinters.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <QTest>

#include <gtest/gtest.h>

using brevont::domain::MemberData;
using brevont::domain::RoomId;
using core::rooms::Session;

namespace {

// Both own-user services return this id, so the record with uid 10 is the one the session takes
// for its own member.
constexpr int kSessionOwnUid = 10;

// A request time of 0 keeps a member out of the microphone queue: the queue test ends with an
// empty queue while members 1 and 2 are still in the room.
MemberData sessionMemberRecord(int uid, qint64 micRequestTime = 0)
{
    MemberData m;
    m.uid = uid;
    // The nickname lookup and the sender record tests rely on this exact form, such as "user2".
    m.nickname = QStringLiteral("user%1").arg(uid);
    m.micRequestTime = micRequestTime;
    return m;
}

class RoomSessionTest : public ::testing::Test
{
protected:
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    // A reference into the gateway, not a copy, so the gateway has to be declared before it. The
    // media gateway is handed the same list, which is what puts server and engine calls into one
    // order.
    QStringList& log = gateway->calls;
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    QSharedPointer<core::rooms::IgnoreList> ignoreList
        = QSharedPointer<core::rooms::IgnoreList>::create(nullptr);
    // The services read this and the next two values through lambdas at the time of the call, so a
    // test may change them without building new services.
    bool administered = false;
    bool privateRoomsMuteMic = false;
    QString privateToken = QStringLiteral("token");
    roomclocktest::DrivenMicClock clock;
    // Null means the session finds no viewer manager. A test that sets it has to clear it again,
    // as its manager is a local of the test.
    core::video::VideoViewerManager* viewers = nullptr;

    // Builds a session on the recording gateways and connects its signals to the log. The services
    // capture the fixture, so they follow later changes to its fields.
    std::unique_ptr<Session> makeSession(RoomId id, bool invisible = false)
    {
        core::rooms::SessionServices services;
        services.mediaGateway = media;
        services.audio.ownUserId = [] { return kSessionOwnUid; };
        services.audio.lateReconnectDelayMs = [] { return 1000; };
        services.ownUserId = [] { return kSessionOwnUid; };
        services.isAdministeredRoom = [this](int) { return administered; };
        // The same token is given for whatever room asks; an empty one makes a private room refuse
        // to join.
        services.joinToken = [this](int) { return privateToken; };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [this] { return privateRoomsMuteMic; };
        services.clock = clock.clock();
        services.videoViewers = [this] { return viewers; };
        auto s = std::make_unique<Session>(
            QSharedPointer<core::rooms::Info>::create(id), gateway, ignoreList, invisible, 0, services);
        Session* raw = s.get();
        QObject::connect(raw, &Session::fullyJoined, [this] { log << "fullyJoined"; });
        QObject::connect(raw, &Session::connectionLost, [this] { log << "connectionLost"; });
        QObject::connect(raw, &Session::shutdowned, [this] { log << "shutdowned"; });
        // The flag prints as 1 or 0, so closing a room twice reads "closed(1)" and then
        // "closed(0)".
        QObject::connect(
            raw, &Session::closed, [this](bool was) { log << QStringLiteral("closed(%1)").arg(was); });
        QObject::connect(raw, &Session::membersJoined, [this](const QVector<qint32>& ids) {
            QStringList t;
            for (int id : ids)
                t << QString::number(id);
            log << QStringLiteral("membersJoined(%1)").arg(t.join(','));
        });
        QObject::connect(raw, &Session::memberExited, [this](const QSharedPointer<core::rooms::IMember>& m) {
            log << QStringLiteral("memberExited(%1)").arg(m->uid());
        });
        QObject::connect(raw, &Session::memberListCompleted, [this] { log << "memberListCompleted"; });
        QObject::connect(raw, &Session::connectedToAudioServer, [this] { log << "connectedToAudioServer"; });
        QObject::connect(raw, &Session::availabilityAudioChannelsChanged,
            [this](bool a) { log << QStringLiteral("availabilityAudioChannelsChanged(%1)").arg(a); });
        QObject::connect(raw, &Session::microphoneTakenInRoom, [this] { log << "microphoneTakenInRoom"; });
        QObject::connect(raw, &Session::voiceActivationModeDisabledByAdmin,
            [this](const QString& admin) { log << QStringLiteral("disabledByAdmin(%1)").arg(admin); });
        QObject::connect(raw->currentTalkers(), &core::rooms::ICurrentTalkers::talkerAdded,
            [this](int u) { log << QStringLiteral("talkerAdded(%1)").arg(u); });
        QObject::connect(raw->currentTalkers(), &core::rooms::ICurrentTalkers::talkerRemoved,
            [this](int u) { log << QStringLiteral("talkerRemoved(%1)").arg(u); });
        return s;
    }

    // Builds the server's answer to a join. The id carries both numbers, because a room requested
    // by its table is addressed by its group in the events that follow.
    static brevont::domain::RoomJoinData joinAnswer(int table, int group, int channels = 2)
    {
        brevont::domain::RoomJoinData data;
        data.roomId = RoomId::fromTableId(table);
        data.roomId.setGroupId(group);
        data.name = QStringLiteral("Lounge");
        data.audioChannelCount = channels;
        return data;
    }

    // A public room 5 / group 77, joined, with audio connected and members own, 1 and 2.
    std::unique_ptr<Session> joinedSession()
    {
        auto s = makeSession(RoomId::fromTableId(5));
        s->join();
        s->onJoined(joinAnswer(5, 77));
        s->onAudioConnectAddress({ RoomId::fromGroupId(77), QStringLiteral("voice.test"), 30077 });
        emit media->audioConnected(RoomId::fromGroupId(77));
        s->onMemberListReceived({ RoomId::fromGroupId(77),
            { sessionMemberRecord(kSessionOwnUid), sessionMemberRecord(1), sessionMemberRecord(2) }, true });
        // Dropped so that a test sees only what its own steps cause, not the calls of the joining.
        log.clear();
        return s;
    }
};

TEST_F(RoomSessionTest, MainRoad)
{
    auto s = makeSession(RoomId::fromTableId(5));
    // The result says whether a request went out; the room counts as fully joined only after the
    // answer below.
    EXPECT_TRUE(s->join());
    s->setSelected(true);
    EXPECT_FALSE(s->isFullyJoined());
    s->onJoined(joinAnswer(5, 77));
    // The session was made from the table number alone, so the group number can only have come
    // from the answer.
    EXPECT_EQ(s->info()->id().groupId(), 77);
    EXPECT_EQ(s->info()->name(), "Lounge");
    EXPECT_EQ(
        testsupport::lines(log), testsupport::lines((QStringList { "groupJoinByTableID", "fullyJoined" })));
    log.clear();

    s->onAudioConnectAddress({ RoomId::fromGroupId(77), QStringLiteral("voice.test"), 30077 });
    // Still disconnected: the selected room takes the audio once the engine connects.
    EXPECT_EQ(testsupport::lines(log),
        testsupport::lines((QStringList { "audioCreatePlayback(77,voice.test:30077)",
            "audioToggleSpeaker(0,77)", "audioToggleMic(0,77)" })));
    log.clear();

    // No own member yet: no free channel for her.
    emit media->audioConnected(RoomId::fromGroupId(77));
    EXPECT_EQ(testsupport::lines(log),
        testsupport::lines((QStringList { "audioSetActiveGroup(77)", "audioToggleSpeaker(1,77)",
            "audioSetVoiceActivation(77,0)", "connectedToAudioServer",
            "availabilityAudioChannelsChanged(0)" })));
    log.clear();

    // Each chunk reports its own members at once, while the free channel and the completed list
    // are reported only after the last chunk. Within a chunk the engine gets the ignore state of
    // each user before the members are announced.
    s->onMemberListReceived({ RoomId::fromGroupId(77),
        { sessionMemberRecord(kSessionOwnUid), sessionMemberRecord(1), sessionMemberRecord(2) }, false });
    s->onMemberListReceived({ RoomId::fromGroupId(77), { sessionMemberRecord(3) }, true });
    EXPECT_EQ(testsupport::lines(log),
        testsupport::lines((QStringList { "audioIgnoreUser(10,0)", "audioIgnoreUser(1,0)",
            "audioIgnoreUser(2,0)", "membersJoined(10,1,2)", "audioIgnoreUser(3,0)", "membersJoined(3)",
            "availabilityAudioChannelsChanged(1)", "memberListCompleted" })));
    // The own user and members 1, 2 and 3, summed over both chunks.
    EXPECT_EQ(s->info()->memberCount(), 4);
    log.clear();

    // The answer granted two channels. Member 1 takes one, so a channel is still free and the
    // availability is reported as 1.
    emit media->currentTalkerChanged(RoomId::fromGroupId(77), 1, true);
    EXPECT_EQ(testsupport::lines(log),
        testsupport::lines((QStringList { "talkerAdded(1)", "availabilityAudioChannelsChanged(1)" })));
    log.clear();

    EXPECT_TRUE(s->startTalking());
    // With the own user talking next to member 1, both channels are in use and the availability
    // drops to 0.
    emit media->iStartedTalking(RoomId::fromGroupId(77));
    EXPECT_EQ(testsupport::lines(log),
        testsupport::lines((QStringList { "audioToggleMic(1,77)", "audioToggleSpeaker(1,77)",
            "microphoneTakenInRoom", "talkerAdded(10)", "availabilityAudioChannelsChanged(0)" })));
    log.clear();

    // The list of talkers is cleared of the member before the exit is announced, so a receiver of
    // the exit no longer finds a talker who has left.
    s->onMemberLeft({ RoomId::fromGroupId(77), 1 });
    EXPECT_EQ(
        testsupport::lines(log), testsupport::lines((QStringList { "talkerRemoved(1)", "memberExited(1)" })));
    EXPECT_EQ(s->info()->memberCount(), 3);
    log.clear();

    s->close();
    // Only the two ends of the closing sequence are compared in order; for the steps between them
    // it is enough that they occur.
    EXPECT_EQ(testsupport::lines(log.mid(0, 2)),
        testsupport::lines((QStringList { "connectionLost", "groupRemove" })));
    EXPECT_TRUE(log.contains("talkerRemoved(10)"));
    EXPECT_TRUE(log.contains("audioShutdownPlayback(77)"));
    // The closed signal comes last, after the shutdown has been announced.
    EXPECT_EQ(testsupport::lines(log.mid(log.size() - 2)),
        testsupport::lines((QStringList { "shutdowned", "closed(1)" })));
    log.clear();

    // Nothing of the left room reaches the server or the engine any more.
    emit media->audioDisconnected(RoomId::fromGroupId(77));
    EXPECT_FALSE(log.contains("groupReconnectTcp"));
    EXPECT_TRUE(log.filter("audioCreatePlayback").isEmpty());
}

TEST_F(RoomSessionTest, AnAudioAddressWithoutAPortConnectsNothing)
{
    auto s = makeSession(RoomId::fromTableId(5));
    s->join();
    s->onJoined(joinAnswer(5, 77));
    // Port 0 must not create a playback, and it must not block the proper address that follows
    // either: exactly one playback exists in the end.
    s->onAudioConnectAddress({ RoomId::fromGroupId(77), QStringLiteral("voice.test"), 0 });
    EXPECT_TRUE(log.filter("audioCreatePlayback").isEmpty()) << qPrintable(log.join('\n'));
    s->onAudioConnectAddress({ RoomId::fromGroupId(77), QStringLiteral("voice.test"), 30077 });
    EXPECT_EQ(log.filter("audioCreatePlayback").size(), 1);
}

TEST_F(RoomSessionTest, JoinRequests)
{
    struct Case
    {
        const char* name;
        RoomId id;
        bool administered;
        bool invisible;
        QString token;
        // The expected result of join; in the cases where it is false the log has to stay empty as
        // well.
        bool sent;
        QStringList expected;
    };
    RoomId transient;
    // Carries the transient flag and no number, so there is nothing a request could name.
    transient.setTransientPrivate(true);
    // Being an administrator changes the request only for a visible user: the invisible one sends
    // the plain table request. A room known by its group number alone uses that request too.
    const Case cases[] = {
        { "table", RoomId::fromTableId(5), false, false, {}, true, { "groupJoinByTableID" } },
        { "administered", RoomId::fromTableId(5), true, false, {}, true, { "groupJoinAsAdminByTableID" } },
        { "administered, invisible", RoomId::fromTableId(5), true, true, {}, true, { "groupJoinByTableID" } },
        { "private with token", RoomId::fromPrivateId(9), false, false, "tok", true, { "joinPrivateGroup" } },
        { "private without token", RoomId::fromPrivateId(9), false, false, {}, false, {} },
        { "group", RoomId::fromGroupId(77), false, false, {}, true, { "groupJoinByTableID" } },
        { "transient private", transient, false, false, {}, false, {} },
        { "no number", RoomId(), false, false, {}, false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the session is made and joined, since the services read these values when
        // they are asked.
        administered = c.administered;
        privateToken = c.token;
        auto s = makeSession(c.id, c.invisible);
        log.clear();
        EXPECT_EQ(s->join(), c.sent);
        EXPECT_EQ(testsupport::lines(log), testsupport::lines(c.expected));
        s.reset();
        // Emptied after the session is destroyed, so whatever it logs on its way out does not
        // reach the next case.
        log.clear();
    }
}

TEST_F(RoomSessionTest, Lifecycle)
{
    {
        SCOPED_TRACE("close twice");
        auto s = joinedSession();
        s->close();
        // The second close must not leave the room at the server again, yet it still emits closed,
        // this time with false.
        s->close();
        EXPECT_EQ(log.count("groupRemove"), 1);
        EXPECT_EQ(log.filter("closed").join(' '), "closed(1) closed(0)");
        s.reset();
        log.clear();
    }
    {
        SCOPED_TRACE("leave before the join answer");
        auto s = makeSession(RoomId::fromTableId(5));
        s->join();
        log.clear();
        // The server has not let the user in yet, so no groupRemove is sent and only the shutdown
        // is announced.
        s->leave();
        EXPECT_EQ(testsupport::lines(log), testsupport::lines(QStringList { "shutdowned" }));
        s.reset();
        log.clear();
    }
    {
        SCOPED_TRACE("suspend a joined room: members are reported again after the new answer");
        auto s = joinedSession();
        s->setSuspended(true);
        EXPECT_EQ(log.first(), "connectionLost");
        EXPECT_FALSE(s->isFullyJoined());
        log.clear();
        // A drop while suspended must not ask for a new voice server, unlike the drop of a joined
        // room in the last block.
        emit media->audioDisconnected(RoomId::fromGroupId(77));
        EXPECT_FALSE(log.contains("groupReconnectTcp"));
        s->setSuspended(false);
        s->onJoined(joinAnswer(5, 77));
        // The own user and members 1 and 2 are kept through the suspension and leave only when the
        // new answer arrives. The list is then empty until the server sends a new one.
        EXPECT_EQ(log.filter("memberExited").size(), 3);
        EXPECT_EQ(log.last(), "fullyJoined");
        EXPECT_TRUE(s->members().isEmpty());
        s.reset();
        log.clear();
    }
    {
        SCOPED_TRACE("a joined room asks for a new voice server after a drop");
        auto s = joinedSession();
        emit media->audioDisconnected(RoomId::fromGroupId(77));
        EXPECT_EQ(log.count("groupReconnectTcp"), 1);
        s.reset();
        log.clear();
    }
}

TEST_F(RoomSessionTest, MembersAndMicrophoneQueue)
{
    auto s = joinedSession();
    // A duplicate in a later chunk is not a second member.
    s->onMemberJoined({ RoomId::fromGroupId(77), sessionMemberRecord(2) });
    // Not a single line may be logged, so the known member is neither announced again nor passed
    // to the engine again.
    EXPECT_TRUE(log.isEmpty());
    // A join record with a request time puts the member straight into the queue, without a
    // separate request event.
    s->onMemberJoined({ RoomId::fromGroupId(77), sessionMemberRecord(4, 300) });
    EXPECT_EQ(s->members().size(), 4);

    s->requestMic();
    s->onMemberMicRequest({ RoomId::fromGroupId(77), kSessionOwnUid, 200 });
    s->onMemberMicRequest({ RoomId::fromGroupId(77), 99, 100 }); // not a member: ignored
    EXPECT_TRUE(s->isAskingForMic());
    // Member 4 asked at 300 and the own user at 200. The 100 of user 99 must not enter the queue,
    // or it could push the own user back.
    EXPECT_EQ(s->waitingList()->position(kSessionOwnUid), 1);
    log.clear();

    // Talking while queued cancels the request once.
    EXPECT_TRUE(s->startTalking());
    // The start is seen twice, by the call and by the engine's signal, but the server may get only
    // one cancel.
    emit media->iStartedTalking(RoomId::fromGroupId(77));
    EXPECT_EQ(log.count("groupVoiceCancelMikeRequest"), 1);
    // The server confirms the cancel here, after which the own request has to be gone.
    s->onMemberMicRequestCancel({ RoomId::fromGroupId(77), kSessionOwnUid });
    EXPECT_FALSE(s->isAskingForMic());

    // The queued member 4 leaves: the queue forgets them.
    s->onMemberLeft({ RoomId::fromGroupId(77), 4 });
    EXPECT_TRUE(s->waitingList()->isEmpty());
}

TEST_F(RoomSessionTest, FullRoomRefusesNoTalkerButReportsNoFreeChannel)
{
    auto s = makeSession(RoomId::fromTableId(5));
    s->join();
    // One channel only, so the single talker below fills the room.
    s->onJoined(joinAnswer(5, 77, 1));
    s->onAudioConnectAddress({ RoomId::fromGroupId(77), QStringLiteral("voice.test"), 30077 });
    emit media->audioConnected(RoomId::fromGroupId(77));
    s->onMemberListReceived(
        { RoomId::fromGroupId(77), { sessionMemberRecord(kSessionOwnUid), sessionMemberRecord(1) }, true });
    emit media->currentTalkerChanged(RoomId::fromGroupId(77), 1, true);
    EXPECT_FALSE(s->isAudioChannelAvailable());
    // The engine blocks the microphone: the own user never becomes a talker.
    emit media->myMicrophoneWasBlocked(RoomId::fromGroupId(77));
    // The result is left unchecked: what counts is that the engine's start signal after the block
    // does not put the own user among the talkers.
    s->startTalking();
    emit media->iStartedTalking(RoomId::fromGroupId(77));
    EXPECT_FALSE(s->currentTalkers()->contains(kSessionOwnUid));
}

TEST_F(RoomSessionTest, VoiceActivationAndPrivateRoomMuteState)
{
    struct Case
    {
        const char* name;
        RoomId id;
        int channels;
        bool muteMicSetting;
        bool invisible;
        bool expectVoiceActivation;
        // The complete list of mute state calls expected once the first second is over; empty
        // means that none may go out at all.
        QStringList muteStatesSent;
    };
    // Has a private number like the other private rooms, so the flag alone explains why the
    // setting has no effect on it.
    RoomId transient = RoomId::fromPrivateId(31);
    transient.setTransientPrivate(true);
    const Case cases[] = {
        { "public room: off", RoomId::fromTableId(5), 2, false, false, false, {} },
        { "private room: on", RoomId::fromPrivateId(30), 2, false, false, true, {} },
        { "private room, mute setting: off, sent muted", RoomId::fromPrivateId(30), 2, true, false, false,
            { "groupMuteStateChange" } },
        { "transient private room ignores the setting", transient, 2, true, false, true, {} },
        { "one channel never gets voice activation", RoomId::fromPrivateId(30), 1, false, false, false,
            { "groupMuteStateChange" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        privateRoomsMuteMic = c.muteMicSetting;
        auto s = makeSession(c.id, c.invisible);
        // The answer is handed over without a join call before it, so one path serves public,
        // private and transient rooms alike.
        brevont::domain::RoomJoinData data;
        data.roomId = c.id;
        // Private rooms also get a group number from the answer; the audio address and the engine
        // signals below use that number.
        data.roomId.setGroupId(88);
        data.audioChannelCount = c.channels;
        s->onJoined(data);
        s->onMemberListReceived({ data.roomId, { sessionMemberRecord(kSessionOwnUid) }, true });
        s->onAudioConnectAddress({ RoomId::fromGroupId(88), QStringLiteral("voice.test"), 30088 });
        // Cleared right before the engine connects, so the log holds only what the connection sets
        // off.
        log.clear();
        emit media->audioConnected(RoomId::fromGroupId(88));
        EXPECT_EQ(s->isVoiceActivationModeOn(), c.expectVoiceActivation);
        // A change within the first second after the answer goes out when that second is over.
        EXPECT_TRUE(log.filter("groupMuteStateChange").isEmpty());
        // The first branch stops waiting as soon as the call shows up, within 3 seconds at most.
        // The second has to sit out the full time, 1100 ms against the delay of one second.
        if (!c.muteStatesSent.isEmpty())
            EXPECT_TRUE(QTest::qWaitFor([&] { return !log.filter("groupMuteStateChange").isEmpty(); }, 3000));
        else
            QTest::qWait(1100); // nothing may go out: only a wait past the second shows that
        // Comparing the whole list also shows that the state goes out once and not repeatedly.
        EXPECT_EQ(log.filter("groupMuteStateChange"), c.muteStatesSent);
        s.reset();
        log.clear();
    }
}

TEST_F(RoomSessionTest, AdminMuteAndRestrictedOrInvisibleUsers)
{
    auto s = joinedSession();
    // Voice activation is still off, so the request has nothing to disable and the user is not
    // told about an admin.
    s->onAdminMuteMicRequest({ RoomId::fromGroupId(77), QStringLiteral("boss") }); // already off
    EXPECT_TRUE(log.filter("disabledByAdmin").isEmpty());
    s->setVoiceActivationMode(true);
    EXPECT_TRUE(s->isVoiceActivationModeOn());
    s->onAdminMuteMicRequest({ RoomId::fromGroupId(77), QStringLiteral("boss") });
    EXPECT_FALSE(s->isVoiceActivationModeOn());
    // One signal for two requests: only the one that found voice activation on reports the admin's
    // name.
    EXPECT_EQ(log.filter("disabledByAdmin"), QStringList { "disabledByAdmin(boss)" });

    auto invisible = makeSession(RoomId::fromTableId(6), true);
    invisible->join();
    brevont::domain::RoomJoinData data = joinAnswer(6, 66);
    // Both the session and the answer mark the user as invisible.
    data.isInvisible = true;
    invisible->onJoined(data);
    EXPECT_FALSE(invisible->isVoiceActivationAllowed());
    log.clear();
    // An invisible user cannot queue for the microphone: nothing may be sent and no signal may
    // follow.
    invisible->requestMic();
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(RoomSessionTest, MemberEvents)
{
    using brevont::domain::AdminLevel;
    struct Case
    {
        const char* name;
        std::function<void(Session&)> act;
        // Runs right after the act on the same session and may drive it further, as the mass
        // restriction does to lift itself.
        std::function<void(Session&)> check;
    };
    // Captured by reference in the cases, so it has to stand before them and outlive them.
    const RoomId room = RoomId::fromGroupId(77);
    const Case cases[] = {
        { "restricting the talking own member closes the microphone and voice activation",
            [&](Session& s) {
                s.setVoiceActivationMode(true);
                // The own member has to be talking already, so that the restriction has an open
                // microphone to close.
                emit media->iStartedTalking(room);
                log.clear();
                s.onMemberRestrict({ room, kSessionOwnUid });
            },
            [&](Session& s) {
                EXPECT_TRUE(s.ownMember()->isRestricted());
                EXPECT_FALSE(s.isVoiceActivationModeOn());
                EXPECT_TRUE(log.contains("audioToggleMic(0,77)"));
                // Takes the last report because more than one may be logged; the final state has
                // to be that no channel is free to a restricted user.
                EXPECT_EQ(log.filter("availabilityAudioChannelsChanged").last(),
                    "availabilityAudioChannelsChanged(0)");
                EXPECT_FALSE(s.startTalking());
            } },
        { "a mass restriction spares the excepted user and is lifted for everyone",
            [&](Session& s) {
                // The number is the user to spare: 1 stays free while 2 and the own user are
                // restricted.
                s.onMassRestrict({ room, 1, true });
            },
            [&](Session& s) {
                EXPECT_FALSE(s.member(1)->isRestricted());
                EXPECT_TRUE(s.member(2)->isRestricted());
                EXPECT_TRUE(s.ownMember()->isRestricted());
                // Lifting names nobody, and both restricted members must come free again.
                s.onMassRestrict({ room, 0, false });
                EXPECT_FALSE(s.member(2)->isRestricted());
                EXPECT_FALSE(s.ownMember()->isRestricted());
            } },
        { "mute state",
            [&](Session& s) {
                s.onMemberMuteStateChanged({ room, 2, true });
            },
            [&](Session& s) { EXPECT_TRUE(s.member(2)->isMuted()); } },
        { "events for strangers change nothing",
            [&](Session& s) {
                // User 99 is not in the list, so none of these events may create a member or
                // remove one.
                s.onMemberRestrict({ room, 99 });
                s.onMemberMuteStateChanged({ room, 99, true });
                s.onMemberLeft({ room, 99 });
            },
            [&](Session& s) { EXPECT_EQ(s.members().size(), 3); } },
        { "a camera of a member counts once",
            [&](Session& s) {
                s.onPublisherChanged({ room, 2, true, false });
                // The second start is a repeat for the same user and must not raise the count to
                // 2.
                s.onPublisherChanged({ room, 2, true, false });
            },
            [&](Session& s) {
                EXPECT_EQ(s.info()->publisherCount(), 1);
                // A member who leaves takes the camera along, without a stop event of its own.
                s.onMemberLeft({ room, 2 });
                EXPECT_EQ(s.info()->publisherCount(), 0);
            } },
        { "the owner by the join answer is an owner member",
            [&](Session& s) {
                // The record sets no admin level. The expected level 10 comes from uid 50 being
                // the owner id in the join answer.
                brevont::domain::MemberData owner = sessionMemberRecord(50);
                s.onMemberJoined({ room, owner });
            },
            [&](Session& s) { EXPECT_EQ(s.member(50)->adminLevel(), AdminLevel(10)); } },
        { "nickname lookup", [](Session&) {},
            [](Session& s) {
                // The match is exact in case, and an unknown name gives a null pointer.
                EXPECT_EQ(s.memberByNickname("user2")->uid(), 2);
                EXPECT_TRUE(s.memberByNickname("User2").isNull());
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = makeSession(RoomId::fromTableId(5));
        s->join();
        brevont::domain::RoomJoinData data = joinAnswer(5, 77);
        // Set for every case, but it matters only where user 50 joins.
        data.ownerId = 50;
        s->onJoined(data);
        s->onAudioConnectAddress({ room, QStringLiteral("voice.test"), 30077 });
        emit media->audioConnected(room);
        s->onMemberListReceived({ room,
            { sessionMemberRecord(kSessionOwnUid), sessionMemberRecord(1), sessionMemberRecord(2) }, true });
        c.act(*s);
        c.check(*s);
        s.reset();
        log.clear();
    }
}

TEST_F(RoomSessionTest, CameraStartedBeforeTheJoinCountsForTwoSecondsFromTheLatestEvent)
{
    auto s = joinedSession();
    const RoomId room = RoomId::fromGroupId(77);
    // Users 7 and 8 are not members yet, so the session has to remember their cameras until they
    // join.
    s->onPublisherChanged({ room, 7, true, false });
    s->onPublisherChanged({ room, 8, true, false });
    clock.advance(1500);
    s->onPublisherChanged({ room, 8, true, false }); // again: a fresh two seconds
    s->onMemberJoined({ room, sessionMemberRecord(7) }); // 1.5 s after its start: counts
    EXPECT_TRUE(s->member(7)->isPublishing());
    // The clock stands at 2500 now. Counted from the first event at 0 the camera of user 8 would
    // be too old, but counted from the repeat at 1500 its age is 1000.
    clock.advance(1000);
    s->onMemberJoined({ room, sessionMemberRecord(8) }); // 1 s after its latest event
    EXPECT_TRUE(s->member(8)->isPublishing());
    s->onPublisherChanged({ room, 9, true, false });
    // One millisecond short of the limit still counts; at exactly 2000, as for user 11 below, the
    // camera is forgotten.
    clock.advance(1999);
    s->onMemberJoined({ room, sessionMemberRecord(9) }); // just in time
    EXPECT_TRUE(s->member(9)->isPublishing());
    s->onPublisherChanged({ room, 11, true, false });
    clock.advance(2000);
    s->onMemberJoined({ room, sessionMemberRecord(11) }); // too late
    EXPECT_FALSE(s->member(11)->isPublishing());
    // Users 7, 8 and 9 joined in time; user 11 adds nothing.
    EXPECT_EQ(s->info()->publisherCount(), 3);
}

TEST_F(RoomSessionTest, CameraEventsOfAWatchedUserMarkAndRestartTheViewer)
{
    core::video::VideoViewerManager manager;
    // Assigned before the session is made, so the manager can be found from its first event on.
    viewers = &manager;
    auto s = joinedSession();
    const RoomId room = RoomId::fromGroupId(77);
    // A camera started before its user joined, already watched: viewed at once on the join.
    manager.startViewer(7, room);
    s->onPublisherChanged({ room, 7, true, false });
    s->onMemberJoined({ room, sessionMemberRecord(7) });
    ASSERT_TRUE(s->member(7));
    EXPECT_TRUE(s->member(7)->isPublishing());
    EXPECT_TRUE(s->member(7)->isViewedNow());
    // The same state again: the stream restarted, so its viewer reconnects.
    EXPECT_FALSE(manager.viewer(7)->isReconnecting());
    s->onPublisherChanged({ room, 7, true, false });
    EXPECT_TRUE(manager.viewer(7)->isReconnecting());
    // A member's camera that starts while a viewer waits for it: the viewer reconnects.
    manager.startViewer(1, room);
    s->onPublisherChanged({ room, 1, true, false });
    EXPECT_TRUE(s->member(1)->isViewedNow());
    EXPECT_TRUE(manager.viewer(1)->isReconnecting());
    // Without a viewer nothing is marked.
    s->onPublisherChanged({ room, 2, true, false });
    // The same event as for user 1, but with no viewer started for user 2 it leaves the viewed
    // mark off.
    EXPECT_FALSE(s->member(2)->isViewedNow());
    // The session goes first, while the manager still exists. The fixture's pointer is cleared
    // next, because the manager ends with this test.
    s.reset();
    viewers = nullptr;
}

TEST_F(RoomSessionTest, SenderRecordsFollowTheMembers)
{
    auto s = joinedSession();
    const auto repository = s->chatlogUserInfoRepository();
    // A member's record comes from the member, not from the nickname a message carries.
    const auto record = repository->chatlogUserInfo(2, QStringLiteral("someone else"));
    // Stops the test on a null record, as the next line reads through it.
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name, QStringLiteral("user2"));
    s->onMemberLeft({ RoomId::fromGroupId(77), 2 });
    // The record a message holds stays the same object after the member left.
    EXPECT_EQ(repository->chatlogUserInfo(2, QStringLiteral("user2")), record);
}

} // namespace
