#include "ui/chatlog/BoundedImage.h"

#include <QBuffer>
#include <QImageReader>

namespace ui::chatlog {

bool decodedImageSizeAllowed(const QSize& size)
{
    return size.isValid() && !size.isEmpty() && size.width() <= maxDecodedImageSide
        && size.height() <= maxDecodedImageSide
        && qint64(size.width()) * qint64(size.height()) <= maxDecodedImagePixels;
}

QImage decodeBoundedImage(const QByteArray& bytes, bool autoTransform)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(autoTransform);
    // A header may declare any size; nothing is allocated for one beyond the bounds.
    if (!decodedImageSizeAllowed(reader.size()))
        return {};
    return reader.read();
}

} // namespace ui::chatlog
