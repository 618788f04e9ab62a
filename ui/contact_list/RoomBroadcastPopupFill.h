#pragma once

#include "core/rooms/IInfo.h"
#include "duzi/base/Reply.h"

#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QSharedPointer>
#include <QVector>

#include <functional>

class QPaintDevice;

namespace ui::contact_list {

struct RoomPopupPictureServices
{
    // The room's profile picture at this size (from the room picture repository).
    std::function<QPixmap(const core::rooms::IInfo& room, const QSize& size)> roomPicture;
    // Paints the 18+ badge into the rectangle of the device.
    std::function<void(QPaintDevice* device, const QRectF& rect)> paint18PlusBadge;
};

// The picture of a room's broadcast card: 35 x 35, cut to the rounded square, with the 18+ badge
// in its top-left 28 x 28 for adult rooms.
QPixmap roomBroadcastPopupPicture(const core::rooms::IInfo& room, const RoomPopupPictureServices& services);

using RoomInfosReply = duzi::base::Reply<QVector<QSharedPointer<core::rooms::IInfo>>>;

// Fills the contact's room card from the room directory's answer. A failed or empty answer, a card
// that is gone or one opened since for another room is left as it is.
template <typename Popup>
void fillRoomBroadcastPopup(
    const QPointer<Popup>& popup, RoomInfosReply* reply, const RoomPopupPictureServices& services)
{
    if (!reply || !reply->hasValue())
        return;
    const QVector<QSharedPointer<core::rooms::IInfo>> infos = reply->value();
    if (infos.isEmpty())
        return;
    const QSharedPointer<core::rooms::IInfo> room = infos.first();
    if (!room || !popup)
        return;
    if (!(popup->roomId() == room->id()))
        return;
    const QPixmap picture = roomBroadcastPopupPicture(*room, services);
    auto* content = popup->content();
    content->setPicture(picture);
    content->setRoom(room->name(), room->isLocked(), room->achievement());
    content->setNameColor(room->nameColor());
    content->setMemberCount(room->memberCount());
    content->setPublisherCount(room->publisherCount());
    content->setFollowerCount(room->followerCount());
}

} // namespace ui::contact_list
