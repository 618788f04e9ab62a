/*
 * Runs voice sessions against a gateway that records the commands it receives. The sessions' own
 * signals go into the same list, so a test can compare the order of commands and signals in one
 * go. The tests play the audio engine by emitting the gateway's signals, each for a given room,
 * and clear the list between stages. Sessions made in one test share the gateway and affect each
 * other, because one room at a time is active. Most checks follow directly on the call; time has
 * to pass just where a delayed reconnection is concerned.
 */
#include "core/audio/Session.h"

#include "support/QtPrinters.h"
#include "support/RecordingMediaGateway.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using brevont::domain::RoomId;
using core::audio::Session;

namespace {

// The user id the sessions take as their own. It is the 1 in the expected talker signals and the
// "uid 1" of the QoS lines.
constexpr int kAudioOwnUid = 1;

class AudioSessionTest : public ::testing::Test
{
protected:
    // Declared before the gateway, which holds a pointer to it, so it is destroyed after the
    // gateway.
    QStringList log;
    std::shared_ptr<testsupport::RecordingMediaGateway> gateway
        = std::make_shared<testsupport::RecordingMediaGateway>(&log);
    // Read through a callback, so a test can change it after the session has been made.
    int lateDelayMs = 5;
    // Looked at while a session is being made, so it has to be set before makeSession().
    bool recordQos = false;

    // Makes a session without a room or connection and writes its signals to the log with the name
    // in front, which keeps two sessions in one test apart.
    std::unique_ptr<Session> makeSession(const QString& name)
    {
        core::audio::SessionEnvironment env;
        env.ownUserId = [] { return kAudioOwnUid; };
        env.lateReconnectDelayMs = [this] { return lateDelayMs; };
        // Left out by default, as the tests that compare the whole log would otherwise find QoS
        // lines between the commands.
        if (recordQos) {
            env.qosLog = [this](const core::qos::LogMsgData& e) {
                log << QStringLiteral("qos(%1,%2,%3,%4,%5,group %6,%7:%8,uid %9)")
                           .arg(e.component)
                           .arg(e.category)
                           .arg(e.event)
                           .arg(e.level)
                           .arg(e.summary)
                           .arg(e.contextId)
                           .arg(e.text)
                           .arg(e.number)
                           .arg(e.userId);
            };
        }
        auto s = std::make_unique<Session>(gateway, env);
        Session* raw = s.get();
        // The lambdas keep this and the name. Sessions are locals of a test and end before the
        // fixture, so signals sent during their destruction still find the log.
        QObject::connect(raw, &Session::userStartedTalking,
            [this, name](int u) { log << QStringLiteral("%1.userStartedTalking(%2)").arg(name).arg(u); });
        QObject::connect(raw, &Session::userStoppedTalking,
            [this, name](int u) { log << QStringLiteral("%1.userStoppedTalking(%2)").arg(name).arg(u); });
        QObject::connect(raw, &Session::connectionStateChanged,
            [this, name] { log << name + QStringLiteral(".connectionStateChanged"); });
        QObject::connect(raw, &Session::audioSpeakerStateChanged,
            [this, name] { log << name + QStringLiteral(".audioSpeakerStateChanged"); });
        QObject::connect(raw, &Session::voiceActivationModeChanged,
            [this, name] { log << name + QStringLiteral(".voiceActivationModeChanged"); });
        QObject::connect(raw, &Session::reconnectRequested,
            [this, name] { log << name + QStringLiteral(".reconnectRequested"); });
        QObject::connect(raw, &Session::myMicrophoneVolumeChanged, [this, name](double v) {
            log << name + QStringLiteral(".myMicrophoneVolumeChanged(%1)").arg(v);
        });
        return s;
    }

    // A session of group `group` with a playback created and connected.
    std::unique_ptr<Session> connectedSession(const QString& name, int group, int channels = 2)
    {
        auto s = makeSession(name);
        // The room must be set first, since connecting without one is ignored. The port is 30000
        // plus the group, so group 5 gets 30005.
        s->setRoom(RoomId::fromGroupId(group), 7, channels, 9);
        s->connectToServer(QStringLiteral("voice.test"), 30000 + group);
        // The engine's answer, which the session needs to count as connected. It does not make the
        // room active; a test has to do that itself.
        emit gateway->audioConnected(RoomId::fromGroupId(group));
        // Drops the lines of the connecting, so expected lists begin with the first action of the
        // test.
        log.clear();
        return s;
    }
};

TEST_F(AudioSessionTest, FirstConnectCreatesSilentPlaybackAndActivatesOnConnected)
{
    auto s = makeSession(QStringLiteral("A"));
    s->connectToServer(QStringLiteral("early"), 1); // before setRoom: ignored
    EXPECT_TRUE(log.isEmpty());

    s->setRoom(RoomId::fromGroupId(77), 7, 2, 9);
    s->activateIfAllowed(); // selected while still disconnected: nothing is sent
    EXPECT_EQ(testsupport::lines(log), testsupport::lines(QStringList { "A.audioSpeakerStateChanged" }));
    log.clear();

    s->connectToServer(QStringLiteral("voice.test"), 30077);
    // The playback starts with speaker and microphone off. In the toggle commands the first number
    // is the switch and the second the group.
    EXPECT_EQ(testsupport::lines(log),
        testsupport::lines((QStringList { "audioCreatePlayback(77,voice.test:30077)",
            "audioToggleSpeaker(0,77)", "audioToggleMic(0,77)", "A.audioSpeakerStateChanged" })));
    // setRoom() got 7, 2 and 9 after the room: setting A, the channel count and setting B.
    EXPECT_EQ(gateway->lastPlayback.audioChannels, 2);
    EXPECT_EQ(gateway->lastPlayback.roomAudioSettingA, 7);
    EXPECT_EQ(gateway->lastPlayback.roomAudioSettingB, 9);
    EXPECT_EQ(gateway->lastPlayback.userId, kAudioOwnUid);
    log.clear();

    emit gateway->audioConnected(RoomId::fromGroupId(78)); // another room's event
    EXPECT_TRUE(log.isEmpty());
    emit gateway->audioConnected(RoomId::fromGroupId(77));
    // The activation asked for before connecting takes effect now: the group becomes active first,
    // then its speaker goes on, and the connection state is announced last.
    EXPECT_EQ(testsupport::lines(log),
        testsupport::lines((QStringList { "audioSetActiveGroup(77)", "audioToggleSpeaker(1,77)",
            "A.audioSpeakerStateChanged", "A.connectionStateChanged" })));
    EXPECT_EQ(s->connectionState(), 1);
}

TEST_F(AudioSessionTest, ActivatingOneRoomStepsTheOtherBack)
{
    auto a = connectedSession(QStringLiteral("A"), 1);
    auto b = connectedSession(QStringLiteral("B"), 2);
    a->activateIfAllowed();
    log.clear();

    b->activateIfAllowed();
    // B takes over first and A is switched off after that, microphone before speaker. Both
    // sessions change within the one call on B.
    EXPECT_EQ(testsupport::lines(log),
        testsupport::lines(
            (QStringList { "audioSetActiveGroup(2)", "audioToggleSpeaker(1,2)", "B.audioSpeakerStateChanged",
                "audioToggleMic(0,1)", "audioToggleSpeaker(0,1)", "A.audioSpeakerStateChanged" })));
    EXPECT_TRUE(b->isActive());
    EXPECT_FALSE(a->isActive());

    // A new playback of A: B, still the active room, asserts itself again.
    log.clear();
    a->connectToServer(QStringLiteral("other"), 5);
    EXPECT_TRUE(b->isActive());
    EXPECT_FALSE(a->isActive());
    // A new server means a new playback: the old one is shut down before the next is created, and
    // this one starts silent. The first four lines and the last are compared; what lies between is
    // left open.
    EXPECT_EQ(testsupport::lines(log.mid(0, 4)),
        testsupport::lines((QStringList { "audioShutdownPlayback(1)", "audioCreatePlayback(1,other:5)",
            "audioToggleSpeaker(0,1)", "audioToggleMic(0,1)" })));
    EXPECT_EQ(log.last(), "A.audioSpeakerStateChanged");
}

TEST_F(AudioSessionTest, SpeakerAndVoiceActivationSwitches)
{
    struct Case
    {
        const char* name;
        // Separates speaker and microphone before the action, so the same switch can be tried with
        // and without the link.
        bool unlink;
        std::function<void(Session&)> act;
        QStringList expected;
    };
    // Each case starts with a session that is connected but not active. While linked, turning the
    // speaker off also sends the commands for microphone and voice activation; unlinked it sends
    // its own alone. Voice activation turns the microphone off before it goes on. The refreshed
    // parameters reach the gateway in another order than they were given: 4 and 6 go in, and 6
    // comes out before 4.
    const Case cases[] = {
        { "speaker on, inactive: activates once", false, [](Session& s) { s.setSpeakerEnabled(true); },
            { "audioSetActiveGroup(3)", "audioToggleSpeaker(1,3)", "S.audioSpeakerStateChanged" } },
        { "speaker off, linked: microphone and voice activation go too", false,
            [](Session& s) { s.setSpeakerEnabled(false); },
            { "audioToggleSpeaker(0,3)", "audioToggleMic(0,3)", "audioSetVoiceActivation(3,0)",
                "S.voiceActivationModeChanged", "S.audioSpeakerStateChanged" } },
        { "speaker off, unlinked: only the speaker", true, [](Session& s) { s.setSpeakerEnabled(false); },
            { "audioToggleSpeaker(0,3)", "S.audioSpeakerStateChanged" } },
        { "voice activation on", true, [](Session& s) { s.setVoiceActivationMode(true); },
            { "audioToggleMic(0,3)", "audioSetVoiceActivation(3,1)", "S.voiceActivationModeChanged" } },
        { "ignore user", false, [](Session& s) { s.ignoreUser(42, true); }, { "audioIgnoreUser(42,1)" } },
        { "audio parameters refreshed", false, [](Session& s) { s.setAudioParameters(4, 3, 6); },
            { "audioReInit(3,6,4,3)" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = connectedSession(QStringLiteral("S"), 3);
        if (c.unlink)
            s->unlinkSpeakerAndMicrophone();
        c.act(*s);
        EXPECT_EQ(testsupport::lines(log), testsupport::lines(c.expected));
        // Destroying the session sends a shutdown command to the log, so it has to happen before
        // the clearing, or that line would open the next case.
        s.reset();
        log.clear();
    }
}

TEST_F(AudioSessionTest, OperationsNeedingAConnectionAreIgnoredWhileDisconnected)
{
    auto s = makeSession(QStringLiteral("S"));
    // A room alone is not enough: connectToServer() is not called here, so the operations below
    // have no playback to act on.
    s->setRoom(RoomId::fromGroupId(4), 1, 2, 3);
    s->setVoiceActivationMode(true);
    s->turnMicrophoneOn();
    s->turnMicrophoneOff();
    s->ignoreUser(5, true);
    s->setAudioParameters(9, 9, 9);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(s->isVoiceActivationModeOn());
    // Still the values from setRoom(); the 9, 9, 9 were dropped and not kept for a later
    // connection.
    EXPECT_EQ(s->audioParameters(), (Session::AudioParameters { 1, 2, 3 }));
}

TEST_F(AudioSessionTest, Talkers)
{
    auto s = connectedSession(QStringLiteral("S"), 5);
    const RoomId room = RoomId::fromGroupId(5);
    emit gateway->currentTalkerChanged(room, 42, true);
    // A repeated start of the same talker is not announced again.
    emit gateway->currentTalkerChanged(room, 42, true);
    // Another room's talker, which this session must leave out of its list.
    emit gateway->currentTalkerChanged(RoomId::fromGroupId(6), 43, true);
    emit gateway->myMicrophoneWasBlocked(room);
    emit gateway->iStartedTalking(room); // blocked: nobody added
    emit gateway->myMicrophoneWasUnblocked(room);
    emit gateway->iStartedTalking(room);
    emit gateway->iStoppedTalking(room);
    // A volume without a room is not passed on; the next one, with this session's room, is.
    emit gateway->microphoneVolumeChanged(0.5, std::nullopt);
    emit gateway->microphoneVolumeChanged(0.25, room);
    EXPECT_EQ(testsupport::lines(log),
        testsupport::lines((QStringList { "S.userStartedTalking(42)", "S.userStartedTalking(1)",
            "S.userStoppedTalking(1)", "S.myMicrophoneVolumeChanged(0.25)" })));
    // The own user was added and taken out again, so 42 alone is left.
    EXPECT_EQ(s->talkers(), std::vector<int> { 42 });
}

TEST_F(AudioSessionTest, DisconnectClearsEveryTalkerAndAsksForANewServer)
{
    auto s = connectedSession(QStringLiteral("S"), 5);
    const RoomId room = RoomId::fromGroupId(5);
    emit gateway->currentTalkerChanged(room, 42, true);
    emit gateway->iStartedTalking(room);
    log.clear();

    emit gateway->audioDisconnected(room);
    // The talkers are ended first, in the order they began. The request for a new server comes
    // last, after the old playback is shut down, so a listener that reconnects at once does not
    // meet the old one.
    EXPECT_EQ(testsupport::lines(log),
        testsupport::lines(
            (QStringList { "S.userStoppedTalking(42)", "S.userStoppedTalking(1)", "S.connectionStateChanged",
                "audioShutdownPlayback(5)", "S.audioSpeakerStateChanged", "S.reconnectRequested" })));
    EXPECT_TRUE(s->talkers().empty());
}

// The voice connection's moments reach the QoS log with the room, the server and the user.
TEST_F(AudioSessionTest, ConnectDisconnectAndMoveAreQosEvents)
{
    // Has to come before makeSession(), which decides there whether the session gets a QoS
    // callback.
    recordQos = true;
    auto s = makeSession(QStringLiteral("A"));
    s->setRoom(RoomId::fromGroupId(77), 7, 2, 9);
    s->connectToServer(QStringLiteral("voice.test"), 30077);
    // Asking for a connection reports nothing yet; the event comes with the engine's answer.
    EXPECT_EQ(log.filter(QStringLiteral("qos(")), QStringList());

    emit gateway->audioConnected(RoomId::fromGroupId(77));
    EXPECT_EQ(log.filter(QStringLiteral("qos(")),
        QStringList { "qos(1,5,1,32,voice group connected,group 77,voice.test:30077,uid 1)" });
    log.clear();

    emit gateway->audioDisconnected(RoomId::fromGroupId(77));
    // A copy, so the positions found below all refer to the same list.
    const QStringList afterDrop = log;
    const int qosAt = afterDrop.indexOf(
        QStringLiteral("qos(1,5,5,8,voice group disconnected,group 77,voice.test:30077,uid 1)"));
    // Stops the test here if the event is missing, because the comparisons below need its
    // position.
    ASSERT_GE(qosAt, 0) << afterDrop.join('\n').toStdString();
    // Reported after the state change and before the playback is shut down.
    EXPECT_LT(afterDrop.indexOf(QStringLiteral("A.connectionStateChanged")), qosAt);
    EXPECT_GT(afterDrop.indexOf(QStringLiteral("audioShutdownPlayback(77)")), qosAt);
    log.clear();

    // Another server for the same room: the move is reported with the new address.
    s->connectToServer(QStringLiteral("other.test"), 31000);
    // The move is reported by the call itself, before the engine has confirmed the new server.
    EXPECT_EQ(log.filter(QStringLiteral("qos(")),
        QStringList { "qos(1,5,8,8,audio group moved/reconnect,group 77,other.test:31000,uid 1)" });
    // Events of another room are not this session's.
    log.clear();
    emit gateway->audioConnected(RoomId::fromGroupId(78));
    EXPECT_EQ(log.filter(QStringLiteral("qos(")), QStringList());
}

TEST_F(AudioSessionTest, EleventhDisconnectInARowWaitsAndAConnectResetsTheCount)
{
    auto s = connectedSession(QStringLiteral("S"), 5);
    const RoomId room = RoomId::fromGroupId(5);
    // No connect comes between these, so they count as one row. Each of the ten asks for a
    // reconnection at once.
    for (int i = 0; i < 10; ++i)
        emit gateway->audioDisconnected(room);
    EXPECT_EQ(log.count("S.reconnectRequested"), 10);
    log.clear();

    lateDelayMs = 30;
    // The eleventh in the row starts the delay instead. The check right after it finds no request,
    // and the wait that follows lets the timer run out.
    emit gateway->audioDisconnected(room);
    EXPECT_EQ(log.count("S.reconnectRequested"), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.contains("S.reconnectRequested"); }, 2000));

    // A successful connection sets the count back, so the next disconnect is the first of a new
    // row and asks without delay.
    emit gateway->audioConnected(room);
    log.clear();
    emit gateway->audioDisconnected(room);
    EXPECT_EQ(log.count("S.reconnectRequested"), 1);
}

TEST_F(AudioSessionTest, ShutdownEndsPlaybackAndAnyPendingReconnect)
{
    auto s = connectedSession(QStringLiteral("S"), 5);
    const RoomId room = RoomId::fromGroupId(5);
    for (int i = 0; i < 11; ++i)
        emit gateway->audioDisconnected(room); // the last one arms the timer
    // Connects again while the delayed request from the loop is still pending, so the shutdown
    // below meets both a live playback and an earlier timer.
    s->connectToServer(QStringLiteral("voice.test"), 30005);
    emit gateway->audioConnected(room);
    emit gateway->currentTalkerChanged(room, 42, true);
    log.clear();

    s->shutdown();
    // Unlike after a disconnect, the playback is shut down before the state change is announced,
    // and no new server is asked for.
    EXPECT_EQ(testsupport::lines(log),
        testsupport::lines((QStringList {
            "S.userStoppedTalking(42)", "audioShutdownPlayback(5)", "S.connectionStateChanged" })));
    log.clear();
    emit gateway->audioDisconnected(room); // a late engine event after leaving
    // Longer than the delay of 5 ms, so a timer still armed would have fired by then.
    QTest::qWait(20); // no reconnection may come: only a wait shows that
    EXPECT_FALSE(log.contains("S.reconnectRequested"));
}

TEST_F(AudioSessionTest, DestroyedSessionShutsDownEvenWithoutConnectAndLeavesTheRegistry)
{
    auto a = connectedSession(QStringLiteral("A"), 1);
    {
        auto never = makeSession(QStringLiteral("N"));
    }
    // The destructor sends the shutdown in any case. This session never got a room, so the command
    // carries group 0.
    EXPECT_EQ(testsupport::lines(log), testsupport::lines(QStringList { "audioShutdownPlayback(0)" }));
    log.clear();
    // Activating a room reaches the other sessions too, so one that is destroyed must no longer be
    // among them.
    a->activateIfAllowed(); // the gone session gets no event
    EXPECT_EQ(log.last(), "A.audioSpeakerStateChanged");
}

} // namespace
