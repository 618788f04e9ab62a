// brevont-sim: the simulated service the client runs against on this machine.

#include "sim/core/Recorder.h"
#include "sim/core/SimService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Runs the simulated service as a console program: reads the options, starts the service, then
// leaves the work to Qt's event loop until a signal ends it. Signals reach the loop through this
// socket pair: the handler writes to end 1, and a notifier on end 0 quits the application. Both
// ends must be open before the handlers are installed. The exit code is 2 for bad option values, 1
// for a failed start, else what the event loop returned.
int signalPipe[2] = { -1, -1 };

// Runs in signal context, where Qt calls, allocation and locks are not allowed. A signal that
// comes during start-up is not lost: its byte waits in the socket until the event loop runs.
void onSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here; the event loop does the rest.
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}

// Leaves *out untouched on failure. "0" and "65535" pass; "65536", "-1" and an empty text do not.
// The range is checked before the cast, which would otherwise turn 65536 into 0.
bool parsePort(const QString& text, quint16* out)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || value > 65535)
        return false;
    *out = static_cast<quint16>(value);
    return true;
}

// Needs the QCoreApplication to exist, since the executable's directory comes from it.
QString defaultFixtures()
{
    // The build copies the fixtures next to the executable.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fixtures/world.json"));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brevont-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulated service for running the client on this machine."));
    parser.addHelpOption();
    const QCommandLineOption fixtures(QStringLiteral("fixtures"), QStringLiteral("World fixture file."),
        QStringLiteral("FILE"), defaultFixtures());
    const QCommandLineOption httpPort(QStringLiteral("http-port"), QStringLiteral("HTTP port (0 = any)."),
        QStringLiteral("N"), QStringLiteral("18480"));
    const QCommandLineOption relayPort(QStringLiteral("relay-port"),
        QStringLiteral("Engine relay port (0 = any)."), QStringLiteral("N"), QStringLiteral("18481"));
    const QCommandLineOption writeConfig(QStringLiteral("write-config"),
        QStringLiteral("Write the client's configuration file (and FILE.env) once listening."),
        QStringLiteral("FILE"));
    const QCommandLineOption delay(QStringLiteral("delay-ms"), QStringLiteral("Reply delay in milliseconds."),
        QStringLiteral("N"), QStringLiteral("150"));
    const QCommandLineOption quiet(
        QStringLiteral("quiet-bots"), QStringLiteral("Bots do not talk in rooms."));
    const QCommandLineOption kvOtl(QStringLiteral("kv-otl"),
        QStringLiteral("A client's first run opens the one-time-login page, which signs NAME in."),
        QStringLiteral("NAME"));
    parser.addOptions({ fixtures, httpPort, relayPort, writeConfig, delay, quiet, kvOtl });
    // Does not return for --help or an unknown option: Qt prints its text and exits the process.
    parser.process(app);

    sim::SimOptions options;
    options.fixturesPath = parser.value(fixtures);
    bool delayOk = false;
    options.replyDelayMs = parser.value(delay).toInt(&delayOk);
    // toInt() accepts "-5", so the sign is checked apart from delayOk, which catches text that is
    // no number.
    if (!parsePort(parser.value(httpPort), &options.httpPort)
        || !parsePort(parser.value(relayPort), &options.relayPort) || !delayOk || options.replyDelayMs < 0) {
        std::fprintf(stderr, "brevont-sim: ports must be 0..65535 and the delay a number of milliseconds\n");
        return 2;
    }
    options.botChatter = !parser.isSet(quiet);
    options.kvOtlNickname = parser.value(kvOtl);

    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) {
        std::perror("brevont-sim: socketpair");
        return 1;
    }
    // Watches the reading end. The byte itself is not read, as its arrival is the whole message.
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
    struct sigaction sa
    {
    };
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    // System calls that a signal interrupts are resumed where the system allows it, instead of
    // failing with EINTR.
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);

    sim::SimService service;
    QString error;
    if (!service.start(options, &error)) {
        std::fprintf(stderr, "brevont-sim: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("brevont-sim: HTTP on %s, engine relay on %s\n", qPrintable(service.baseUrl()),
        qPrintable(service.relayEndpoint()));
    // Written only after start() succeeded, so no configuration is written for a service that
    // failed to come up.
    if (parser.isSet(writeConfig)) {
        const QString file = parser.value(writeConfig);
        if (!service.writeConfig(file, &error)) {
            std::fprintf(stderr, "brevont-sim: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("brevont-sim: wrote %s and %s.env\n", qPrintable(file), qPrintable(file));
    }
    // Output to a pipe or file is block buffered: without the flush, a script waiting for these
    // lines would see nothing while the service runs.
    std::fflush(stdout);

    // A terminal on stdin is a console: "WORD ARGUMENT" lines run the control words.
    std::unique_ptr<QSocketNotifier> console;
    // With stdin from a file, a pipe or /dev/null there is no console, and the service runs until
    // a signal.
    if (::isatty(STDIN_FILENO)) {
        console = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(console.get(), &QSocketNotifier::activated, &app, [&service, &console] {
            char buffer[4096];
            if (!std::fgets(buffer, sizeof buffer, stdin)) {
                // At end of input the descriptor stays readable, so an enabled notifier would fire
                // again and again. The service itself goes on.
                console->setEnabled(false);
                return;
            }
            const QString line = QString::fromLocal8Bit(buffer).trimmed();
            if (line.isEmpty())
                return;
            // The first word is the control word, and the rest, spaces included, is one argument:
            // "word a b" gives "word" and "a b". Without a space the argument is empty.
            const QString answer
                = service.control(line.section(QLatin1Char(' '), 0, 0), line.section(QLatin1Char(' '), 1));
            std::printf("%s\n", qPrintable(answer));
            std::fflush(stdout);
        });
    }
    const int rc = app.exec();
    service.stop();
    // Read after stop(), so what is recorded while stopping is included. Violations are printed
    // but do not change the exit code.
    const QString violations = service.recorder().violationsText();
    if (!violations.isEmpty())
        std::fprintf(stderr, "brevont-sim: violations recorded:\n%s", qPrintable(violations));
    std::printf("brevont-sim: stopped\n");
    return rc;
}
