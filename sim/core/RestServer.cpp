/*
 * Serves the recorder's contents and a replaceable bootstrap document over HTTP on the loopback
 * address, and records each request that comes in. Routes are kept as a list of installers: the
 * constructor and addRoutes() fill it and apply it to the plain server, and startHttpsTwin()
 * replays it on a second, TLS server. Both servers listen on threads of their own, so the
 * bootstrap text is shared under a mutex. stop() joins those threads, and the destructor calls it.
 */
#include "sim/core/RestServer.h"
#include "sim/core/RestServer_p.h"

#include "sim/core/ClientConfig.h"
#include "sim/core/Recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

namespace sim {

RestServerPrivate::RestServerPrivate(Recorder& r)
    : recorder(r)
{
}

void RestServerPrivate::json(httplib::Response& res, const QJsonDocument& doc)
{
    res.set_content(doc.toJson(QJsonDocument::Compact).toStdString(), "application/json");
}

void RestServerPrivate::routes(httplib::Server& server)
{
    server.Get("/sim/bootstrap", [this](const httplib::Request& req, httplib::Response& res) {
        // Held for the whole handler, because setBootstrapJson() may replace the string from
        // another thread while it is being read. Without a `set` parameter the value is empty and
        // the document goes out unchanged.
        std::lock_guard<std::mutex> lock(mutex);
        const QString set = QString::fromStdString(req.get_param_value("set"));
        res.set_content(
            set.isEmpty() ? bootstrap : bootstrapForSet(QString::fromStdString(bootstrap), set).toStdString(),
            "application/json");
    });
    server.Get("/sim/violations", [this](const httplib::Request&, httplib::Response& res) {
        QJsonArray list;
        for (const Violation& v : recorder.violations()) {
            list.append(
                QJsonObject { { QStringLiteral("kind"), QString::fromLatin1(violationKindName(v.kind)) },
                    { QStringLiteral("connection"), v.connection }, { QStringLiteral("type"), v.type },
                    { QStringLiteral("detail"), v.detail } });
        }
        json(res, QJsonDocument(list));
    });
    // A fetch does not list itself: the list is built here, and the logger below adds the entry
    // for this request afterwards.
    server.Get("/sim/recorded", [this](const httplib::Request&, httplib::Response& res) {
        QJsonArray list;
        for (const RecordedRequest& r : recorder.requests()) {
            list.append(QJsonObject { { QStringLiteral("connection"), r.connection },
                { QStringLiteral("channel"), r.channel }, { QStringLiteral("type"), r.type },
                { QStringLiteral("name"), r.name }, { QStringLiteral("summary"), r.summary } });
        }
        json(res, QJsonDocument(list));
    });
    // Every HTTP request is recorded, answered or not.
    server.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        QString summary = QStringLiteral("status %1").arg(res.status);
        // Ad pages carry no secrets; their filled placeholders are what tests check.
        if (req.path == "/pages/ad") {
            QStringList items;
            for (const auto& [key, value] : req.params)
                items << QString::fromStdString(key + "=" + value);
            summary += QLatin1Char(' ') + items.join(QLatin1Char('&'));
        }
        // The name is method and path, such as "GET /sim/recorded"; the query string is kept only
        // in target.
        RecordedRequest raw { 0, -1, 0, QString::fromStdString(req.method + " " + req.path), summary };
        raw.target = QString::fromStdString(req.target);
        for (const auto& [name, value] : req.headers)
            raw.headers << QString::fromStdString(name + ": " + value);
        // At most 1 << 20 = 1,048,576 bytes of the body are kept; a longer one is cut there, which
        // also keeps the length within int.
        raw.body = QByteArray(req.body.data(), int(std::min<size_t>(req.body.size(), 1 << 20)));
        recorder.record(raw);
        // The client fills these from the signed-in user before it asks for anything: a request
        // holding one asked too early, with the placeholder for the user's key or name.
        for (const auto& [key, value] : req.params) {
            // The whole value has to match: "[UID]" is reported, "x[UID]" is not. Each matching
            // parameter adds a violation of its own.
            if (value == "[LK]" || value == "[UID]" || value == "[NICKNAME]") {
                recorder.addViolation({ ViolationKind::BadHttpRequest, 0, 0,
                    QString::fromStdString(
                        req.method + " " + req.path + ": " + key + "=" + value + " left unfilled") });
            }
        }
    });
}

RestServer::RestServer(Recorder& recorder, World* world)
    : d(std::make_unique<RestServerPrivate>(recorder))
{
    // The lambda holds the raw pointer because it is stored inside the object it points to and
    // runs again for the twin.
    d->installers.push_back([p = d.get()](httplib::Server& server) { p->routes(server); });
    // Without a world both route objects stay null, which is why the setters below test them and
    // then do nothing.
    if (world) {
        d->roomRoutes = std::make_unique<RoomRestRoutes>(*world, recorder);
        d->userInfoRoutes = std::make_unique<UserInfoRoutes>(*world, recorder);
        d->installers.push_back([p = d.get()](httplib::Server& server) {
            p->roomRoutes->install(server);
            p->userInfoRoutes->install(server);
        });
    }
    for (const auto& install : d->installers)
        install(d->server);
}

RestServer::~RestServer()
{
    // Destroying a std::thread that is still joinable ends the process, and the handlers use `d`,
    // so both loops must be over before the members go.
    stop();
}

void RestServer::setBootstrapJson(const QString& json)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->bootstrap = json.toStdString();
}

void RestServer::failUserInfo(int count)
{
    if (d->userInfoRoutes)
        d->userInfoRoutes->failNext(count);
}

void RestServer::setRoomsByIds(int delayMs, bool empty)
{
    if (d->roomRoutes)
        d->roomRoutes->setRoomsByIds(delayMs, empty);
}

QString RestServer::directoryControl(const QString& verb, const QString& argument)
{
    // These three verbs go to the mention search; other verbs go to the directory itself. Without
    // a world each verb ends in the error text below.
    if (d->roomRoutes
        && (verb == QLatin1String("hold") || verb == QLatin1String("release")
            || verb == QLatin1String("mentionables")))
        return d->roomRoutes->mentionControl(verb, argument);
    return d->roomRoutes ? d->roomRoutes->control(verb, argument) : QStringLiteral("error: not running");
}

void RestServer::addRoutes(const std::function<void(httplib::Server&)>& install)
{
    // The installer is kept as well as run, so it may be called a second time for the twin, and
    // whatever it captures must outlive both servers.
    d->installers.push_back(install);
    install(d->server);
}

bool RestServer::startHttpsTwin(const QString& certPath, const QString& keyPath, QString* error)
{
    if (d->twin) {
        *error = QStringLiteral("the HTTPS twin already serves");
        return false;
    }
    // Stays local until the port is bound, so a failed attempt leaves `d->twin` null and a later
    // call can try again.
    auto twin = std::make_unique<httplib::SSLServer>(
        certPath.toLocal8Bit().constData(), keyPath.toLocal8Bit().constData());
    if (!twin->is_valid()) {
        *error = QStringLiteral("the certificate or key cannot be read");
        return false;
    }
    for (const auto& install : d->installers)
        install(*twin);
    d->twinPort = twin->bind_to_any_port("127.0.0.1");
    if (d->twinPort <= 0) {
        *error = QStringLiteral("cannot listen for the HTTPS twin");
        // Puts back the 0 that httpsTwinPort() reports when there is no twin, in place of the
        // negative result of a failed bind.
        d->twinPort = 0;
        return false;
    }
    // Must come before the thread starts, since the thread reaches the server through `d->twin`.
    d->twin = std::move(twin);
    d->twinThread = std::thread([this] { d->twin->listen_after_bind(); });
    // Polls up to 5000 times, one millisecond apart, so the wait is limited to roughly five
    // seconds.
    for (int i = 0; i < 5000 && !d->twin->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

quint16 RestServer::httpsTwinPort() const
{
    return static_cast<quint16>(d->twinPort);
}

bool RestServer::start(quint16 port, QString* error)
{
    if (d->thread.joinable()) {
        *error = QStringLiteral("already serving");
        return false;
    }
    if (port == 0) {
        d->port = d->server.bind_to_any_port("127.0.0.1");
    } else {
        // bind_to_port() only tells success or failure, so the result is turned into a port or -1,
        // and one test below covers both ways of binding.
        d->port = d->server.bind_to_port("127.0.0.1", port) ? port : -1;
    }
    if (d->port <= 0) {
        *error = QStringLiteral("cannot listen on 127.0.0.1:%1").arg(port);
        d->port = 0;
        return false;
    }
    // Binding is already done here, so port() is final before the thread exists.
    d->thread = std::thread([this] { d->server.listen_after_bind(); });
    // A stop() before the loop runs would be lost; the loop starts within microseconds.
    for (int i = 0; i < 5000 && !d->server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

quint16 RestServer::port() const
{
    return static_cast<quint16>(d->port);
}

void RestServer::stop()
{
    // Goes first, since a handler still waiting on a held answer would keep its server from
    // finishing and the joins below from returning.
    if (d->roomRoutes)
        d->roomRoutes->releaseHeldAnswers();
    // The twin is handled before the early return below, so it is also stopped when the plain
    // server was never started.
    if (d->twinThread.joinable()) {
        d->twin->stop();
        d->twinThread.join();
    }
    if (!d->thread.joinable())
        return;
    d->server.stop();
    d->thread.join();
}

} // namespace sim
