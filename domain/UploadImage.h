#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

namespace brevont::domain {

// An image handed to the upload operations of the web services.
struct UploadImage
{
    QByteArray data;
    QString mimeType;
    QString fileName;
    // The image format name of data; not read by the uploader.
    QString format;
    // From the signature request; only the image-upload service reads them.
    QString signature;
    int expire = 0;
};

// What the legacy web service hands out before an image upload.
struct UploadImageSignature
{
    QString signature;
    int expire = 0;
};

// The URL reputation service's verdict on a link.
enum class UrlReputation : int {
    Invalid = 0,
    Warning = 1,
    Valid = 2,
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::UploadImageSignature)
Q_DECLARE_METATYPE(brevont::domain::UrlReputation)
