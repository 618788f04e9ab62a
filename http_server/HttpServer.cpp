/*
 * Runs a small HTTP server on the loopback address that takes sign-in hand-offs from the browser
 * and serves the bundled web application and gift data. HttpServer is the face for the owner's
 * thread; HttpServerPrivate is the thread that registers the routes, binds and then blocks in the
 * library's loop. Requests are handled on the library's worker threads, so trusted origins, the
 * pending Google state and the resource cache are guarded by one mutex, and results travel back as
 * queued signals. Each request passes the Host check before a route sees it.
 */
#include "http_server/HttpServer.h"

#include "domain/gifts/GiftStoreRepository.h"
#include "http_server/HttpServer_p.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QMutexLocker>
#include <QUrl>

#include <httplib.h>

#include <algorithm>

namespace http_server {

namespace {

const QString webAppPrefix = QStringLiteral(":/brevont-flutter/");
const char* const textPlain = "text/plain";
const char* const giftContentType = "data/json";
// Requests carry no body here; anything larger is refused before it is read.
constexpr size_t maxRequestPayload = 64 * 1024;
// Bytes handed to the socket per call of a content provider.
constexpr size_t contentChunk = 256 * 1024;

// The size is passed along, so text with an embedded zero character is not cut short.
std::string utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

// Manifest names become route patterns: only the dot keeps its pattern meaning.
std::string escapedRoutePattern(const QString& endpoint)
{
    // The library reads a route as a regular expression, so a name such as "a+b.js" must become
    // "a\+b.js" to match itself. The slash is in the list but is let through unescaped by the test
    // below.
    static const QString special = QStringLiteral("\\^$|()[]{}*+?/");
    QString out;
    out.reserve(endpoint.size() * 2);
    for (const QChar c : endpoint) {
        if (special.contains(c) && c != QLatin1Char('/'))
            out.append(QLatin1Char('\\'));
        out.append(c);
    }
    return "/brevont-flutter/" + utf8(out);
}

// "scheme://host:port" with the scheme's port filled in, or empty for anything else.
QString originKey(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return {};
    const int port = url.port(scheme == QLatin1String("https") ? 443 : 80);
    return scheme + QStringLiteral("://") + url.host().toLower() + QLatin1Char(':') + QString::number(port);
}

// Leaves the status alone, so the answer goes out as 200 unless the caller has set another one.
// Parameter errors are therefore told only by the JSON text.
void answerStatus(httplib::Response& response, const char* json)
{
    response.set_content(json, textPlain);
}

} // namespace

QString mimeTypeForResource(const QString& resourcePath)
{
    // Decided by name, without relying on the system's MIME data: browsers compile WebAssembly
    // while it streams in only when it comes as application/wasm.
    if (resourcePath.endsWith(QLatin1String(".wasm")))
        return QStringLiteral("application/wasm");
    static const QMimeDatabase database;
    return database.mimeTypeForFile(resourcePath).name();
}

HttpServer::HttpServer(
    quint16 port, std::shared_ptr<brevont::domain::GiftStoreRepository> giftStore, QObject* parent)
    : LocalServer(parent)
    , d(std::make_unique<HttpServerPrivate>(std::move(giftStore), this))
{
    // The private object emits from the server's threads. Queued connections run the receivers in
    // the thread this object lives in, and they are made before start so that the first signal is
    // not missed.
    connect(d.get(), &HttpServerPrivate::startedOnPort, this, &HttpServer::started, Qt::QueuedConnection);
    connect(d.get(), &HttpServerPrivate::googleCodeRecieved, this, &HttpServer::googleCodeRecieved,
        Qt::QueuedConnection);
    connect(d.get(), &HttpServerPrivate::otlLoginRequested, this, &HttpServer::otlLoginRequested,
        Qt::QueuedConnection);
    connect(d.get(), &HttpServerPrivate::customTokenLoginRequested, this,
        &HttpServer::customTokenLoginRequested, Qt::QueuedConnection);
    d->start(port);
}

// Port 0 asks the system for any free port; the number is known only when started arrives.
HttpServer::HttpServer(std::shared_ptr<brevont::domain::GiftStoreRepository> giftStore, QObject* parent)
    : HttpServer(0, std::move(giftStore), parent)
{
}

// Defined here because destroying d needs the complete HttpServerPrivate. That destructor stops
// the thread and waits for it, so this call blocks until the server has ended.
HttpServer::~HttpServer() = default;

quint16 HttpServer::port() const
{
    return d->port();
}

// Tells whether the server's thread runs, which is already so before a port is bound.
bool HttpServer::isRunning() const
{
    return d->isRunning();
}

void HttpServer::setTrustedOrigins(const QStringList& origins)
{
    d->setTrustedOrigins(origins);
}

void HttpServer::expectGoogleRedirect(const QString& state)
{
    d->expectGoogleRedirect(state);
}

void HttpServer::cancelGoogleRedirect()
{
    // An empty state means that no sign-in is awaited.
    d->expectGoogleRedirect(QString());
}

HttpServerPrivate::HttpServerPrivate(
    std::shared_ptr<brevont::domain::GiftStoreRepository> giftStore, QObject* parent)
    : QThread(parent)
    , server_(std::make_unique<httplib::Server>())
    , giftStore_(std::move(giftStore))
{
}

HttpServerPrivate::~HttpServerPrivate()
{
    // The library ignores a stop while its loop has not started yet; the flag covers the time
    // between binding and listening, and the stop is repeated until the thread has ended.
    stopRequested_ = true;
    while (isRunning()) {
        server_->stop();
        wait(10);
    }
    // isRunning already turns false while the thread is finishing; this waits for its real end,
    // before the members it uses are destroyed.
    wait();
}

void HttpServerPrivate::start(quint16 port)
{
    // Stored before the thread starts, since listen reads it there.
    port_ = port;
    QThread::start(QThread::InheritPriority);
}

// Replaces the whole earlier list. Entries that are not http or https addresses with a host are
// dropped without a word. The keys are built before the mutex is taken, so requests wait only for
// the assignment.
void HttpServerPrivate::setTrustedOrigins(const QStringList& origins)
{
    QSet<QString> keys;
    for (const QString& origin : origins) {
        const QString key = originKey(QUrl(origin));
        if (!key.isEmpty())
            keys.insert(key);
    }
    QMutexLocker lock(&mutex_);
    trustedOrigins_ = keys;
}

// One sign-in can be pending at a time; a new state replaces the earlier one, whose redirect is
// then refused.
void HttpServerPrivate::expectGoogleRedirect(const QString& state)
{
    QMutexLocker lock(&mutex_);
    pendingGoogleState_ = state;
}

// Compares and clears under one lock, so of two requests with the same state only one gets true. A
// wrong state leaves the pending one in place, so a stray request does not spoil the real
// redirect. With nothing pending, an empty state does not match either.
bool HttpServerPrivate::takeGoogleState(const QString& state)
{
    QMutexLocker lock(&mutex_);
    if (pendingGoogleState_.isEmpty() || state != pendingGoogleState_)
        return false;
    pendingGoogleState_.clear();
    return true;
}

// Body of the server thread. Handlers and routes are all in place before listen, which returns
// only when binding fails or the server is stopped.
void HttpServerPrivate::run()
{
    server_->set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request& request, httplib::Response&) {
            qWarning().noquote() << "HttpServerError:" << fromUtf8(request.path);
            // Unhandled leaves the response as the route or the library made it; this handler only
            // logs.
            return httplib::Server::HandlerResponse::Unhandled;
        }));
    server_->set_logger([](const httplib::Request& request, const httplib::Response&) {
        // The path comes without the query, which keeps sign-in codes and tokens out of the log.
        qDebug().noquote() << "HttpServerLog:" << fromUtf8(request.path);
    });
    registerRoutes();
    listen();
}

QStringList HttpServerPrivate::readWebAppEndpoints() const
{
    QFile file(webAppPrefix + QStringLiteral("flutter_web_endpoints.json"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "Failed to open Flutter web endpoints manifest file from resources.";
        return {};
    }
    const QJsonValue endpoints
        = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("endpoints"));
    QStringList list;
    for (const QJsonValue& value : endpoints.toArray()) {
        if (!value.isString())
            return {};
        list.append(value.toString());
    }
    return list;
}

bool HttpServerPrivate::hostAllowed(const httplib::Request& request) const
{
    // Only names of this machine: a page on another name (DNS rebinding) gets nothing.
    const QString host = fromUtf8(request.get_header_value("Host")).toLower();
    const QString port = QString::number(port_.load());
    return host == QStringLiteral("localhost:") + port || host == QStringLiteral("127.0.0.1:") + port;
}

// Origin is decisive when present: one that gives no key, such as "null", is refused without a
// look at Referer. A request with neither header is refused.
bool HttpServerPrivate::fromTrustedOrigin(const httplib::Request& request) const
{
    QString key;
    if (request.has_header("Origin"))
        key = originKey(QUrl(fromUtf8(request.get_header_value("Origin"))));
    else if (request.has_header("Referer"))
        key = originKey(QUrl(fromUtf8(request.get_header_value("Referer"))));
    if (key.isEmpty())
        return false;
    QMutexLocker lock(&mutex_);
    return trustedOrigins_.contains(key);
}

// Without a trusted Origin no header is added; the request is still answered, but a browser keeps
// the answer from the page's script. Routes that must refuse strangers check fromTrustedOrigin
// themselves.
void HttpServerPrivate::addCorsHeaders(const httplib::Request& request, httplib::Response& response) const
{
    if (!request.has_header("Origin"))
        return;
    const std::string origin = request.get_header_value("Origin");
    const QString key = originKey(QUrl(fromUtf8(origin)));
    {
        QMutexLocker lock(&mutex_);
        if (key.isEmpty() || !trustedOrigins_.contains(key))
            return;
    }
    response.set_header("Access-Control-Allow-Origin", origin);
    response.set_header("Access-Control-Allow-Headers", "Origin");
    response.set_header("Access-Control-Allow-Methods", "GET, POST, PUT");
    // The allowed origin differs from one caller to another, so a cache must not reuse this answer
    // for a different one.
    response.set_header("Vary", "Origin");
}

// Answers with a bundled file and keeps its bytes in memory for later requests. The file is read
// without the mutex, so two first requests may both read it; the later insert replaces the entry,
// and each answer holds its own shared pointer to the bytes it sends.
void HttpServerPrivate::serveResource(const QString& path, httplib::Response& response, bool warnWhenMissing)
{
    std::shared_ptr<const QByteArray> bytes;
    {
        QMutexLocker lock(&mutex_);
        bytes = resourceBytes_.value(path);
    }
    if (!bytes) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            if (warnWhenMissing)
                qWarning().noquote() << "Failed to find resource:" << path;
            response.status = 404;
            response.set_content("Not Found", textPlain);
            return;
        }
        auto read = std::make_shared<const QByteArray>(file.readAll());
        QMutexLocker lock(&mutex_);
        bytes = resourceBytes_.insert(path, read).value();
    }
    const std::string type = utf8(mimeTypeForResource(path));
    // An empty file goes out as plain content, so the provider below always has at least one byte
    // to send.
    if (bytes->isEmpty())
        return response.set_content(std::string(), type);
    // Called repeatedly until everything is sent: 600 KiB leave as 262144, 262144 and 90112 bytes.
    // The lambda holds the shared pointer because it runs after this method has returned. The
    // offset test also keeps the unsigned subtraction from wrapping around.
    response.set_content_provider(
        size_t(bytes->size()), type, [bytes](size_t offset, size_t length, httplib::DataSink& sink) {
            const size_t total = size_t(bytes->size());
            if (offset >= total)
                return false;
            return sink.write(
                bytes->constData() + offset, std::min({ length, total - offset, contentChunk }));
        });
}

// Fixed routes come before the manifest's, as the library takes the first pattern that matches.
void HttpServerPrivate::registerRoutes()
{
    using httplib::Request;
    using httplib::Response;
    httplib::Server& server = *server_;
    server.set_payload_max_length(maxRequestPayload);
    server.set_tcp_nodelay(true);
    // Without the library's port sharing: a second listener on our port fails to bind instead of
    // taking a share of the sign-in hand-offs.
    server.set_socket_options([](socket_t socket) {
        int yes = 1;
        // Allows binding again soon after a restart, while old connections on the port are still
        // in TIME_WAIT.
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server.set_pre_routing_handler([this](const Request& request, Response& response) {
        if (hostAllowed(request))
            return httplib::Server::HandlerResponse::Unhandled;
        response.status = 403;
        return httplib::Server::HandlerResponse::Handled;
    });
    // An exception in a route ends as an empty 500 answer, and its text is not sent to the caller.
    server.set_exception_handler([](const Request&, Response& response, std::exception_ptr) {
        response.status = 500;
        response.set_content("", textPlain);
    });

    // A HEAD request (link scanners, previews) answers like GET but hands nothing over.
    const auto isHead = [](const Request& request) { return request.method == "HEAD"; };

    server.Get("/google_redirect", [this, isHead](const Request& request, Response& response) {
        addCorsHeaders(request, response);
        if (!request.has_param("code"))
            return answerStatus(response, R"({"status":"FAIL","error_code":"invalid_params"})");
        const QString code = fromUtf8(request.get_param_value("code"));
        if (code.isEmpty())
            return answerStatus(response, R"({"status":"FAIL","error_code":"code_is_empty"})");
        // Must stay ahead of takeGoogleState: a preview would otherwise use up the state, and the
        // browser's real request would fail with invalid_state.
        if (isHead(request))
            return serveResource(QStringLiteral(":/resources/login/google_redirect.data"), response, false);
        // Only the sign-in this client started, once: a code from anywhere else is not exchanged.
        if (!takeGoogleState(fromUtf8(request.get_param_value("state")))) {
            response.status = 400;
            return answerStatus(response, R"({"status":"FAIL","error_code":"invalid_state"})");
        }
        QFile page(QStringLiteral(":/resources/login/google_redirect.data"));
        page.open(QIODevice::ReadOnly);
        response.set_content(page.readAll().toStdString(), "text/html");
        emit googleCodeRecieved(code);
    });
    server.Get("/fonts/Roboto.css", [this](const Request& request, Response& response) {
        addCorsHeaders(request, response);
        QFile file(QStringLiteral(":/resources/login/Roboto.css"));
        file.open(QIODevice::ReadOnly);
        response.set_content(file.readAll().toStdString(), "text/css");
    });
    server.Get("/css/validation.css", [this](const Request& request, Response& response) {
        addCorsHeaders(request, response);
        QFile file(QStringLiteral(":/resources/login/validation.css"));
        file.open(QIODevice::ReadOnly);
        response.set_content(file.readAll().toStdString(), "text/css");
    });
    server.Get("/otl", [this, isHead](const Request& request, Response& response) {
        addCorsHeaders(request, response);
        // Checked before the parameters, so a page that is not trusted learns nothing about them.
        if (!fromTrustedOrigin(request)) {
            response.status = 403;
            return answerStatus(response, R"({"status":"FAIL","error_code":"untrusted_origin"})");
        }
        if (!request.has_param("token"))
            return answerStatus(response, R"({"status":"FAIL","error_code":"invalid_params"})");
        const QString token = fromUtf8(request.get_param_value("token"));
        if (token.isEmpty())
            return answerStatus(response, R"({"status":"FAIL","error_code":"token_is_empty"})");
        answerStatus(response, R"({"status":"OK"})");
        if (!isHead(request))
            emit otlLoginRequested(token);
    });
    server.Get("/ctk", [this, isHead](const Request& request, Response& response) {
        addCorsHeaders(request, response);
        if (!fromTrustedOrigin(request)) {
            response.status = 403;
            return answerStatus(response, R"({"status":"FAIL","error_code":"untrusted_origin"})");
        }
        if (!request.has_param("token") || !request.has_param("uid"))
            return answerStatus(
                response, R"({"status":"FAIL","error_code":"invalid_params. token and uid are required."})");
        const QString token = fromUtf8(request.get_param_value("token"));
        if (token.isEmpty())
            return answerStatus(response, R"({"status":"FAIL","error_code":"token_is_empty"})");
        bool ok = false;
        // Text that is not a decimal number or does not fit an int, such as "12a" or "2147483648",
        // leaves ok false.
        const int uid = fromUtf8(request.get_param_value("uid")).toInt(&ok, 10);
        if (!ok)
            return answerStatus(response, R"({"status":"FAIL","error_code":"invalid_uid"})");
        answerStatus(response, R"({"status":"OK"})");
        if (!isHead(request))
            emit customTokenLoginRequested(token, uint(uid));
    });
    server.Get("/isRunning", [this](const Request& request, Response& response) {
        addCorsHeaders(request, response);
        answerStatus(response, R"({"status":"OK"})");
    });
    server.Get("/brevont-flutter", [this](const Request& request, Response& response) {
        addCorsHeaders(request, response);
        serveResource(webAppPrefix + QStringLiteral("index.html"), response, false);
    });
    for (const QString& endpoint : readWebAppEndpoints()) {
        // A name that still makes no valid pattern throws while its route is registered. Catching
        // it per name keeps the other endpoints served.
        try {
            server.Get(
                escapedRoutePattern(endpoint), [this, endpoint](const Request& request, Response& response) {
                    addCorsHeaders(request, response);
                    // The listed name is served, not the requested path, so a request that matches
                    // only through the dot still gets the listed file. A file missing here is
                    // logged, since the manifest promised it.
                    serveResource(webAppPrefix + endpoint, response, true);
                });
        } catch (const std::exception&) {
            qWarning() << "Web application endpoint left out:" << endpoint;
        }
    }
    using Getter = std::string (brevont::domain::GiftStoreRepository::*)() const;
    const std::pair<const char*, Getter> giftRoutes[] = {
        { "/categories_data.json", &brevont::domain::GiftStoreRepository::categoriesJson },
        { "/gifts_data.json", &brevont::domain::GiftStoreRepository::giftsJson },
        { "/gifts_assets_data.json", &brevont::domain::GiftStoreRepository::giftsAssetsJson },
        { "/gifts_sel_sts.json", &brevont::domain::GiftStoreRepository::giftsSelStsJson },
        { "/categories_sel_sts.json", &brevont::domain::GiftStoreRepository::categoriesSelStsJson },
    };
    for (const auto& [path, getter] : giftRoutes) {
        // The getter is copied under its own name because a structured binding cannot be captured
        // directly in C++17. It runs on a worker thread at each request, so the answer holds the
        // store's current data; without a store the body is empty.
        server.Get(path, [this, getter = getter](const Request& request, Response& response) {
            addCorsHeaders(request, response);
            const std::string text = giftStore_ ? (giftStore_.get()->*getter)() : std::string();
            response.set_content(text, giftContentType);
        });
    }
}

void HttpServerPrivate::listen()
{
    // Loopback by address: "localhost" may resolve to the IPv6 address alone.
    const std::string address = "127.0.0.1";
    const quint16 requested = port_.load();
    if (requested != 0) {
        emit startedOnPort(requested);
        if (!server_->bind_to_port(address, requested))
            return;
    } else {
        const int bound = server_->bind_to_any_port(address);
        // 65535 stands for a failed bind: the library's -1 becomes 65535, while 49200 is kept. The
        // value is announced in both cases, so receivers must treat 65535 as no server. port_ has
        // to be set before requests arrive, as hostAllowed compares against it.
        port_ = bound > 0 && bound < 65535 ? quint16(bound) : quint16(65535);
        emit startedOnPort(port_.load());
        if (port_.load() == 65535)
            return;
    }
    // Last look at the flag before the call that blocks until stop, so a destructor that ran
    // meanwhile is not left waiting on a fresh loop.
    if (stopRequested_)
        return;
    server_->listen_after_bind();
}

} // namespace http_server
