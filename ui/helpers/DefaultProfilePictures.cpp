#include "ui/helpers/DefaultProfilePictures.h"

#include "duzi/display/Pixmaps.h"
#include "ui/helpers/Dpi.h"

namespace ui::helpers {

namespace {

QPixmap defaultPictureBase(const QSize& size)
{
    QPixmap base(toDevicePixels(size));
    base.setDevicePixelRatio(devicePixelRatio());
    base.fill(QColor(0xA6, 0xB1, 0xBD));
    return base;
}

} // namespace

brevont::domain::ProfilePicture DefaultUserProfilePictureRepository::profilePicture(
    brevont::domain::UserId, const QString& nickname, const QSize& size)
{
    const QPixmap base = defaultPictureBase(size);
    const QPixmap initials = initialsPixmap(base, nickname.left(2).toUpper());
    return { initials.isNull() ? base : initials };
}

brevont::domain::ProfilePicture DefaultRoomProfilePictureRepository::profilePicture(
    const brevont::domain::RoomId&, const QSize& size)
{
    return { defaultPictureBase(size) };
}

} // namespace ui::helpers
