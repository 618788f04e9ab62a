#pragma once

#include <QByteArray>
#include <QString>

namespace httplib {
class Server;
} // namespace httplib

namespace sim {

// The achievements manifest ("achievements_json_url") and its crown pictures under the assets
// domain: one SVG crown per level 1 to 10, coloured by level. Also the big-spender adornments
// manifest ("big_spenders_json_url"): tier 1 a gradient plate, tier 2 a flat one with its right
// adornment only, tier 3 bare, tier 10 a green one; SVG adornments under
// "/assets/bigspender/{tier}_{left|right}.svg", also after a doubled slash. And the flair manifest ("flair_icon_url") with PNG pictures at 20, 32 and 64
// pixels for the flairs "gold" and "silver".
class CrownService
{
public:
    void installRoutes(httplib::Server& server);

    static QByteArray manifest();
    // Empty for a level without a crown.
    static QByteArray crownSvg(int level);
    static QByteArray adornmentsManifest();
    // Empty for an unknown tier or side.
    static QByteArray adornmentSvg(int tier, const QString& side);
    static QByteArray flairManifest();
    // Empty for an unknown flair or size.
    static QByteArray flairPng(const QString& name, int size);
};

} // namespace sim
