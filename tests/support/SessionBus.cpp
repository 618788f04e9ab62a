#include "SessionBus.h"

#include <QByteArray>
#include <QStandardPaths>
#include <QString>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {
namespace {

bool& wanted()
{
    static bool value = false;
    return value;
}

// A fixed password for a keyring that lives only in the temporary home; it guards nothing.
constexpr char keyringPassword[] = "brevont-test";

// Starts `argv` with its standard input and output on the given descriptors (-1: /dev/null). The
// child gets SIGTERM when this process ends, however it ends. Pipes are made close-on-exec, so a
// child never holds another's end open (the keyring reads its password up to the end of input).
pid_t spawn(const std::vector<std::string>& argv, int in, int out)
{
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent)
        ::_exit(0);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(in >= 0 ? in : null, 0);
    ::dup2(out >= 0 ? out : null, 1);
    ::dup2(null, 2);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
}

// One question on the bus; whether the answer holds `expected`.
bool busAnswers(const std::string& dbusSend, const std::vector<std::string>& question, const char* expected)
{
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return false;
    std::vector<std::string> argv { dbusSend, "--session", "--print-reply" };
    argv.insert(argv.end(), question.begin(), question.end());
    const pid_t pid = spawn(argv, -1, out[1]);
    ::close(out[1]);
    std::string answer;
    char buffer[256];
    ssize_t n = 0;
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0)
        answer.append(buffer, size_t(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return answer.find(expected) != std::string::npos;
}

// The secret service has its name on the bus (asked of the bus, which starts nothing) and its
// login collection is there and unlocked.
bool keyringReady(const std::string& dbusSend)
{
    return busAnswers(dbusSend,
               { "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                   "string:org.freedesktop.secrets" },
               "boolean true")
        && busAnswers(dbusSend,
            { "--dest=org.freedesktop.secrets", "/org/freedesktop/secrets/collection/login",
                "org.freedesktop.DBus.Properties.Get", "string:org.freedesktop.Secret.Collection", "string:Locked" },
            "boolean false");
}

// Ends the keyring and then the bus when the program ends normally.
struct PrivateBus
{
    pid_t bus = 0;
    pid_t keyring = 0;

    ~PrivateBus()
    {
        for (const pid_t pid : { keyring, bus }) {
            if (pid > 0) {
                ::kill(pid, SIGTERM);
                int status = 0;
                ::waitpid(pid, &status, 0);
            }
        }
    }
};

} // namespace

bool usePrivateSessionBusWhenNone()
{
    wanted() = true;
    return true;
}

void startWantedSessionBus()
{
    if (!wanted() || !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    const QString keyring = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    const QString dbusSend = QStandardPaths::findExecutable(QStringLiteral("dbus-send"));
    if (daemon.isEmpty() || keyring.isEmpty() || dbusSend.isEmpty()) {
        std::fprintf(stderr, "no session bus, and dbus-daemon, gnome-keyring-daemon or dbus-send is missing\n");
        return;
    }
    static PrivateBus running;

    int address[2];
    if (::pipe2(address, O_CLOEXEC) != 0)
        return;
    running.bus = spawn({ daemon.toStdString(), "--session", "--nofork", "--print-address" }, -1, address[1]);
    ::close(address[1]);
    std::string line;
    char c = 0;
    while (::read(address[0], &c, 1) == 1 && c != '\n')
        line.push_back(c);
    ::close(address[0]);
    if (line.empty()) {
        std::fprintf(stderr, "the private session bus did not start\n");
        return;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray::fromStdString(line));

    // Its files go to the temporary home the test main has set up.
    int password[2];
    if (::pipe2(password, O_CLOEXEC) != 0)
        return;
    running.keyring = spawn(
        { keyring.toStdString(), "--foreground", "--unlock", "--components=secrets" }, password[0], -1);
    ::close(password[0]);
    (void)!::write(password[1], keyringPassword, sizeof keyringPassword - 1);
    ::close(password[1]);
    // Ready once it answers for the secret service on the bus (bounded: a keyring that never
    // comes leaves the keyring tests to report it).
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!keyringReady(dbusSend.toStdString()) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

} // namespace testsupport
