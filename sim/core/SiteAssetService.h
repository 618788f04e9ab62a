#pragma once

#include <QByteArray>

namespace httplib {
class Server;
} // namespace httplib

namespace sim {

// Site icons of link previews under "/site/{host}/favicon.ico" (an icon file of 16 and 32 pixels
// coloured by the host; "missing.test" has none), and gift animations under "/assets/gifts/anim/{id}.json" (a
// Lottie square coloured by the id; id 404 has none, id 500 is broken data), and stickers under
// "/assets/stickers/p/{name}.json" ("wave" is a Lottie of 30 frames, "broken" is broken data, others none).
// The gift catalogue "/manifests/gifts.json" names the gifts of the stored lines (12, 1701, 1702) with
// their videos ("/assets/gifts/anim/{id}.webm", the one fixture file) and store icons under "/assets/"; icons "/assets/gifts/{id}_{side}.png" are
// served also after a doubled slash.
class SiteAssetService
{
public:
    void installRoutes(httplib::Server& server);

    static QByteArray giftCatalogue();

    static QByteArray favicon(const QByteArray& host);
    static QByteArray giftAnimation(int giftId);
    static QByteArray giftIcon(int giftId, int side);
    static QByteArray stickerAnimation(const QByteArray& name);
    static QByteArray stickerCatalogue();
    static QByteArray stickerPicture(const QByteArray& name);
};

} // namespace sim
