/*
 * Runs one client connection on the signals of a QLocalSocket. The constructor wires the handlers
 * and starts connecting; once connected, the server's user is checked, and each readyRead feeds
 * the FrameReader until it runs short of bytes. Payloads leave through dataReceived, while sending
 * goes through writeFrame().
 */
#include "duzi/ipc/LocalClient.h"

#include "duzi/ipc/LocalClient_p.h"

#include "duzi/ipc/Frame.h"
#include "duzi/ipc/LocalMessaging.h"
#include "duzi/ipc/PeerCheck.h"

#include <QDebug>
#include <QLocalSocket>
#include <QPointer>

namespace duzi::ipc {

LocalClientPrivate::LocalClientPrivate(LocalClient* q)
    : q(q)
{
}

LocalClientPrivate::~LocalClientPrivate() = default;

void LocalClientPrivate::onConnected()
{
    qDebug() << "Client: QLocalSocket::connected";
    if (!peerIsSameUser(socket->socketDescriptor())) {
        qWarning() << "Client: the server belongs to another user, closing the connection";
        socket->abort();
    }
}

void LocalClientPrivate::onDisconnected()
{
    qDebug() << "Client: QLocalSocket::disconnected";
    reader.reset();
}

void LocalClientPrivate::onReadyRead()
{
    // A receiver of dataReceived may delete the client, and this object with it; the local
    // QPointer can still tell afterwards.
    QPointer<LocalClient> self(q);
    // One readyRead can bring several frames, so the loop goes on until the buffer is empty or
    // holds only part of one.
    while (socket->bytesAvailable() > 0) {
        QByteArray payload;
        switch (reader.next(socket.get(), &payload)) {
        case FrameReader::Status::NeedMore:
            return;
        case FrameReader::Status::Invalid:
            qWarning() << "Client: malformed frame from the server, closing the connection";
            reader.reset();
            socket->abort();
            return;
        case FrameReader::Status::Message:
            emit q->dataReceived(payload);
            if (!self)
                return;
            break;
        }
    }
}

LocalClient::LocalClient(const QString& serverName, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<LocalClientPrivate>(this))
{
    d->socket = std::make_unique<QLocalSocket>();
    QLocalSocket* socket = d->socket.get();
    // Room for one whole frame, no more: a peer cannot make us buffer without limit.
    socket->setReadBufferSize(maxFrameLength + 8);
    // The handlers are wired before connectToServer(), since a local socket may connect, and
    // signal it, within that call.
    connect(socket, &QLocalSocket::connected, this, [this] { d->onConnected(); });
    connect(socket, &QLocalSocket::disconnected, this, [this] { d->onDisconnected(); });
    connect(socket, &QLocalSocket::stateChanged, this, [](QLocalSocket::LocalSocketState state) {
        qDebug() << "Client: QLocalSocket::stateChanged:" << state;
    });
    connect(socket, &QLocalSocket::errorOccurred, this,
        [](QLocalSocket::LocalSocketError error) { qDebug() << "Client: QLocalSocket::error" << error; });
    connect(socket, &QLocalSocket::readyRead, this, [this] { d->onReadyRead(); });
    socket->connectToServer(serverPath(serverName), QIODevice::ReadWrite);
}

LocalClient::~LocalClient()
{
    // The handlers use d, so they are cut off before closing the socket can signal disconnected
    // into an object being destroyed.
    QObject::disconnect(d->socket.get(), nullptr, this, nullptr);
    d->socket->disconnectFromServer();
}

bool LocalClient::send(const QByteArray& data)
{
    return writeFrame(*d->socket, data);
}

LocalClient::ConnectionState LocalClient::connectionState() const
{
    switch (d->socket->state()) {
    case QLocalSocket::ConnectingState:
        return Connecting;
    case QLocalSocket::ConnectedState:
        return Connected;
    // A closing socket counts as Disconnected too, which matches writeFrame(): it takes data only
    // in ConnectedState.
    default:
        return Disconnected;
    }
}

} // namespace duzi::ipc
