/*
 * Produces profile pictures locally: initials on grey for users, plain grey for rooms. User
 * pictures go through a cache keyed by initials, logical size and device pixel ratio, while room
 * pictures are filled anew on each call.
 */
#include "ui/helpers/DefaultProfilePictures.h"
#include "ui/helpers/DefaultProfilePictures_p.h"

#include "duzi/display/Pixmaps.h"
#include "ui/helpers/Dpi.h"

#include <algorithm>

namespace ui::helpers {

namespace {

const QColor defaultPictureGrey(0xA6, 0xB1, 0xBD);

// The pixmap is allocated in device pixels and tagged with the ratio: at a ratio of 2, 80 × 80
// pixels lay out as 40 × 40.
QPixmap defaultPictureBase(const QSize& size)
{
    QPixmap base(toDevicePixels(size));
    base.setDevicePixelRatio(devicePixelRatio());
    base.fill(defaultPictureGrey);
    return base;
}

} // namespace

DefaultUserProfilePictureRepository::DefaultUserProfilePictureRepository(QObject* parent)
    : UserProfilePictureRepository(parent)
    , d(std::make_unique<DefaultUserProfilePictureRepositoryPrivate>())
{
}

DefaultUserProfilePictureRepository::~DefaultUserProfilePictureRepository() = default;

brevont::domain::ProfilePicture DefaultUserProfilePictureRepository::profilePicture(
    brevont::domain::UserId, const QString& nickname, const QSize& size)
{
    const QString text = nickname.left(2).toUpper();
    // The nickname "anna" at 40 × 40 and ratio 2 gives "AN", a newline and "40x40@2".
    const QString key = text + QLatin1Char('\n') + QString::number(size.width()) + QLatin1Char('x')
        + QString::number(size.height()) + QLatin1Char('@') + QString::number(devicePixelRatio());
    if (const QPixmap* drawn = d->pictures.object(key))
        return { *drawn, true };
    const QPixmap base = defaultPictureBase(size);
    const QPixmap initials = initialsPixmap(base, text);
    // A null result falls back to the bare grey, which is then cached as well.
    const QPixmap picture = initials.isNull() ? base : initials;
    // The cache owns the inserted copy and may drop it at once if it costs too much, so the local
    // pixmap is returned. At four bytes per pixel, an 80 × 80 picture costs 25,600 of the
    // 1,048,576 allowed.
    d->pictures.insert(key, new QPixmap(picture), std::max(1, picture.width() * picture.height() * 4));
    return { picture, true };
}

brevont::domain::ProfilePicture DefaultRoomProfilePictureRepository::profilePicture(
    const brevont::domain::RoomId&, const QSize& size)
{
    return { defaultPictureBase(size), true };
}

QColor DefaultRoomProfilePictureRepository::defaultImageColor(const brevont::domain::RoomId&)
{
    return defaultPictureGrey;
}

} // namespace ui::helpers
