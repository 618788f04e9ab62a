// The room manager's routes for room state, locked rooms, refused joins and removal.

#include "core/rooms/Manager.h"
#include "core/rooms/Manager_p.h"

#include "core/rooms/Session.h"
#include "domain/ServerGateway.h"

#include <QDebug>

namespace core::rooms {

// Looks the session up again by id because the queue takes the shared pointer, not the raw sender.
// If the room is no longer listed, nothing is queued.
void ManagerPrivate::onJoinWithPasswordRequested(Session* sender)
{
    // The next join request of the listed session carries the password.
    if (const QSharedPointer<Session> s = q->findSession(sender->id()))
        enqueueJoin(s);
}

void ManagerPrivate::connectRoomStateRoutes()
{
    using G = brevont::domain::ServerGateway;
    namespace dom = brevont::domain;
    G* g = gateway.get();
    // The session is sought in a fixed order: the listed room, then the joins given up, then the
    // join in progress. Example: the join of A was given up and B is joining. A refusal for A
    // finds no session, is removed from abandonedJoins and ends there; without that step it would
    // fall through to currentJoin and refuse B.
    connect(g, &G::failedToJoinRoom, this, [this](const dom::RoomJoinFailure& failure) {
        QSharedPointer<Session> s = q->findSession(failure.roomId);
        if (!s && abandonedJoins.removeAll(failure.roomId) > 0)
            return; // the join given up was refused: nothing to leave
        // A refusal whose room id matches no session is taken as the answer to the join in
        // progress.
        if (!s)
            s = currentJoin;
        if (!s) {
            qWarning() << "Received EventFailed but no such room:" << failure.roomId << failure.message;
            return;
        }
        // A refused join has no answer to wait for, whatever the session does with the refusal.
        if (s == currentJoin)
            refusedJoin = s.data();
        s->onFailedToJoinRoom(failure);
    });
    // The session is not looked up by the room id in the data, which goes only into the warning.
    // The request is given to the join in progress, which relies on joins running one at a time.
    connect(g, &G::publicRoomPasswordRequired, this, [this](const dom::PublicRoomPasswordRequiredData& data) {
        if (!currentJoin) {
            qWarning() << "Received GroupIsLocked, but no such room being currently connecting:"
                       << data.roomId;
            return;
        }
        // A copy of its own keeps the session alive if the handler leads to currentJoin being
        // reset.
        const QSharedPointer<Session> s = currentJoin;
        s->onPublicRoomPasswordRequired(data);
    });
    connect(
        g, &G::privateRoomPasswordRequired, this, [this](const dom::PrivateRoomPasswordRequiredData& data) {
            if (!currentJoin) {
                qWarning()
                    << "Received SvrGroupJoinPrivateRequiresLockword, but no such room being currently "
                       "connecting:"
                    << data.roomId;
                return;
            }
            const QSharedPointer<Session> s = currentJoin;
            s->onPrivateRoomPasswordRequired(data);
        });
    connect(g, &G::statusMessageReceived, this, [this](const dom::RoomStatusMessageData& data) {
        if (const QSharedPointer<Session> s = q->findSession(data.roomId))
            s->onStatusMessage(data);
    });
    // The visit is reported before the session learns of the ban, because reportRoomLeft finds the
    // session by id and reports nothing once it is off the list. The bounce and kick routes below
    // keep the same order.
    connect(g, &G::youWereBannedReceived, this, [this](const dom::YouWereBannedData& data) {
        if (const QSharedPointer<Session> s = q->findSession(data.roomId)) {
            reportRoomLeft(s->id());
            s->onYouWereBanned(data);
        }
    });
    connect(g, &G::youWereBouncedReceived, this, [this](const dom::YouWereBouncedData& data) {
        if (const QSharedPointer<Session> s = q->findSession(data.roomId)) {
            reportRoomLeft(s->id());
            s->onYouWereBounced(data);
        }
    });
    connect(
        g, &G::youWereKickedWithMessageReceived, this, [this](const dom::YouWereKickedWithMessageData& data) {
            if (const QSharedPointer<Session> s = q->findSession(data.roomId)) {
                reportRoomLeft(s->id());
                s->onYouWereKickedWithMessage(data);
            }
        });
    // This event is not looked up by room, so each session receives it. The loop runs over a copy,
    // since a handler that opens or closes a room would otherwise change the list under the
    // iteration.
    connect(
        g, &G::memberStartedViewingYouReceived, this, [this](const dom::MemberStartedViewingYouData& data) {
            const auto copy = sessions;
            for (const auto& s : copy)
                s->onMemberStartedViewingYou(data);
        });
    connect(g, &G::featuredModeChangedReceived, this, [this](const dom::FeaturedModeChangedData& data) {
        if (const QSharedPointer<Session> s = q->findSession(data.roomId))
            s->onFeaturedModeChanged(data);
    });
    connect(g, &G::achievementLevelChangedReceived, this,
        [this](const dom::RoomAchievementLevelChangedData& data) {
            if (const QSharedPointer<Session> s = q->findSession(data.roomId))
                s->onRoomAchievementChanged(data);
        });
    connect(g, &G::refreshRoomInfoDataReceived, this, [this](const dom::RefreshRoomInfoData& data) {
        if (const QSharedPointer<Session> s = q->findSession(data.roomId))
            s->onRefreshRoomInfo(data);
    });
    connect(
        g, &G::restrictionTypeChangeDataReceived, this, [this](const dom::RestrictionTypeChangeData& data) {
            if (const QSharedPointer<Session> s = q->findSession(data.roomId))
                s->onRestrictionTypeChange(data);
        });
}

} // namespace core::rooms
