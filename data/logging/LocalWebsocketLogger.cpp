/*
 * Keeps the recent log lines and passes them to WebSocket clients on loopback that present the
 * token. A line written on another thread is queued to this object's thread, where deliver() and
 * accept() both run, so they share the backlog and the client list without a lock. A new client
 * first gets the backlog, then each line as it comes. Nobody can connect before start() has
 * succeeded.
 */
#include "data/logging/LocalWebsocketLogger.h"
#include "data/logging/LocalWebsocketLogger_p.h"

#include <QHostAddress>
#include <QPointer>
#include <QRandomGenerator>
#include <QThread>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>
#include <QWebSocketServer>

namespace brevont::data {

LocalWebsocketLoggerPrivate::LocalWebsocketLoggerPrivate(LocalWebsocketLogger* q)
    : q(q)
{
    const quint64 a = QRandomGenerator::system()->generate64();
    const quint64 b = QRandomGenerator::system()->generate64();
    // Padding gives 32 hex digits whatever the numbers: 0xab becomes fourteen zeros and "ab".
    // Unpadded, the pairs 1, 23 and 12, 3 would give the same text.
    token = QString::number(a, 16).rightJustified(16, QLatin1Char('0'))
        + QString::number(b, 16).rightJustified(16, QLatin1Char('0'));
}

void LocalWebsocketLoggerPrivate::deliver(const QString& line)
{
    backlog.append(line);
    for (const auto& c : qAsConst(clients)) {
        if (c)
            c->sendTextMessage(line);
    }
}

void LocalWebsocketLoggerPrivate::accept()
{
    // Several connections may be waiting behind one signal, so the queue is emptied.
    while (QWebSocket* socket = server.nextPendingConnection()) {
        const QString presented = QUrlQuery(socket->requestUrl()).queryItemValue(QStringLiteral("token"));
        if (presented != token) {
            // Refused before it joins the list or gets a disconnect handler, so the client count
            // never moves.
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("token required"));
            socket->deleteLater();
            continue;
        }
        clients.append(socket);
        QObject::connect(socket, &QWebSocket::disconnected, q, [this, socket] {
            clients.removeAll(socket);
            socket->deleteLater();
            emit q->clientCountChanged(q->clientCount());
        });
        // Runs without returning to the event loop, so no queued line can slip in between the old
        // lines and the live ones.
        backlog.forEach([socket](const QString& line) { socket->sendTextMessage(line); });
        emit q->clientCountChanged(q->clientCount());
    }
}

LocalWebsocketLogger::LocalWebsocketLogger(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<LocalWebsocketLoggerPrivate>(this))
{
    // The console page is a local file; a page of any web site must not read the logs.
    connect(&d->server, &QWebSocketServer::originAuthenticationRequired, this,
        [](QWebSocketCorsAuthenticator* auth) {
            // Other origins, such as the "null" browsers send for local files, pass here but still
            // have to present the token in accept().
            const QString origin = auth->origin().toLower();
            auth->setAllowed(!(
                origin.startsWith(QLatin1String("http://")) || origin.startsWith(QLatin1String("https://"))));
        });
    connect(&d->server, &QWebSocketServer::newConnection, this, [this] { d->accept(); });
}

LocalWebsocketLogger::~LocalWebsocketLogger()
{
    // Sockets going down must not call back into a half-destroyed logger.
    for (const auto& c : qAsConst(d->clients)) {
        if (c) {
            // Deleting an open socket can emit disconnected, whose handler would remove entries
            // from the list being walked here.
            c->disconnect(this);
            delete c.data();
        }
    }
    d->clients.clear();
    d->server.close();
}

bool LocalWebsocketLogger::start()
{
    if (d->server.isListening())
        return true;
    // Port 0 lets the system pick a free one, so port() and clientUrl() are of use only after this
    // succeeds.
    return d->server.listen(QHostAddress::LocalHost, 0);
}

bool LocalWebsocketLogger::isListening() const
{
    return d->server.isListening();
}

quint16 LocalWebsocketLogger::port() const
{
    return d->server.serverPort();
}

QString LocalWebsocketLogger::token() const
{
    return d->token;
}

QUrl LocalWebsocketLogger::clientUrl() const
{
    return QUrl(QStringLiteral("ws://127.0.0.1:%1/?token=%2").arg(port()).arg(d->token));
}

int LocalWebsocketLogger::clientCount() const
{
    int n = 0;
    for (const auto& c : d->clients)
        n += c ? 1 : 0;
    return n;
}

void LocalWebsocketLogger::write(QtMsgType, const QString& line)
{
    if (QThread::currentThread() == thread()) {
        d->deliver(line);
        return;
    }
    // The lambda holds its own copy of the line, since the caller's may be gone by the time it
    // runs.
    QMetaObject::invokeMethod(
        this, [this, line] { d->deliver(line); }, Qt::QueuedConnection);
}

} // namespace brevont::data
