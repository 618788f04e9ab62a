#pragma once

#include <QByteArray>
#include <QString>

namespace httplib {
class Server;
} // namespace httplib

namespace sim {

// The achievements manifest ("achievements_json_url") and its crown pictures under the assets
// domain: one SVG crown per level 1 to 10, coloured by level. Also the big-spender adornments
// manifest ("big_spenders_json_url"): tier 1 a gradient plate, tier 2 a flat one, each with two
// SVG adornments.
class CrownService
{
public:
    void installRoutes(httplib::Server& server);

    static QByteArray manifest();
    // Empty for a level without a crown.
    static QByteArray crownSvg(int level);
    static QByteArray adornmentsManifest(const QString& base);
    // Empty for an unknown tier or side.
    static QByteArray adornmentSvg(int tier, const QString& side);
};

} // namespace sim
