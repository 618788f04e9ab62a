/*
 * Registers one POST handler that turns request parameters into a pushYouTubeControl call and maps
 * its outcome to an HTTP status. Malformed numbers answer 400 before the push is tried, and a
 * refused push answers 404. The handler keeps a reference to the service, which must therefore
 * outlive the server's use of the route.
 */
#include "sim/core/YouTubeControlRoute.h"

#include "sim/core/SimService.h"
#include "sim/core/YoutubeSearchService.h"

#include <httplib.h>

#include <QString>

#include <optional>

namespace sim {
namespace {

// An absent key gives a null string, whose toInt fails, so a missing group or uid is refused just
// like a malformed one.
QString youTubeRouteParam(const httplib::Request& req, const char* key)
{
    return req.has_param(key) ? QString::fromStdString(req.get_param_value(key)) : QString();
}

} // namespace

void installYouTubeControlRoute(httplib::Server& server, SimService& service)
{
    server.Post("/sim/control/youtube", [&service](const httplib::Request& req, httplib::Response& res) {
        bool groupOk = false;
        bool uidOk = false;
        const int groupId = youTubeRouteParam(req, "group").toInt(&groupOk);
        const int uid = youTubeRouteParam(req, "uid").toInt(&uidOk);
        // Stays empty when no position is sent, which keeps "not given" apart from position=0.
        std::optional<double> position;
        if (req.has_param("position")) {
            bool ok = false;
            position = youTubeRouteParam(req, "position").toDouble(&ok);
            // Clearing groupOk sends a bad position to the shared 400 answer below.
            if (!ok)
                groupOk = false;
        }
        if (!groupOk || !uidOk) {
            res.status = 400;
            res.set_content("group and uid are numbers, position a number of seconds\n", "text/plain");
            return;
        }
        const bool paused = youTubeRouteParam(req, "paused") == QLatin1String("1");
        const QString video = youTubeRouteParam(req, "video");
        // The service names the video it starts; "title=" with nothing after it sends none.
        const QString title = req.has_param("title") || video.isEmpty() ? youTubeRouteParam(req, "title")
                                                                        : YoutubeSearchService::videoTitle(video);
        if (!service.pushYouTubeControl(groupId, uid, video, title, position, paused)) {
            res.status = 404;
            res.set_content("no such room\n", "text/plain");
            return;
        }
        res.set_content("ok\n", "text/plain");
    });
}

} // namespace sim
