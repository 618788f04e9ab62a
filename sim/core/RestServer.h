#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace httplib {
class Server;
} // namespace httplib

namespace sim {

class Recorder;
class World;

class RestServerPrivate;

// The REST side of the simulated service: cpp-httplib on 127.0.0.1, served from its own
// threads. Routes so far: GET /sim/bootstrap (the bootstrap document), GET /sim/violations and
// GET /sim/recorded (what the recorder holds, as JSON); with a world, the rooms' mention search
// and the abuse reports.
class RestServer
{
public:
    explicit RestServer(Recorder& recorder, World* world = nullptr);
    ~RestServer();
    RestServer(const RestServer&) = delete;
    RestServer& operator=(const RestServer&) = delete;

    // May be set before or after start().
    void setBootstrapJson(const QString& json);
    // Lets a service of the world add its routes; call before start().
    void addRoutes(const std::function<void(httplib::Server&)>& install);
    // The next `count` user-information requests fail with HTTP 500.
    void failUserInfo(int count);
    // The room look-up by ids answers `delayMs` late, and with no rooms while `empty`.
    void setRoomsByIds(int delayMs, bool empty);
    // The room directory's controls (see RoomRestRoutes::control).
    QString directoryControl(const QString& verb, const QString& argument);
    // Binds 127.0.0.1:`port` (0 = any free port) and starts serving; false when binding fails.
    bool start(quint16 port, QString* error);
    quint16 port() const;
    // A second server on 127.0.0.1 with every route, over TLS with the PEM certificate and key given
    // (a test makes its own at start). Call after every addRoutes; false when it cannot serve.
    bool startHttpsTwin(const QString& certPath, const QString& keyPath, QString* error);
    // 0 while no twin serves.
    quint16 httpsTwinPort() const;
    void stop();

private:
    std::unique_ptr<RestServerPrivate> d;
};

} // namespace sim
