#pragma once

#include <QtGlobal>

namespace duzi::ipc {

// True when the process at the other end of the connected local socket runs as the same user
// as this process. Local sockets carry commands and log lines, so a peer of another account is
// never trusted, whatever the socket file's permissions say.
bool peerIsSameUser(qintptr socketDescriptor);

} // namespace duzi::ipc
