// The room manager's reports to the analytics service, and what one-to-one calls do to the rooms.

#include "core/rooms/Manager.h"
#include "core/rooms/Manager_p.h"

#include "core/rooms/ICurrentTalkers.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/Session.h"
#include "domain/analytics/Analytics.h"
#include "domain/calls/CallRepository.h"

#include <QPointer>

namespace core::rooms {

// Needs the session to be in the list already, otherwise nothing is connected. Call it once per
// session: a second call would report each talk start and stop twice.
void ManagerPrivate::trackRoomStatistics(const Id& roomId)
{
    const QSharedPointer<Session> session = q->findSession(roomId);
    if (!session)
        return;
    Session* s = session.data();
    if (ICurrentTalkers* talkers = s->currentTalkers()) {
        // The analytics service and the own user id are read at each event, not at connection
        // time, so a later change of either is respected.
        connect(talkers, &ICurrentTalkers::talkerAdded, this, [this, roomId](int userId) {
            if (analytics() && userId == ownUserId())
                analytics()->talkStarted(roomId);
        });
        connect(talkers, &ICurrentTalkers::talkerRemoved, this, [this, roomId](int userId) {
            if (analytics() && userId == ownUserId())
                analytics()->talkStopped(roomId);
        });
    }
    // Used once; a child of the session, so a session that closes first takes it along. The
    // manager may go first while something else keeps the session: then nothing is reported.
    auto* context = new QObject(s);
    // The lambda below is bound to the context object, not to the manager, so only this guarded
    // pointer tells whether the manager still exists.
    const QPointer<ManagerPrivate> self(this);
    connect(s, &Session::memberListCompleted, context, [self, s, roomId, context] {
        // Later lists of the same session report nothing.
        disconnect(s, &Session::memberListCompleted, context, nullptr);
        if (!self) {
            context->deleteLater();
            return;
        }
        // With a name known, or no browser to ask, the visit is reported at once. Otherwise the
        // report waits for the lookup, and a lookup without a value reports nothing.
        if (!s->info()->name().isEmpty() || !self->services.roomBrowser) {
            self->reportRoomEntered(roomId);
            context->deleteLater();
            return;
        }
        RoomBrowser::InfosReply* reply = self->services.roomBrowser->roomInfos({ roomId });
        reply->subscribe(context, [self, roomId, context](RoomBrowser::InfosReply* r) {
            if (self && r->hasValue())
                self->reportRoomEntered(roomId);
            context->deleteLater();
        });
    });
}

// Finds the session afresh, because the room may have been closed while its name was looked up.
void ManagerPrivate::reportRoomEntered(const Id& roomId)
{
    const QSharedPointer<Session> s = q->findSession(roomId);
    if (!s || !analytics())
        return;
    analytics()->roomJoined(s->toRoomInfoModel());
    if (roomId.isPrivate())
        analytics()->privateRoomJoined();
    else
        analytics()->publicRoomJoined();
}

void ManagerPrivate::reportRoomLeft(const Id& roomId)
{
    const QSharedPointer<Session> s = q->findSession(roomId);
    if (s && analytics())
        analytics()->roomLeft(s->toRoomInfoModel());
}

// The report needs the admin's user id, but only a nickname is given, so the admin must be found
// among the session's members; otherwise nothing is reported.
void ManagerPrivate::reportAdminAction(const Id& roomId, const QString& adminName, bool banned)
{
    if (adminName.isEmpty() || !analytics())
        return;
    const QSharedPointer<Session> s = q->findSession(roomId);
    if (!s)
        return;
    const QSharedPointer<IMember> admin = s->memberByNickname(adminName);
    if (!admin)
        return;
    if (banned)
        analytics()->bannedFromRoom(s->toRoomInfoModel(), admin->uid());
    else
        analytics()->bouncedFromRoom(s->toRoomInfoModel(), admin->uid());
}

// Judges by the sessions listed now, so a closed room must be off the list before this is called.
// Example: of one private and one public room the private one closes; privateRoomVisitEnded is
// sent, the other two are not. With an empty list all three are sent.
void ManagerPrivate::reportVisitsEnded()
{
    if (!analytics())
        return;
    const bool anyPrivate
        = std::any_of(sessions.begin(), sessions.end(), [](const auto& s) { return s->id().isPrivate(); });
    if (!anyPrivate)
        analytics()->privateRoomVisitEnded();
    const bool anyPublic
        = std::any_of(sessions.begin(), sessions.end(), [](const auto& s) { return !s->id().isPrivate(); });
    if (!anyPublic)
        analytics()->publicRoomVisitEnded();
    if (sessions.empty())
        analytics()->lastRoomClosed();
}

bool hasFullyJoinedRoom(const Manager& manager)
{
    // Kept in a local because sessions() returns a new vector per call; begin and end must come
    // from the same one. An empty list gives false.
    const auto list = manager.sessions();
    return std::any_of(list.begin(), list.end(), [](const auto& s) { return s->isFullyJoined(); });
}

void ManagerPrivate::connectCalls()
{
    using brevont::domain::calls::CallRepository;
    CallRepository* calls = services.callRepository.get();
    if (!calls)
        return;
    // Runs on the invitation, incoming or outgoing, without waiting for an answer. It loops over a
    // copy so that a handler may change the session list.
    const auto onCallStarted = [this] {
        const auto copy = sessions;
        for (const auto& s : copy)
            s->onCallStarted();
    };
    connect(calls, &CallRepository::incomingCallInvitationRecieved, this, onCallStarted);
    connect(calls, &CallRepository::outgoingCallInvitationSent, this, onCallStarted);
}

} // namespace core::rooms
