/*
 * Maps server names to socket paths and offers two ways to send a frame. sendMessage() opens its
 * own socket and blocks while the bytes go out, whereas writeFrame() queues on a socket that is
 * already connected. Sockets opened here have their peer's user checked here; writeFrame() leaves
 * that to its caller.
 */
#include "duzi/ipc/LocalMessaging.h"

#include "duzi/ipc/Frame.h"
#include "duzi/ipc/PeerCheck.h"

#include <QDebug>
#include <QLocalSocket>
#include <QStandardPaths>

namespace duzi::ipc {

QString serverPath(const QString& name)
{
    // Makes a second call harmless: "chat" may become "/run/user/1000/chat", which then passes
    // unchanged, as when LocalServerPrivate::listen() hands its path to probeServer().
    if (name.contains(QLatin1Char('/')))
        return name;
    // Checked by Qt to be owned by this user with mode 0700.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty() || name.isEmpty()) {
        qWarning() << "No private runtime folder for the local server" << name;
        return QString();
    }
    return runtime + QLatin1Char('/') + name;
}

bool probeServer(const QString& name)
{
    QLocalSocket socket;
    socket.connectToServer(serverPath(name), QIODevice::ReadWrite);
    // The descriptor is meaningful only once connected, so the wait comes first. The socket closes
    // on return; a LocalServer at the other end may count the probe as a client.
    return socket.waitForConnected(100) && peerIsSameUser(socket.socketDescriptor());
}

bool sendMessage(const QString& name, const QByteArray& payload)
{
    if (payload.size() > maxPayloadLength) {
        qWarning() << "Message of" << payload.size() << "bytes is too large for a local socket frame";
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(serverPath(name), QIODevice::ReadWrite);
    if (!socket.waitForConnected(500)) {
        qDebug() << "sendMessage: no server at" << name << socket.error();
        return false;
    }
    if (!peerIsSameUser(socket.socketDescriptor())) {
        qWarning() << "sendMessage: refusing to send to a server of another user at" << name;
        return false;
    }
    const QByteArray frame = makeFrame(payload);
    const qint64 written = socket.write(frame);
    // No event loop drains the buffer during this call, so the write is pushed out and then waited
    // for.
    socket.flush();
    if (socket.bytesToWrite() > 0)
        socket.waitForBytesWritten(30000);
    // Bytes still queued here never reach the server once the socket goes.
    const bool sent = written == frame.size() && socket.bytesToWrite() == 0;
    // Gives the server up to 200 ms to hang up first; the result is already settled by then.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(200);
    return sent;
}

bool writeFrame(QLocalSocket& socket, const QByteArray& payload)
{
    const QLocalSocket::LocalSocketState state = socket.state();
    if (state != QLocalSocket::ConnectedState) {
        qWarning() << "Attempt to write data when socket is in" << state;
        return false;
    }
    if (payload.size() > maxPayloadLength) {
        qWarning() << "Attempt to write" << payload.size() << "bytes, more than a frame may hold";
        return false;
    }
    const QByteArray frame = makeFrame(payload);
    // True means that the socket took the bytes, not that the peer has them.
    return socket.write(frame) == frame.size();
}

} // namespace duzi::ipc
