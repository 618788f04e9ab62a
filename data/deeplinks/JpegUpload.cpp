/*
 * Copies the prepared JPEG, its type, name and format into a JpegUpload, leaving `caption` empty
 * and `number` at 0.
 */
#include "data/deeplinks/JpegUpload.h"

#include "core/image/UploadImageFile.h"

namespace brevont::data {

JpegUpload prepareJpegUpload(const QString& path)
{
    const brevont::domain::UploadImage image = core::image::uploadImageFromFile(path);
    JpegUpload upload;
    upload.data = image.data;
    upload.mimeType = image.mimeType;
    upload.fileName = image.fileName;
    upload.format = image.format;
    return upload;
}

} // namespace brevont::data
