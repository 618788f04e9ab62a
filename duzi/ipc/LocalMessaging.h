#pragma once

#include <QByteArray>
#include <QString>

class QLocalSocket;

namespace duzi::ipc {

// Where a local server of the given name lives. A plain name is placed in the user's runtime
// folder (user-only access), so two accounts on one machine never share or steal a name; a name
// holding a '/' is taken as a full path. Empty when no private runtime folder is available.
QString serverPath(const QString& name);

// True when a fresh local socket connects to the named server within 100 ms and the server runs
// as this user.
bool probeServer(const QString& name);

// Connects, writes one framed message and leaves; for a process about to exit. Blocks for at
// most 500 + 30000 + 200 ms. True only when the whole frame left this process.
bool sendMessage(const QString& name, const QByteArray& payload);

// Frames the payload and hands it to a connected socket without waiting. False, with a warning,
// when the socket is not connected or the payload does not fit in a frame; nothing is queued then.
bool writeFrame(QLocalSocket& socket, const QByteArray& payload);

} // namespace duzi::ipc
