/*
 * Tests three helpers that watch a joined room session: the notice after an admin mute, the
 * reminder for talking while muted, and the countdown of the microphone time. The fixture builds a
 * session, takes it through the join and the audio connection, and hands it to the helper under
 * test. Rows then act on the session or emit media signals, while a driven clock replaces waiting.
 * The signals are compared right after the action and, for the two notices, again once the hide
 * time has passed. One test checks that the helpers share ownership of the session.
 */
#include "core/audio/Session.h"
#include "core/rooms/ICurrentTalkers.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/MicTimerController.h"
#include "core/rooms/MutedByAdminNotificationPolicy.h"
#include "core/rooms/Session.h"
#include "core/rooms/TalkingWhileMutedPolicy.h"
#include "domain/ServerGateway.h"

#include "tests/core/rooms/DrivenMicClock.h"

#include "support/LogCapture.h"
#include "support/QtPrinters.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

using brevont::domain::RoomId;
using core::rooms::Session;
using roomclocktest::DrivenMicClock;

namespace {

constexpr int kPolicyOwnUid = 10;
// The room has table id 8, but after the join the media signals and the microphone calls name it
// by this group id.
constexpr int kPolicyGroup = 88;
constexpr int kPolicyHideMs = 400;

class RoomPoliciesTest : public ::testing::Test
{
protected:
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    // Media calls land in the server gateway's list, so the gateway has to be initialised first.
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    // An alias for the shared call list, so clearing it also clears what the gateway recorded.
    QStringList& log = gateway->calls;
    bool micTimerSwitch = true;

    // A joined public room of group 88 with the own member and members 1 and 2, audio connected,
    // held as the room manager holds its sessions.
    QSharedPointer<Session> joinedPolicySession(int channels, int micTimerSeconds = 0)
    {
        core::rooms::SessionServices services;
        services.mediaGateway = media;
        services.audio.ownUserId = [] { return kPolicyOwnUid; };
        services.audio.lateReconnectDelayMs = [] { return 1000; };
        services.ownUserId = [] { return kPolicyOwnUid; };
        services.isAdministeredRoom = [](int) { return false; };
        services.joinToken = [](int) { return QString(); };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [] { return false; };
        // Reads the fixture's switch at the time of the call, so a test can set it before it
        // builds the session.
        services.roomMicTimerEnabled = [this] { return micTimerSwitch; };
        QSharedPointer<Session> s(
            new Session(QSharedPointer<core::rooms::Info>::create(RoomId::fromTableId(8)), gateway,
                QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services),
            &QObject::deleteLater);
        // The steps build on each other: the join answer brings the group id by which the address,
        // the audio signal and the member list then find this session.
        s->join();
        brevont::domain::RoomJoinData data;
        data.roomId = RoomId::fromTableId(8);
        data.roomId.setGroupId(kPolicyGroup);
        // These two values decide whether the microphone timer runs: it needs a single channel and
        // a limit above 0.
        data.audioChannelCount = channels;
        data.micTimerDuration = micTimerSeconds;
        s->onJoined(data);
        s->onAudioConnectAddress({ RoomId::fromGroupId(kPolicyGroup), QStringLiteral("voice.test"), 30088 });
        emit media->audioConnected(RoomId::fromGroupId(kPolicyGroup));
        brevont::domain::MemberData own;
        own.uid = kPolicyOwnUid;
        brevont::domain::MemberData one;
        one.uid = 1;
        brevont::domain::MemberData two;
        two.uid = 2;
        s->onMemberListReceived({ RoomId::fromGroupId(kPolicyGroup), { own, one, two }, true });
        // Drops the calls made while joining, so a test sees only what it causes itself.
        log.clear();
        return s;
    }

    void talk(int uid, bool talking)
    {
        emit media->currentTalkerChanged(RoomId::fromGroupId(kPolicyGroup), uid, talking);
    }
};

// Each row lists the signals expected right after its action and those that may follow only with
// time.
TEST_F(RoomPoliciesTest, MutedByAdminNotice)
{
    struct Case
    {
        const char* name;
        std::function<void(Session&, DrivenMicClock&)> act;
        QStringList atOnce;
        QStringList later;
    };
    // Emits the session's signal directly, so only the policy's answer to it is tested, not the
    // session's own handling of a mute.
    const auto adminMute
        = [](Session& s) { emit s.voiceActivationModeDisabledByAdmin(QStringLiteral("boss")); };
    const Case cases[] = {
        { "two admin mutes: shown twice, hidden once after the second",
            [&](Session& s, DrivenMicClock& clock) {
                // With a hide time of 400 ms the mutes come at 0 and 200, and the action ends at
                // 500. The first deadline of 400 has passed without a hide because the second mute
                // moved it to 600.
                adminMute(s);
                clock.advance(kPolicyHideMs / 2);
                adminMute(s);
                clock.advance(kPolicyHideMs * 3 / 4);
            },
            { "show", "show" }, { "hide" } },
        { "voice activation on again hides at once, nothing later",
            [&](Session& s, DrivenMicClock&) {
                // Voice activation has to be on first so that the admin's request has something to
                // switch off. Switching it on again hides the notice and also cancels the pending
                // hide, so nothing follows later.
                s.setVoiceActivationMode(true);
                s.onAdminMuteMicRequest({ RoomId::fromGroupId(kPolicyGroup), QStringLiteral("boss") });
                s.setVoiceActivationMode(true);
            },
            { "show", "hide" }, {} },
        { "voice activation changes while hidden show nothing",
            [&](Session& s, DrivenMicClock&) {
                s.setVoiceActivationMode(true);
                s.setVoiceActivationMode(false);
            },
            {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSharedPointer<Session> s = joinedPolicySession(2);
        DrivenMicClock clock;
        // The policy takes the driven clock and is declared after it, so it is destroyed first.
        core::rooms::MutedByAdminNotificationPolicy policy(s, kPolicyHideMs, clock.clock());
        QStringList seen;
        QObject::connect(&policy, &core::rooms::MutedByAdminNotificationPolicy::showNotificationRequested,
            [&] { seen << "show"; });
        QObject::connect(&policy, &core::rooms::MutedByAdminNotificationPolicy::hideNotificationRequested,
            [&] { seen << "hide"; });
        c.act(*s, clock);
        EXPECT_EQ(seen, c.atOnce);
        // Twice the hide time is enough for any hide still pending to fire. The list is
        // cumulative, so the second check expects both parts together.
        clock.advance(kPolicyHideMs * 2);
        EXPECT_EQ(seen, c.atOnce + c.later);
    }
}

// Has the same two-step check as the notice test, with a setting that can turn the reminder off.
TEST_F(RoomPoliciesTest, TalkingWhileMutedReminder)
{
    struct Case
    {
        const char* name;
        bool setting;
        std::function<void(Session&, DrivenMicClock&)> act;
        QStringList atOnce;
        QStringList later;
    };
    const auto speak = [](Session& s) { emit s.voiceDetectedWhileBeingMuted(); };
    const Case cases[] = {
        { "three detections: one reminder, hidden after the last", true,
            [&](Session& s, DrivenMicClock& clock) {
                // Detections at 0, 200 and 400 ms move the hide from 400 to 600 and then to 800,
                // so the reminder is still visible when the action ends and is never shown twice.
                speak(s);
                clock.advance(kPolicyHideMs / 2);
                speak(s);
                clock.advance(kPolicyHideMs / 2);
                speak(s);
            },
            { "show" }, { "hide" } },
        { "after the reminder went away, the same closed period shows nothing", true,
            [&](Session& s, DrivenMicClock& clock) {
                speak(s);
                // The reminder hides at 400 ms, within this advance. The next detection belongs to
                // the same closed period and stays silent.
                clock.advance(kPolicyHideMs * 2);
                speak(s);
            },
            { "show", "hide" }, {} },
        { "opening and closing the microphone allows a new reminder", true,
            [&](Session& s, DrivenMicClock& clock) {
                speak(s);
                clock.advance(kPolicyHideMs * 2);
                // Opening the microphone ends the closed period, so the detection after closing it
                // counts as the first of a new one.
                s.setVoiceActivationMode(true);
                s.setVoiceActivationMode(false);
                speak(s);
            },
            { "show", "hide", "show" }, { "hide" } },
        { "after an admin mute nothing until voice activation is on again", true,
            [&](Session& s, DrivenMicClock&) {
                s.setVoiceActivationMode(true);
                s.onAdminMuteMicRequest({ RoomId::fromGroupId(kPolicyGroup), QStringLiteral("boss") });
                // This detection follows an admin mute and shows nothing. Only the one after voice
                // activation was on again gives the single "show".
                speak(s);
                s.setVoiceActivationMode(true);
                s.setVoiceActivationMode(false);
                speak(s);
            },
            { "show" }, { "hide" } },
        { "the setting off shows nothing", false, [&](Session& s, DrivenMicClock&) { speak(s); }, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSharedPointer<Session> s = joinedPolicySession(2);
        const bool setting = c.setting;
        DrivenMicClock clock;
        core::rooms::TalkingWhileMutedPolicy policy(
            s, [setting] { return setting; }, kPolicyHideMs, clock.clock());
        QStringList seen;
        QObject::connect(
            &policy, &core::rooms::TalkingWhileMutedPolicy::showNotification, [&] { seen << "show"; });
        QObject::connect(
            &policy, &core::rooms::TalkingWhileMutedPolicy::hideNotification, [&] { seen << "hide"; });
        c.act(*s, clock);
        EXPECT_EQ(seen, c.atOnce);
        clock.advance(kPolicyHideMs * 2);
        EXPECT_EQ(seen, c.atOnce + c.later);
    }

    SCOPED_TRACE("a detection while voice activation is on only writes the warning");
    QSharedPointer<Session> s = joinedPolicySession(2);
    // With voice activation on, a detection contradicts the state of the session, so the policy
    // logs a warning instead of reminding the user.
    s->setVoiceActivationMode(true);
    core::rooms::TalkingWhileMutedPolicy policy(
        s, [] { return true; }, kPolicyHideMs);
    int shown = 0;
    QObject::connect(&policy, &core::rooms::TalkingWhileMutedPolicy::showNotification, [&] { ++shown; });
    // Capturing starts after the set-up, so the warning found below comes from the detection.
    testsupport::LogCapture capture;
    speak(*s);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(capture.contains(QtWarningMsg, QStringLiteral("might be a VESK bug")));
}

// Each helper holds a strong reference, so the session must outlive its first owner and go away
// with the last helper.
TEST_F(RoomPoliciesTest, PoliciesShareTheSessionWithItsOwner)
{
    QSharedPointer<Session> owner = joinedPolicySession(2, 60);
    const QPointer<Session> watch = owner.data();
    DrivenMicClock driven;
    auto muted = std::make_unique<core::rooms::MutedByAdminNotificationPolicy>(owner);
    auto talking = std::make_unique<core::rooms::TalkingWhileMutedPolicy>(owner, [] { return true; });
    auto timer = std::make_unique<core::rooms::MicTimerController>(
        [] { return kPolicyOwnUid; }, owner, driven.clock());
    // The room manager lets go first: the policies keep the one shared session.
    owner.reset();
    // The session's deleter is deleteLater, which only queues the deletion. Delivering the queued
    // events here proves that the owner's reset queued none.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(watch);
    muted.reset();
    talking.reset();
    timer.reset();
    // The last helper has released the session, so the deletion is queued now and needs this
    // delivery to take place.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(watch);
}

TEST_F(RoomPoliciesTest, MicrophoneTimerCountsWholeSeconds)
{
    struct Case
    {
        const char* name;
        // The timer runs only with the switch on, one channel and a limit above 0. The last three
        // rows break one of these conditions each and expect no values.
        bool switchOn;
        int channels;
        int limit;
        // Before the controller exists, then after it was made.
        std::function<void()> before;
        std::function<void(DrivenMicClock&)> act;
        QStringList expected;
        bool ownMicClosed;
    };
    // Counts down with both ends included: seconds(60, 1) gives 60 entries, and the "0" appended
    // by the row makes 61.
    const auto seconds = [](int from, int to) {
        QStringList out;
        for (int i = from; i >= to; --i)
            out << QString::number(i);
        return out;
    };
    const Case cases[] = {
        { "a member's full minute, the own microphone untouched", true, 1, 60, [] {},
            [&](DrivenMicClock& clock) {
                // The first value goes out at once and 0 follows after 60 seconds. The remaining
                // 10 seconds must add nothing.
                talk(1, true);
                clock.advance(70000);
            },
            seconds(60, 1) << "0", false },
        { "the own time runs out: the microphone closes", true, 1, 3, [] {},
            [&](DrivenMicClock& clock) {
                // The own start comes through a separate signal without a uid. The limit of 3
                // reaches 0 after 3 seconds, and only then does the controller close the
                // microphone.
                emit media->iStartedTalking(RoomId::fromGroupId(kPolicyGroup));
                clock.advance(5000);
            },
            { "3", "2", "1", "0" }, true },
        { "a talker removed early: one 0, no further ticks", true, 1, 60, [] {},
            [&](DrivenMicClock& clock) {
                // 60, 59 and 58 go out at 0, 1 and 2 seconds. The stop at 2.5 seconds sends 0 at
                // once and ends the countdown, so the next 10 seconds are silent.
                talk(1, true);
                clock.advance(2500);
                talk(1, false);
                clock.advance(10000);
            },
            { "60", "59", "58", "0" }, false },
        { "the talker leaving after the time ran out says nothing more", true, 1, 1, [] {},
            [&](DrivenMicClock& clock) {
                // The limit of 1 second has already brought the 0 when the talker stops at 2
                // seconds, and a second 0 must not follow.
                talk(1, true);
                clock.advance(2000);
                talk(1, false);
                clock.advance(2000);
            },
            { "1", "0" }, false },
        // The first value goes out inside the constructor, before anyone can listen.
        { "made while a member talks: the full limit from now", true, 1, 2, [&] { talk(1, true); },
            [&](DrivenMicClock& clock) { clock.advance(3000); }, { "1", "0" }, false },
        { "switch off", false, 1, 60, [] {},
            [&](DrivenMicClock& clock) {
                // 61 seconds is just past the limit of 60, so a countdown that ran by mistake
                // would show all its values.
                talk(1, true);
                clock.advance(61000);
            },
            {}, false },
        { "two channels", true, 2, 60, [] {},
            [&](DrivenMicClock& clock) {
                talk(1, true);
                clock.advance(61000);
            },
            {}, false },
        { "no limit", true, 1, 0, [] {},
            [&](DrivenMicClock& clock) {
                talk(1, true);
                clock.advance(61000);
            },
            {}, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be set before the session and the controller are built, as either may ask for it
        // from then on.
        micTimerSwitch = c.switchOn;
        QSharedPointer<Session> s = joinedPolicySession(c.channels, c.limit);
        c.before();
        DrivenMicClock clock;
        core::rooms::MicTimerController controller([] { return kPolicyOwnUid; }, s, clock.clock());
        QStringList seen;
        QObject::connect(&controller, &core::rooms::MicTimerController::remainingMicTimeChanged,
            [&](int value) { seen << QString::number(value); });
        // Calls from the steps before the action must not count as the controller closing the
        // microphone.
        log.clear();
        c.act(clock);
        EXPECT_EQ(testsupport::lines(seen), testsupport::lines(c.expected));
        // Looks for the exact call that turns the microphone off in group 88. Rows that expect
        // false also prove that another member's time running out leaves the own microphone alone.
        EXPECT_EQ(log.contains(QStringLiteral("audioToggleMic(0,%1)").arg(kPolicyGroup)), c.ownMicClosed);
    }
}

} // namespace
