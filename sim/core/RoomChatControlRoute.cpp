/*
 * Maps one POST route to SimService calls that make other users, or the server itself, speak in a
 * room. The handler reads the shared parameters first, then branches on kind and reads the numbers
 * that kind needs. Two flags carry the outcome: ok says the request was well formed, done that the
 * service reached someone. A malformed request is answered before an unsuccessful one.
 */
#include "sim/core/RoomChatControlRoute.h"

#include "sim/core/SimService.h"

#include <httplib.h>

#include <QString>

namespace sim {
namespace {

QString roomChatParam(const httplib::Request& req, const char* key)
{
    return req.has_param(key) ? QString::fromStdString(req.get_param_value(key)) : QString();
}

// Parses one number and folds its validity into the caller's flag. The flag can only go from true
// to false, so one check after several calls covers them all.
int roomChatNumber(const httplib::Request& req, const char* key, bool* ok)
{
    bool valid = false;
    const int value = roomChatParam(req, key).toInt(&valid);
    *ok = *ok && valid;
    return value;
}

} // namespace

void installRoomChatControlRoute(httplib::Server& server, SimService& service)
{
    server.Post("/sim/control/room-chat", [&service](const httplib::Request& req, httplib::Response& res) {
        bool ok = true;
        const int group = roomChatNumber(req, "group", &ok);
        const QString kind = roomChatParam(req, "kind");
        const QString text = roomChatParam(req, "text");
        const QString name = roomChatParam(req, "name");
        bool done = false;
        if (kind == QLatin1String("system") || kind == QLatin1String("welcome")) {
            // ok stands first so that the service is not called with a group that failed to parse.
            done = ok && service.serverText(group, text, kind == QLatin1String("welcome"));
        } else {
            // Read only here because system and welcome texts have no sender; they would otherwise
            // be rejected for a missing uid.
            const int uid = roomChatNumber(req, "uid", &ok);
            if (kind == QLatin1String("say")) {
                done = ok && service.say(group, uid, text);
            } else if (kind == QLatin1String("sticker")) {
                done = ok && service.sticker(group, uid, name);
            } else if (kind == QLatin1String("whisper")) {
                const int to = roomChatNumber(req, "to", &ok);
                done = ok && service.whisper(group, uid, to, text);
            } else if (kind == QLatin1String("room-gift")) {
                const int gift = roomChatNumber(req, "gift", &ok);
                done = ok && service.giftToRoom(group, uid, gift, name, text);
            } else if (kind == QLatin1String("member-gift")) {
                const int to = roomChatNumber(req, "to", &ok);
                const int gift = roomChatNumber(req, "gift", &ok);
                done = ok && service.giftToMember(group, uid, to, gift, name);
            } else {
                // An unknown kind is reported as malformed, even if its numbers were fine.
                ok = false;
            }
        }
        // done is false for malformed requests too, so this test has to come first or they would
        // get 404.
        if (!ok) {
            res.status = 400;
            res.set_content("group, uid, to and gift are numbers; kind is say, whisper, sticker, system, "
                            "welcome, room-gift or member-gift\n",
                "text/plain");
            return;
        }
        if (!done) {
            res.status = 404;
            res.set_content("no such room or user, or nobody to hear it\n", "text/plain");
            return;
        }
        res.set_content("ok\n", "text/plain");
    });
}

} // namespace sim
