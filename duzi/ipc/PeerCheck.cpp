/*
 * Asks the kernel which user is at the other end of a socket and compares it with this process's
 * effective user. Whatever cannot be determined counts as a different user. Platforms other than
 * Unix accept every peer at this point.
 */
#include "duzi/ipc/PeerCheck.h"

#include <QDebug>

#if defined(Q_OS_UNIX)
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace duzi::ipc {

bool peerIsSameUser(qintptr socketDescriptor)
{
#if defined(Q_OS_LINUX)
    // A socket that is not open has the descriptor -1.
    if (socketDescriptor < 0)
        return false;
    struct ucred credentials = {};
    socklen_t size = sizeof(credentials);
    // The kernel recorded these credentials when the connection was made; the peer does not send
    // them.
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) {
        qWarning() << "Could not read the credentials of a local peer";
        return false;
    }
    // With this process running as 1000, a peer of user 1001 is refused.
    if (credentials.uid != ::geteuid()) {
        qWarning() << "Local peer runs as user" << credentials.uid << "instead of" << ::geteuid();
        return false;
    }
    return true;
#elif defined(Q_OS_UNIX)
    if (socketDescriptor < 0)
        return false;
    uid_t uid = 0;
    gid_t gid = 0;
    // A failed query and a different user share one answer and one warning.
    if (::getpeereid(int(socketDescriptor), &uid, &gid) != 0 || uid != ::geteuid()) {
        qWarning() << "Local peer does not run as this user";
        return false;
    }
    return true;
#else
    // Named pipes: access is limited by the pipe's security descriptor instead.
    Q_UNUSED(socketDescriptor);
    return true;
#endif
}

} // namespace duzi::ipc
