/*
 * Gives the test program a private Xvfb child and points DISPLAY at it. The parent opens a pipe
 * and forks; the child becomes Xvfb with the pipe's write end as descriptor 3, where the server
 * reports its display number. The parent waits for that number before it changes the environment,
 * and an exit handler later stops the child whose id is kept in `server`.
 */
#include "PrivateDisplay.h"

#include <QByteArray>
#include <QStandardPaths>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {
namespace {

pid_t server = 0;

void endServer()
{
    // With pid 0, kill() would signal the whole process group, this program included.
    if (server <= 0)
        return;
    ::kill(server, SIGTERM);
    int status = 0;
    ::waitpid(server, &status, 0);
    server = 0;
}

// The display number the server writes once it listens, or -1 when it writes none within 20 s.
int readDisplayNumber(int fd)
{
    std::string text;
    char buffer[32];
    // One read may bring only part of the number, so the text grows until its newline: "9" then
    // "9\n" gives 99.
    while (text.find('\n') == std::string::npos) {
        pollfd ready { fd, POLLIN, 0 };
        if (::poll(&ready, 1, 20000) <= 0)
            return -1;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return -1;
        text.append(buffer, size_t(n));
    }
    return std::atoi(text.c_str());
}

} // namespace

void useOwnXServerWhenAsked()
{
    const QByteArray screen = qgetenv("BREVONT_TEST_OWN_XVFB");
    if (screen.isEmpty() || qgetenv("QT_QPA_PLATFORM") != "xcb")
        return;
    const std::string xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb")).toStdString();
    if (xvfb.empty()) {
        std::fprintf(stderr, "BREVONT_TEST_OWN_XVFB: Xvfb is not installed; staying on the display given\n");
        return;
    }
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return;
    // Taken before the fork: a parent that died before prctl() took effect sends no death signal,
    // so the child compares ids and leaves by itself.
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(0);
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::dup2(out[1], 3);
        ::execl(xvfb.c_str(), xvfb.c_str(), "-displayfd", "3", "-screen", "0", screen.constData(), "-dpi",
            "96", "-nolisten", "tcp", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    if (pid < 0) {
        ::close(out[0]);
        return;
    }
    server = pid;
    // The parent's copy of the write end must be closed by now, or a server that exits early would
    // not show as end of file.
    const int number = readDisplayNumber(out[0]);
    ::close(out[0]);
    if (number < 0) {
        endServer();
        std::fprintf(stderr, "BREVONT_TEST_OWN_XVFB: Xvfb did not start; staying on the display given\n");
        return;
    }
    qputenv("DISPLAY", QByteArray(":") + QByteArray::number(number));
    std::atexit(endServer);
}

} // namespace testsupport
