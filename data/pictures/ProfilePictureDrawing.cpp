#include "data/pictures/ProfilePictureDrawing.h"

#include "core/image/DecodedImageSize.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/display/Pixmaps.h"
#include "duzi/svg/CachedSvgPixmap.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace brevont::data {

namespace {

constexpr int kServiceIconSide = 600;
// Service pictures are 240 x 240; anything far larger is refused before decoding.
constexpr int kMaxDownloadedPictureSide = 4096;

QPixmap deviceSizedPixmap(const QSize& displaySize)
{
    const QSize pixels = devicePixelSize(displaySize);
    QPixmap pixmap(QSize(std::max(1, pixels.width()), std::max(1, pixels.height())));
    pixmap.setDevicePixelRatio(appDevicePixelRatio());
    return pixmap;
}

} // namespace

QString profilePictureInitials(const QString& nickname)
{
    if (nickname.isEmpty())
        return QStringLiteral("--");
    QString letters = nickname.simplified();
    letters.remove(QLatin1Char(' '));
    letters = letters.toLower().left(2);
    if (letters.isEmpty())
        return QStringLiteral("--");
    if (letters.size() < 2)
        return letters.left(1).toUpper();
    return QStringLiteral("%1%2").arg(letters.left(1).toUpper(), letters.mid(1, 1).toLower());
}

QPixmap defaultRoomPicture(const QColor& color, const QSize& displaySize)
{
    const QSize pixels = devicePixelSize(displaySize);
    QPixmap tile(QSize(std::max(1, pixels.width()), std::max(1, pixels.height())));
    tile.fill(color);
    const QPixmap glyph = cachedSvgPixmap(
        QStringLiteral(":/resources/images/default_room_images/room.svg"), displaySize, Qt::transparent);
    if (!glyph.isNull()) {
        QPainter painter(&tile);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(tile.rect(), glyph);
    }
    return tile;
}

QPixmap defaultUserPicture(const QColor& color, const QString& nickname, const QSize& displaySize)
{
    QPixmap base = deviceSizedPixmap(displaySize);
    base.fill(color);
    const QPixmap withText = initialsPixmap(base, profilePictureInitials(nickname));
    return circularPixmap(withText.isNull() ? base : withText);
}

QPixmap serviceIconPicture()
{
    return cachedSvgPixmap(QStringLiteral(":/resources/images/common/brevont_notifier_icon.svg"),
        QSize(kServiceIconSide, kServiceIconSide), Qt::transparent);
}

std::optional<QUrl> profilePictureAddress(const QUrl& urlTemplate, const QString& imageName)
{
    if (imageName.isEmpty() || imageName == QLatin1String(".") || imageName == QLatin1String(".."))
        return std::nullopt;
    // The encoded form keeps the rest of the template as it was; its brackets may read either way.
    QString text = urlTemplate.toString(QUrl::FullyEncoded);
    const QString size = QString::number(kProfilePictureSide);
    text.replace(QLatin1String("[SIZE]"), size)
        .replace(QLatin1String("%5BSIZE%5D"), size, Qt::CaseInsensitive);
    // One segment, whatever the name holds: "?", "#" and "/" would otherwise move it elsewhere.
    const QString name = QString::fromLatin1(QUrl::toPercentEncoding(imageName));
    text.replace(QLatin1String("[IMAGE_NAME]"), name)
        .replace(QLatin1String("%5BIMAGE_NAME%5D"), name, Qt::CaseInsensitive);
    const QUrl url = QUrl::fromEncoded(text.toLatin1(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return std::nullopt;
    return url;
}

QPixmap decodeProfilePicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size the decoder will allocate, a GIF's logical screen included.
    const QSize declared = core::image::decodedImageSize(reader, bytes);
    if (!declared.isValid() || declared.width() > kMaxDownloadedPictureSide
        || declared.height() > kMaxDownloadedPictureSide)
        return {};
    return QPixmap::fromImage(reader.read());
}

} // namespace brevont::data
