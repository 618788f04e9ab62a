/*
 * Makes a room card's picture with two optional callbacks; without the one that supplies an image
 * the result is a null pixmap.
 */
#include "ui/contact_list/RoomBroadcastPopupFill.h"

#include "duzi/display/DisplayScale.h"
#include "duzi/display/Pixmaps.h"

namespace ui::contact_list {

namespace {

// Content rating of rooms for adults.
constexpr int adultRoomRating = 2;

} // namespace

QPixmap roomBroadcastPopupPicture(const core::rooms::IInfo& room, const RoomPopupPictureServices& services)
{
    const QSize size = dpiScaledSize(QSize(35, 35));
    QPixmap picture = services.roomPicture ? services.roomPicture(room, size) : QPixmap();
    if (picture.isNull())
        return picture;
    picture = squareMaskedPixmap(picture);
    // The badge goes on after the mask, which would otherwise cut its corner; without a painter
    // the picture stays plain.
    if (room.rating() == adultRoomRating && services.paint18PlusBadge)
        services.paint18PlusBadge(&picture, dpiScaledRectF(QRectF(0, 0, 28, 28)));
    return picture;
}

} // namespace ui::contact_list
