/*
 * Runs the TCP side of the relay on Qt's event loop. An accepted socket gets an id and an entry in
 * the connections map; its bytes pass through that entry's decoder, and dispatch() hands the
 * finished frames to the chat, media or QoS side or just records them. Messages to the client go
 * by id through sendFrame(), which ignores ids that have left the map. Outside the destructor a
 * connection ends in drop(), usually through the disconnected signal, which abort() emits before
 * it returns, so code that aborts must expect the map entry to be gone.
 */
#include "sim/core/RelayServer.h"
#include "sim/core/RelayServer_p.h"

#include "sim/common/RelayFrame.h"
#include "sim/core/ChatServer.h"
#include "sim/core/MediaServer.h"
#include "sim/core/QosRecords.h"
#include "sim/core/Recorder.h"

#include "QosMessages.pb.h"

#include <QHostAddress>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTimer>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <vector>

namespace sim {

RelayServerPrivate::RelayServerPrivate(ChatServer& c, Recorder& r)
    : chat(c)
    , recorder(r)
{
}

void RelayServerPrivate::accept()
{
    // Loops because several connections may be pending by the time the signal is handled. Ids
    // start at 1 and are not reused, which keeps them apart from the 0 that HTTP entries carry.
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        const int id = nextId++;
        auto conn = std::make_unique<RelayConnection>();
        conn->socket = socket;
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connections.emplace(id, std::move(conn));
        chat.connectionOpened(id);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, id] { read(id); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, id] { drop(id); });
    }
}

// May run twice for one id; the second call finds no entry and returns, so the chat and media
// servers hear of the end once.
void RelayServerPrivate::drop(int id)
{
    auto it = connections.find(id);
    if (it == connections.end())
        return;
    if (it->second->socket) {
        // Signals are cut first so that nothing calls back for this id. The socket is deleted
        // later because drop() may be running inside one of its own signals.
        QObject::disconnect(it->second->socket, nullptr, nullptr, nullptr);
        it->second->socket->deleteLater();
    }
    // Erased before the servers are told, so anything they send to this id from their handlers is
    // ignored.
    connections.erase(it);
    chat.connectionClosed(id);
    if (media)
        media->connectionClosed(id);
}

void RelayServerPrivate::read(int id)
{
    auto it = connections.find(id);
    if (it == connections.end() || !it->second->socket)
        return;
    RelayConnection& conn = *it->second;
    const QByteArray bytes = conn.socket->readAll();
    if (!conn.decoder.feed(bytes.constData(), static_cast<std::size_t>(bytes.size()))) {
        recorder.addViolation({ ViolationKind::MalformedFrame, id, 0,
            QStringLiteral("relay framing broken: %1")
                .arg(QString::fromStdString(conn.decoder.errorString())) });
        // The stream cannot be resynchronised: close this connection, keep serving the others.
        conn.socket->abort();
        // abort() has normally run drop() already through the signal, and conn is then destroyed;
        // this call covers a socket that was no longer connected and so emitted nothing.
        drop(id);
        return;
    }
    RelayFrame frame;
    // The id is looked up before each use of conn, because handling a frame can close the
    // connection and free the decoder with it.
    while (connections.count(id) && conn.decoder.next(frame))
        dispatch(id, conn, frame);
}

void RelayServerPrivate::dispatch(int id, RelayConnection& conn, const RelayFrame& frame)
{
    const int channel = static_cast<int>(frame.channel);
    // Control frames are handled before the channel check, so they neither fix the connection's
    // channel nor count as a mismatch.
    if (frame.channel == RelayChannel::Control) {
        const QString line
            = QString::fromLatin1(frame.payload.data(), static_cast<int>(frame.payload.size()));
        recorder.record({ id, channel, 0, QStringLiteral("control"), line });
        if (line.startsWith(QLatin1String("done"))) {
            conn.done = true;
            chat.markDone(id);
        }
        return;
    }
    // The first frame that is not a control frame fixes the channel. On a connection that began
    // with audio, a video frame with a payload is a violation and goes no further, while the
    // connection stays open.
    if (conn.channel < 0) {
        conn.channel = channel;
    } else if (conn.channel != channel && !frame.payload.empty()) {
        recorder.addViolation({ ViolationKind::MalformedFrame, id, 0,
            QStringLiteral("%1 frame on a %2 connection")
                .arg(QString::fromLatin1(relayChannelName(frame.channel)))
                .arg(QString::fromLatin1(relayChannelName(static_cast<RelayChannel>(conn.channel)))) });
        return;
    }
    // Chat frames leave here before the checks for an empty payload and for done, so the chat
    // server gets those too; markDone() has told it about the latter.
    if (frame.channel == RelayChannel::Chat) {
        chat.handleRequest(id, frame.payload);
        return;
    }
    if (frame.payload.empty())
        return; // hello
    if (conn.done) {
        recorder.addViolation({ ViolationKind::AfterDone, id, 0,
            QStringLiteral("%1 message after done")
                .arg(QString::fromLatin1(relayChannelName(frame.channel))) });
        return;
    }
    if (frame.channel == RelayChannel::Audio && media) {
        media->handleCommand(id, frame.payload);
        return;
    }
    // A command that handleVideoCommand() turns down falls through to the plain record at the end.
    if (frame.channel == RelayChannel::Video && media && media->handleVideoCommand(id, frame.payload))
        return;
    if (frame.channel == RelayChannel::Qos && qos) {
        // The count is taken before this record is added, so anything above 0 means an earlier
        // crash handler on the same connection.
        const QosRecord record = decodeQosRecord(id, frame.payload);
        // One crash handler per process (per QoS manager).
        if (record.type == QosMsgType_SetCrashHandler && qos->count(id, record.type) > 0)
            recorder.addViolation({ ViolationKind::QosContract, id, record.type,
                QStringLiteral("QosCrashHandler sent twice") });
        // Added before the recorder is told, so a test woken by waitForRequest() already finds the
        // decoded record.
        qos->add(record);
        recorder.record({ id, channel, record.type, record.name,
            QStringLiteral("%1 bytes%2").arg(frame.payload.size()).arg(record.partial ? QStringLiteral(", partial") : QString()) });
        return;
    }
    // Other video commands are recorded here until their simulated engine answers.
    recorder.record({ id, channel, 0, QString::fromLatin1(relayChannelName(frame.channel)),
        QStringLiteral("%1 bytes").arg(frame.payload.size()) });
}

RelayServer::RelayServer(ChatServer& chat, Recorder& recorder)
    : d(std::make_unique<RelayServerPrivate>(chat, recorder))
{
    QObject::connect(&d->server, &QTcpServer::newConnection, &d->server, [this] { d->accept(); });
}

RelayServer::~RelayServer()
{
    d->server.close();
    d->releasePort();
    for (auto& [id, conn] : d->connections) {
        if (conn->socket) {
            // Without this, abort() would run drop(), which erases from the map during the loop
            // and calls the chat and media servers.
            QObject::disconnect(conn->socket, nullptr, nullptr, nullptr);
            conn->socket->abort();
            delete conn->socket;
        }
    }
    d->connections.clear();
}

void RelayServer::setQosRecords(QosRecords* records)
{
    d->qos = records;
}

bool RelayServer::listen(quint16 port)
{
    const bool ok = d->server.listen(QHostAddress::LocalHost, port);
    // Remembers the actual port, which matters when 0 was asked for: serverPort() returns 0 once
    // the server is closed, and comeBack() needs the number.
    if (ok)
        d->listenPort = d->server.serverPort();
    return ok;
}

void RelayServerPrivate::holdPort()
{
    if (portHolder >= 0 || listenPort == 0)
        return;
    // SOCK_CLOEXEC keeps a program started during the outage from inheriting the socket and
    // holding the port beyond it.
    portHolder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (portHolder < 0)
        return;
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(listenPort);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Without SO_REUSEADDR the bind fails on the connections still open (or in TIME_WAIT) on the
    // port, which leaves it free for any program that asks for a free port during the outage.
    const int on = 1;
    ::setsockopt(portHolder, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (::bind(portHolder, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        std::fprintf(stderr, "sim relay: cannot hold port %u during the outage: %s\n", unsigned(listenPort),
            std::strerror(errno));
        ::close(portHolder);
        portHolder = -1;
    }
}

void RelayServerPrivate::releasePort()
{
    if (portHolder >= 0)
        ::close(portHolder);
    portHolder = -1;
}

int RelayServer::goOffline(int backAfterMs)
{
    const int outage = ++d->outage;
    // The listener closes before the connections break, so a client that reconnects at once is
    // refused. It must also close before holdPort(), whose bind would fail against a listening
    // socket.
    d->server.close();
    d->holdPort();
    // Collected first because each abort() makes drop() erase an entry, which would break a loop
    // over the map.
    std::vector<QPointer<QTcpSocket>> sockets;
    for (const auto& [id, conn] : d->connections) {
        if (conn->socket)
            sockets.push_back(conn->socket);
    }
    for (const QPointer<QTcpSocket>& socket : sockets) {
        if (socket)
            socket->abort();
    }
    if (backAfterMs > 0) {
        QTimer::singleShot(backAfterMs, Qt::PreciseTimer, &d->server, [this, outage] {
            // If outage 1 was to end after 5 s but outage 2 has begun since, the first timer sees
            // 1 against 2 and does nothing. goOffline(0) thus also cancels a pending return.
            if (outage == d->outage && !d->server.isListening())
                comeBack();
        });
    }
    return static_cast<int>(sockets.size());
}

bool RelayServer::comeBack()
{
    if (d->server.isListening())
        return true;
    // The placeholder must let go of the port before the server can listen on it again.
    d->releasePort();
    return d->server.listen(QHostAddress::LocalHost, d->listenPort);
}

bool RelayServer::isOnline() const
{
    return d->server.isListening();
}

quint16 RelayServer::port() const
{
    return d->server.serverPort();
}

QString RelayServer::errorString() const
{
    return d->server.errorString();
}

void RelayServerPrivate::sendFrame(int connection, RelayChannel channel, const std::string& payload)
{
    auto it = connections.find(connection);
    if (it == connections.end() || !it->second->socket)
        return;
    const std::string frame = encodeRelayFrame(channel, payload);
    it->second->socket->write(frame.data(), static_cast<qint64>(frame.size()));
}

void RelayServer::setMediaServer(MediaServer* media)
{
    d->media = media;
}

void RelayServer::sendChat(int connection, const std::string& payload)
{
    d->sendFrame(connection, RelayChannel::Chat, payload);
}

void RelayServer::sendAudio(int connection, const std::string& payload)
{
    d->sendFrame(connection, RelayChannel::Audio, payload);
}

void RelayServer::sendMedia(int connection, const std::string& payload)
{
    auto it = d->connections.find(connection);
    if (it == d->connections.end())
        return;
    // A connection that has not yet fixed its channel (-1) is sent audio, like any other that is
    // not video.
    const auto channel = static_cast<RelayChannel>(it->second->channel);
    d->sendFrame(
        connection, channel == RelayChannel::Video ? RelayChannel::Video : RelayChannel::Audio, payload);
}

void RelayServer::closeConnection(int connection)
{
    auto it = d->connections.find(connection);
    if (it != d->connections.end() && it->second->socket)
        it->second->socket->abort();
}

// The listener stays open, unlike in goOffline(), so clients can reconnect at once. The count is
// taken before the sockets are aborted.
int RelayServer::closeChannel(int channel)
{
    std::vector<QPointer<QTcpSocket>> sockets;
    for (const auto& [id, conn] : d->connections) {
        if (conn->channel == channel && conn->socket)
            sockets.push_back(conn->socket);
    }
    for (const QPointer<QTcpSocket>& socket : sockets) {
        if (socket)
            socket->abort();
    }
    return static_cast<int>(sockets.size());
}

int RelayServer::sendToChannel(int channel, const std::string& payload)
{
    std::vector<int> ids;
    for (const auto& [id, conn] : d->connections) {
        if (conn->channel == channel && conn->socket)
            ids.push_back(id);
    }
    for (int id : ids)
        d->sendFrame(id, static_cast<RelayChannel>(channel), payload);
    return static_cast<int>(ids.size());
}

// The channel only selects the connections; the line itself travels in a control frame, exactly as
// given, with no line end added.
int RelayServer::sendControlLine(int channel, const std::string& line)
{
    std::vector<int> ids;
    for (const auto& [id, conn] : d->connections) {
        if (conn->channel == channel && conn->socket)
            ids.push_back(id);
    }
    for (int id : ids)
        d->sendFrame(id, RelayChannel::Control, line);
    return static_cast<int>(ids.size());
}

int RelayServer::connectionCount() const
{
    return static_cast<int>(d->connections.size());
}

} // namespace sim
