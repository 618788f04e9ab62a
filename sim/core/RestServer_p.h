#pragma once

#include "sim/core/RestServer.h"
#include "sim/core/RoomRestRoutes.h"
#include "sim/core/UserInfoRoutes.h"

#include <httplib.h>

#include <QJsonDocument>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sim {

class RestServerPrivate
{
public:
    Recorder& recorder;
    httplib::Server server;
    std::thread thread;
    std::mutex mutex; // guards bootstrap: handlers run on the server's threads
    std::string bootstrap = "{}";
    int port = 0;
    std::unique_ptr<RoomRestRoutes> roomRoutes;
    std::unique_ptr<UserInfoRoutes> userInfoRoutes;
    // Every route installer, so the HTTPS twin serves the same routes.
    std::vector<std::function<void(httplib::Server&)>> installers;
    std::unique_ptr<httplib::SSLServer> twin;
    std::thread twinThread;
    int twinPort = 0;

    explicit RestServerPrivate(Recorder& r);

    static void json(httplib::Response& res, const QJsonDocument& doc);

    void routes(httplib::Server& target);
};

} // namespace sim
