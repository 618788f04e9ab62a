#include "data/deeplinks/JpegUpload.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace brevont::data {

namespace {

// 1 below a million pixels, else 1 / 2^floor(log2(k)) with k the side farther from 1000 (the
// height on a tie) divided by 1000.
double uploadScaleFactor(qint64 width, qint64 height)
{
    if (width * height < 1'000'000)
        return 1.0;
    const qint64 side = std::llabs(height - 1000) < std::llabs(width - 1000) ? width : height;
    const qint64 k = side / 1000;
    if (k < 2)
        return 1.0;
    return 1.0 / std::pow(2.0, std::floor(std::log2(double(k))));
}

} // namespace

JpegUpload prepareJpegUpload(const QString& path)
{
    JpegUpload upload;
    upload.mimeType = QStringLiteral("image/jpeg");
    upload.fileName = QStringLiteral("%1.%2").arg(QDateTime::currentMSecsSinceEpoch()).arg(QStringLiteral("jpg"));
    upload.format = QStringLiteral("JPEG");

    QImageReader reader(path);
    reader.setAutoTransform(true);
    reader.setAutoDetectImageFormat(true);
    // The size from the header, before anything is decoded.
    const QSize stored = reader.size();
    if (!stored.isValid() || qint64(stored.width()) * stored.height() > kMaxUploadSourcePixels)
        return upload;
    // The factor is taken on the picture as shown, the scaled size set on it as stored.
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize shown = turned ? stored.transposed() : stored;
    const double f = uploadScaleFactor(shown.width(), shown.height());
    if (f != 1.0) {
        // A very thin picture keeps at least one pixel across.
        reader.setScaledSize(QSize(std::max(1, int(stored.width() * f)), std::max(1, int(stored.height() * f))));
    }
    const QImage image = reader.read();
    if (image.isNull())
        return upload;
    QBuffer buffer(&upload.data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", 80))
        upload.data.clear();
    return upload;
}

} // namespace brevont::data
