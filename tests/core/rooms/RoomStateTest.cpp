/*
 * Tests a single room Session by calling its handlers directly, as if the server's events had
 * arrived, and comparing what the session does in return. Session signals, server calls, media
 * calls and player calls end up in one string log, so their order can be checked too. One helper
 * builds a session whose services read fixture fields, and another brings such a session to a
 * joined room with members and then empties the log. Many tests are tables of cases that use a new
 * session per case and clear the log in between. The last test leaves the session aside and
 * follows a remembered password through the Core locator to the secret store.
 */
#include "core/Core.h"
#include "core/audio/Session.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/messages/RoomFeed.h"
#include "core/chatlog/messages/ServerWarning.h"
#include "core/rooms/IMember.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/rooms/SystemMessagesFilter.h"
#include "core/youtube/YouTubeManager.h"
#include "domain/ServerGateway.h"

#include "RoomsFakeSettings.h"

#include "support/FakeYoutubePlayer.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <QTest>

#include <gtest/gtest.h>

using brevont::domain::RoomId;
using core::rooms::Session;

namespace {

constexpr int kStateOwnUid = 10;
constexpr int kStateGroup = 77;

// The nickname follows from the uid, so user 2 is "user2", the name that the camera notice
// "feed(7,user2)" expects.
brevont::domain::MemberData stateMemberRecord(int uid)
{
    brevont::domain::MemberData m;
    m.uid = uid;
    m.nickname = QStringLiteral("user%1").arg(uid);
    return m;
}

// Join requests with what they carry, so a test sees which password went out.
// The notices of the room's chat log, as "feed(kind,name)" and "warning(text)".
QStringList stateNotices(const Session& s)
{
    using core::chatlog::messages::Message;
    QStringList out;
    // Keeps the order of the chat log and passes over messages of other types, so an empty result
    // means no notice and no warning, not an empty chat log.
    for (const auto& m : s.chatlog()->messages()) {
        // The type has to be checked before the cast: static_cast does no check of its own.
        if (m->type == Message::Type::RoomFeed) {
            const auto& feed = static_cast<const core::chatlog::messages::RoomFeed&>(*m);
            // A missing name is written as "-" and an empty one as nothing. "feed(5,)" therefore
            // says that a name was set and is empty.
            out << QStringLiteral("feed(%1,%2)").arg(int(feed.feedType)).arg(feed.userName.value_or("-"));
        } else if (m->type == Message::Type::ServerWarning) {
            out << QStringLiteral("warning(%1)")
                       .arg(static_cast<const core::chatlog::messages::ServerWarning&>(*m).text);
        }
    }
    return out;
}

// The secret store's side of remembered room passwords: records each write, answers with `status`.
class RoomPasswordStore : public roomstest::RoomsFakeSettings
{
public:
    // Forgetting a password arrives here too, as a write of an empty string, and is recorded in
    // the same form, for example "5:".
    duzi::base::Reply<brevont::domain::SecretResult>* setProtectedRoomPassword(
        const RoomId& room, const QString& password) override
    {
        writes << QStringLiteral("%1:%2").arg(room.tableId()).arg(password);
        auto* reply = new duzi::base::Reply<brevont::domain::SecretResult>();
        reply->setValue({ status, QString() });
        // The value is already set, but the reply finishes only after this method has returned,
        // which gives the caller time to attach to it.
        reply->finishLater();
        return reply;
    }

    QStringList writes;
    // Read on each write, so a test has to set it before the store is used.
    brevont::domain::SecretStatus status = brevont::domain::SecretStatus::Ok;
};

// Logs the password for both kinds of join, by table id and by private token, so that a first
// attempt without a password can be told from a later one with it.
class PasswordRecordingGateway : public testsupport::RecordingServerGateway
{
public:
    void groupJoinByTableID(const RoomId& id, const QString& password, bool) override
    {
        calls << QStringLiteral("groupJoinByTableID(%1,%2)").arg(id.tableId()).arg(password);
    }
    void joinPrivateGroup(const QString& token, const QString& password) override
    {
        calls << QStringLiteral("joinPrivateGroup(%1,%2)").arg(token, password);
    }
};

class RoomStateTest : public ::testing::Test
{
protected:
    std::shared_ptr<PasswordRecordingGateway> gateway = std::make_shared<PasswordRecordingGateway>();
    // Bound to the gateway's own list, so gateway must be declared before it. The media gateway,
    // the fake player and the signal recorders below write to the same list.
    QStringList& log = gateway->calls;
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    // This switch, serviceTier and publishingRoom are read through callbacks that capture the
    // fixture, so a change also affects a session that already exists.
    bool micTimerSwitch = true;
    int serviceTier = 3;
    RoomId publishingRoom;
    QStringList storedPasswords;
    // Unlike the fields read through callbacks, this pointer is handed over when makeSession runs.
    // It has to be set before that, and the filter has to outlive the session.
    core::rooms::SystemMessagesFilter* noticeFilter = nullptr;
    testsupport::FakeYoutubePlayer player { &gateway->calls };

    // Builds a session that has not asked to join yet and connects its signals to the log. A
    // signal is logged under its name, with the argument in brackets where the tests look at it.
    std::unique_ptr<Session> makeSession(RoomId id)
    {
        core::rooms::SessionServices services;
        services.mediaGateway = media;
        services.audio.ownUserId = [] { return kStateOwnUid; };
        services.audio.lateReconnectDelayMs = [] { return 1000; };
        services.ownUserId = [] { return kStateOwnUid; };
        services.isAdministeredRoom = [](int) { return false; };
        // Turns up in private joins as the first value, as in "joinPrivateGroup(tok,s3cr3t-pw)".
        services.joinToken = [](int) { return QStringLiteral("tok"); };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [] { return false; };
        services.roomMicTimerEnabled = [this] { return micTimerSwitch; };
        services.ownServiceTier = [this] { return serviceTier; };
        // The tests set publishingRoom by table id alone, while a joined session also knows its
        // group 77. The comparison has to treat both as the same room.
        services.isPublishingVideoInRoom = [this](const RoomId& room) { return publishingRoom == room; };
        // Goes into a list of its own and not into the log, so its place among the signals is not
        // recorded.
        services.storeRoomPassword = [this](const RoomId& room, const QString& password) {
            storedPasswords << QStringLiteral("%1:%2").arg(room.tableId()).arg(password);
        };
        // Two numbers in the wrong-password test hang on this value: at least 290 ms until the
        // report, and a wait of 400 ms to show that none comes. Change them together.
        services.wrongPasswordDelayMs = 300;
        services.systemMessagesFilter = noticeFilter;
        auto s = std::make_unique<Session>(QSharedPointer<core::rooms::Info>::create(id), gateway,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
        Session* raw = s.get();
        // The player belongs to the fixture, so it outlives the sessions, which the tests hold as
        // locals.
        raw->youTubeManager()->setPlayerController(&player);
        // Makes a slot that logs a fixed name. It takes no parameters, which Qt permits for
        // signals that have some, so the same recorder fits signals of different shapes. The names
        // are string literals and stay valid for as long as the connection lives.
        const auto record = [this](const char* name) { return [this, name] { log << name; }; };
        QObject::connect(raw, &Session::presentationModeChanged, record("presentationModeChanged"));
        QObject::connect(raw, &Session::presenterChanged, record("presenterChanged"));
        QObject::connect(raw, &Session::restrictionTypeChanged, record("restrictionTypeChanged"));
        QObject::connect(raw, &Session::statusMessageChanged, record("statusMessageChanged"));
        QObject::connect(
            raw, &Session::multiAudioChannelStateChanged, record("multiAudioChannelStateChanged"));
        QObject::connect(
            raw, &Session::voiceActivationModeSupportChanged, record("voiceActivationModeSupportChanged"));
        // QString::arg writes a bool as 1 or 0, hence "availabilityAudioChannelsChanged(1)" in the
        // expected lists.
        QObject::connect(raw, &Session::availabilityAudioChannelsChanged,
            [this](bool a) { log << QStringLiteral("availabilityAudioChannelsChanged(%1)").arg(a); });
        QObject::connect(raw, &Session::someoneViewedYourCam, record("someoneViewedYourCam"));
        QObject::connect(raw, &Session::anonymousViewedYourCam, record("anonymousViewedYourCam"));
        QObject::connect(raw, &Session::memberViewedYourCam,
            [this](int uid) { log << QStringLiteral("memberViewedYourCam(%1)").arg(uid); });
        QObject::connect(
            raw, &Session::passwordVerificationRequested, record("passwordVerificationRequested"));
        QObject::connect(raw, &Session::passwordVerificationFailed, record("passwordVerificationFailed"));
        QObject::connect(
            raw, &Session::joinRoomWithPasswordRequested, record("joinRoomWithPasswordRequested"));
        QObject::connect(raw, &Session::joinRoomFailedByOtherReason,
            [this](const QString& m) { log << QStringLiteral("joinRoomFailedByOtherReason(%1)").arg(m); });
        QObject::connect(raw, &Session::youWereBanned,
            [this](const QString& a) { log << QStringLiteral("youWereBanned(%1)").arg(a); });
        QObject::connect(raw, &Session::youWereBounced,
            [this](const QString& a) { log << QStringLiteral("youWereBounced(%1)").arg(a); });
        QObject::connect(raw, &Session::youWereKickedWithMessage,
            [this](const QString& m) { log << QStringLiteral("youWereKickedWithMessage(%1)").arg(m); });
        QObject::connect(raw, &Session::connectionLost, record("connectionLost"));
        QObject::connect(raw, &Session::shutdowned, record("shutdowned"));
        return s;
    }

    // Carries table 5 and group 77 together. That lets the tests name the room by group
    // afterwards, although the session was created from the table id alone. Two channels are the
    // default, which makes the room a multi-channel one.
    static brevont::domain::RoomJoinData stateJoinAnswer(int channels = 2)
    {
        brevont::domain::RoomJoinData data;
        data.roomId = RoomId::fromTableId(5);
        data.roomId.setGroupId(kStateGroup);
        data.name = QStringLiteral("Lounge");
        data.audioChannelCount = channels;
        return data;
    }

    // Room 5 / group 77, joined with the answer given, audio connected, members own, 1 and 2.
    std::unique_ptr<Session> joinedStateSession(
        const brevont::domain::RoomJoinData& answer = stateJoinAnswer())
    {
        auto s = makeSession(RoomId::fromTableId(5));
        s->join();
        // Has to come before the next steps: they name the room by group 77, which the session
        // learns from this answer.
        s->onJoined(answer);
        s->onAudioConnectAddress({ RoomId::fromGroupId(kStateGroup), QStringLiteral("voice.test"), 30077 });
        emit media->audioConnected(RoomId::fromGroupId(kStateGroup));
        s->onMemberListReceived({ RoomId::fromGroupId(kStateGroup),
            { stateMemberRecord(kStateOwnUid), stateMemberRecord(1), stateMemberRecord(2) }, true });
        // Drops what the join itself has logged, so that a test's expected list begins with its
        // own first action.
        log.clear();
        return s;
    }
};

TEST_F(RoomStateTest, FeaturedModeAndPresenterStepByStep)
{
    using brevont::domain::FeaturedModeChangedData;
    const RoomId room = RoomId::fromGroupId(kStateGroup);
    struct Step
    {
        const char* name;
        FeaturedModeChangedData event;
        QStringList expected;
        bool presentation;
        bool youTube;
        std::optional<int> presenterId;
        std::optional<QString> presenterName;
    };
    // The steps run on one session and build on each other, so their order matters. The fourth,
    // for instance, names presenter 6 again and expects no presenterChanged, because the third has
    // already set that presenter. Mode 1 is the presentation, 2 is YouTube and 0 is neither.
    const Step steps[] = {
        { "presentation with a presenter", { room, 1, 5, QStringLiteral("p5") },
            { "presentationModeChanged", "presenterChanged", "player.unloadPage" }, true, false, 5,
            QStringLiteral("p5") },
        { "same presenter under another name: the name stays", { room, 1, 5, QStringLiteral("renamed") },
            { "player.unloadPage" }, true, false, 5, QStringLiteral("p5") },
        { "a new presenter without a name", { room, 1, 6, std::nullopt },
            { "presenterChanged", "player.unloadPage" }, true, false, 6, std::nullopt },
        { "YouTube mode ends the presentation; the presenter stays", { room, 2, 6, std::nullopt },
            { "presentationModeChanged", "player.loadPage" }, false, true, 6, std::nullopt },
        { "standard mode without a presenter", { room, 0, std::nullopt, std::nullopt },
            { "presenterChanged", "player.unloadPage" }, false, false, std::nullopt, std::nullopt },
    };
    auto s = joinedStateSession();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        s->onFeaturedModeChanged(step.event);
        // Whole lists are compared, so an extra signal fails just like a missing one. The player
        // is told to unload on each step that ends outside YouTube mode, even if nothing else has
        // changed.
        EXPECT_EQ(testsupport::lines(log), testsupport::lines(step.expected));
        EXPECT_EQ(s->isPresentationMode(), step.presentation);
        EXPECT_EQ(s->isYouTubeMode(), step.youTube);
        EXPECT_EQ(s->presenterId(), step.presenterId);
        EXPECT_EQ(s->presenterName(), step.presenterName);
        log.clear();
    }
}

// The state that comes with the join answer is taken over silently; the change signals are left to
// events that arrive later. Each case also loses the connection at the end to see what survives.
TEST_F(RoomStateTest, JoinAnswerSetsTheRoomStateWithoutSignals)
{
    struct Case
    {
        const char* name;
        int mode;
        bool webcamRestricted;
        bool textRestricted;
        QString videoId;
        bool presentation;
        int restriction;
        QStringList youTubeCalls;
    };
    const Case cases[] = {
        { "presentation, both restrictions", 1, true, true, {}, true, 7, { "player.unloadPage" } },
        { "YouTube with a video playing", 2, false, true, QStringLiteral("v1"), false, 5,
            { "player.loadPage" } },
        { "YouTube without a video", 2, true, false, {}, false, 3, { "player.loadPage" } },
        { "standard", 0, false, false, {}, false, 1, { "player.unloadPage" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        brevont::domain::RoomJoinData answer = stateJoinAnswer();
        answer.featuredMode = c.mode;
        answer.presenterId = 9;
        answer.presenterName = QStringLiteral("host");
        // The type is 1, plus 2 for this flag, plus 4 for the next one: both give 7, this one
        // alone 3, the other alone 5, none 1.
        answer.restrictionFlag2 = c.webcamRestricted;
        answer.restrictionFlag4 = c.textRestricted;
        answer.micTimerDuration = 45;
        // Three forms of answer come out of this: a video with an id, an empty video object in
        // YouTube mode, and no video object in the other modes.
        if (!c.videoId.isNull())
            answer.youTubeVideo = brevont::domain::YouTubeVideo { c.videoId, {}, {}, {}, {}, {} };
        else if (c.mode == 2)
            answer.youTubeVideo = brevont::domain::YouTubeVideo {};
        auto s = makeSession(RoomId::fromTableId(5));
        s->join();
        // Removes the join request, so that only the effects of the answer are looked at.
        log.clear();
        s->onJoined(answer);
        // The pattern wants "Changed" at the very end of an entry. Entries with an argument, such
        // as "availabilityAudioChannelsChanged(1)", end in a bracket and do not count here.
        EXPECT_EQ(log.filter(QRegularExpression("Changed$")), QStringList());
        // The shared video's own steps after the first are the YouTube manager's.
        EXPECT_EQ(
            log.filter(QRegularExpression("^player\\.(load|unload)Page")).value(0), c.youTubeCalls.value(0));
        EXPECT_EQ(s->isPresentationMode(), c.presentation);
        EXPECT_EQ(s->isYouTubeMode(), c.mode == 2);
        // The answer names presenter 9 in each case, but only a room in presentation mode takes
        // the presenter over.
        EXPECT_EQ(s->presenterId(), c.presentation ? std::optional<int>(9) : std::nullopt);
        EXPECT_EQ(s->restrictionType(), c.restriction);
        EXPECT_EQ(s->micTimerDuration(), 45);
        // A lost connection forgets the presenter but keeps the mode.
        s->setSuspended(true);
        EXPECT_FALSE(s->presenterId().has_value());
        EXPECT_EQ(s->isPresentationMode(), c.presentation);
        // Ends the session before the log is cleared, so that anything logged while it goes away
        // does not count towards the next case.
        s.reset();
        log.clear();
    }
}

TEST_F(RoomStateTest, RestrictionStatusAndAchievement)
{
    const RoomId room = RoomId::fromGroupId(kStateGroup);
    struct Case
    {
        bool webcam;
        bool text;
        int expected;
    };
    auto s = joinedStateSession();
    // One session goes through all five, each starting from the type the one before has left. The
    // last two are equal and show that the signal comes for each event, even when the type stays
    // 1.
    for (const Case& c : { Case { true, false, 3 }, Case { true, true, 7 }, Case { false, true, 5 },
             Case { false, false, 1 }, Case { false, false, 1 } }) {
        SCOPED_TRACE(QStringLiteral("webcam %1 text %2").arg(c.webcam).arg(c.text).toStdString());
        brevont::domain::RestrictionTypeChangeData data;
        data.roomId = room;
        data.restrictionFlag2 = c.webcam;
        data.restrictionFlag4 = c.text;
        s->onRestrictionTypeChange(data);
        EXPECT_EQ(s->restrictionType(), c.expected);
        EXPECT_EQ(log, QStringList { "restrictionTypeChanged" });
        log.clear();
    }

    // The same text twice gives two signals: the session does not compare it with the one it has.
    s->onStatusMessage({ room, QStringLiteral("Quiet please") });
    s->onStatusMessage({ room, QStringLiteral("Quiet please") });
    EXPECT_EQ(log, (QStringList { "statusMessageChanged", "statusMessageChanged" }));
    EXPECT_EQ(s->statusMessage(), QStringLiteral("Quiet please"));

    s->onRoomAchievementChanged({ room, 6 });
    EXPECT_EQ(s->info()->achievement(), 6);
}

TEST_F(RoomStateTest, RefreshedRoomInformation)
{
    struct Case
    {
        const char* name;
        brevont::domain::RefreshRoomInfoData refresh;
        QStringList expected;
        bool multiChannel;
        int micTimer;
    };
    const RoomId room = RoomId::fromGroupId(kStateGroup);
    // Builds an update in which std::nullopt means that the value was not sent. The three audio
    // values belong together, while the microphone limit stands for itself.
    const auto refresh = [&](std::optional<int> a, std::optional<int> channels, std::optional<int> c,
                             std::optional<int> micTimer) {
        brevont::domain::RefreshRoomInfoData data;
        data.roomId = room;
        data.audioParameterA = a;
        data.audioChannelCount = channels;
        data.audioParameterB = c;
        data.micTimerDuration = micTimer;
        return data;
    };
    // Audio changes are taken over only when all three values are there. In the first case the
    // third is missing, so the channel count of 1 is ignored and the room stays multi-channel, yet
    // the limit of 30 from the same update is applied.
    const Case cases[] = {
        { "two of three audio values change nothing about audio", refresh(1, 1, std::nullopt, 30), {}, true,
            30 },
        { "the same three values only announce", refresh(1, 2, 0, std::nullopt),
            { "multiAudioChannelStateChanged", "voiceActivationModeSupportChanged" }, true, 0 },
        { "one channel now: the engine is told, availability and support follow", refresh(1, 1, 0, 60),
            { "audioReInit(77,0,1,1)", "availabilityAudioChannelsChanged(1)", "multiAudioChannelStateChanged",
                "voiceActivationModeSupportChanged" },
            false, 60 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        brevont::domain::RoomJoinData answer = stateJoinAnswer();
        // With the two channels from stateJoinAnswer this is the state that refresh(1, 2, 0) sends
        // once more, which is what makes the second case an update without a change.
        answer.audioParameterA = 1;
        auto s = joinedStateSession(answer);
        s->onRefreshRoomInfo(c.refresh);
        EXPECT_EQ(testsupport::lines(log), testsupport::lines(c.expected));
        EXPECT_EQ(s->isMultiAudioChannel(), c.multiChannel);
        // Voice activation goes with having several channels, so one expected value serves both
        // checks.
        EXPECT_EQ(s->isVoiceActivationModeSupported(), c.multiChannel);
        EXPECT_EQ(s->micTimerDuration(), c.micTimer);
        s.reset();
        log.clear();
    }

    // An update that brings only a picture name must still reach the room's Info.
    auto s = joinedStateSession();
    brevont::domain::RefreshRoomInfoData picture;
    picture.roomId = room;
    picture.profilePictureName = QStringLiteral("new.png");
    s->onRefreshRoomInfo(picture);
    EXPECT_EQ(s->info()->profilePictureName(), QStringLiteral("new.png"));
}

TEST_F(RoomStateTest, MicrophoneTimeLimitIsOnOnlyForOneChannelWithALimitAndTheSwitch)
{
    struct Case
    {
        bool switchOn;
        int channels;
        int duration;
        bool expected;
    };
    // In the first case all conditions hold. Each of the others breaks exactly one: two channels,
    // the switch off, or a limit of 0, which means no limit.
    for (const Case& c : { Case { true, 1, 60, true }, Case { true, 2, 60, false },
             Case { false, 1, 60, false }, Case { true, 1, 0, false } }) {
        SCOPED_TRACE(QStringLiteral("switch %1 channels %2 limit %3")
                         .arg(c.switchOn)
                         .arg(c.channels)
                         .arg(c.duration)
                         .toStdString());
        micTimerSwitch = c.switchOn;
        brevont::domain::RoomJoinData answer = stateJoinAnswer(c.channels);
        answer.micTimerDuration = c.duration;
        auto s = joinedStateSession(answer);
        EXPECT_EQ(s->isMicTimerEnabled(), c.expected);
        s.reset();
        log.clear();
    }
}

// What is reported depends on where the camera is published, on the service tier and on whether
// the viewer is a member. The signal and the chat log notice are checked separately, since the
// filter holds back only the notice.
TEST_F(RoomStateTest, ViewersOfTheOwnCamera)
{
    struct Case
    {
        const char* name;
        bool publishingHere;
        int tier;
        int viewer;
        bool noticesWanted;
        QStringList expected;
        QStringList notices;
    };
    const Case cases[] = {
        { "free tier: someone, even for a member", true, 1, 2, true, { "someoneViewedYourCam" },
            { "feed(5,)" } },
        { "free tier: someone, also for an anonymous viewer", true, 0, 0, true, { "someoneViewedYourCam" },
            { "feed(5,)" } },
        { "paid tier, anonymous viewer", true, 3, 0, true, { "anonymousViewedYourCam" }, { "feed(6,)" } },
        { "paid tier, a member", true, 3, 2, true, { "memberViewedYourCam(2)" }, { "feed(7,user2)" } },
        { "the notice filtered out, the signal still there", true, 3, 2, false, { "memberViewedYourCam(2)" },
            {} },
        { "paid tier, not a member", true, 3, 99, true, {}, {} },
        { "published in another room", false, 1, 2, true, {}, {} },
    };
    roomstest::RoomsFakeSettings settings;
    settings.setCurrentUserId(1);
    core::rooms::SystemMessagesFilter filter(&settings);
    noticeFilter = &filter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serviceTier = c.tier;
        // Room 6 is one the session has nothing to do with, so neither a signal nor a notice may
        // come.
        publishingRoom = c.publishingHere ? RoomId::fromTableId(5) : RoomId::fromTableId(6);
        // The two values differ in the lowest bit only, and that bit decides whether the camera
        // notices get into the chat log.
        filter.setFilter(c.noticesWanted ? core::rooms::SystemMessagesFilter::Categories(23)
                                         : core::rooms::SystemMessagesFilter::Categories(22));
        auto s = joinedStateSession();
        // joinedStateSession lists the users 10, 1 and 2. Viewer 2 is therefore a member, 99 is
        // not, and 0 stands for an anonymous viewer.
        s->onMemberStartedViewingYou({ c.viewer });
        EXPECT_EQ(log.filter(QRegularExpression("Cam")), c.expected);
        EXPECT_EQ(stateNotices(*s), c.notices);
        s.reset();
        log.clear();
    }
}

TEST_F(RoomStateTest, ACallQuietsTheSharedVideoOfTheRoomOnScreen)
{
    auto s = joinedStateSession();
    s->onCallStarted(); // not on screen: the player is left alone
    EXPECT_TRUE(log.filter("player.setMute").isEmpty());
    s->setSelected(true);
    // The same call as before; only the selection has changed, so the mute must come from the room
    // being on screen.
    s->onCallStarted();
    EXPECT_EQ(log.filter("player.setMute"), QStringList { "player.setMute(1)" });
}

// Covers passwords entered by the user, joins refused by the server and removal from the room. For
// each it checks what is announced, in which state the session ends and whether it counts as
// banned or bounced.
TEST_F(RoomStateTest, PasswordsAndRefusedJoins)
{
    using brevont::domain::RoomJoinFailure;
    struct Case
    {
        const char* name;
        bool joinedFirst;
        std::function<void(Session&)> act;
        QStringList expected;
        int joinState;
        bool banned;
        bool bounced;
    };
    const RoomId table = RoomId::fromTableId(5);
    // The text "why" comes back in the expected entries, which shows that the server's message is
    // passed on unchanged.
    const auto failure = [table](int kind) {
        return RoomJoinFailure { table, kind, QStringLiteral("why"), {} };
    };
    // joinWithPassword does not send a join: it announces that one is wanted, and the state stays
    // NotJoined. A removal from a joined room also logs connectionLost and groupRemove before
    // shutdowned, while a refused join goes to shutdowned without them, since there was no room to
    // leave.
    const Case cases[] = {
        { "the password is remembered and the join asked for again", false,
            [](Session& s) { s.joinWithPassword(QStringLiteral("pw"), true); },
            { "store(5:pw)", "joinRoomWithPasswordRequested" }, Session::NotJoined, false, false },
        { "not remembering forgets a remembered password", false,
            [](Session& s) { s.joinWithPassword(QStringLiteral("pw"), false); },
            { "store(5:)", "joinRoomWithPasswordRequested" }, Session::NotJoined, false, false },
        { "a wrong password is forgotten; the session waits", false,
            [&](Session& s) { s.onFailedToJoinRoom(failure(RoomJoinFailure::WrongPassword)); },
            { "store(5:)" }, Session::NotJoined, false, false },
        { "refused while joined: a warning in the chat log, the session stays", true,
            [&](Session& s) { s.onFailedToJoinRoom(failure(RoomJoinFailure::Other)); }, { "warning(why)" },
            Session::FullyJoined, false, false },
        { "refused before the answer: reported, left", false,
            [&](Session& s) { s.onFailedToJoinRoom(failure(RoomJoinFailure::Other)); },
            { "joinRoomFailedByOtherReason(why)", "shutdowned" }, Session::Closed, false, false },
        { "banned by refusal: no admin name", false,
            [&](Session& s) { s.onFailedToJoinRoom(failure(RoomJoinFailure::Banned)); },
            { "youWereBanned()", "shutdowned" }, Session::Closed, true, false },
        { "bounced by refusal: no admin name", false,
            [&](Session& s) { s.onFailedToJoinRoom(failure(RoomJoinFailure::Bounced)); },
            { "youWereBounced()", "shutdowned" }, Session::Closed, false, true },
        { "banned while joined: the admin's name, then the room is left", true,
            [&](Session& s) {
                s.onYouWereBanned({ table, QStringLiteral("boss") });
            },
            { "youWereBanned(boss)", "connectionLost", "groupRemove", "shutdowned" }, Session::Closed, true,
            false },
        { "bounced while joined", true,
            [&](Session& s) {
                s.onYouWereBounced({ table, QStringLiteral("boss") });
            },
            { "youWereBounced(boss)", "connectionLost", "groupRemove", "shutdowned" }, Session::Closed, false,
            true },
        { "a kick is neither a ban nor a bounce", true,
            [&](Session& s) {
                s.onYouWereKickedWithMessage({ table, QStringLiteral("go") });
            },
            { "youWereKickedWithMessage(go)", "connectionLost", "groupRemove", "shutdowned" },
            Session::Closed, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = c.joinedFirst ? joinedStateSession() : makeSession(table);
        if (!c.joinedFirst)
            s->join();
        log.clear();
        storedPasswords.clear();
        // The checks follow without a turn of the event loop. That is why the wrong-password case
        // lists only the cleared password: its report is due 300 ms later, and by then the session
        // is gone.
        c.act(*s);
        QStringList seen;
        // The stored passwords are put in front because their place among the signals is not
        // known. The expected lists have to be written the same way: stores, then signals and
        // gateway calls, then chat notices.
        for (const QString& p : qAsConst(storedPasswords))
            seen << QStringLiteral("store(%1)").arg(p);
        // Lets through every entry that does not start with one of these words, so a new kind of
        // log entry shows up here as a difference until it is expected or excluded.
        seen += log.filter(QRegularExpression("^(?!audio|availability|roomUnread|player)"));
        seen += stateNotices(*s);
        EXPECT_EQ(testsupport::lines(seen), testsupport::lines(c.expected));
        EXPECT_EQ(s->joinState(), c.joinState);
        EXPECT_EQ(s->wasBanned(), c.banned);
        EXPECT_EQ(s->wasBounced(), c.bounced);
        s.reset();
        log.clear();
    }
}

// Checks both halves of the delayed report: it comes once the pause is over, and it does not come
// at all when the session ends during the pause.
TEST_F(RoomStateTest, WrongPasswordIsReportedAboutLaterAndNeverAfterTheSession)
{
    using brevont::domain::RoomJoinFailure;
    const RoomId table = RoomId::fromTableId(5);
    auto s = makeSession(table);
    s->join();
    s->onPublicRoomPasswordRequired({ RoomId::fromGroupId(2003) });
    EXPECT_EQ(s->info()->id().groupId(), 2003);
    s->joinWithPassword(QStringLiteral("wrong"), true);
    // No manager takes part here, so the test itself answers the request for a new join.
    s->join();
    log.clear();
    // Started before the refusal, so the measured time covers the whole pause. The bound of 290
    // leaves 10 ms for a timer that fires a little early.
    QElapsedTimer clock;
    clock.start();
    s->onFailedToJoinRoom(
        { table, RoomJoinFailure::WrongPassword, QString(), QStringLiteral("password_incorrect") });
    EXPECT_TRUE(log.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.isEmpty(); }, 2000));
    EXPECT_GE(clock.elapsed(), 290);
    // Nothing went to the server in between; the password stays for another try.
    EXPECT_EQ(log, QStringList { "passwordVerificationFailed" });
    log.clear();
    s->join();
    EXPECT_EQ(log, QStringList { "groupJoinByTableID(5,wrong)" });

    log.clear();
    s->onFailedToJoinRoom({ table, RoomJoinFailure::WrongPassword, QString(), QString() });
    // The report is still pending at this point. The recorders write to the fixture's log, which
    // outlives the session, so a late signal would be seen there.
    s.reset();
    QTest::qWait(400); // nothing may come: only a wait past the pause shows that
    EXPECT_TRUE(log.filter("passwordVerification").isEmpty());
}

TEST_F(RoomStateTest, PrivateRoomPasswordAndNoPasswordInAnyLogLine)
{
    // The rule turns debug output on as well, so the search for the passwords covers the most
    // detailed lines too.
    testsupport::LogCapture capture(QStringLiteral("*.debug=true"));
    {
        // The sessions live in blocks of their own and are gone before the checks, so lines logged
        // while they end are searched as well.
        auto s = makeSession(RoomId::fromPrivateId(9));
        s->join();
        s->onPrivateRoomPasswordRequired({ RoomId::fromPrivateId(9), QString() });
        EXPECT_EQ(s->info()->id(), RoomId::fromPrivateId(9));
        s->joinWithPassword(QStringLiteral("s3cr3t-pw"), true);
        s->join();
        // The last entry is meant because the first join, made before the password was asked for,
        // is in the log too.
        EXPECT_EQ(log.filter("joinPrivateGroup").last(), QStringLiteral("joinPrivateGroup(tok,s3cr3t-pw)"));
        s->onFailedToJoinRoom({ RoomId::fromPrivateId(9), 2, QString(), QString() });
    }
    {
        auto s = makeSession(RoomId::fromTableId(5));
        // Given before any join, so the very first request already carries the password.
        s->joinWithPassword(QStringLiteral("t4ble-pw"), true);
        s->join();
        s->onJoined(stateJoinAnswer());
        s->onFailedToJoinRoom({ RoomId::fromTableId(5), 3, QStringLiteral("later"), QString() });
    }
    // Without this the two checks below would also pass if nothing had been captured at all.
    EXPECT_FALSE(capture.isEmpty());
    EXPECT_FALSE(capture.text().contains(QStringLiteral("s3cr3t-pw")));
    EXPECT_FALSE(capture.text().contains(QStringLiteral("t4ble-pw")));
}

// Uses the callback that the locator provides instead of the fixture's own, with a store that
// turns every write down. The refusal has to be reported, and the report must not contain the
// password.
TEST_F(RoomStateTest, RememberedPasswordsGoToTheSecretStoreOnly)
{
    RoomPasswordStore secrets;
    secrets.status = brevont::domain::SecretStatus::Denied;
    core::Core::init();
    core::Core::Services locator;
    // The locator gets the address of a local, so it has to be destroyed before this function
    // returns.
    locator.applicationSettingsRepository = &secrets;
    core::Core::instance()->publish(locator);
    testsupport::LogCapture capture;
    // The locator's way of remembering, as the program composes it.
    const auto store = core::rooms::SessionServices::fromCore().storeRoomPassword;
    store(RoomId::fromTableId(5), QStringLiteral("k33p-me"));
    // An empty password is the request to forget the stored one, and it goes to the store like any
    // other write.
    store(RoomId::fromTableId(5), QString());
    // The store answers on a later turn; the refusal is reported then.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return capture.contains(QtWarningMsg, QStringLiteral("could not be stored")); }, 10000));
    // Only after the wait: the store's answers arrive through the event loop, and the locator
    // stays up until the refusal has been reported.
    core::Core::destroy();
    // Both writes arrived in order, although the store refuses them; the first refusal does not
    // hold back the second write.
    EXPECT_EQ(secrets.writes, (QStringList { "5:k33p-me", "5:" }));
    // A refusing store is reported, without the password.
    EXPECT_TRUE(capture.contains(QtWarningMsg, QStringLiteral("could not be stored")));
    EXPECT_FALSE(capture.text().contains(QStringLiteral("k33p-me")));
}

} // namespace
