#pragma once

#include <QByteArray>
#include <QString>

namespace brevont::data {

// A picture file made ready for upload: JPEG, at most about a million pixels.
struct JpegUpload
{
    // Empty when the file could not be read, is larger than `core::image::maxUploadSourcePixels`,
    // or could not be encoded: the caller must not upload it.
    QByteArray data;
    QString mimeType;
    QString fileName;
    QString format;
    QString caption;
    int number = 0;
};

// core::image::uploadImageFromFile in this record: reads the file (orientation applied), scales it
// down by a power of two above 1,000,000 pixels while decoding, and encodes it as JPEG at quality
// 80. Runs on the calling thread; a window uses core::image::prepareUploadImage instead.
JpegUpload prepareJpegUpload(const QString& path);

} // namespace brevont::data
