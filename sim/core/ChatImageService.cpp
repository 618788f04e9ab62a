#include "sim/core/ChatImageService.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <httplib.h>

namespace sim {

namespace {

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

} // namespace

QByteArray ChatImageService::previewJpeg()
{
    QImage image(320, 120, QImage::Format_RGB32);
    image.fill(QColor("#4A90D9"));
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
    const QImage stored = upright.transformed(QTransform().rotate(-90));
    return chatImageBytes(stored, "jpeg", QImageIOHandler::TransformationRotate90);
}

QByteArray ChatImageService::oversizedPng()
{
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::black);
    QByteArray bytes = chatImageBytes(dot, "png", QImageIOHandler::TransformationNone);
    // The width and height fields of the IHDR chunk.
    const char claimed[8] = { 0, 0, char(0xEA), 0x60, 0, 0, char(0xEA), 0x60 };
    bytes.replace(16, 8, QByteArray(claimed, 8));
    return bytes;
}

void ChatImageService::installRoutes(httplib::Server& server)
{
    server.Get(
        R"(/cdn/([A-Za-z0-9_-]+)/-/preview/)", [](const httplib::Request& req, httplib::Response& res) {
            const std::string uuid = req.matches[1];
            if (uuid == "U404") {
                res.status = 404;
                return;
            }
            const QByteArray body = uuid == "UBIG" ? oversizedPng() : previewJpeg();
            res.set_content(body.toStdString(), uuid == "UBIG" ? "image/png" : "image/jpeg");
        });
    server.Get(R"(/cdn/([A-Za-z0-9_-]+)/)", [](const httplib::Request& req, httplib::Response& res) {
        const std::string uuid = req.matches[1];
        if (uuid == "U404") {
            res.status = 404;
            return;
        }
        const QByteArray body = uuid == "UBIG" ? oversizedPng() : fullJpeg();
        res.set_content(body.toStdString(), uuid == "UBIG" ? "image/png" : "image/jpeg");
    });
}

} // namespace sim
