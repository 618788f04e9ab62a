/*
 * Serves chat pictures by uuid, as a preview or in full. A request is first checked against the
 * world's messages, then answered with an uploaded picture if there is one, or else with a
 * generated one; two special uuids give a 404 and a PNG of huge declared size. The generators draw
 * small images and, where the encoder cannot give the wanted file, patch its bytes by hand. They
 * keep no state, so the handlers depend only on the world and the recorder, which must outlive the
 * server.
 */
#include "sim/core/ChatImageService.h"

#include "sim/core/Recorder.h"
#include "sim/core/World.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

#include <httplib.h>

namespace sim {

namespace {

// The buffer writes straight into `bytes`. A failed write is not reported, so a caller that cares
// has to look at the result, as the route does with its check for an empty body.
QByteArray chatImageBytes(const QImage& image, const char* format, QImageIOHandler::Transformations transform)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setTransformation(transform);
    writer.write(image);
    return bytes;
}

// The CRC-32 that PNG chunks use, bit by bit: it starts with all ones and is inverted at the end.
quint32 chatImageCrc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : data) {
        // Without the cast a byte of 0x80 or more could be sign-extended where char is signed, and
        // would disturb the upper 24 bits.
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Overwrites four existing bytes, highest first: 60000 is 0xEA60 and becomes 00 00 EA 60. `bytes`
// must reach at least to at + 4.
void chatImagePutBigEndian(QByteArray& bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (24 - 8 * i)) & 0xff);
}

// Whether a room or private line of the world shows that picture.
bool chatImageIssued(const World& world, const QString& uuid)
{
    // The closing quote is part of the search text, so "ab" does not match a message that names
    // "abc".
    const QString attribute = QStringLiteral("uuid=\"%1\"").arg(uuid);
    const auto names = [&attribute](const QVector<WorldLine>& lines) {
        return std::any_of(lines.begin(), lines.end(),
            [&attribute](const WorldLine& l) { return l.text.contains(attribute); });
    };
    for (const WorldRoom& room : world.rooms()) {
        if (names(room.history))
            return true;
    }
    for (const WorldUser& user : world.users()) {
        for (const WorldConversation& c : world.conversationsOf(user.uid)) {
            if (names(c.messages))
                return true;
        }
    }
    return false;
}

// Only records the violation; the request is still answered. The special uuids go through this
// check as well.
void checkChatImageIssued(const httplib::Request& req, const World& world, Recorder& recorder)
{
    const QString uuid = QString::fromStdString(req.matches[1]);
    if (!chatImageIssued(world, uuid)) {
        recorder.addViolation({ ViolationKind::BadHttpRequest, 0, 0,
            QStringLiteral("GET %1 for a picture no message names").arg(QString::fromStdString(req.path)) });
    }
}

} // namespace

QByteArray ChatImageService::previewJpeg()
{
    QImage image(320, 120, QImage::Format_RGB32);
    image.fill(QColor("#4A90D9"));
    // The painter is a temporary, so it has finished with the image before the image is encoded.
    QPainter(&image).fillRect(0, 0, 160, 120, QColor("#F5A623"));
    return chatImageBytes(image, "jpeg", QImageIOHandler::TransformationNone);
}

QByteArray ChatImageService::fullJpeg()
{
    // Drawn upright as 60 x 40, stored turned a quarter to the left: a reader that applies the
    // orientation gets the upright picture back.
    QImage upright(60, 40, QImage::Format_RGB32);
    upright.fill(QColor("#4A90D9"));
    QPainter(&upright).fillRect(0, 0, 60, 10, QColor("#D0021B"));
    // The 60 x 40 picture becomes 40 x 60, with the stripe from its top edge now along the left
    // edge.
    const QImage stored = upright.transformed(QTransform().rotate(-90));
    QByteArray jpeg = chatImageBytes(stored, "jpeg", QImageIOHandler::TransformationNone);
    // An APP1 segment right after the start marker: Exif, big-endian TIFF, one entry, orientation 6.
    const QByteArray exif = QByteArray("Exif\0\0", 6) + QByteArray("MM\0\x2A\0\0\0\x08", 8)
        + QByteArray("\0\x01", 2) + QByteArray("\x01\x12\0\x03\0\0\0\x01\0\x06\0\0", 12)
        + QByteArray("\0\0\0\0", 4);
    // The length field counts itself but not the marker: 32 bytes of Exif and 2 make 34, stored as
    // 00 22.
    const int length = exif.size() + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char(length >> 8)).append(char(length & 0xff)).append(exif);
    // Offset 2 is just behind the two-byte start marker.
    jpeg.insert(2, segment);
    return jpeg;
}

QByteArray ChatImageService::oversizedPng()
{
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::black);
    QByteArray bytes = chatImageBytes(dot, "png", QImageIOHandler::TransformationNone);
    // The width and height fields of the IHDR chunk, and its checksum again.
    chatImagePutBigEndian(bytes, 16, 60000);
    chatImagePutBigEndian(bytes, 20, 60000);
    // Must follow both size changes. The checksum covers the chunk's type and data, 4 + 13 = 17
    // bytes from offset 12, and is stored right behind them at 29. A decoder thus finds an intact
    // header that claims 60000 x 60000, though the data holds one pixel.
    chatImagePutBigEndian(bytes, 29, chatImageCrc32(bytes.mid(12, 17)));
    return bytes;
}

QByteArray ChatImageService::previewOf(const QByteArray& uploaded)
{
    // As the service's image CDN makes previews: the picture upright, at most 320 pixels a side.
    QBuffer buffer;
    buffer.setData(uploaded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // The size comes from the header, so a huge picture is turned away before it is decoded. The
    // limit is on the area: 8192 x 2048 just passes. 60000 x 60000 would overflow a 32-bit int,
    // hence the qint64.
    if (!size.isValid() || qint64(size.width()) * size.height() > 4096 * 4096)
        return uploaded;
    QImage image = reader.read();
    if (image.isNull())
        return uploaded;
    // 640 x 480 becomes 320 x 240, while a smaller picture is not enlarged.
    if (image.width() > 320 || image.height() > 320)
        image = image.scaled(320, 320, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return chatImageBytes(image.convertToFormat(QImage::Format_RGB32), "jpeg", QImageIOHandler::TransformationNone);
}

void ChatImageService::installRoutes(httplib::Server& server, const World& world, Recorder& recorder)
{
    // The preview and the full picture differ only in the body a normal uuid gets.
    const auto route = [&world, &recorder](QByteArray (*normalBody)()) {
        return [&world, &recorder, normalBody](const httplib::Request& req, httplib::Response& res) {
            checkChatImageIssued(req, world, recorder);
            const std::string uuid = req.matches[1];
            if (uuid == "U404") {
                res.status = 404;
                return;
            }
            UploadedPicture uploaded;
            if (world.uploadedPicture(QString::fromStdString(uuid), &uploaded)) {
                // The function pointer also tells which of the two routes this is.
                const bool preview = normalBody == &ChatImageService::previewJpeg;
                const QByteArray body = preview ? previewOf(uploaded.bytes) : uploaded.bytes;
                const QString type = uploaded.contentType.isEmpty() || preview
                    ? QStringLiteral("image/jpeg")
                    : uploaded.contentType;
                // An empty upload falls through to the generated picture.
                if (!body.isEmpty()) {
                    res.set_content(body.toStdString(), type.toStdString());
                    return;
                }
            }
            const QByteArray body = uuid == "UBIG" ? oversizedPng() : normalBody();
            res.set_content(body.toStdString(), uuid == "UBIG" ? "image/png" : "image/jpeg");
        };
    };
    // The uuid group admits no slash, so the two patterns cannot match the same path and their
    // order does not matter.
    server.Get(R"(/cdn/([A-Za-z0-9_-]+)/-/preview/)", route(&ChatImageService::previewJpeg));
    server.Get(R"(/cdn/([A-Za-z0-9_-]+)/)", route(&ChatImageService::fullJpeg));
}

} // namespace sim
