#pragma once

#include <QByteArray>
#include <QString>

namespace httplib {
class Server;
} // namespace httplib

namespace sim {

class Recorder;

// Room and user pictures under "/pictures/{group|private|user}/size{N}/{name}" (the three picture
// address templates of the client configuration): a 240 x 240 PNG coloured by its name. Some names
// stand for what a picture service does wrong: "odd.png" is 200 x 150, "broken.png" answers 404,
// "corrupt.png" is no picture and "huge.png" is a small PNG whose header claims 60000 x 60000.
// A size other than 240, or a name that is "." or "..", is recorded as a violation.
class PictureService
{
public:
    void installRoutes(httplib::Server& server, Recorder& recorder);

    // The body a name gets; empty for "broken.png".
    static QByteArray pictureFor(const QString& name);
};

} // namespace sim
