// The followed rooms of each user during this run: add and remove by table id or join token, each
// answered with the whole list.

#include "sim/core/ChatServer_p.h"
#include "sim/core/PrivateRooms.h"
#include "sim/core/World.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace sim {

namespace {

// At most this many followed rooms per user, so the limit can be reached in a test.
constexpr int kFavouriteLimit = 20;

} // namespace

SvrGroupFavoritesList ChatServerPrivate::favouritesListOf(int uid) const
{
    SvrGroupFavoritesList list;
    for (const QString& key : favourites.value(uid)) {
        GroupFavorite* entry = nullptr;
        if (key.startsWith(QLatin1Char('#'))) {
            WorldRoom room;
            if (!world.roomByTable(key.mid(1).toInt(), &room))
                continue;
            entry = list.add_favorites();
            entry->set_id(room.tableId);
            entry->set_group_name(room.name.toStdString());
            entry->set_rating(room.rating.toStdString());
            entry->set_locked(room.lockword.isSet());
            entry->set_image_name(room.imageName.toStdString());
            WorldUser owner;
            if (world.user(room.ownerUid, &owner))
                entry->set_owner_nickname(owner.nickname.toStdString());
        } else {
            PrivateRoom room;
            if (!world.privateRooms().byToken(key, &room))
                continue;
            entry = list.add_favorites();
            entry->set_group_name(room.name.toStdString());
            entry->set_join_token(room.joinToken.toStdString());
            entry->set_locked(!room.lockword.isEmpty());
        }
    }
    return list;
}

void ChatServerPrivate::onFavouriteChange(
    int c, Session& s, int type, int tableId, const std::string& joinToken)
{
    const bool adding = type == Cli_GroupFavoriteAdd;
    // A private room goes by its token, which stays out of the record.
    record(c, type,
        !joinToken.empty() ? QStringLiteral("private room") : QStringLiteral("table %1").arg(tableId));
    if (!s.signedIn)
        return;
    QString key;
    if (!joinToken.empty()) {
        PrivateRoom room;
        if (world.privateRooms().byToken(QString::fromStdString(joinToken), &room))
            key = room.joinToken;
    } else {
        WorldRoom room;
        if (world.roomByTable(tableId, &room))
            key = QStringLiteral("#%1").arg(room.tableId);
    }
    // An unknown room changes nothing; the answer is the list as it stands.
    QStringList& list = favourites[s.uid];
    int change = 0;
    if (!key.isEmpty() && adding && !list.contains(key) && list.size() < kFavouriteLimit) {
        list.prepend(key);
        change = 1;
    }
    if (!key.isEmpty() && !adding && list.removeAll(key) > 0)
        change = -1;
    // The directory counts the room's followers; a private room has no record there.
    if (change != 0 && key.startsWith(QLatin1Char('#')))
        world.addRoomFollower(key.mid(1).toInt(), change);
    SvrGroupFavoritesList answer = favouritesListOf(s.uid);
    emitEvent(c, answer, Svr_GroupFavoritesList);
}

} // namespace sim
