#include "ui/system_menu/RoomMyAdminStatusListener.h"
#include "ui/system_menu/RoomMyAdminStatusListener_p.h"

#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"

namespace ui {

RoomMyAdminStatusListenerPrivate::RoomMyAdminStatusListenerPrivate(
    RoomMyAdminStatusListener* q, core::rooms::Manager* manager)
    : q(q)
    , roomsManager(manager)
{
}

void RoomMyAdminStatusListenerPrivate::onRoomJoined(const core::rooms::Id& roomId)
{
    if (!roomsManager)
        return;
    const QSharedPointer<core::rooms::Session> session = roomsManager->findSession(roomId);
    if (!session)
        return;
    core::rooms::Session* watched = session.data();
    // A room joined again while it is still watched keeps its one pair of connections.
    disconnect(watched, nullptr, this, nullptr);
    connect(watched, &core::rooms::Session::fullyJoined, this, [this, watched] { onFullyJoined(watched); });
    connect(
        watched, &core::rooms::Session::connectionLost, this, [this, watched] { onConnectionLost(watched); });
    // A room the service put the user in is announced with its answer already in.
    if (watched->isFullyJoined())
        onFullyJoined(watched);
}

void RoomMyAdminStatusListenerPrivate::onFullyJoined(core::rooms::Session* session)
{
    if (!session->isAdmin())
        return;
    const core::rooms::Id roomId = session->info()->id();
    // A join answered twice without a loss in between must not leave a second entry behind, or the
    // admin entry would stay on after the room is left.
    if (!q->isAdminIn(roomId))
        adminRooms.append(roomId);
    emit q->joinedRoomAsAdmin(roomId);
}

void RoomMyAdminStatusListenerPrivate::onConnectionLost(core::rooms::Session* session)
{
    const core::rooms::Id roomId = session->info()->id();
    const int index = adminRooms.indexOf(roomId);
    if (index >= 0) {
        adminRooms.removeAt(index);
        emit q->leftRoomAsAdmin();
    }
    // A session queued to join again will report a new full join; any other is done with.
    if (!session->isJoinQueued())
        disconnect(session, nullptr, this, nullptr);
}

RoomMyAdminStatusListener::RoomMyAdminStatusListener(core::rooms::Manager* roomsManager, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<RoomMyAdminStatusListenerPrivate>(this, roomsManager))
{
    if (roomsManager)
        connect(roomsManager, &core::rooms::Manager::roomJoined, d.get(),
            &RoomMyAdminStatusListenerPrivate::onRoomJoined);
}

RoomMyAdminStatusListener::~RoomMyAdminStatusListener() = default;

bool RoomMyAdminStatusListener::hasAdminRooms() const
{
    return !d->adminRooms.isEmpty();
}

bool RoomMyAdminStatusListener::isAdminIn(const core::rooms::Id& roomId) const
{
    return d->adminRooms.contains(roomId);
}

} // namespace ui
