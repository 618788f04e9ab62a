/*
 * Keeps one room's shared video in step between the server's control records, the player page and
 * the admin's playlist. Records enter through applyControlData(), which stores or applies them;
 * the page's reports enter through customEvent(), update `current`, can release the stored record
 * and, for a controlling admin, go out through relay(). `suppressRelay` keeps a change the server
 * caused from being sent back, and `pendingEchoes` recognises this client's own requests when they
 * return. `active` marks the player as busy with a command until it reports.
 */
#include "core/youtube/YouTubeManager.h"
#include "core/youtube/YouTubeManager_p.h"

#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/events/YouTubeVideoEvents.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "domain/ServerGateway.h"
#include "duzi/base/Reply.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace core::youtube {
namespace {

constexpr int kMaxSearchTerms = 15;

// Read once, when the public constructor runs; 0 without a core or user info.
int currentUserId()
{
    Core* core = Core::instance();
    return core && core->myUserInfo() ? core->myUserInfo()->uid() : 0;
}

// A missing flag counts as playing here. update() tests `paused` itself, because there a missing
// flag means no change.
bool isPausedRaw(const brevont::domain::YouTubeVideo& v)
{
    return v.paused.value_or(false);
}

// Connects `signal` of `sender` to `fn` for its first emission only; the connection and its
// context go with the owner.
template <typename Signal, typename Fn>
void connectOnceToYouTubePlayer(QObject* owner, IYoutubePlayerController* sender, Signal signal, Fn fn)
{
    auto* context = new QObject(owner);
    // The lambda needs the connection's handle before connect() has returned it, so it shares a
    // pointer that is filled afterwards.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(sender, signal, context, [connection, context, fn] {
        // Cut before `fn` runs, so that a signal emitted from within `fn` cannot call it a second
        // time. The context is deleted later because it is the receiver of the call still running.
        QObject::disconnect(*connection);
        context->deleteLater();
        fn();
    });
}

} // namespace

YouTubeManagerPrivate::YouTubeManagerPrivate(YouTubeManager* q, rooms::Session* roomSession,
    std::shared_ptr<brevont::domain::ServerGateway> gw, int ownUid, YouTubeManagerTimings t)
    : q(q)
    , session(roomSession)
    , ownUserId(ownUid)
    , gateway(std::move(gw))
    , timings(std::move(t))
{
    // The timer is wired here but not started; relay() and setPlaylistController() start it.
    connect(&progressTimer, &QTimer::timeout, this, [this] { onProgressTick(); });
}

YouTubeManagerPrivate::~YouTubeManagerPrivate()
{
    progressTimer.stop();
}

// Elapsed time, not the time of day: applyStored() subtracts two readings, and only their
// difference means anything. The fallback clock is shared by all managers and starts with the
// first call.
qint64 YouTubeManagerPrivate::nowMs() const
{
    if (timings.monotonicMs)
        return timings.monotonicMs();
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock.elapsed();
}

// Until the room is fully joined an admin counts as an ordinary user: nothing is relayed, and the
// player is set up with initAsUser().
bool YouTubeManagerPrivate::isControllingAdmin() const
{
    return session && session->isFullyJoined() && session->isAdmin();
}

// Assigns rather than just raising the flag: a page that is no longer ready clears it, and
// applyControlData() then goes back to storing records.
void YouTubeManagerPrivate::refreshReadySeen()
{
    readySeen = player && player->isReady();
}

// ---- control records from the server ------------------------------------------------------

void YouTubeManagerPrivate::apply(const brevont::domain::YouTubeVideo& v, bool resumed)
{
    // Comes before the branches so that the page is asked to load before any of them drives the
    // player. It also sends a request that waited for the mode.
    q->enableYouTubeMode();
    if (!modeEnabled) {
        startFrom(v);
        if (playlist)
            playlist->setModeEnabled(modeEnabled);
    } else if (v.videoId.isEmpty()) {
        stopForEmptyVideo(v, false);
    } else if (v.videoId == current.videoId) {
        update(v, resumed);
    } else {
        changeVideo(v, resumed);
    }
    // A fresh record may have left a follow-up in `lastControl` that still needs the flag. It
    // stays set until that follow-up is applied with `resumed` true.
    if (resumeAfterReconnect && (resumed || !lastControl))
        resumeAfterReconnect = false;
}

void YouTubeManagerPrivate::startFrom(const brevont::domain::YouTubeVideo& v)
{
    modeEnabled = true;
    if (v.position)
        current.position = *v.position;
    if (v.title)
        current.title = *v.title;
    // A running video has moved on since the record was made: position 40 with 5 elapsed seconds
    // starts at 45, a paused one stays at 40. A null position counts as 0 in the sum.
    if (v.elapsedSeconds && !isPausedRaw(v))
        current.position = current.position.toDouble() + *v.elapsedSeconds;
    if (v.videoId.isEmpty()) {
        stopForEmptyVideo(v, true);
        return;
    }
    current.videoId = v.videoId;
    const PendingEcho echo = findEcho(v);
    // An OwnPlayerChange echo is a move this player has already made, so it must not be driven
    // again. A PlaylistCommand echo was merely asked for, and the player still has to carry it
    // out.
    if (!echo.isValid() || echo.kind == PendingEcho::PlaylistCommand) {
        initializePlayer(current.videoId, current.position, isPausedRaw(v));
        current.startedBy = v.userId.value_or(0);
        if (echo.isValid())
            removeEcho(echo);
        // The report the player makes in answer is not a new command of the admin; relay() uses
        // the flag up instead of sending that report.
        if (isControllingAdmin())
            suppressRelay = true;
    }
    // Kept for the announcement when the page reports "play". If it is -1 by then,
    // onStateReported() names this client's user instead.
    if (!echo.isValid())
        startedByUid = v.userId.value_or(0);
    if (playlist)
        playlist->showNowPlaying(current);
    addRecentVideo(current);
    // PlayerNone makes the next "play" report count as a fresh start, which announceStart()
    // requires.
    current.previousState = current.state;
    current.state = PlayerNone;
}

// Keeps a record for a second pass, because setVideoId() takes no position: the seek follows in
// update() once the player has reported. For a running video, position 40 with 5 elapsed seconds
// is stored as 45 with 0, so that the five seconds cannot be added twice. A paused record is kept
// unchanged.
void YouTubeManagerPrivate::storeResumeCopy(const brevont::domain::YouTubeVideo& v, double position)
{
    brevont::domain::YouTubeVideo copy = v;
    if (!isPausedRaw(v)) {
        copy.position = position;
        copy.elapsedSeconds = 0;
    }
    store(copy);
}

void YouTubeManagerPrivate::changeVideo(const brevont::domain::YouTubeVideo& v, bool resumed)
{
    progressTimer.stop();
    // The blank state also clears `announced` and the old player state, so that the new video gets
    // its own videoStarted.
    current = PlaybackState();
    current.videoId = v.videoId;
    if (v.title)
        current.title = *v.title;
    const PendingEcho echo = findEcho(v);
    const int uid = v.userId.value_or(0);
    if (!echo.isValid() || echo.kind == PendingEcho::PlaylistCommand) {
        current.startedBy = uid;
        if (echo.isValid())
            removeEcho(echo);
        if (isControllingAdmin())
            suppressRelay = true;
    }
    startedByUid = uid;
    if (player) {
        // Marks the player as busy: once initialization was requested, records that come before
        // its next report are stored instead of being applied over the load.
        active = true;
        player->setVideoId(v.videoId);
        // The new video starts at the control's position once the player has loaded it: members
        // who were already watching stay in step with those who join later.
        const double p = v.position ? *v.position + v.elapsedSeconds.value_or(0) : 0.0;
        // With a sum of 0 there is nothing to seek to, so an ordinary record needs no second pass.
        // A resumed record, or one after a reconnect, gets it whatever the sum.
        if (v.position && (resumed || resumeAfterReconnect || p > 0))
            storeResumeCopy(v, p);
    } else {
        initializePlayer(current.videoId, v.position ? QVariant(*v.position) : QVariant(), isPausedRaw(v));
    }
    if (playlist)
        playlist->showNowPlaying(current);
    addRecentVideo(current);
}

// Applies a record for the video already shown. A finished video is handed to restart(); otherwise
// position and paused flag are treated separately, as a record may lack either.
void YouTubeManagerPrivate::update(const brevont::domain::YouTubeVideo& v, bool resumed)
{
    const PendingEcho echo = findEcho(v);
    const bool drivesPlayer = !echo.isValid() || echo.kind == PendingEcho::PlaylistCommand;
    // PlayerUnstarted alone is not enough, since the first report for a newly loaded video can set
    // it; the state before must have been the same.
    const bool finished = (current.state == PlayerUnstarted && current.previousState == PlayerUnstarted)
        || current.state == PlayerStopped || current.state == PlayerEnded;
    // Resuming from a pause keeps the user who started the video; only starting a finished one
    // again changes it.
    if (!isPausedRaw(v) && finished)
        current.startedBy = v.userId.value_or(0);
    if (v.title)
        current.title = *v.title;
    if (finished) {
        restart(v, resumed);
        return;
    }
    if (v.position) {
        // Elapsed time counts only after a reconnect: position 60 with 4 elapsed seconds seeks to
        // 60 normally and to 64 after one. A paused video stays at 60.
        double x = *v.position;
        if (resumeAfterReconnect && !isPausedRaw(v))
            x += v.elapsedSeconds.value_or(0);
        current.position = x;
        // For an echo of its own change the player is left alone; seeking would pull it back to
        // where it was when the request went out.
        if (player && drivesPlayer)
            player->setPosition(x);
        if (playlist)
            playlist->showPosition(x);
    } else {
        askPosition();
    }
    if (v.paused) {
        const int prev = current.state;
        current.paused = *v.paused;
        current.previousState = prev;
        current.state = *v.paused ? PlayerPause : PlayerPlay;
        if (drivesPlayer) {
            if (prev != current.state && player) {
                player->setState(playerStateName(current.state));
                // Set only when the player was really given a new state. Otherwise no report would
                // use the flag up, and relay() would swallow the admin's next action.
                if (isControllingAdmin())
                    suppressRelay = true;
            }
            if (playlist) {
                if (prev == PlayerStopped)
                    playlist->clearPlayIndicator();
                else
                    playlist->showPlayState(current.state);
            }
        }
    }
    // A matched echo is used up, whatever the record carried.
    if (echo.isValid())
        removeEcho(echo);
}

void YouTubeManagerPrivate::restart(const brevont::domain::YouTubeVideo& v, bool resumed)
{
    if (player) {
        active = true;
        player->setVideoId(current.videoId);
        current.previousState = current.state;
        current.state = PlayerPlay;
        const bool hasPosition = v.position.has_value();
        // Resuming has to catch up: position 100 with 20 elapsed seconds gives 120, stored so that
        // the seek follows the page's next report. A fresh record just sets the tracked position,
        // or 0 when it has none.
        if (!hasPosition || (!resumed && !resumeAfterReconnect)) {
            current.position = v.position.value_or(0.0);
        } else {
            const double p = *v.position + v.elapsedSeconds.value_or(0);
            current.position = p;
            storeResumeCopy(v, p);
            if (resumeAfterReconnect && stateBeforeStop == PlayerEnded && isControllingAdmin())
                suppressRelay = true;
        }
    }
    startedByUid = v.userId.value_or(0);
    if (isControllingAdmin())
        suppressRelay = true;
}

void YouTubeManagerPrivate::stopForEmptyVideo(const brevont::domain::YouTubeVideo& v, bool stopped)
{
    const int uid = v.userId.value_or(0);
    // Must run before `startedByUid` is written, because it resets that field to -1. After an echo
    // the -1 stays, and the next start is credited to this client's user.
    stopPlayback(uid, stopped);
    const PendingEcho echo = findEcho(v);
    if (echo.isValid())
        removeEcho(echo);
    else
        startedByUid = uid;
}

void YouTubeManagerPrivate::stopPlayback(int uid, bool stopped)
{
    progressTimer.stop();
    emit q->videoStopped(uid, current.title);
    startedByUid = -1;
    current.previousState = current.state;
    // PlayerStopRequested waits for the page, whose "unstarted" report turns it into
    // PlayerStopped. startFrom() passes true and skips that wait.
    current.state = stopped ? PlayerStopped : PlayerStopRequested;
    current.paused = true;
    current.position = 0.0;
    // Lets the same video be announced again when it is next started.
    current.announced = false;
    if (player) {
        if (isControllingAdmin())
            suppressRelay = true;
        player->setState(QStringLiteral("stop"));
    }
    if (playlist)
        playlist->clearPlayIndicator();
}

// ---- what the player page reports ---------------------------------------------------------

void YouTubeManagerPrivate::onStateReported(const QString& videoId, const QString& text, double position)
{
    // Holds the request that may go to the server, apart from `current`, which tracks the player.
    // The branches for "play", "pause" and "stop" just note what should follow; the end of the
    // method does it.
    PlaybackState rec;
    bool reapply = false;
    bool relayIt = false;
    if (text == QLatin1String("play")) {
        rec.videoId = current.videoId;
        rec.title = current.title;
        rec.paused = false;
        rec.state = PlayerPlay;
        rec.position = position;
        // A repeated "play" refreshes the volume that restorePlayback() puts back.
        if (current.state == PlayerPlay)
            askVolume();
        // announceStart() reads `current.state` itself, so it has to run before the state becomes
        // PlayerPlay; afterwards a first start from PlayerNone would no longer look fresh.
        const int s = current.state;
        if (s == PlayerNone || s == PlayerUnstarted || s == PlayerStopped || s == PlayerEnded
            || current.previousState == PlayerEnded)
            announceStart(startedByUid == -1 ? ownUserId : startedByUid);
        current.previousState = current.state;
        current.state = PlayerPlay;
        if (player && player->isReady())
            readySeen = true;
        reapply = true;
        relayIt = true;
    } else if (text == QLatin1String("pause")) {
        rec.videoId = current.videoId;
        rec.title = current.title;
        rec.paused = true;
        rec.state = PlayerPause;
        rec.position = position;
        const int old = current.state;
        current.previousState = current.state;
        current.state = PlayerPause;
        // A pause after the end is the page settling, not a user's action.
        if (old != PlayerEnded) {
            refreshReadySeen();
            reapply = true;
            relayIt = true;
        }
    } else if (text == QLatin1String("stop")) {
        // The video id stays empty, which is how a record says stop; apply() checks for it.
        rec.paused = true;
        rec.state = PlayerStopped;
        rec.position = 0.0;
        refreshReadySeen();
        reapply = true;
        relayIt = true;
    } else if (text == QLatin1String("ended")) {
        progressTimer.stop();
        if (playlist)
            playlist->clearPlayIndicator();
        current.previousState = current.state;
        current.state = PlayerEnded;
        current.announced = false;
        // Cleared before the stored record is applied, because applying it can load a video and
        // set the flag again.
        active = false;
        applyStored();
        refreshReadySeen();
    } else if (text == QLatin1String("unstarted")) {
        // After stopPlayer(true) the state is PlayerStopRequested. The first "unstarted" makes it
        // PlayerStopped with PlayerStopRequested before it; a second one then matches the first
        // branch and changes nothing.
        const int s = current.state;
        const int prev = current.previousState;
        if (stopRequested && s == PlayerStopped && prev == PlayerStopRequested) {
            // The player confirms a stop the session asked for.
        } else if (s == PlayerStopRequested) {
            current.previousState = PlayerStopRequested;
            current.state = PlayerStopped;
        } else if (s == PlayerEnded && prev != PlayerPause) {
            // Nothing: the page rewinds after the end.
        } else if (videoId == current.videoId && s == PlayerUnstarted && prev != PlayerPause
            && prev != PlayerEnded) {
            progressTimer.stop();
            if (playlist)
                playlist->clearPlayIndicator();
            if (startedByUid != -1)
                announceStart(startedByUid);
            // An "unstarted" report is not relayed, so nothing here would use the flag up. Left
            // set, it would make relay() drop the admin's next action.
            if (isControllingAdmin())
                suppressRelay = false;
            active = false;
            applyStored();
            refreshReadySeen();
        } else if (s == PlayerPause && prev == PlayerEnded) {
            // A "pause" after the end has overwritten PlayerEnded. This puts it back, so that
            // update() still sees a finished video and restarts it.
            current.previousState = PlayerPause;
            current.state = PlayerEnded;
            refreshReadySeen();
            active = false;
            applyStored();
        } else {
            current.previousState = s;
            current.state = PlayerUnstarted;
            // Coming from a pause, the player counts as free again. A first "unstarted" while a
            // video loads leaves `active` set, and a stored record keeps waiting.
            if (s == PlayerPause) {
                refreshReadySeen();
                active = false;
                applyStored();
            }
        }
    }
    // Relaying comes before the stored record is applied: applying can set `suppressRelay` for the
    // next report, and this one would wrongly use it up.
    if (relayIt && isControllingAdmin())
        relay(rec, playerStateFromName(text));
    if (reapply) {
        active = false;
        applyStored();
    }
}

// Called for a controlling admin only. The timer and the playlist follow the report in either
// case; `suppressRelay` decides just about sending and holds for one report.
void YouTubeManagerPrivate::relay(const PlaybackState& rec, int reportedState)
{
    if (rec.state == PlayerPlay)
        progressTimer.start(timings.progressTickMs);
    else
        progressTimer.stop();
    if (playlist)
        playlist->showNowPlaying(rec);
    if (suppressRelay) {
        // The change came from a server command: it is not sent back.
        suppressRelay = false;
        if (playlist)
            playlist->showPlayState(reportedState);
        return;
    }
    // Lets update() recognise the record when it comes back and leave the player alone. A stop has
    // no video id and is not remembered.
    if (!rec.videoId.isEmpty())
        pendingEchoes.append(
            PendingEcho { rec.videoId, rec.position, PendingEcho::OwnPlayerChange, ownUserId });
    sendOrQueue(rec);
}

// ---- player initialization and requests ---------------------------------------------------

void YouTubeManagerPrivate::initializePlayer(const QString& videoId, const QVariant& position, bool paused)
{
    // Noted even without a player. applyControlData() holds records back for a player that is not
    // ready only once this is set.
    playerInitRequested = true;
    if (!player)
        return;
    if (player->isReady()) {
        emit q->playerInitialized();
        return;
    }
    // Connected before any initialization is sent, so that a page which gets ready at once is not
    // missed.
    connectOnceToYouTubePlayer(
        this, player.data(), &IYoutubePlayerController::readyToWork, [this] { emit q->playerInitialized(); });
    if (player->isLoaded()) {
        sendInitialization(videoId, position, paused);
    } else {
        connectOnceToYouTubePlayer(this, player.data(), &IYoutubePlayerController::readyToInit,
            [this, videoId, position, paused] { sendInitialization(videoId, position, paused); });
    }
}

void YouTubeManagerPrivate::sendInitialization(const QString& videoId, const QVariant& position, bool paused)
{
    if (!player)
        return;
    // The role is read when the page can take it, not when initialization was asked for, since
    // joining may have finished in between.
    const bool admin = isControllingAdmin();
    if (paused && admin)
        suppressRelay = true;
    const QString state = paused ? QStringLiteral("pause") : QStringLiteral("play");
    active = true;
    if (admin)
        player->initAsAdmin(videoId, position, state);
    else
        player->initAsUser(videoId, position, state);
}

// With the mode off there is one slot, so a newer request replaces the waiting one.
// enableYouTubeMode() sends it if it has a video id.
void YouTubeManagerPrivate::sendOrQueue(const PlaybackState& rec)
{
    if (modeEnabled) {
        send(rec);
        return;
    }
    // Sent once the room is in YouTube mode.
    pendingControl = rec;
    requestFeaturedMode(brevont::domain::FeaturedMode::YouTube);
}

void YouTubeManagerPrivate::send(const PlaybackState& rec)
{
    if (!gateway || !session)
        return;
    // A null position goes out as absent, not as 0, which would mean the start of the video.
    std::optional<double> position;
    if (!rec.position.isNull())
        position = rec.position.toDouble();
    gateway->youTubeControl(session->id(), ownUserId, rec.videoId, rec.title, rec.paused, position);
}

void YouTubeManagerPrivate::requestFeaturedMode(brevont::domain::FeaturedMode mode)
{
    // What the room's admin console sends; only an admin of the joined room has one.
    if (!gateway || !isControllingAdmin())
        return;
    gateway->adminFeaturedContentMode(session->id(), static_cast<int>(mode));
}

// ---- title, duration, position ------------------------------------------------------------

void YouTubeManagerPrivate::onTitle(const QString& title)
{
    current.title = title;
    // With the state at PlayerPlay, announceStart() emits only if the state before was stopped or
    // ended and the video is not announced yet.
    if (current.state == PlayerPlay)
        announceStart(current.startedBy);
    // The stop was already signalled by stopPlayback(); it is signalled again now that the title
    // is known.
    if (current.state == PlayerStopped) {
        emit q->videoStopped(current.startedBy, title);
        startedByUid = -1;
    }
    if (playlist)
        playlist->showVideoInfo(current);
}

void YouTubeManagerPrivate::onDuration(const QString& videoId, double duration)
{
    // A late report about a video that has since been replaced must not change the current one.
    if (videoId != current.videoId)
        return;
    // The fraction is cut off: 212.9 becomes 212, and 211 when there is a playlist.
    current.duration = static_cast<int>(duration);
    if (playlist) {
        // The tick asks the player for the real position one second before the end.
        current.duration -= 1;
        playlist->showVideoInfo(current);
    }
}

void YouTubeManagerPrivate::onProgressTick()
{
    // The position is counted, not measured: each tick adds one second, whatever `progressTickMs`
    // is. With a duration of 211, position 210.4 counts on, while 211.4 stops the timer and asks
    // the player. A duration still at 0 stops it on the first tick.
    if (static_cast<int>(current.position.toDouble()) >= current.duration) {
        progressTimer.stop();
        askPosition();
    }
    current.position = current.position.toDouble() + 1.0;
    if (playlist)
        playlist->showPosition(current.position);
}

void YouTubeManagerPrivate::askPosition()
{
    if (!player)
        return;
    duzi::base::Reply<QVariant>* reply = player->position();
    if (!reply)
        return;
    reply->subscribe(this, [this](duzi::base::Reply<QVariant>* r) {
        // The playlist is checked when the answer comes, as it may have gone since the question.
        // Without one, `current.position` is not updated either.
        if (!r->hasValue() || !playlist)
            return;
        current.position = r->value();
        playlist->showPosition(r->value());
    });
}

void YouTubeManagerPrivate::askVolume()
{
    if (!player)
        return;
    duzi::base::Reply<QString>* reply = player->volume();
    if (!reply)
        return;
    reply->subscribe(this, [this](duzi::base::Reply<QString>* r) {
        if (!r->hasValue())
            return;
        const QJsonDocument doc = QJsonDocument::fromJson(r->value().toUtf8());
        if (!doc.isObject())
            return;
        const QJsonObject o = doc.object();
        // Pages report the flag as a bool or as 0/1.
        const QJsonValue m = o.value(QLatin1String("muted"));
        muted = m.isDouble() ? m.toDouble() != 0 : m.toBool();
        // A missing or fractional level reads as 0. An answer that is no JSON object returns
        // earlier and leaves both remembered values as they were.
        volumeLevel = o.value(QLatin1String("level")).toInt();
    });
}

// ---- stored control, echoes, lists ---------------------------------------------------------

void YouTubeManagerPrivate::store(const brevont::domain::YouTubeVideo& v)
{
    // There is one slot: a newer record replaces a waiting one. The time is kept so that
    // applyStored() can count the wait as elapsed time.
    lastControl = v;
    lastControlStoredAt = nowMs();
}

void YouTubeManagerPrivate::applyStored()
{
    if (!lastControl)
        return;
    brevont::domain::YouTubeVideo v = *lastControl;
    // Whole seconds, rounded down: a record with 5 elapsed seconds that waited 3900 ms is applied
    // with 8.
    const qint64 waited = (nowMs() - lastControlStoredAt) / 1000;
    // Taken out first: applying it may store a follow-up for the player's next report.
    lastControl.reset();
    v.elapsedSeconds = static_cast<int>(waited) + v.elapsedSeconds.value_or(0);
    apply(v, true);
}

// User, video and exact position must match, and a record without a position is compared as 0. The
// oldest match is returned as a copy; an entry with an empty video id means there was none.
PendingEcho YouTubeManagerPrivate::findEcho(const brevont::domain::YouTubeVideo& v) const
{
    const int uid = v.userId.value_or(0);
    const QVariant position(v.position.value_or(0.0));
    for (const PendingEcho& e : pendingEchoes) {
        if (e.userId == uid && e.videoId == v.videoId && e.position == position)
            return e;
    }
    return PendingEcho();
}

void YouTubeManagerPrivate::removeEcho(const PendingEcho& echo)
{
    // Equality ignores the kind, so this finds the oldest entry with the same user, video and
    // position, the very one findEcho() copied.
    const int i = pendingEchoes.indexOf(echo);
    if (i >= 0)
        pendingEchoes.removeAt(i);
}

// Newest first, with each video id once. A known video moves to the front but keeps the title and
// position it was first added with.
void YouTubeManagerPrivate::addRecentVideo(const PlaybackState& video)
{
    int found = -1;
    for (int i = 0; i < recentVideos.size(); ++i) {
        if (recentVideos[i].videoId == video.videoId) {
            found = i;
            break;
        }
    }
    if (found > 0)
        recentVideos.move(found, 0);
    else if (found < 0)
        recentVideos.prepend(video);
    if (playlist)
        playlist->showRecentVideos(recentVideos);
}

void YouTubeManagerPrivate::addSearchTerm(const QString& term)
{
    const int found = searchTerms.indexOf(term);
    if (found == 0)
        return;
    if (found > 0) {
        searchTerms.move(found, 0);
        return;
    }
    // Room is made before the insert: with 15 terms the last one goes, and the new one makes 15
    // again. A repeated term just moves to the front.
    if (searchTerms.size() >= kMaxSearchTerms)
        searchTerms.removeLast();
    searchTerms.prepend(term);
}

// Announces one run of a video once: `announced` blocks repeats until a stop, the end, another
// video or leaving the mode clears it. Resuming a video that was playing before its pause is not
// fresh and emits nothing.
void YouTubeManagerPrivate::announceStart(int uid)
{
    const int s = current.state;
    const int prev = current.previousState;
    const bool fresh = s == PlayerNone || s == PlayerUnstarted || s == PlayerStopped || s == PlayerEnded
        || prev == PlayerStopped || prev == PlayerEnded;
    if (!fresh || current.announced)
        return;
    emit q->videoStarted(uid, current.title);
    startedByUid = -1;
    current.announced = true;
    stopRequested = false;
}

void YouTubeManagerPrivate::connectPlaylist(IYoutubePlaylistController* pl)
{
    using P = IYoutubePlaylistController;
    connect(pl, &P::modeEnabled, this, [this](bool on) {
        // Ends the round trip when the playlist answers the manager's own setModeEnabled() with
        // this signal.
        if (on == modeEnabled)
            return;
        // Switching on sets just the flag; the page is loaded by apply() with the next record.
        modeEnabled = on;
        if (!on) {
            q->disableYouTubeMode();
            requestFeaturedMode(brevont::domain::FeaturedMode::Standard);
        }
    });
    connect(pl, &P::play, this, [this](const QString& videoId, const QString& title, int) {
        // The current video is driven directly, and the player's report then goes out through
        // relay(). Another video is only requested: the player changes when the record comes back,
        // which the PlaylistCommand echo marks as still to be carried out.
        if (videoId == current.videoId && player) {
            player->setState(QStringLiteral("play"));
            return;
        }
        PlaybackState rec;
        rec.videoId = videoId;
        rec.title = title;
        rec.state = PlayerPlay;
        rec.position = 0.0;
        sendOrQueue(rec);
        pendingEchoes.append(PendingEcho { videoId, 0.0, PendingEcho::PlaylistCommand, ownUserId });
    });
    connect(pl, &P::pause, this, [this](const QString&) {
        if (player)
            player->setState(QStringLiteral("pause"));
    });
    connect(pl, &P::seek, this, [this](const QString& videoId, double position) {
        // The player is not moved here; update() seeks when the request returns.
        PlaybackState rec;
        rec.videoId = videoId;
        rec.title = current.title;
        rec.state = current.state;
        rec.position = position;
        sendOrQueue(rec);
        pendingEchoes.append(PendingEcho { videoId, position, PendingEcho::PlaylistCommand, ownUserId });
    });
    connect(pl, &P::stop, this, [this](const QString&) {
        // The video id is left empty on purpose: that makes the record a stop when it returns.
        PlaybackState rec;
        rec.paused = true;
        rec.state = PlayerStopRequested;
        rec.position = 0.0;
        sendOrQueue(rec);
    });
    connect(pl, &P::searchRequested, this, [this](const QString& term) {
        if (!term.isEmpty())
            addSearchTerm(term);
    });
    connect(pl, &P::clearSearchRequested, this, [this] { searchTerms.clear(); });
}

// ---- public --------------------------------------------------------------------------------

YouTubeManager::YouTubeManager(
    rooms::Session* session, std::shared_ptr<brevont::domain::ServerGateway> gateway)
    : YouTubeManager(session, std::move(gateway), currentUserId())
{
}

YouTubeManager::YouTubeManager(rooms::Session* session,
    std::shared_ptr<brevont::domain::ServerGateway> gateway, int ownUserId, YouTubeManagerTimings timings)
    : d(std::make_unique<YouTubeManagerPrivate>(
        this, session, std::move(gateway), ownUserId, std::move(timings)))
{
    // Without a bus (tests of other parts) the page's reports simply never arrive.
    if (events::Bus::isInitialized())
        events::Bus::subscribe(this);
}

YouTubeManager::~YouTubeManager()
{
    // No event may reach customEvent() once `d` is gone. `d` is then deleted while this object
    // still exists, because it points back here.
    if (events::Bus::isInitialized())
        events::Bus::unsubscribe(this);
    d.reset();
}

// Does not set `modeEnabled`; startFrom() does that with the first applied record. As apply()
// calls this every time, it must stay harmless when repeated.
void YouTubeManager::enableYouTubeMode()
{
    if (d->player)
        d->player->loadPage();
    if (!d->pendingControl.videoId.isEmpty()) {
        const PlaybackState pending = d->pendingControl;
        // Emptied before sending, so that the request goes out once.
        d->pendingControl = PlaybackState();
        d->send(pending);
    }
}

void YouTubeManager::disableYouTubeMode()
{
    if (d->player) {
        d->player->unloadPage();
        emit playerDeinitialized();
    }
    d->progressTimer.stop();
    d->playerInitRequested = false;
    d->readySeen = false;
    // Cleared before the playlist is told: if it answers with modeEnabled(false), the values are
    // equal and this method is not entered again.
    d->modeEnabled = false;
    if (d->playlist) {
        d->playlist->setModeEnabled(false);
        d->playlist->clearPlayIndicator();
    }
    // What belongs to the running video is dropped, including the stored record, which a late
    // report could otherwise apply and so bring the mode back. Recent videos, search terms and
    // volume stay.
    d->current = PlaybackState();
    d->lastControl.reset();
}

void YouTubeManager::applyControlData(const brevont::domain::YouTubeVideo& video, bool selected)
{
    // A room that is not selected follows records while its mode is on and its video is not
    // stopped. Otherwise the record waits, for example until onRoomSelected() applies it with the
    // waiting time added.
    if (selected || (d->modeEnabled && d->current.state != PlayerStopped)) {
        // While the player is busy only the latest record is kept; its report applies it.
        if (d->playerInitRequested && d->player && (!d->readySeen || d->active || d->player->isLoading())) {
            d->store(video);
            return;
        }
        d->apply(video, false);
        return;
    }
    d->store(video);
}

void YouTubeManager::stopPlayer(bool clearVideo)
{
    if (clearVideo) {
        d->current.title.clear();
        // Read before stopPlayback() overwrites the state. The title is already cleared, so
        // videoStopped carries an empty one.
        d->stateBeforeStop = d->current.state;
        d->stopRequested = true;
    }
    d->stopPlayback(-1, false);
}

void YouTubeManager::resumeAfterReconnect()
{
    // Takes effect with the next applied record, where the elapsed seconds then count towards the
    // position; apply() clears it again.
    d->resumeAfterReconnect = true;
}

void YouTubeManager::onRoomSelected()
{
    d->applyStored();
}

void YouTubeManager::restorePlayback()
{
    // A level of -1 means no volume is known, and the page keeps its own.
    if (d->volumeLevel == -1 || !d->player)
        return;
    d->player->setVolume(d->volumeLevel);
    d->player->setMute(d->muted);
}

void YouTubeManager::onRoomDeselected()
{
    // The volume is read as the room is left, so that restorePlayback() can put it back later.
    if (d->player && d->player->isReady())
        d->askVolume();
}

void YouTubeManager::setPlayerMuted(bool muted)
{
    // `d->muted` is not touched, so restorePlayback() still uses the value last read from the
    // page.
    if (d->player)
        d->player->setMute(muted);
}

void YouTubeManager::setPlayerController(IYoutubePlayerController* player)
{
    // Nothing is loaded or connected here; the next enableYouTubeMode() loads the page.
    d->player = player;
}

void YouTubeManager::setPlaylistController(IYoutubePlaylistController* playlist)
{
    // A replaced playlist no longer drives this room.
    if (d->playlist)
        QObject::disconnect(d->playlist.data(), nullptr, d.get(), nullptr);
    d->playlist = playlist;
    if (!playlist)
        return;
    playlist->initialize(d->current, d->recentVideos, d->searchTerms);
    // A playlist attached in the middle of a video: the counted position may be stale, so the real
    // one is asked for before counting starts.
    if (d->current.state == PlayerPlay && !d->progressTimer.isActive()) {
        d->askPosition();
        d->progressTimer.start(d->timings.progressTickMs);
    }
    playlist->setModeEnabled(d->modeEnabled);
    // Connected last, so that signals the playlist emits while it is being filled are not taken
    // for the admin's commands.
    d->connectPlaylist(playlist);
}

void YouTubeManager::showPlaylist()
{
    if (d->playlist)
        d->playlist->show();
}

bool YouTubeManager::isModeEnabled() const
{
    return d->modeEnabled;
}

void YouTubeManager::customEvent(QEvent* event)
{
    const auto type = event->type();
    // The casts below rely on this test. Each report also names its room, and one for another room
    // is ignored, so several managers can listen on the same bus.
    if (type != events::YouTubeVideoChangedState::kType && type != events::YouTubeVideoTitle::kType
        && type != events::YouTubeVideoDuration::kType)
        return;
    if (!d->session)
        return;
    const rooms::Id room = d->session->id();
    if (type == events::YouTubeVideoChangedState::kType) {
        const auto* e = static_cast<events::YouTubeVideoChangedState*>(event);
        if (e->roomId() == room)
            d->onStateReported(e->videoId(), e->videoState(), e->position());
    } else if (type == events::YouTubeVideoTitle::kType) {
        const auto* e = static_cast<events::YouTubeVideoTitle*>(event);
        if (e->roomId() == room)
            d->onTitle(e->title());
    } else {
        const auto* e = static_cast<events::YouTubeVideoDuration*>(event);
        if (e->roomId() == room)
            d->onDuration(e->videoId(), e->duration());
    }
}

} // namespace core::youtube
