/*
 * Merges the gateway's followed and administered room lists into the browser's shared room infos
 * and answers queries for the favourite and administered rooms. Both handlers pass each record
 * through applyListedRoom(), which finds or creates the info, and then walk the known rooms so
 * that a room missing from the new list loses its flag. The administered handler also rebuilds the
 * ordered id list that administeredRooms() reads.
 */
#include "core/rooms/Info.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/RoomBrowser_p.h"
#include "domain/ServerGateway.h"

namespace core::rooms {

void RoomBrowser::connectOwnRoomLists()
{
    // Connected before the favourites' own handler, so that the infos are filled when it reports.
    connect(d->gateway.get(), &brevont::domain::ServerGateway::followedRoomsReceived, d.get(),
        [this](const QVector<brevont::domain::RoomInfoModel>& rooms) {
            QVector<QSharedPointer<Info>> listed;
            for (const brevont::domain::RoomInfoModel& room : rooms) {
                if (QSharedPointer<Info> info = applyListedRoom(room))
                    listed.append(info);
            }
            // The comparison is by pointer: a known room stays followed only if applyListedRoom()
            // returned that same object for this list.
            for (const QSharedPointer<IInfo>& known : qAsConst(d->known)) {
                if (auto* writable = dynamic_cast<Info*>(known.data()))
                    writable->setFollowedByMe(listed.contains(known.dynamicCast<Info>()));
            }
        });
    connect(d->gateway.get(), &brevont::domain::ServerGateway::administeredRoomsReceived, d.get(),
        [this](const QVector<brevont::domain::RoomInfoModel>& rooms) {
            QVector<QSharedPointer<Info>> listed;
            for (const brevont::domain::RoomInfoModel& room : rooms) {
                if (QSharedPointer<Info> info = applyListedRoom(room))
                    listed.append(info);
            }
            // Rebuilt in the list's order with duplicates dropped: A, B, A is kept as A, B.
            d->administered.clear();
            for (const QSharedPointer<Info>& info : qAsConst(listed)) {
                info->setAdministeredByMe(true);
                if (!d->administered.contains(info->id()))
                    d->administered.append(info->id());
            }
            for (const QSharedPointer<IInfo>& known : qAsConst(d->known)) {
                auto* writable = dynamic_cast<Info*>(known.data());
                if (writable && !d->administered.contains(known->id()))
                    writable->setAdministeredByMe(false);
            }
            // Emitted last, so that a slot calling administeredRooms() finds the new ids and
            // flags.
            emit administeredChanged();
        });
}

// A record with an empty id gives null, which both handlers leave out.
QSharedPointer<Info> RoomBrowser::applyListedRoom(const brevont::domain::RoomInfoModel& room)
{
    if (room.id.isEmpty())
        return {};
    QSharedPointer<Info> info = roomInfo(room.id).dynamicCast<Info>();
    if (!info) {
        info = QSharedPointer<Info>::create(room.id);
        addRoomInfo(info);
        // Noted only for a public room whose info is created here, not for one that was known
        // already.
        if (!room.id.isPrivate())
            d->listedOnly.append(room.id);
    }
    // The lists carry a few fields only; what they leave out stays as the directory said.
    if (!room.name.isEmpty())
        info->setName(room.name);
    if (room.ownerUid)
        info->setOwnerUserId(*room.ownerUid);
    if (!room.ownerNick.isEmpty())
        info->setOwnerName(room.ownerNick);
    if (room.profilePictureName)
        info->setProfilePictureName(*room.profilePictureName);
    // A public room keeps its lock state. An empty token is not stored, so it cannot replace one
    // learnt earlier.
    if (room.id.isPrivate()) {
        info->setLocked(room.locked);
        if (room.id.hasPrivateId() && room.joinToken && !room.joinToken->isEmpty())
            setJoinToken(room.id.privateId(), *room.joinToken);
    }
    return info;
}

// Follows the order of the favourites; an id without an info is skipped, so the result may be
// shorter.
QVector<QSharedPointer<IInfo>> RoomBrowser::favoriteRooms()
{
    QVector<QSharedPointer<IInfo>> rooms;
    for (const brevont::domain::RoomId& id : qAsConst(d->favorites)) {
        if (QSharedPointer<IInfo> info = roomInfo(id))
            rooms.append(info);
    }
    return rooms;
}

QVector<QSharedPointer<IInfo>> RoomBrowser::administeredRooms() const
{
    QVector<QSharedPointer<IInfo>> rooms;
    for (const brevont::domain::RoomId& id : qAsConst(d->administered)) {
        for (const QSharedPointer<IInfo>& info : qAsConst(d->known)) {
            if (info->id() == id) {
                rooms.append(info);
                break;
            }
        }
    }
    return rooms;
}

} // namespace core::rooms
