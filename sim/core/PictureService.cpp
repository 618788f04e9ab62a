/*
 * Answers picture requests with bytes chosen by the name alone. The route checks size and name,
 * records what breaks the rules and asks pictureFor for the body; an empty body becomes a 404. The
 * kind in the path (group, private, user) does not change the picture.
 */
#include "sim/core/PictureService.h"

#include "sim/core/ChatImageService.h"
#include "sim/core/Recorder.h"

#include <httplib.h>

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QImage>

namespace sim {

namespace {

QByteArray profilePicturePng(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Each name its own colour, the same on every run.
QColor profilePictureColour(const QString& name)
{
    // The first three digest bytes become red, green and blue; the casts keep bytes above 127 from
    // turning negative where char is signed.
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1);
    return QColor(quint8(hash[0]), quint8(hash[1]), quint8(hash[2]));
}

} // namespace

QByteArray PictureService::pictureFor(const QString& name)
{
    if (name == QLatin1String("broken.png"))
        return {};
    if (name == QLatin1String("corrupt.png"))
        return QByteArrayLiteral("this is not a picture");
    if (name == QLatin1String("huge.png"))
        return ChatImageService::oversizedPng();
    const QSize size = name == QLatin1String("odd.png") ? QSize(200, 150) : QSize(240, 240);
    return profilePicturePng(size, profilePictureColour(name));
}

void PictureService::installRoutes(httplib::Server& server, Recorder& recorder)
{
    // For /pictures/user/size240/cat.png, group 2 is "240" and group 3 is "cat.png". The recorder
    // is held by reference and must outlive the server's handlers.
    server.Get(R"(/pictures/(group|private|user)/size([0-9]+)/(.+))",
        [&recorder](const httplib::Request& req, httplib::Response& res) {
            const QString size = QString::fromStdString(req.matches[2]);
            const QString name = QString::fromStdString(req.matches[3]);
            // Compared as text, so "0240" counts as wrong too; the request is still answered, with
            // the usual picture.
            if (size != QLatin1String("240")) {
                recorder.addViolation({ ViolationKind::BadHttpRequest, 0, 0,
                    QStringLiteral("GET %1: pictures are asked at size 240")
                        .arg(QString::fromStdString(req.path)) });
            }
            if (name == QLatin1String(".") || name == QLatin1String("..")) {
                recorder.addViolation({ ViolationKind::BadHttpRequest, 0, 0,
                    QStringLiteral("GET %1: a picture name that leaves its folder")
                        .arg(QString::fromStdString(req.path)) });
                res.status = 404;
                return;
            }
            const QByteArray body = pictureFor(name);
            if (body.isEmpty()) {
                res.status = 404;
                return;
            }
            res.set_content(body.toStdString(), "image/png");
        });
}

} // namespace sim
