#include "core/image/DecodedImageSize.h"

#include <QImageReader>
#include <QtEndian>

namespace core::image {

QSize decodedImageSize(QImageReader& reader, const QByteArray& head)
{
    const QSize size = reader.size();
    // "GIF87a" or "GIF89a", then the logical screen's width and height, little-endian.
    if (!size.isValid() || head.size() < 10 || !head.startsWith("GIF8"))
        return size;
    const auto* header = reinterpret_cast<const uchar*>(head.constData());
    const QSize screen(qFromLittleEndian<quint16>(header + 6), qFromLittleEndian<quint16>(header + 8));
    return size.expandedTo(screen);
}

} // namespace core::image
