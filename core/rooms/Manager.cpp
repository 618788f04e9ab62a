/*
 * Owns the list of open room sessions and sends their join requests one at a time. A join creates
 * a session and queues it; processJoinQueue() takes the next one when no other is in flight, a
 * signal of the session or a timeout ends the attempt, and a timer spaces the one after it.
 * Gateway events go to the session with the matching room id, while badge changes that belong to a
 * user go to all sessions. A lost connection puts sessions back in the queue, the next sign-in
 * starts it again, and a logout closes the sessions and empties the queue.
 */
#include "core/rooms/Manager.h"
#include "core/rooms/Manager_p.h"

#include "core/Core.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/Session.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "domain/ServerGateway.h"
#include "domain/settings/SettingsRepository.h"

#include <QDebug>

#include <algorithm>

namespace core::rooms {

namespace {

// The join source of a session the server opened without a request of ours.
constexpr int kUnrequestedJoinSource = 27;

// Matches by address, because the callers hold only a raw pointer. Without a match the list stays
// as it is.
template <typename Container> void eraseSession(Container& list, const Session* s)
{
    list.erase(std::remove_if(
                   list.begin(), list.end(), [s](const QSharedPointer<Session>& e) { return e.data() == s; }),
        list.end());
}

} // namespace

// Without a Core an empty set of services is used: the timings keep their defaults and each room
// info is created on the spot.
ManagerServices ManagerServices::fromCore()
{
    static const Core::Services none;
    Core* core = Core::instance();
    return fromServices(core ? core->services() : none);
}

ManagerServices ManagerServices::fromServices(const Core::Services& services)
{
    ManagerServices s;
    if (services.router) {
        s.timings.delayBetweenRoomJoinsMs = services.router->delayBetweenRoomJoinsMs();
        s.timings.delayBeforeFirstRoomJoinAfterReconnectMs
            = services.router->delayBeforeFirstRoomJoinAfterReconnectMs();
    }
    // The directory's object, so that what the directory knows of a room names it before (or without)
    // a join answer, as for a room that asks for a password.
    s.roomInfo = [browser = std::weak_ptr<RoomBrowser>(services.roomBrowser)](const Id& id) {
        // Held weakly, so these services do not keep the directory alive. Once it is gone, each
        // call makes a fresh Info that knows nothing but its id.
        if (const std::shared_ptr<RoomBrowser> known = browser.lock())
            return known->sharedRoomInfo(id);
        return QSharedPointer<Info>::create(id);
    };
    s.session = SessionServices::fromServices(services);
    // Core is looked up at each call rather than captured, so the answer follows the user of that
    // moment and is false while there is no Core or no user record.
    s.isServiceStaff = [] {
        Core* c = Core::instance();
        return c && c->myUserInfo() && c->myUserInfo()->isServiceStaff();
    };
    // An empty result means either no stored choice or no settings to ask; initJoinAsInvisible()
    // treats both alike.
    s.storedJoinAsInvisible = []() -> std::optional<bool> {
        Core* c = Core::instance();
        return c && c->applicationSettingsRepository() ? c->applicationSettingsRepository()->joinAsInvisible()
                                                       : std::nullopt;
    };
    s.analytics = services.analytics;
    s.roomBrowser = services.roomBrowser.get();
    s.callRepository = services.callRepository;
    s.router = services.router;
    s.storeJoinAsInvisible = [](bool value) {
        Core* c = Core::instance();
        if (c && c->applicationSettingsRepository())
            c->applicationSettingsRepository()->setJoinAsInvisible(value);
    };
    return s;
}

// Three timers drive the queue: joinTimer spaces the requests, joinAnswerTimer limits the wait for
// an answer, and firstJoinTimer holds the queue back after a sign-in.
ManagerPrivate::ManagerPrivate(Manager* q, std::shared_ptr<brevont::domain::ServerGateway> gw,
    QSharedPointer<IgnoreList> ignored, ManagerServices s)
    : q(q)
    , gateway(std::move(gw))
    , ignoreList(std::move(ignored))
    , services(std::move(s))
{
    if (services.router) {
        // A new configuration paces the next joins.
        connect(services.router, &Router::changed, this, [this] {
            services.timings.delayBetweenRoomJoinsMs = services.router->delayBetweenRoomJoinsMs();
            services.timings.delayBeforeFirstRoomJoinAfterReconnectMs
                = services.router->delayBeforeFirstRoomJoinAfterReconnectMs();
            joinTimer.setInterval(services.timings.delayBetweenRoomJoinsMs);
        });
    }
    connect(&joinTimer, &QTimer::timeout, this, [this] { processJoinQueue(); });
    joinTimer.setInterval(services.timings.delayBetweenRoomJoinsMs);
    joinAnswerTimer.setSingleShot(true);
    joinAnswerTimer.setInterval(services.timings.joinAnswerTimeoutMs);
    connect(&joinAnswerTimer, &QTimer::timeout, this, [this] {
        // Copied first, since endJoinAttempt() resets currentJoin. The attempt ends before the
        // session is told, so whatever the session emits in response no longer counts as coming
        // from the join in flight.
        const QSharedPointer<Session> stalled = currentJoin;
        if (!stalled)
            return;
        endJoinAttempt(stalled.data());
        stalled->onJoinTimedOut();
    });
    firstJoinTimer.setSingleShot(true);
    connect(&firstJoinTimer, &QTimer::timeout, this, [this] { processJoinQueue(); });
}

bool ManagerPrivate::isListed(const Session* session) const
{
    return std::any_of(
        sessions.begin(), sessions.end(), [session](const auto& s) { return s.data() == session; });
}

// Keeps one session per room: a second join for a listed id only selects the existing session, and
// its join source and deferral have no effect.
void ManagerPrivate::join(const Id& roomId, int joinSource, bool deferred)
{
    if (const QSharedPointer<Session> existing = q->findSession(roomId)) {
        qDebug() << "Already have room session with Id:" << existing->id();
        q->selectRoom(roomId, true);
        return;
    }
    const QSharedPointer<Info> info
        = services.roomInfo ? services.roomInfo(roomId) : QSharedPointer<Info>::create(roomId);
    const QSharedPointer<Session> session = createSession(info, joinSource);
    // A deferred session is listed, announced and selected like any other; only its request waits,
    // until completePendingJoin() runs the stored action.
    if (deferred)
        pendingJoins.append({ [this, session] { enqueueJoin(session); }, session });
    else
        enqueueJoin(session);
    emit q->roomJoined(info->id());
    q->selectRoom(info->id(), true);
}

QSharedPointer<Session> ManagerPrivate::createSession(
    const QSharedPointer<Info>& info, int joinSource, bool requested)
{
    // Only a join requested from this side can be invisible, and never one into a private room. A
    // room the server opens by itself passes requested as false and is always joined visibly.
    const bool invisible = requested && joinAsInvisible && !info->id().isPrivate();
    // Deleted later: a session may be dropped from inside its own close().
    QSharedPointer<Session> session(
        new Session(info, gateway, ignoreList, invisible, joinSource, services.session),
        &QObject::deleteLater);
    addSession(session);
    return session;
}

void ManagerPrivate::addSession(const QSharedPointer<Session>& session)
{
    sessions.push_back(session);
    selectionHistory.append(session);
    // The handlers capture a raw pointer on purpose: a QSharedPointer kept inside the session's
    // own connections would hold the session alive for good.
    Session* s = session.data();
    connect(
        s, &Session::closed, this, [this, s](bool wasFullyJoined) { onSessionClosed(s, wasFullyJoined); });
    connect(s, &Session::fullyJoined, this, [this, s] { endJoinAttempt(s); });
    connect(s, &Session::shutdowned, this, [this, s] {
        // The session shut down with its request still out and not refused, so an answer may yet
        // come. The id is remembered so that the joined handler leaves the room instead of opening
        // it. This has to run before endJoinAttempt(), which resets currentJoin.
        if (currentJoin.data() == s && refusedJoin.data() != s && !abandonedJoins.contains(s->id()))
            abandonedJoins.append(s->id());
        endJoinAttempt(s);
        // An ended call's room may stay open to say so; the room audio goes back to the room the
        // user was in before, as when the call's room closes.
        if (s->isTransientPrivateRoom() && isListed(s)) {
            // Walks from the most recently selected room backwards and stops at the first other
            // one that is fully joined.
            for (auto it = selectionHistory.crbegin(); it != selectionHistory.crend(); ++it) {
                if (it->data() != s && (*it)->isFullyJoined()) {
                    (*it)->activateAudio();
                    break;
                }
            }
        }
    });
    // A password request ends the attempt as well, so the rooms queued behind this one do not wait
    // for the user to type.
    connect(s, &Session::passwordVerificationRequested, this, [this, s] { endJoinAttempt(s); });
    connect(s, &Session::passwordVerificationFailed, this, [this, s] { endJoinAttempt(s); });
    connect(s, &Session::joinRoomWithPasswordRequested, this, [this, s] { onJoinWithPasswordRequested(s); });
    const Id id = s->id();
    connect(s, &Session::youWereBounced, this,
        [this, id](const QString& adminName) { reportAdminAction(id, adminName, false); });
    connect(s, &Session::youWereBanned, this,
        [this, id](const QString& adminName) { reportAdminAction(id, adminName, true); });
    updateBroadcastRoom();
}

// While either timer runs, the session just waits for its turn. Otherwise the queue is worked at
// once, which sends nothing if another join is still out.
void ManagerPrivate::enqueueJoin(const QSharedPointer<Session>& session)
{
    // Queued twice or already in flight: one join request is enough.
    if (session == currentJoin || std::find(joinQueue.begin(), joinQueue.end(), session) != joinQueue.end())
        return;
    queueJoin(session);
    if (!joinTimer.isActive() && !firstJoinTimer.isActive())
        processJoinQueue();
}

// The queue and the session's queued flag are changed together, here and in the three methods
// below; touching joinQueue directly would leave the flag stale. Duplicates are not checked here,
// so callers make sure the session is not queued yet.
void ManagerPrivate::queueJoin(const QSharedPointer<Session>& session)
{
    joinQueue.push_back(session);
    session->setJoinQueued(true);
}

// The queue must not be empty, as front() has no defined result then.
QSharedPointer<Session> ManagerPrivate::takeQueuedJoin()
{
    QSharedPointer<Session> next = joinQueue.front();
    joinQueue.pop_front();
    next->setJoinQueued(false);
    return next;
}

void ManagerPrivate::unqueueJoin(Session* session)
{
    eraseSession(joinQueue, session);
    session->setJoinQueued(false);
}

void ManagerPrivate::clearJoinQueue()
{
    for (const auto& s : joinQueue)
        s->setJoinQueued(false);
    joinQueue.clear();
}

// Sends at most one request per call. With A and B queued and no join out, A goes first; B stays
// queued until A's attempt ends and one joinTimer interval has passed. Sessions that are already
// joined, or whose join() sends nothing, are passed over without a pause.
void ManagerPrivate::processJoinQueue()
{
    while (!currentJoin && !joinQueue.empty()) {
        QSharedPointer<Session> next = takeQueuedJoin();
        // The suspension ends only now, so a room lost with the connection counts as suspended
        // until its turn comes.
        next->setSuspended(false);
        if (next->isFullyJoined())
            continue; // nothing to send: the next one may go at once
        currentJoin = next;
        // A refusal counts for one attempt. Left in place, it would keep a later shutdown of the
        // same session out of abandonedJoins.
        refusedJoin.clear();
        if (!next->join()) {
            // No request went out, so no answer will end this attempt.
            currentJoin.reset();
            continue;
        }
        joinAnswerTimer.start();
        return;
    }
    // Reached when the queue is empty or a join is still out; further ticks would do nothing.
    // endJoinAttempt() starts the timer again.
    joinTimer.stop();
}

// Sessions that are not in flight emit the same signals, and one attempt may report its end more
// than once, so only the first report from the current session frees the slot. The next request
// waits for a tick of joinTimer instead of going out from here.
void ManagerPrivate::endJoinAttempt(Session* sender)
{
    if (!currentJoin || currentJoin.data() != sender)
        return;
    currentJoin.reset();
    joinAnswerTimer.stop();
    joinTimer.start();
}

void ManagerPrivate::onSessionClosed(Session* sender, bool wasFullyJoined)
{
    // A second close, or a session already dropped: nothing more to report.
    if (!isListed(sender))
        return;
    // Keeps the session alive until this handler is done, even when the list held the last reference.
    QSharedPointer<Session> keep;
    for (const auto& s : sessions) {
        if (s.data() == sender)
            keep = s;
    }
    const Id id = sender->id();
    if (wasFullyJoined)
        reportRoomLeft(id);
    // Removed from the history before the audio is handed on below, so that last() is the room
    // selected before this one and not the one closing.
    eraseSession(selectionHistory, sender);
    eraseSession(sessions, sender);
    unqueueJoin(sender);
    if (currentJoin.data() == sender) {
        currentJoin.reset();
        joinAnswerTimer.stop();
    }
    // A deferred join is dropped with its session. Its stored action also holds a reference, which
    // would otherwise keep the closed session alive and let it be queued later.
    pendingJoins.erase(std::remove_if(pendingJoins.begin(), pendingJoins.end(),
                           [sender](const PendingJoin& p) { return p.session.data() == sender; }),
        pendingJoins.end());
    updateBroadcastRoom();
    // Emitted after the lists have let the session go, so a receiver that looks the room up, or
    // joins it again, does not meet the closed one.
    emit q->roomExited(id);
    if (!selectionHistory.isEmpty())
        selectionHistory.last()->activateAudio();
    reportVisitsEnded();
}

// Picks the first session that is not private, in the order of opening. With a private room, room
// A and room B opened in turn, that is A, and B once A has closed. The old name connection is cut
// first, as otherwise renaming a former broadcast room would still be reported. The signal is
// emitted even when the choice stays the same.
void ManagerPrivate::updateBroadcastRoom()
{
    disconnect(broadcastNameConnection);
    broadcastSession.reset();
    for (const auto& s : sessions) {
        if (!s->isPrivateRoom()) {
            broadcastSession = s;
            broadcastNameConnection = connect(s->info().data(), &Info::nameChanged, q,
                &Manager::broadcastRoomNameChanged, Qt::QueuedConnection);
            break;
        }
    }
    emit q->broadcastRoomNameChanged();
}

// Null when no open session has this id. The routes below then drop the event, except for a first
// voice address, which is parked.
QSharedPointer<Session> ManagerPrivate::sessionForEvent(const Id& roomId) const
{
    if (QSharedPointer<Session> s = q->findSession(roomId))
        return s;
    return {};
}

void ManagerPrivate::connectGateway()
{
    using G = brevont::domain::ServerGateway;
    G* g = gateway.get();
    // An answer is matched in order: to the join in flight, to any listed session, to a join that
    // was given up, and otherwise to a room the server opened by itself, which gets a new session.
    connect(g, &G::joined, this, [this](const brevont::domain::RoomJoinData& data) {
        QSharedPointer<Session> s;
        if (currentJoin && currentJoin->id() == data.roomId)
            s = currentJoin;
        else
            s = q->findSession(data.roomId); // an unrequested answer for a listed room goes to that room
        bool spontaneous = false;
        // Looked at only when no session is listed: if the user has opened the room again in the
        // meantime, the answer serves the new session instead of leaving the room.
        if (!s && abandonedJoins.removeAll(data.roomId) > 0) {
            qDebug() << "Leaving the room whose join was given up:" << data.roomId;
            gateway->groupRemove(data.roomId);
            return;
        }
        if (!s) {
            qDebug() << "Creating spontaneous room session with roomId: " << data.roomId;
            s = createSession(services.roomInfo ? services.roomInfo(data.roomId)
                                                : QSharedPointer<Info>::create(data.roomId),
                kUnrequestedJoinSource, false);
            spontaneous = true;
        } else {
            // After a requeue the answer to the earlier request can still arrive. The session then
            // leaves the queue, so no second request goes out for it.
            unqueueJoin(s.data());
        }
        // A voice address that came before the answer goes in first; the answer then connects.
        auto parked = parkedAudioConnects.find(data.roomId.groupId());
        if (parked != parkedAudioConnects.end()) {
            // Copied because erase() destroys the entry that parked points to.
            const auto record = parked->second;
            parkedAudioConnects.erase(parked);
            s->onAudioConnectAddress(record);
        }
        s->onJoined(data);
        // A room the service put the user in (an accepted call) comes into view as a chosen one does,
        // announced once it holds its answer, so that whoever opens it finds it joined.
        if (spontaneous && q->findSession(data.roomId)) {
            // The room was looked up again because onJoined() may have closed the session; a room
            // already gone is not announced.
            emit q->roomJoined(data.roomId);
            q->selectRoom(data.roomId, true);
        }
    });
    connect(g, &G::audioConnectIpAndPortReceived, this,
        [this](const brevont::domain::AudioConnectIpAndPortData& data) {
            // Until the session is fully joined, the address is parked under the group id, where a
            // newer one replaces it, and the joined handler hands it over.
            if (QSharedPointer<Session> s = sessionForEvent(data.roomId); s && s->isFullyJoined())
                s->onAudioConnectAddress(data);
            else
                parkedAudioConnects[data.roomId.groupId()] = data;
        });
    connect(g, &G::audioReconnectIpAndPortReceived, this,
        [this](const brevont::domain::AudioReconnectIpAndPortData& data) {
            if (QSharedPointer<Session> s = sessionForEvent(data.roomId))
                s->onAudioReconnectAddress(data);
        });
    connect(g, &G::memberListReceived, this, [this](const brevont::domain::MemberListData& data) {
        if (QSharedPointer<Session> s = sessionForEvent(data.roomId))
            s->onMemberListReceived(data);
    });
    connect(g, &G::memberJoinedReceived, this, [this](const brevont::domain::MemberJoinedData& data) {
        if (QSharedPointer<Session> s = sessionForEvent(data.roomId))
            s->onMemberJoined(data);
    });
    connect(g, &G::memberLeftReceived, this, [this](const brevont::domain::MemberLeftData& data) {
        if (QSharedPointer<Session> s = sessionForEvent(data.roomId))
            s->onMemberLeft(data);
    });
    connect(g, &G::memberMicRequestReceived, this, [this](const brevont::domain::MemberMicRequestData& data) {
        if (QSharedPointer<Session> s = sessionForEvent(data.roomId))
            s->onMemberMicRequest(data);
    });
    connect(g, &G::memberRestrictReceived, this, [this](const brevont::domain::RoomMemberRestrictData& data) {
        if (QSharedPointer<Session> s = sessionForEvent(data.roomId))
            s->onMemberRestrict(data);
    });
    connect(
        g, &G::memberUnrestrictReceived, this, [this](const brevont::domain::RoomMemberUnrestrictData& data) {
            if (QSharedPointer<Session> s = sessionForEvent(data.roomId))
                s->onMemberUnrestrict(data);
        });
    connect(g, &G::massRestrictReceived, this, [this](const brevont::domain::RoomMassRestrictData& data) {
        if (QSharedPointer<Session> s = sessionForEvent(data.roomId))
            s->onMassRestrict(data);
    });
    connect(g, &G::memberMuteStateChangedReceived, this,
        [this](const brevont::domain::MemberMuteStateChangedData& data) {
            if (QSharedPointer<Session> s = sessionForEvent(data.roomId))
                s->onMemberMuteStateChanged(data);
        });
    connect(
        g, &G::publisherChangedReceived, this, [this](const brevont::domain::RoomPublisherChangedData& data) {
            if (QSharedPointer<Session> s = sessionForEvent(data.roomId))
                s->onPublisherChanged(data);
        });
    connect(g, &G::adminMuteMicRequestReceived, this,
        [this](const brevont::domain::AdminMuteMicRequestData& data) {
            if (QSharedPointer<Session> s = sessionForEvent(data.roomId))
                s->onAdminMuteMicRequest(data);
        });
    connect(g, &G::memberMicRequestCancelReceived, this,
        [this](const brevont::domain::MemberMicRequestCancelData& data) {
            if (QSharedPointer<Session> s = sessionForEvent(data.roomId))
                s->onMemberMicRequestCancel(data);
        });
    connectMemberBadgeRoutes();
    connectRoomStateRoutes();
}

void ManagerPrivate::connectMemberBadgeRoutes()
{
    using G = brevont::domain::ServerGateway;
    namespace dom = brevont::domain;
    G* g = gateway.get();
    // Flair, crown and big-spender tier belong to the user, not to a room: every room that holds
    // the user shows the change. A copy of the list, as a handler may close a session.
    connect(g, &G::userFlairIconChanged, this, [this](dom::UserId userId, const QString& iconName) {
        const auto copy = sessions;
        for (const auto& s : copy)
            s->onUserFlairIconChanged(userId, iconName);
    });
    connect(g, &G::achievementLevelChanged, this,
        [this](dom::UserId userId, const dom::Achievement& achievement, const dom::Gift&) {
            const auto copy = sessions;
            for (const auto& s : copy)
                s->onMemberAchievementChanged(userId, achievement);
        });
    connect(
        g, &G::memberVgiftStatusChangedReceived, this, [this](const dom::MemberVgiftStatusChangedData& data) {
            // Unlike the other badge changes here, this one names a room, so only that room's
            // session gets it.
            if (QSharedPointer<Session> s = sessionForEvent(data.roomId))
                s->onMemberVgiftStatusChanged(data);
        });
    connect(g, &G::memberBigSpenderTierChangedReceived, this,
        [this](const dom::MemberBigSpenderTierChangedData& data) {
            const auto copy = sessions;
            for (const auto& s : copy)
                s->onMemberBigSpenderTierChanged(data);
        });
}

// Sorts the sessions by what becomes of them: deferred ones are closed, calls are suspended
// without being queued here, and the rest wait in the queue for the next sign-in. Say A is joined,
// B's request is out and C is queued: the queue grows from C to C, B and then C, B, A, and only A
// is suspended, since the other two were not in yet.
void ManagerPrivate::onConnectionLost()
{
    joinTimer.stop();
    joinAnswerTimer.stop();
    if (currentJoin) {
        queueJoin(currentJoin);
        currentJoin.reset();
    }
    // A new connection answers nothing that was asked on the old one.
    abandonedJoins.clear();
    // Only collected during the loop and handled after it, because close() can take a session out
    // of the list being walked.
    QList<Id> pendingIds;
    QList<QSharedPointer<Session>> lostCalls;
    for (const auto& s : sessions) {
        if (q->hasPendingJoin(s->id())) {
            pendingIds.append(s->id());
            continue;
        }
        // A call's room ends with the connection on the service's side too: there is nothing to
        // join again, and the call's window says it was lost.
        if (s->isTransientPrivateRoom()) {
            lostCalls.append(s);
            continue;
        }
        if (std::find(joinQueue.begin(), joinQueue.end(), s) != joinQueue.end())
            continue;
        // Queued first: the loss the suspension reports comes from a session already queued to rejoin.
        queueJoin(s);
        s->setSuspended(true);
    }
    for (const Id& id : pendingIds) {
        if (QSharedPointer<Session> s = q->findSession(id))
            s->close();
    }
    for (const auto& s : lostCalls)
        s->setSuspended(true);
}

// Staff join invisibly unless they stored a choice against it: nothing stored gives true, a stored
// false gives false. Everyone else gets false whatever is stored. The value is announced but not
// written back, unlike in setJoinAsInvisible().
void ManagerPrivate::initJoinAsInvisible()
{
    bool value = false;
    if (services.isServiceStaff && services.isServiceStaff()) {
        const std::optional<bool> stored
            = services.storedJoinAsInvisible ? services.storedJoinAsInvisible() : std::nullopt;
        value = stored.value_or(true);
    }
    joinAsInvisible = value;
    emit q->joinAsInvisibleChanged(value);
}

// Only a flag that differs from the last known one counts. Rooms not yet joined are then asked for
// again after a delay, while joined rooms stay untouched.
void ManagerPrivate::onUserInfoReloaded(bool featureFlag)
{
    if (featureFlag == roomFeatureFlag)
        return;
    roomFeatureFlag = featureFlag;
    requeueUnjoinedSessions();
    QTimer::singleShot(services.timings.rejoinAfterVerifiedChangeMs, this, [this] { processJoinQueue(); });
}

// Takes in every session that is not fully joined, whatever kept it out. The join in flight goes
// in first, and the search in the loop then keeps it from being queued twice.
void ManagerPrivate::requeueUnjoinedSessions()
{
    joinTimer.stop();
    if (currentJoin) {
        // The join in flight is asked again; its answer no longer ends an attempt.
        joinAnswerTimer.stop();
        queueJoin(currentJoin);
        currentJoin.reset();
    }
    for (const auto& s : sessions) {
        if (!s->isFullyJoined() && std::find(joinQueue.begin(), joinQueue.end(), s) == joinQueue.end())
            queueJoin(s);
    }
}

// Rooms suspended by the lost connection are left on the server before they are joined anew. This
// depends on the suspended flag, which processJoinQueue() takes away, so it must happen before the
// queue starts moving.
void ManagerPrivate::onLoggedIn()
{
    if (ignoreList)
        ignoreList->load();
    for (const auto& s : joinQueue) {
        if (s->isSuspended())
            gateway->groupRemove(s->id());
    }
    // While this timer runs, enqueueJoin() holds back new joins too, so a room the user picks
    // right after signing in waits like the others.
    firstJoinTimer.start(services.timings.delayBeforeFirstRoomJoinAfterReconnectMs);
}

void ManagerPrivate::onAboutToLogout()
{
    joinAsInvisible = false;
    // Each close() may remove its session from the list through onSessionClosed(), so the loop
    // walks a copy. The clearing below takes out whatever is still left.
    const auto copy = sessions;
    for (const auto& s : copy)
        s->close();
    sessions.clear();
    selectionHistory.clear();
    clearJoinQueue();
    currentJoin.reset();
    abandonedJoins.clear();
    joinAnswerTimer.stop();
    if (ignoreList) {
        // Saved before it is cleared; the other way round would store an empty list.
        ignoreList->save();
        ignoreList->clear();
    }
}

// After a regular logout nothing is left and this returns early. It has to: running
// onAboutToLogout() a second time would save the ignore list, emptied by then, over the stored
// one.
void ManagerPrivate::onLoggedOut()
{
    // A session ended without a logout request (a failed re-login) still holds its suspended rooms;
    // the next sign-in, maybe of another account, must not re-join them.
    if (sessions.empty() && joinQueue.empty() && !currentJoin)
        return;
    onAboutToLogout();
}

// The session state and the user record may be null; their connections are then left out. The
// private object is the context of the handlers, so they end with it.
Manager::Manager(SessionState* sessionState, std::shared_ptr<brevont::domain::ServerGateway> gateway,
    QSharedPointer<IgnoreList> ignoreList, ManagerServices services, MyUserInfo* myUserInfo)
    : d(std::make_unique<ManagerPrivate>(
        this, std::move(gateway), std::move(ignoreList), std::move(services)))
{
    // Signals name the type by its rooms-core alias.
    qRegisterMetaType<Id>("core::rooms::Id");
    d->connectGateway();
    d->connectMessageActionAnswers();
    d->connectIncomingMessages();
    d->connectYouTubeRoutes();
    d->connectCalls();
    connect(
        this, &Manager::roomJoined, d.get(), [this](const Id& roomId) { d->trackRoomStatistics(roomId); });
    if (sessionState) {
        connect(sessionState, &SessionState::loggedIn, d.get(), [this] { d->onLoggedIn(); });
        connect(sessionState, &SessionState::loggedIn, d.get(), [this] { d->initJoinAsInvisible(); });
        connect(sessionState, &SessionState::connectionLost, d.get(), [this] { d->onConnectionLost(); });
        connect(sessionState, &SessionState::aboutToSendLogoutRequestToTheServer, d.get(),
            [this] { d->onAboutToLogout(); });
        connect(sessionState, &SessionState::loggedOut, d.get(), [this] { d->onLoggedOut(); });
    }
    // The own record may come after the sign-in: staff would otherwise join visibly once.
    if (myUserInfo) {
        // Set without requeueing anything, so that the first reload is compared with the real flag
        // and does not pass for a change.
        d->roomFeatureFlag = myUserInfo->roomFeatureFlag();
        connect(myUserInfo, &MyUserInfo::loaded, d.get(), [this, myUserInfo] {
            d->roomFeatureFlag = myUserInfo->roomFeatureFlag();
            d->initJoinAsInvisible();
        });
        connect(myUserInfo, &MyUserInfo::reloaded, d.get(),
            [this, myUserInfo] { d->onUserInfoReloaded(myUserInfo->roomFeatureFlag()); });
    }
}

Manager::~Manager() = default;

void Manager::joinRoom(const Id& roomId, int joinSource)
{
    d->join(roomId, joinSource, false);
}

void Manager::joinRoomDeferred(const Id& roomId, int joinSource)
{
    d->join(roomId, joinSource, true);
}

void Manager::completePendingJoin(const Id& roomId)
{
    for (int i = 0; i < d->pendingJoins.size(); ++i) {
        if (d->pendingJoins[i].session->id() == roomId) {
            // Copied and removed before it runs: removeAt() destroys the entry, and the room must
            // no longer count as pending while its join is being queued.
            const PendingJoin pending = d->pendingJoins[i];
            d->pendingJoins.removeAt(i);
            pending.action();
            return;
        }
    }
}

bool Manager::hasPendingJoin(const Id& roomId) const
{
    return std::any_of(d->pendingJoins.begin(), d->pendingJoins.end(),
        [&](const PendingJoin& p) { return p.session->id() == roomId; });
}

QSharedPointer<Session> Manager::findSession(const Id& roomId) const
{
    for (const auto& s : d->sessions) {
        if (s->id() == roomId)
            return s;
    }
    return {};
}

// Returns a copy, so a caller may close sessions while walking it.
std::vector<QSharedPointer<Session>> Manager::sessions() const
{
    return d->sessions;
}

int Manager::sessionCount() const
{
    return static_cast<int>(d->sessions.size());
}

// A default Id when no room is selected, as after deselectAllRooms().
Id Manager::selectedRoomId() const
{
    for (const auto& s : d->sessions) {
        if (s->isSelected())
            return s->id();
    }
    return {};
}

// An unknown room changes nothing and emits nothing, so the current selection stays.
void Manager::selectRoom(const Id& roomId, bool emitSignal)
{
    const QSharedPointer<Session> selected = findSession(roomId);
    if (!selected)
        return;
    selected->setSelected(true);
    // The chosen room's chat is on screen: its unread state ends.
    selected->setChatVisible(true);
    // Moved to the end, so each session appears once and the history runs from the least to the
    // most recently selected. The audio falls back along this order when a room closes.
    d->selectionHistory.removeOne(selected);
    d->selectionHistory.append(selected);
    for (const auto& s : d->sessions) {
        if (s != selected) {
            s->setSelected(false);
            s->setChatVisible(false);
        }
    }
    if (emitSignal)
        emit roomSelected(selected->id());
}

// The selection history is kept, so closing a room still finds the one to give the audio to.
void Manager::deselectAllRooms()
{
    for (const auto& s : d->sessions) {
        s->setSelected(false);
        s->setChatVisible(false);
    }
    emit allRoomsDeselected();
}

// Empty while only private rooms, or none at all, are open.
QString Manager::broadcastRoomName() const
{
    return d->broadcastSession ? d->broadcastSession->info()->name() : QString();
}

// Covers waiting joins only: a session leaves the queue when its request goes out, and a deferred
// one is not in it yet.
bool Manager::isJoinQueued(const Id& roomId) const
{
    return std::any_of(
        d->joinQueue.begin(), d->joinQueue.end(), [&](const auto& s) { return s->id() == roomId; });
}

bool Manager::joinAsInvisible() const
{
    return d->joinAsInvisible;
}

// Sessions already open are not touched here; createSession() reads the switch for each new one.
// The choice is stored and announced even when it equals the current value.
void Manager::setJoinAsInvisible(bool value)
{
    d->joinAsInvisible = value;
    if (d->services.storeJoinAsInvisible)
        d->services.storeJoinAsInvisible(value);
    emit joinAsInvisibleChanged(value);
}

} // namespace core::rooms
