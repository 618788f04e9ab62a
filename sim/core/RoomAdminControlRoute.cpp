/*
 * Turns the word in a POST path into a call on SimService and the outcome into an HTTP answer. The
 * handler passes the captured word and the request to runRoomAdminWord, which parses the
 * parameters and picks the call. Its result has three states: no value becomes 400, false becomes
 * 404 and true answers "ok". Words about a whole room are tested before uid is demanded, so they
 * work without one. Nothing is stored here, and the service is captured by reference, so it must
 * outlive the route.
 */
#include "sim/core/RoomAdminControlRoute.h"

#include "sim/core/SimService.h"

#include <httplib.h>

#include <QString>

#include <optional>

namespace sim {
namespace {

QString roomAdminParam(const httplib::Request& req, const char* key)
{
    // A missing parameter and an empty one both come out as an empty string.
    return req.has_param(key) ? QString::fromStdString(req.get_param_value(key)) : QString();
}

std::optional<int> roomAdminNumber(const httplib::Request& req, const char* key)
{
    bool ok = false;
    // toInt fails on empty text, on text such as "12x" and on numbers outside the int range, so
    // all of these give nullopt.
    const int value = roomAdminParam(req, key).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// What the word did: true reached someone, false nothing, nullopt malformed.
std::optional<bool> runRoomAdminWord(SimService& service, const QString& word, const httplib::Request& req)
{
    const std::optional<int> group = roomAdminNumber(req, "group");
    if (!group)
        return std::nullopt;
    if (word == QLatin1String("mictimer")) {
        const std::optional<int> seconds = roomAdminNumber(req, "seconds");
        // The explicit optional is needed because a plain bool and nullopt have no common type in
        // a conditional expression.
        return seconds ? std::optional<bool>(service.setMicTimer(*group, *seconds)) : std::nullopt;
    }
    if (word == QLatin1String("crowd") || word == QLatin1String("bigroom")) {
        const std::optional<int> count = roomAdminNumber(req, "count");
        // Both ends are allowed: 0 and 100000 pass, 100001 is malformed.
        if (!count || *count < 0 || *count > 100000)
            return std::nullopt;
        return service.setRoomCrowd(*group, *count);
    }
    if (word == QLatin1String("restrict-text")) {
        // Missing or unreadable counts as on; only a number equal to 0 switches it off.
        const int on = roomAdminNumber(req, "on").value_or(1);
        return service.setTextRestriction(*group, on != 0);
    }
    if (word == QLatin1String("featured")) {
        const std::optional<int> mode = roomAdminNumber(req, "mode");
        const int presenter = roomAdminNumber(req, "presenter").value_or(0);
        if (!mode || *mode < 0 || *mode > 2)
            return std::nullopt;
        return service.setFeaturedMode(*group, *mode, presenter);
    }
    // The words below act on one user, so a request without a readable uid ends here, whatever its
    // word.
    const std::optional<int> uid = roomAdminNumber(req, "uid");
    if (!uid)
        return std::nullopt;
    const QString admin = roomAdminParam(req, "admin");
    if (word == QLatin1String("ban") || word == QLatin1String("bounce") || word == QLatin1String("kick"))
        return service.removeFromRoom(*group, *uid, word, admin, roomAdminParam(req, "message"));
    if (word == QLatin1String("restrict") || word == QLatin1String("unrestrict"))
        return service.restrictMember(*group, *uid, word == QLatin1String("restrict"));
    if (word == QLatin1String("micrequest"))
        return service.pushMicRequest(*group, *uid, roomAdminNumber(req, "on").value_or(1) != 0);
    if (word == QLatin1String("flair")) {
        const QString icon = roomAdminParam(req, "icon");
        // The icon travels as text, so the badge number is passed as 0.
        return icon.isEmpty() ? std::nullopt : std::optional<bool>(service.pushMemberBadge(*group, *uid, word, 0, icon));
    }
    if (word == QLatin1String("crown") || word == QLatin1String("vgift") || word == QLatin1String("bigspender")) {
        // Each word reads its number from its own parameter, so crown with "gift" instead of
        // "level" is malformed.
        const char* key = word == QLatin1String("crown") ? "level" : word == QLatin1String("vgift") ? "gift" : "tier";
        const std::optional<int> number = roomAdminNumber(req, key);
        if (!number || *number < 0)
            return std::nullopt;
        return service.pushMemberBadge(*group, *uid, word, *number);
    }
    if (word == QLatin1String("present")) {
        // Presentation mode with `uid` presenting; on=0 ends it.
        const bool on = roomAdminNumber(req, "on").value_or(1) != 0;
        // Uses the same service call as "featured", limited to modes 1 and 0. Ending it passes
        // presenter 0, though uid must still be given to get this far.
        return service.setFeaturedMode(*group, on ? 1 : 0, on ? *uid : 0);
    }
    if (word == QLatin1String("talk")) {
        service.setTalker(*group, *uid, roomAdminNumber(req, "on").value_or(1) != 0);
        return true;
    }
    if (word == QLatin1String("adminmute"))
        return service.adminMute(*group, *uid, admin);
    // The call returns a number; anything above zero counts as reached.
    if (word == QLatin1String("mutedtalk"))
        return service.talkWhileMuted(*group, *uid) > 0;
    return std::nullopt;
}

} // namespace

void installRoomAdminControlRoute(httplib::Server& server, SimService& service)
{
    server.Post(
        R"(/sim/control/room/([a-z-]+))", [&service](const httplib::Request& req, httplib::Response& res) {
            // The pattern admits lowercase letters and hyphens only, and matches[1] is the part in
            // parentheses, such as "restrict-text".
            const std::optional<bool> done
                = runRoomAdminWord(service, QString::fromStdString(req.matches[1].str()), req);
            // Tests whether there is a value at all; this must come before *done is read, since
            // reading an empty optional is undefined.
            if (!done) {
                res.status = 400;
                res.set_content("unknown word or malformed number\n", "text/plain");
                return;
            }
            if (!*done) {
                res.status = 404;
                res.set_content("no such room or user there\n", "text/plain");
                return;
            }
            res.set_content("ok\n", "text/plain");
        });
}

} // namespace sim
