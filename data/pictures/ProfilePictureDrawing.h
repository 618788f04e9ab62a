#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QUrl>

#include <optional>

namespace brevont::data {

// The side of the pictures the picture service serves and the repositories store.
constexpr int kProfilePictureSide = 240;

// "--" for an empty nickname; otherwise the first two letters without white space, the first upper
// case, the second lower case.
QString profilePictureInitials(const QString& nickname);

// A square of the display size (in device pixels) in the colour, with the room glyph centred on it.
QPixmap defaultRoomPicture(const QColor& color, const QSize& displaySize);

// A round tile of the display size with the nickname's initials in white.
QPixmap defaultUserPicture(const QColor& color, const QString& nickname, const QSize& displaySize);

// The service's own icon for its system users.
QPixmap serviceIconPicture();

// The picture address from a template with "[SIZE]" and "[IMAGE_NAME]". The name goes in as one
// encoded path segment; a name that would step out of its folder gives no address.
std::optional<QUrl> profilePictureAddress(const QUrl& urlTemplate, const QString& imageName);

// Bytes from the picture service as a picture, bounded before decoding; null when they are none.
QPixmap decodeProfilePicture(const QByteArray& bytes);

} // namespace brevont::data
