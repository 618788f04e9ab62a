/*
 * Decodes picture bytes only after the size taken from their header passes a limit on each side
 * and on the pixel count. The header-only check and the decoders share that one size test, and the
 * worker variants run the same decoder on the thread pool. Decoding reports failure only as a null
 * image.
 */
#include "core/image/BoundedImage.h"

#include "core/image/DecodedImageSize.h"
#include "core/image/WorkerReply.h"
#include "duzi/base/Reply.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace core::image {

bool decodedImageSizeAllowed(const QSize& size)
{
    // Both limits are needed: 8192 x 8192 passes the side test but has 67,108,864 pixels and is
    // refused, while 8192 x 7812 has 63,995,904 and passes.
    return size.isValid() && !size.isEmpty() && size.width() <= maxDecodedImageSide
        && size.height() <= maxDecodedImageSide
        && qint64(size.width()) * qint64(size.height()) <= maxDecodedImagePixels;
}

bool headerWithinBounds(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.canRead() && decodedImageSizeAllowed(decodedImageSize(reader, bytes));
}

QImage decodeBoundedImage(const QByteArray& bytes, bool autoTransform)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(autoTransform);
    // A header may declare any size; nothing is allocated for one beyond the bounds.
    if (!decodedImageSizeAllowed(decodedImageSize(reader, bytes)))
        return {};
    return reader.read();
}

duzi::base::Reply<QImage>* decodeBoundedImageOnWorker(const QByteArray& bytes, bool autoTransform)
{
    return runOnWorker<QImage>([bytes, autoTransform] { return decodeBoundedImage(bytes, autoTransform); });
}

duzi::base::Reply<QImage>* decodeBoundedImageFile(const QString& path, bool autoTransform, const QSize& fitInto)
{
    return runOnWorker<QImage>([path, autoTransform, fitInto] {
        QFile file(path);
        const QImage image = file.open(QIODevice::ReadOnly) ? decodeBoundedImage(file.readAll(), autoTransform) : QImage();
        // The default fitInto is an invalid size and leaves the picture as decoded. A given one
        // also enlarges: 100 x 50 into 400 x 400 becomes 400 x 200.
        if (image.isNull() || !fitInto.isValid() || fitInto.isEmpty())
            return image;
        return image.scaled(fitInto, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    });
}

} // namespace core::image
