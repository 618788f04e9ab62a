#pragma once

#include <QByteArray>
#include <QSize>

namespace httplib {
class Server;
} // namespace httplib

namespace sim {

class Recorder;
class World;

// Pictures posted in chats, under "/cdn/{uuid}/" (the full picture, a JPEG stored rotated with
// EXIF orientation 6) and "/cdn/{uuid}/-/preview/" (a 320 x 120 JPEG, unlike the size the message
// names). "U404" has no preview; "UBIG" is a small PNG whose header claims 60000 x 60000. A
// picture a client uploaded is served as it came, and its preview is it upright within 320 x 320.
// A picture that no stored line names is still served, and recorded as a violation.
class ChatImageService
{
public:
    void installRoutes(httplib::Server& server, const World& world, Recorder& recorder);

    static QByteArray previewJpeg();
    // 60 x 40 pixels stored as 40 x 60 with orientation 6.
    static QByteArray fullJpeg();
    static QByteArray oversizedPng();
    // The uploaded picture's preview; the bytes themselves when they are no picture it can read.
    static QByteArray previewOf(const QByteArray& uploaded);
};

} // namespace sim
