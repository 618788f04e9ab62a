#pragma once

#include <QString>

#include <memory>

namespace httplib {
class Server;
struct Response;
} // namespace httplib

namespace sim {

class Recorder;
class World;

class WebServiceRoutesPrivate;

// The legacy service's RPC POSTs, the image upload, room pictures and the link reputation check:
//   POST /ws/mobile/        {"method":"VGiftWS.getVGCatgList"|...,"params":[43]},
//                           {"method":"ImageWS.getUploadCareSignature"},
//                           {"method":"GroupWS.validatePrivateRoomName","params":["NAME"]};
//                           compact JSON, "method" first, the user's login key in the header "lk"
//   POST /upload/base/      parts UPLOADCARE_PUB_KEY, signature, expire, file (in that order);
//                           answers {"file":"<uuid>"}, 403 text for a wrong key, signature or expiry
//   POST /client/client/?type=photo&pgrp=y|deletePrivateImage=y&ek=KEY&token=JOIN
//                           a private room's picture set or removed by its owner: the text 1
//   POST /validate/v1       Authorization "Bearer <issued chat-history token>", the indented
//                           {"applicationId":"2","url":URL}; "blocked" for hosts under
//                           blocked.test, "warning" under warning.test, else "valid"
//   GET /manifests/versions.json  {"KIND_version":"N",...} for the manifests; "bump KIND" moves one on
//   GET /pages/linkcheck?url=LINK the leaving page; LINK must be the one encoded query value
// Faults per route ("rpc", "upload", "room-picture", "validate", "versions", "linkcheck", and
// "marker": the chat-history service's read-marker sends), each for the next request:
// "fail-next ROUTE STATUS [BODY]", "garbage ROUTE" (200, not JSON), "oversize ROUTE" (2 MiB),
// "stall ROUTE MS [COUNT]" (the next COUNT requests, 1 by default), "redirect ROUTE URL" (302).
class WebServiceRoutes
{
public:
    WebServiceRoutes(World& world, Recorder& recorder);
    ~WebServiceRoutes();
    WebServiceRoutes(const WebServiceRoutes&) = delete;
    WebServiceRoutes& operator=(const WebServiceRoutes&) = delete;

    void installRoutes(httplib::Server& server);
    // Applies the route's pending fault to a request another service answers; true when the
    // fault answered it (a stall only delays it).
    bool applyFault(const QString& route, httplib::Response& response);
    // Stalled requests go on at once; called before the server stops.
    void endStalls();
    static bool isControlWord(const QString& verb);
    // What it did, or "error: ...".
    QString control(const QString& verb, const QString& argument);

private:
    std::unique_ptr<WebServiceRoutesPrivate> d;
};

} // namespace sim
