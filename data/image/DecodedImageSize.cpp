#include "data/image/DecodedImageSize.h"

#include <QImageReader>
#include <QtEndian>

namespace brevont::data::image {

QSize decodedImageSize(QImageReader& reader, const QByteArray& bytes)
{
    const QSize size = reader.size();
    // "GIF87a" or "GIF89a", then the logical screen's width and height, little-endian.
    if (!size.isValid() || bytes.size() < 10 || !bytes.startsWith("GIF8"))
        return size;
    const auto* header = reinterpret_cast<const uchar*>(bytes.constData());
    const QSize screen(qFromLittleEndian<quint16>(header + 6), qFromLittleEndian<quint16>(header + 8));
    return size.expandedTo(screen);
}

} // namespace brevont::data::image
