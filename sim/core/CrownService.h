#pragma once

#include <QByteArray>

namespace httplib {
class Server;
} // namespace httplib

namespace sim {

// The achievements manifest ("achievements_json_url") and its crown pictures under the assets
// domain: one SVG crown per level 1 to 10, coloured by level.
class CrownService
{
public:
    void installRoutes(httplib::Server& server);

    static QByteArray manifest();
    // Empty for a level without a crown.
    static QByteArray crownSvg(int level);
};

} // namespace sim
