/*
 * Accepts local connections and keeps one record per client, found by its number. A new connection
 * passes the user check, gets its number and handlers, and is then announced; its bytes go through
 * its own FrameReader and leave as dataReceived. Both a closed connection and a malformed frame
 * end in onDisconnected(), which drops the record. Receivers of the signals may drop clients or
 * delete the server, so the code looks records up again after emitting, or emits last.
 */
#include "duzi/ipc/LocalServer.h"

#include "duzi/ipc/LocalServer_p.h"

#include "duzi/ipc/Frame.h"
#include "duzi/ipc/LocalMessaging.h"
#include "duzi/ipc/PeerCheck.h"

#include <QDebug>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

namespace duzi::ipc {

LocalServerPrivate::LocalServerPrivate(LocalServer* q)
    : q(q)
{
}

LocalServerPrivate::~LocalServerPrivate() = default;

// Tries once, from the constructor. On failure the object lives on without listening, which
// isListening() reports.
void LocalServerPrivate::listen(const QString& name)
{
    const QString path = serverPath(name);
    // The probe, which can take 100 ms, is needed only when something already exists at the path.
    // It has to precede removeServer(), which removes the file without asking whether anyone
    // listens.
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        // A socket file nobody answers on is left over from a crashed run; a live one belongs
        // to a running server, which must not lose its name to us.
        if (probeServer(path)) {
            qWarning() << "Server could not start at" << name;
            return;
        }
        QLocalServer::removeServer(path);
    }
    if (!path.isEmpty() && server->listen(path))
        qDebug() << "Server started at" << name;
    else
        qWarning() << "Server could not start at" << name;
}

void LocalServerPrivate::onNewConnection()
{
    QLocalSocket* socket = server->nextPendingConnection();
    if (!socket) {
        qWarning() << "newConnection has been signalled, but nextPendingConnection returned nullptr";
        return;
    }
    // Checked before a number is given or a byte is read, so a refused peer causes no signal and
    // leaves no gap in the numbering.
    if (!peerIsSameUser(socket->socketDescriptor())) {
        qWarning() << "Refused a local connection from another user";
        socket->abort();
        // The socket is a child of the server and would otherwise stay in memory until the server
        // goes.
        socket->deleteLater();
        return;
    }
    // The largest frame takes 16777216 + 4 bytes, which fits. With a buffer smaller than a frame's
    // body, the reader would answer NeedMore forever.
    socket->setReadBufferSize(maxFrameLength + 8);

    const uint id = ++clientCounter;
    ClientRecord& record = clients[id];
    record.socket = socket;
    // The handlers capture the number, not the record, because the record may be gone when they
    // run. The connections are kept so that they can be cut before the socket is closed.
    record.connections << QObject::connect(
        socket, &QLocalSocket::readyRead, q, [this, id] { onReadyRead(id); })
                       << QObject::connect(socket, &QLocalSocket::disconnected, q,
                              [this, id, socket] { onDisconnected(id, socket); })
                       << QObject::connect(socket, &QLocalSocket::errorOccurred, q,
                              [id](QLocalSocket::LocalSocketError error) {
                                  qDebug() << "Client #" << id << "error:" << error;
                              })
                       << QObject::connect(socket, &QLocalSocket::stateChanged, q,
                              [id](QLocalSocket::LocalSocketState state) {
                                  qDebug() << "Client #" << id << "socket state changed to:" << state;
                              });
    qDebug() << "Client #" << id << "connected";
    // Comes last, when the record is complete: a receiver may already call send() with this
    // number.
    emit q->clientConnected(id);
}

void LocalServerPrivate::onReadyRead(uint id)
{
    auto it = clients.find(id);
    if (it == clients.end()) {
        qWarning() << "Received data for client #" << id << ", but no such client exists";
        return;
    }
    // This copy outlives the record: onDisconnected() erases the record at once but deletes the
    // socket only later, from the event loop.
    QLocalSocket* socket = it->second.socket;
    // If a receiver deletes the server, this object and the client map go too; only locals such as
    // this pointer may be used then.
    QPointer<LocalServer> self(q);
    for (;;) {
        // A receiver of the previous message may have dropped this client.
        it = clients.find(id);
        if (it == clients.end())
            return;
        QByteArray payload;
        switch (it->second.reader.next(socket, &payload)) {
        case FrameReader::Status::NeedMore:
            return;
        case FrameReader::Status::Invalid:
            qWarning() << "Client #" << id << "sent a malformed frame, dropping the connection";
            socket->abort();
            // abort() normally signals disconnected, which has already run onDisconnected() and
            // perhaps a receiver that deleted the server. Hence self is tested before the map, and
            // the clean-up runs here only if the record is still there.
            if (self && clients.count(id))
                onDisconnected(id, socket);
            return;
        case FrameReader::Status::Message:
            emit q->dataReceived(id, payload);
            if (!self)
                return;
            break;
        }
    }
}

void LocalServerPrivate::onDisconnected(uint id, QLocalSocket* socket)
{
    qDebug() << "Disconnected client #" << id;
    auto it = clients.find(id);
    // A second call for the same client ends here, so clientDisconnected is emitted once per
    // client.
    if (it == clients.end())
        return;
    // Cut first, or disconnectFromServer() could signal disconnected and enter this function again
    // while the record is in use.
    for (const QMetaObject::Connection& connection : qAsConst(it->second.connections))
        QObject::disconnect(connection);
    socket->disconnectFromServer();
    clients.erase(it);
    // Not left with the server until it goes: any number of peers may come and go.
    socket->deleteLater();
    // Emitted after the record is gone and as the last step, since a receiver may delete the
    // server; send() to this number now fails.
    emit q->clientDisconnected(id);
}

LocalServer::LocalServer(const QString& serverName, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<LocalServerPrivate>(this))
{
    d->server = std::make_unique<QLocalServer>();
    // Has to be set before listen(), which applies it when it creates the socket.
    d->server->setSocketOptions(QLocalServer::UserAccessOption);
    d->newConnection
        = connect(d->server.get(), &QLocalServer::newConnection, this, [this] { d->onNewConnection(); });
    d->listen(serverName);
}

LocalServer::~LocalServer()
{
    // The handlers use d, so all of them are cut before anything closes. Clients still connected
    // therefore get no clientDisconnected.
    disconnect(d->newConnection);
    for (auto& entry : d->clients) {
        for (const QMetaObject::Connection& connection : qAsConst(entry.second.connections))
            disconnect(connection);
    }
    d->server->close();
    // Drops only the records; the sockets are children of the QLocalServer and are deleted with
    // it.
    d->clients.clear();
}

// Reaches one client. False for an unknown or departed number, and whenever writeFrame() refuses
// the payload or the socket's state.
bool LocalServer::send(uint clientId, const QByteArray& data)
{
    const auto it = d->clients.find(clientId);
    if (it == d->clients.end()) {
        qWarning() << "Attempt to send data to client #" << clientId << ", but no such client exists";
        return false;
    }
    return writeFrame(*it->second.socket, data);
}

bool LocalServer::isListening() const
{
    return d->server->isListening();
}

} // namespace duzi::ipc
