/*
 * Drives a YouTubeManager inside a real room Session and checks, step by step, what it does to a
 * fake player, a fake playlist and the server. Player commands, playlist updates, shared-video
 * requests and the manager's signals all append to one log, so their order is checked too. Input
 * comes from three sides: control() delivers server records, report(), title() and duration() post
 * the player page's events on the bus, and the fake playlist emits the admin's commands. A test
 * brings the manager into a state, empties the log with take(), acts, and compares the next
 * take(). Waiting times are read from clockMs_, which the tests set by hand; only the progress
 * tick runs on a real timer.
 */
#include "core/youtube/YouTubeManager.h"
#include "core/events/Bus.h"
#include "core/events/YouTubeVideoEvents.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/youtube/IYoutubePlayerController.h"
#include "core/youtube/IYoutubePlaylistController.h"
#include "core/youtube/PlaybackState.h"
#include "domain/gateway/RoomJoinRecords.h"
#include "domain/gateway/RoomVideoRecords.h"
#include "duzi/base/Reply.h"

#include "support/FakeYoutubePlayer.h"
#include "support/FakeYoutubePlaylist.h"
#include "support/QtPrinters.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"
#include "support/TestNames.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using brevont::domain::RoomId;
using brevont::domain::YouTubeVideo;
using core::rooms::Session;
using core::youtube::PlaybackState;
using core::youtube::YouTubeManager;

// Records with this uid can be echoes of the user's own requests; the other uids in the tests
// stand for other people in the room.
constexpr int kYouTubeOwnUid = 10;

// Records the shared-video requests with their arguments; the rest only by name.
class YouTubeRecordingGateway : public testsupport::RecordingServerGateway
{
public:
    // The log is borrowed, not owned, and has to outlive the gateway.
    explicit YouTubeRecordingGateway(QStringList* log)
        : log_(log)
    {
    }
    // A request without a position is logged as "none", which keeps it apart from one at position
    // 0. An empty title leaves nothing between its commas, as in send(v,,paused,12.5,uid 10).
    void youTubeControl(const RoomId&, int uid, const QString& videoId, const QString& title, bool paused,
        std::optional<double> position) override
    {
        *log_ << QStringLiteral("send(%1,%2,%3,%4,uid %5)")
                     .arg(videoId, title, paused ? QStringLiteral("paused") : QStringLiteral("playing"),
                         position ? QString::number(*position) : QStringLiteral("none"))
                     .arg(uid);
    }
    void adminFeaturedContentMode(const RoomId&, const int& mode) override
    {
        *log_ << QStringLiteral("featuredMode(%1)").arg(mode);
    }

private:
    QStringList* log_;
};

// Position, pause flag and elapsed seconds stay unset when given as nullopt, which differs from 0
// or false. The title is left empty; tests that need one set it afterwards.
YouTubeVideo youTubeControlRecord(const QString& videoId, std::optional<double> position,
    std::optional<bool> paused, int userId, std::optional<int> elapsed = std::nullopt)
{
    YouTubeVideo v;
    v.videoId = videoId;
    v.position = position;
    v.paused = paused;
    v.userId = userId;
    v.elapsedSeconds = elapsed;
    return v;
}

class YouTubeManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { core::events::Bus::init(); }
    void TearDown() override
    {
        // The session goes first, while the bus that carries its player events still exists.
        session_.reset();
        core::events::Bus::teardown();
    }

    // A public room 5 / group 77, joined as member or admin, the fake player set beforehand.
    void joinRoom(bool admin, int featuredMode = 0, std::optional<YouTubeVideo> video = std::nullopt)
    {
        core::rooms::SessionServices services;
        services.mediaGateway = media_;
        services.audio.ownUserId = [] { return kYouTubeOwnUid; };
        services.audio.lateReconnectDelayMs = [] { return 1000; };
        services.ownUserId = [] { return kYouTubeOwnUid; };
        services.isAdministeredRoom = [](int) { return false; };
        services.joinToken = [](int) { return QString(); };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [] { return false; };
        // A tick every 5 ms lets the progress test run through several displayed seconds almost at
        // once.
        services.youTubeTimings.progressTickMs = 5;
        // Reads clockMs_ at each call, so a test can move the time after the session was built.
        services.youTubeTimings.monotonicMs = [this] { return clockMs_; };
        session_
            = std::make_unique<Session>(QSharedPointer<core::rooms::Info>::create(RoomId::fromTableId(5)),
                gateway_, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
        // The signals are connected before the join, so whatever the join sets off is in the log
        // as well.
        YouTubeManager* m = session_->youTubeManager();
        QObject::connect(m, &YouTubeManager::videoStarted, [this](int uid, const QString& title) {
            log_ << QStringLiteral("videoStarted(%1,%2)").arg(uid).arg(title);
        });
        QObject::connect(m, &YouTubeManager::videoStopped, [this](int uid, const QString& title) {
            log_ << QStringLiteral("videoStopped(%1,%2)").arg(uid).arg(title);
        });
        QObject::connect(
            m, &YouTubeManager::playerInitialized, [this] { log_ << QStringLiteral("playerInitialized"); });
        QObject::connect(m, &YouTubeManager::playerDeinitialized,
            [this] { log_ << QStringLiteral("playerDeinitialized"); });
        // Set before onJoined(), because the join answer may already carry a video for the player.
        m->setPlayerController(&player_);
        brevont::domain::RoomJoinData data;
        data.roomId = RoomId::fromTableId(5);
        data.roomId.setGroupId(77);
        data.name = QStringLiteral("Lounge");
        data.audioChannelCount = 2;
        data.isAdmin = admin;
        data.featuredMode = featuredMode;
        data.youTubeVideo = video;
        session_->onJoined(data);
    }

    YouTubeManager* manager() { return session_->youTubeManager(); }
    // Goes in through the session, with its own room id, the way a record from the server does.
    void control(const YouTubeVideo& v) { session_->onYouTubeControlData({ session_->id(), v }); }
    // Stands for the page telling its state. The event carries this session's room id; a test
    // about another room has to build its event itself.
    void report(const QString& videoId, const QString& state, double position)
    {
        core::events::Bus::send(
            new core::events::YouTubeVideoChangedState(nullptr, videoId, state, position, session_->id()));
    }
    void title(const QString& videoId, const QString& text)
    {
        core::events::Bus::send(new core::events::YouTubeVideoTitle(nullptr, videoId, text, session_->id()));
    }
    void duration(const QString& videoId, double seconds)
    {
        core::events::Bus::send(
            new core::events::YouTubeVideoDuration(nullptr, videoId, seconds, session_->id()));
    }
    // A member's or admin's player showing `videoId` from another admin (99), playing and ready.
    void playing(bool admin, const QString& videoId, double position = 0.0)
    {
        joinRoom(admin);
        session_->setSelected(true);
        // With the page already loaded the record is applied at once instead of being kept for
        // later, so this has to come before control().
        player_.page = testsupport::FakeYoutubePlayer::Loaded;
        control(youTubeControlRecord(videoId, position, false, 99));
        player_.enterReady();
        report(videoId, QStringLiteral("play"), position);
        // Drops everything the setup logged, including the first videoStarted, so a test sees only
        // its own effects.
        log_.clear();
    }
    // Returns the lines since the last call and empties the log, so each check covers one step.
    QStringList take()
    {
        QStringList out = log_;
        log_.clear();
        return out;
    }

    // Comes before the gateway and the fakes, which all hold a pointer to it.
    QStringList log_;
    qint64 clockMs_ = 0;
    std::shared_ptr<YouTubeRecordingGateway> gateway_ = std::make_shared<YouTubeRecordingGateway>(&log_);
    // Writes into the gateway's own list of calls, so it has to be declared after gateway_.
    std::shared_ptr<testsupport::RecordingMediaGateway> media_
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway_->calls);
    testsupport::FakeYoutubePlayer player_ { &log_ };
    testsupport::FakeYoutubePlaylist playlist_ { &log_ };
    std::unique_ptr<Session> session_;
};

TEST(YouTubePlayerStateText, BothWays)
{
    using core::youtube::playerStateFromName;
    using core::youtube::playerStateName;
    // The index is the state code. Codes 4 and 5 share the text "stop", and 0 and 7, at the two
    // ends, have none.
    const QStringList texts { "", "unstarted", "play", "pause", "stop", "stop", "ended", "" };
    for (int state = 0; state < texts.size(); ++state)
        EXPECT_EQ(playerStateName(state), texts[state]) << state;
    // Names must match exactly: other case, a leading space or an empty text gives 0.
    const QVector<QPair<QString, int>> parsed { { "play", 2 }, { "pause", 3 }, { "stop", 5 }, { "ended", 6 },
        { "unstarted", 1 }, { "PLAY", 0 }, { "Play", 0 }, { " play", 0 }, { "", 0 } };
    for (const auto& row : parsed)
        EXPECT_EQ(playerStateFromName(row.first), row.second) << row.first.toStdString();
    // A stop request reads back as stopped; every other code comes back as it went out.
    for (int state = 1; state <= 6; ++state)
        EXPECT_EQ(playerStateFromName(playerStateName(state)), state == 4 ? 5 : state) << state;
    EXPECT_TRUE(playerStateName(-1).isEmpty());
}

// While the page loads only the latest record is kept; the page's next report applies it, aged
// by the seconds it waited, and the new video then seeks to the aged position.
TEST_F(YouTubeManagerTest, MemberGetsOnlyTheLastRecordWhileThePageLoads)
{
    joinRoom(false);
    session_->setSelected(true);
    take();
    // This record starts the loading of the page, so the page is later set up with "a" although
    // newer records have come in by then.
    control(youTubeControlRecord("a", 10.0, false, 7));
    player_.page = testsupport::FakeYoutubePlayer::Loading;
    control(youTubeControlRecord("b", 20.0, false, 7));
    clockMs_ = 2000;
    control(youTubeControlRecord("c", 30.0, false, 7));
    clockMs_ = 5000;
    // Replaces "c", as "c" replaced "b"; neither reaches the player. Its waiting time counts from
    // here, 5000 ms.
    control(youTubeControlRecord("d", 40.0, false, 7, 1));
    clockMs_ = 9000;
    player_.enterLoaded();
    player_.enterReady();
    // The first report from the ready page starts "a" and then applies the kept record.
    // setVideoId(d) carries no position, so the seek has to wait for reports about "d" itself.
    report("a", "play", 10.0);
    EXPECT_EQ(testsupport::lines(take()),
        testsupport::lines({ "player.loadPage", "player.initAsUser(a,10,play)", "playerInitialized",
            "videoStarted(7,)", "player.loadPage", "player.setVideoId(d)" }));
    report("d", "unstarted", 0.0);
    report("d", "play", 0.0);
    // 40 + 1 elapsed + 4 s waited.
    EXPECT_EQ(testsupport::lines(take()),
        testsupport::lines({ "videoStarted(7,)", "player.loadPage", "player.setPosition(45)" }));
}

TEST_F(YouTubeManagerTest, AdminPlaylistRequestWaitsForYouTubeMode)
{
    joinRoom(true);
    session_->setSelected(true);
    // Handing the playlist over again does not double its commands.
    manager()->setPlaylistController(&playlist_);
    manager()->setPlaylistController(&playlist_);
    take();
    // The mode is still off, so the room is first asked for mode 2 and the video is held back.
    emit playlist_.play("v1", "Song", 200);
    EXPECT_EQ(testsupport::lines(take()), testsupport::lines({ "featuredMode(2)" }));
    // With the mode on, the held request goes out under the admin's own uid. The player does not
    // get the video yet; that waits for the server's record.
    manager()->enableYouTubeMode();
    EXPECT_EQ(testsupport::lines(take()),
        testsupport::lines({ "player.loadPage", "send(v1,Song,playing,0,uid 10)" }));
    // The server's echo of the playlist command drives the player and is used up.
    player_.page = testsupport::FakeYoutubePlayer::Loaded;
    YouTubeVideo echo = youTubeControlRecord("v1", 0.0, false, kYouTubeOwnUid);
    echo.title = QStringLiteral("Song");
    control(echo);
    EXPECT_EQ(testsupport::lines(take()),
        testsupport::lines({ "player.loadPage", "player.initAsAdmin(v1,0,play)", "playlist.nowPlaying(v1,0)",
            "playlist.recent(v1)", "playlist.modeEnabled(1)" }));
    // Enabling again finds nothing left to send; a request that stayed queued would start v1 a
    // second time for the whole room.
    manager()->enableYouTubeMode();
    EXPECT_EQ(take(), QStringList({ "player.loadPage" })) << "the queued request goes out once";
}

// One kind of own request: what the admin does, the single request expected from it, and the
// player commands expected when the server's record arrives once and then again.
struct YouTubeEchoRow
{
    const char* name;
    // Takes the base fixture because YouTubeEchoTest is declared only after this struct; a row
    // that needs more casts the pointer.
    std::function<void(YouTubeManagerTest*, testsupport::FakeYoutubePlaylist&)> act;
    const char* sent;
    YouTubeVideo echo;
    QStringList onEcho;
    QStringList onRepeat;
};

class YouTubeEchoTest : public YouTubeManagerTest, public ::testing::WithParamInterface<YouTubeEchoRow>
{
public:
    // report() is protected, so the rows' lambdas, which are not members, need this public way in.
    void userPauses() { report("v", "pause", 12.5); }
};

// The server relays the admin's own request back: a change of the admin's own player is not
// applied again, a playlist command is; either echo is used up, so the same record later counts
// as somebody else's.
TEST_P(YouTubeEchoTest, OwnRequestsComeBack)
{
    const YouTubeEchoRow& row = GetParam();
    playing(true, "v");
    manager()->setPlaylistController(&playlist_);
    row.act(this, playlist_);
    QStringList sent;
    // The action also updates the playlist, so only the requests are picked out, and there must be
    // exactly one.
    for (const QString& line : take())
        if (line.startsWith("send("))
            sent << line;
    EXPECT_EQ(sent, QStringList({ row.sent }));
    control(row.echo);
    QStringList onEcho;
    // loadPage is left out because it is logged along with the records whether or not they change
    // anything.
    for (const QString& line : take())
        if (line.startsWith("player.") && line != "player.loadPage")
            onEcho << line;
    EXPECT_EQ(onEcho, row.onEcho);
    // The same record once more: the first one used up the expected echo, so this one is applied
    // like anybody else's.
    control(row.echo);
    QStringList onRepeat;
    for (const QString& line : take())
        if (line.startsWith("player.") && line != "player.loadPage")
            onRepeat << line;
    EXPECT_EQ(onRepeat, row.onRepeat);
}

// The own pause at 12.5 gives no player command on its echo, since the player is already there,
// and a seek to 12.5 on the repeat. The playlist's seek to 30 has not touched the player yet, so
// its echo has to do it, and the repeat does it again.
INSTANTIATE_TEST_SUITE_P(Kinds, YouTubeEchoTest,
    ::testing::Values(
        YouTubeEchoRow { "own player pause",
            [](YouTubeManagerTest* t, testsupport::FakeYoutubePlaylist&) {
                // The cast holds because this suite's tests run on YouTubeEchoTest objects.
                static_cast<YouTubeEchoTest*>(t)->userPauses();
            },
            "send(v,,paused,12.5,uid 10)", youTubeControlRecord("v", 12.5, true, kYouTubeOwnUid), {},
            { "player.setPosition(12.5)" } },
        YouTubeEchoRow { "playlist seek",
            [](YouTubeManagerTest*, testsupport::FakeYoutubePlaylist& p) { emit p.seek("v", 30.0); },
            "send(v,,playing,30,uid 10)", youTubeControlRecord("v", 30.0, false, kYouTubeOwnUid),
            { "player.setPosition(30)" }, { "player.setPosition(30)" } }),
    testsupport::rowNamedBy(&YouTubeEchoRow::name));

TEST_F(YouTubeManagerTest, PauseReportAfterAServerPauseIsNotSentBack)
{
    playing(true, "v");
    manager()->setPlaylistController(&playlist_);
    take();
    // The pause comes from another admin, so the player's report that follows is the result of a
    // command and not an action of this user. Sent on, it would go back to the room as a new
    // request.
    control(youTubeControlRecord("v", 50.0, true, 99));
    report("v", "pause", 50.0);
    const QStringList afterPause = take();
    EXPECT_TRUE(afterPause.contains("player.setState(pause)")) << testsupport::lines(afterPause);
    EXPECT_TRUE(afterPause.filter("send(").isEmpty()) << testsupport::lines(afterPause);
    // 3 is the code of "pause": the playlist is still told the state although the server is not.
    EXPECT_TRUE(afterPause.contains("playlist.playState(3)")) << testsupport::lines(afterPause);
    // The admin's own next action is relayed again.
    report("v", "play", 50.0);
    EXPECT_EQ(take().filter("send("), QStringList({ "send(v,,playing,50,uid 10)" }));
}

TEST_F(YouTubeManagerTest, EmptyVideoIdStopsWithTheControlsUser)
{
    playing(false, "v");
    title("v", "Clip");
    take();
    // An empty id means stop. The signal names user 42, who stopped the video, not 99, who started
    // it, and the title is the one the page reported.
    control(youTubeControlRecord("", std::nullopt, std::nullopt, 42));
    EXPECT_EQ(testsupport::lines(take()),
        testsupport::lines({ "player.loadPage", "videoStopped(42,Clip)", "player.setState(stop)" }));
}

TEST_F(YouTubeManagerTest, VideoStartedOncePerVideoPeriod)
{
    joinRoom(false);
    session_->setSelected(true);
    player_.page = testsupport::FakeYoutubePlayer::Loaded;
    control(youTubeControlRecord("v", 0.0, false, 99));
    player_.enterReady();
    take();
    // Only the first play report starts the period. It names the record's user and has an empty
    // title, since the page's title comes later.
    report("v", "play", 0.0);
    report("v", "play", 1.0);
    title("v", "Clip");
    EXPECT_EQ(take().filter("videoStarted"), QStringList({ "videoStarted(99,)" }));
    // The end closes the period, so the next play counts as a new start. No record came with it,
    // so it is put down to the own user, now with the known title.
    report("v", "ended", 100.0);
    report("v", "play", 0.0);
    EXPECT_EQ(take().filter("videoStarted"),
        QStringList({ QStringLiteral("videoStarted(%1,Clip)").arg(kYouTubeOwnUid) }))
        << "a replay by the user is the user's own start";
}

TEST_F(YouTubeManagerTest, SearchTermsKeepTheFifteenLatest)
{
    joinRoom(true);
    manager()->setPlaylistController(&playlist_);
    for (int i = 1; i <= 16; ++i)
        emit playlist_.searchRequested(QStringLiteral("t%1").arg(i));
    // Neither an empty term nor a repeat of the newest one may change the list.
    emit playlist_.searchRequested(QString());
    emit playlist_.searchRequested("t16");
    // Handing the playlist over again passes it the current terms, which is why this comes before
    // each look at them.
    manager()->setPlaylistController(&playlist_);
    QStringList expected;
    // Newest first: of 16 terms t1 has dropped out, which leaves t16 down to t2, fifteen in all.
    for (int i = 16; i >= 2; --i)
        expected << QStringLiteral("t%1").arg(i);
    EXPECT_EQ(playlist_.searchTerms, expected);
    // A term already in the list moves to the front and pushes nothing out, so the size stays 15.
    emit playlist_.searchRequested("t5");
    manager()->setPlaylistController(&playlist_);
    EXPECT_EQ(playlist_.searchTerms.first(), "t5");
    EXPECT_EQ(playlist_.searchTerms.size(), 15);
    emit playlist_.clearSearchRequested();
    manager()->setPlaylistController(&playlist_);
    EXPECT_TRUE(playlist_.searchTerms.isEmpty());
}

TEST_F(YouTubeManagerTest, ProgressTickPollsThePlayerAtTheDurationThreshold)
{
    playing(true, "v", 197.0);
    manager()->setPlaylistController(&playlist_);
    take();
    // The playlist is shown 199 for 200.7, the whole seconds less one.
    duration("v", 200.7);
    title("v", "Clip");
    EXPECT_EQ(testsupport::lines(take()),
        testsupport::lines({ "playlist.videoInfo(,199)", "playlist.videoInfo(Clip,199)" }));
    // Each tick adds a second to the shown position, starting from 197: 198, then 199, where the
    // player is asked for its real position, and a last 200.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !player_.positionReplies.isEmpty(); }, 2000));
    QTest::qWait(30); // no further tick may come: only a wait shows that
    EXPECT_EQ(testsupport::lines(take()),
        testsupport::lines({ "playlist.position(198)", "playlist.position(199)", "player.position",
            "playlist.position(200)" }))
        << "the tick stops once it asked";
    // The player's answer replaces the counted position. It is delivered from the event loop,
    // hence the wait for the log below.
    player_.positionReplies.first()->setValue(199.5);
    player_.positionReplies.first()->finishLater();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !log_.isEmpty(); }, 2000));
    EXPECT_EQ(take(), QStringList({ "playlist.position(199.5)" }));
}

// The text the page returns when asked for its volume, and the player commands expected from it
// when the room is selected again.
struct YouTubeVolumeRow
{
    const char* name;
    QString reply;
    QStringList restored;
};

class YouTubeVolumeTest : public YouTubeManagerTest, public ::testing::WithParamInterface<YouTubeVolumeRow>
{
};

// Deselecting remembers the player's volume, selecting again restores it.
TEST_P(YouTubeVolumeTest, RememberedAcrossSelection)
{
    playing(false, "v");
    // The volume is asked for before muting, because the answer also tells whether the user had
    // muted the player.
    session_->setSelected(false);
    ASSERT_EQ(player_.volumeReplies.size(), 1);
    player_.volumeReplies.first()->setValue(GetParam().reply);
    player_.volumeReplies.first()->finishLater();
    // The answer is handled on the event loop; the pointer turning null shows that the reply has
    // been dealt with and deleted.
    EXPECT_TRUE(QTest::qWaitFor([this] { return player_.volumeReplies.first().isNull(); }, 2000));
    EXPECT_EQ(take(), QStringList({ "player.volume", "player.setMute(1)" }));
    session_->setSelected(true);
    EXPECT_EQ(take(), GetParam().restored);
}

// The remembered level is set before the mute flag, and a flag of 1 or 0 counts like true or
// false. A reply that is not an object leaves nothing to restore, so no command follows.
INSTANTIATE_TEST_SUITE_P(Replies, YouTubeVolumeTest,
    ::testing::Values(YouTubeVolumeRow { "muted bool", R"({"muted":true,"level":40})",
                          { "player.setVolume(40)", "player.setMute(1)" } },
        // The page may send the flag as a number.
        YouTubeVolumeRow {
            "muted number", R"({"muted":1,"level":40})", { "player.setVolume(40)", "player.setMute(1)" } },
        YouTubeVolumeRow {
            "unmuted number", R"({"muted":0,"level":70})", { "player.setVolume(70)", "player.setMute(0)" } },
        YouTubeVolumeRow { "not an object", "[1,2]", {} }),
    testsupport::rowNamedBy(&YouTubeVolumeRow::name));

TEST_F(YouTubeManagerTest, JoinAnswerLeaveAndSuspensionDriveThePlayer)
{
    YouTubeVideo v = youTubeControlRecord("j", 5.0, false, 3);
    v.title = QStringLiteral("Shared");
    // Has to be set before the join, since the record comes with the join answer and is applied
    // right away.
    player_.page = testsupport::FakeYoutubePlayer::Loaded;
    joinRoom(false, 2, v);
    EXPECT_EQ(testsupport::lines(take()),
        testsupport::lines({ "player.loadPage", "player.loadPage", "player.initAsUser(j,5,play)" }));
    EXPECT_TRUE(manager()->isModeEnabled());
    // Nobody in the room stopped the video, so the signal carries -1 in place of a user id.
    session_->setSuspended(true);
    EXPECT_EQ(take(), QStringList({ "videoStopped(-1,)", "player.setState(stop)" }))
        << "suspension clears the title";
    session_->setSuspended(false);
    // Leaving signals and stops again, although the suspension has already stopped the player.
    session_->leave();
    EXPECT_EQ(take(), QStringList({ "videoStopped(-1,)", "player.setState(stop)" }));
}

// After a lost connection the re-join's record restarts the stopped video where the room is now:
// its position plus the seconds the server counted plus the seconds the player took to load.
TEST_F(YouTubeManagerTest, RejoinResumesTheVideoWhereTheRoomIs)
{
    playing(false, "v", 10.0);
    session_->setSuspended(true);
    // The page confirming the stop must not set off anything more.
    report("v", "unstarted", 0.0);
    EXPECT_EQ(take(), QStringList({ "videoStopped(-1,)", "player.setState(stop)" }));
    session_->setSuspended(false);
    brevont::domain::RoomJoinData data;
    data.roomId = session_->id();
    data.featuredMode = 2;
    // The server's own count: the position of 100 was already 20 seconds old when it answered.
    YouTubeVideo room = youTubeControlRecord("v", 100.0, false, 99, 20);
    room.title = QStringLiteral("Clip");
    data.youTubeVideo = room;
    clockMs_ = 50000;
    // The page was set up before the connection was lost, so the video is put back with setVideoId
    // and without another init.
    session_->onJoined(data);
    EXPECT_EQ(take(), QStringList({ "player.loadPage", "player.loadPage", "player.setVideoId(v)" }));
    // Three seconds pass while the player loads, so the seek goes to 100 + 20 + 3 = 123.
    clockMs_ = 53000;
    report("v", "unstarted", 0.0);
    report("v", "play", 0.0);
    EXPECT_EQ(testsupport::lines(take()),
        testsupport::lines({ "videoStarted(99,Clip)", "player.loadPage", "player.setPosition(123)" }));
}

TEST_F(YouTubeManagerTest, ReportsOfAnotherRoomAreIgnored)
{
    playing(false, "v");
    // Same video id but room 6. If it were taken, "ended" would close the period and the play
    // report below would signal a new start.
    core::events::Bus::send(
        new core::events::YouTubeVideoChangedState(nullptr, "v", "ended", 1.0, RoomId::fromTableId(6)));
    core::events::Bus::send(
        new core::events::YouTubeVideoTitle(nullptr, "v", "Other", RoomId::fromTableId(6)));
    report("v", "play", 2.0);
    EXPECT_TRUE(take().filter("videoStarted").isEmpty()) << "still the first period of the video";
}

TEST_F(YouTubeManagerTest, DisablingReturnsToIdleAndKeepsTheLists)
{
    playing(true, "v");
    manager()->setPlaylistController(&playlist_);
    emit playlist_.searchRequested("cats");
    take();
    // Unloads the page and resets the playlist without asking the server for anything: the log
    // holds no featuredMode line.
    manager()->disableYouTubeMode();
    EXPECT_EQ(testsupport::lines(take()),
        testsupport::lines({ "player.unloadPage", "playerDeinitialized", "playlist.modeEnabled(0)",
            "playlist.clearPlayIndicator" }));
    EXPECT_FALSE(manager()->isModeEnabled());
    // A fresh handover shows that the search terms outlived the switch-off.
    manager()->setPlaylistController(&playlist_);
    EXPECT_EQ(playlist_.searchTerms, QStringList({ "cats" }));
    // The admin switching the mode off in the playlist also asks the room to leave it.
    control(youTubeControlRecord("w", 0.0, false, 99));
    take();
    // Coming from the playlist the switch is the admin's wish for the whole room, so mode 0 is
    // requested from the server.
    emit playlist_.modeEnabled(false);
    EXPECT_TRUE(take().contains("featuredMode(0)"));
}

} // namespace
