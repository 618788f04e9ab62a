/*
 * Turns a picture file into a JPEG upload record, shrinking large pictures by a power of two. The
 * size comes from the header first, then the target size is worked out, and only then are pixels
 * read, scaled and encoded. The record's name and type are filled in before anything can fail, so
 * empty data is the only sign of failure.
 */
#include "core/image/UploadImageFile.h"

#include "core/image/DecodedImageSize.h"
#include "core/image/WorkerReply.h"
#include "duzi/base/Reply.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace core::image {

QSize uploadImageSize(const QSize& size)
{
    const qint64 width = size.width();
    const qint64 height = size.height();
    if (width * height < 1000 * 1000)
        return size;
    // For 4000 x 3000 the width is farther from 1000, so k is 4, f is 1/4 and the result is 1000 x
    // 750. For 3000 x 2000, k is 3, which rounds down to the power 2 and gives 1500 x 1000.
    const qint64 side = std::llabs(height - 1000) < std::llabs(width - 1000) ? width : height;
    const qint64 k = side / 1000;
    if (k < 2)
        return size;
    const double f = std::ldexp(1.0, -int(std::floor(std::log2(double(k)))));
    // A very thin picture keeps at least one pixel across.
    return QSize(std::max(1, int(double(width) * f)), std::max(1, int(double(height) * f)));
}

brevont::domain::UploadImage uploadImageFromFile(const QString& path)
{
    brevont::domain::UploadImage image;
    image.mimeType = QStringLiteral("image/jpeg");
    image.fileName = QStringLiteral("%1.%2").arg(QDateTime::currentMSecsSinceEpoch()).arg(QStringLiteral("jpg"));
    image.format = QStringLiteral("JPEG");

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "[UploadImage] the picture file does not open:" << path;
        return image;
    }
    // Peeking leaves the file position at the start, where the reader has to begin.
    const QByteArray head = file.peek(16);
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    reader.setAutoDetectImageFormat(true);
    // The header decides before any pixel is decoded.
    const QSize stored = decodedImageSize(reader, head);
    if (!stored.isValid() || stored.isEmpty() || qint64(stored.width()) * stored.height() > maxUploadSourcePixels) {
        qWarning() << "[UploadImage] the picture is unreadable or too large:" << stored;
        return image;
    }
    // The rule reads the picture as shown; the reader scales it as stored, while decoding (a JPEG
    // is never decoded at full size).
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    // The Rotate90 bit is also part of Rotate270 and the mirrored quarter turns, so each case that
    // swaps the sides is covered.
    const QSize shown = turned ? stored.transposed() : stored;
    const QSize target = uploadImageSize(shown);
    // Scaling comes before the rotation: a turned 4000 x 3000 is shown as 3000 x 4000, gets the
    // target 750 x 1000, and the reader is told 1000 x 750.
    if (target != shown)
        reader.setScaledSize(turned ? target.transposed() : target);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        qWarning() << "[UploadImage] the picture does not decode:" << reader.errorString();
        return image;
    }
    // The writer fills image.data directly, so a failed write may leave part of a JPEG there;
    // clearing it keeps empty data as the failure sign.
    QBuffer buffer(&image.data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(80);
    // JPEG has no alpha channel.
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32)))
        image.data.clear();
    return image;
}

duzi::base::Reply<brevont::domain::UploadImage>* prepareUploadImage(const QString& path)
{
    return runOnWorker<brevont::domain::UploadImage>([path] { return uploadImageFromFile(path); });
}

} // namespace core::image
