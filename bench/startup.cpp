// Start-up time and memory of the client against a bare Qt widgets program, each in a fresh Xvfb
// at 96 DPI: from process start to the first map of a "Brevont" window (watched over X), and the
// summed proportional set size (PSS) of the process tree 2 s after a window maps, with its resident
// set size (RSS) and private memory (Private_Clean + Private_Dirty) beside it. The client runs
// against the simulated service. The sign-in window's figures come from a client left there; the
// main window's from a second client, which the service's first-run page signs in as bob (as a
// browser would, the service itself visiting the page the client opens). Five alternating runs,
// medians, each beside its target; the exit code is 0 only when all are met. `bench_startup --bare`
// is the baseline program.

#include "AdViewsMemory.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

// After Qt: the X headers it brings define names Qt uses.
#include "SimClients.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int kRuns = 5;
constexpr int kSettleMs = 2000;
constexpr int kWindowWaitMs = 30000;
// Client over bare.
constexpr double kFirstMapTarget = 2.0;
constexpr double kSignInPssTarget = 1.8;
constexpr double kSignInPrivateTarget = 2.0;
constexpr double kMainPssTarget = 1.8;

// The figures move with the machine's load: each run says what it was.
QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("unknown\n");
}

int bareProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Brevont"));
    window.setFixedSize(710, 500);
    window.show();
    return app.exec();
}

using admemory::processTree;

bool mapsWebEngine(qint64 root)
{
    for (qint64 pid : processTree(root)) {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
        if (maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt5WebEngine"))
            return true;
    }
    return false;
}

struct Figures
{
    double startMs = 0;
    admemory::TreeMemory signIn;
    admemory::TreeMemory main;
    bool webEngine = false;
};

// With `signsIn`, the client's first-run page signs it in, and the figures are the main window's.
std::optional<Figures> runOnce(const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment, bool signsIn)
{
    simclients::XServer x;
    if (!x.display())
        return std::nullopt;
    QProcessEnvironment env = environment;
    env.insert(QStringLiteral("DISPLAY"), x.name());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    const std::optional<qint64> mapped = x.waitForMap("Brevont", clock, kWindowWaitMs);
    Figures f;
    if (mapped && !signsIn) {
        f.startMs = *mapped;
        QThread::msleep(kSettleMs);
        f.signIn = admemory::treeMemory(process.processId());
        f.webEngine = mapsWebEngine(process.processId());
    }
    // The main window is the next "Brevont" window to map after the sign-in window.
    if (mapped && signsIn && x.waitForMap("Brevont", clock, kWindowWaitMs)) {
        QThread::msleep(kSettleMs);
        f.main = admemory::treeMemory(process.processId());
        f.webEngine = mapsWebEngine(process.processId());
    }
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    if (!mapped)
        return std::nullopt;
    return f;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int measure(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString client, simulator;
    if (!simclients::clientAndServiceNextToThis("bench_startup", &client, &simulator))
        return 0;
    // bob is shown no ads, so the main window's figure is its own, without the web engine the ad
    // pages bring.
    simclients::SimulatedService stays, signsIn;
    if (!stays.start(simulator, QString()) || !signsIn.start(simulator, QStringLiteral("bob"))) {
        std::printf("bench_startup: the simulated service did not start\n");
        return 1;
    }
    // The daily check-in card is a web page as well: the day counts as unlocked, so none is offered.
    for (simclients::SimulatedService* service : { &stays, &signsIn })
        service->service->post(QStringLiteral("/sim/control/checkin"), "unlocked");

    std::printf("load average at the start: %s", loadAverage().constData());
    std::vector<double> bareStart, start;
    // PSS, RSS and private memory of each run, bare and client at the sign-in window, client at the
    // main window.
    std::vector<double> bareMemory[3], signInMemory[3], mainMemory[3];
    const auto note = [](std::vector<double>* into, const admemory::TreeMemory& m) {
        into[0].push_back(m.pss);
        into[1].push_back(m.rss);
        into[2].push_back(m.privateMiB);
    };
    bool webEngine = false;
    // A fresh home for each client: its first run after installation.
    const auto freshHome = [](const QTemporaryDir& runHome, const QProcessEnvironment& base) {
        const QProcessEnvironment env = simclients::withHome(runHome, base);
        // The directory's Featured section, the first starting page, is a web page and brings the web
        // engine with it; the shell's own figure is taken with All Rooms as the starting page.
        const QString settingsFolder = runHome.filePath(QStringLiteral("XDG_CONFIG_HOME/Kelmar"));
        QDir().mkpath(settingsFolder);
        QFile settingsFile(settingsFolder + QStringLiteral("/Brevont KV.conf"));
        if (settingsFile.open(QIODevice::WriteOnly))
            settingsFile.write("[General]\nstarting_page=1\n");
        return env;
    };
    for (int run = 0; run < kRuns; ++run) {
        QTemporaryDir bareHome, signInHome, mainHome;
        if (const auto bare = runOnce(QCoreApplication::applicationFilePath(), { QStringLiteral("--bare") },
                freshHome(bareHome, stays.environment), false)) {
            bareStart.push_back(bare->startMs);
            note(bareMemory, bare->signIn);
        }
        if (const auto full = runOnce(client, {}, freshHome(signInHome, stays.environment), false)) {
            start.push_back(full->startMs);
            note(signInMemory, full->signIn);
            webEngine = webEngine || full->webEngine;
        }
        if (const auto full = runOnce(client, {}, freshHome(mainHome, signsIn.environment), true)) {
            if (full->main.pss > 0)
                note(mainMemory, full->main);
            webEngine = webEngine || full->webEngine;
        }
    }

    const double bs = median(bareStart), s = median(start);
    double bare[3], signIn[3], mainWindow[3];
    for (int k = 0; k < 3; ++k) {
        bare[k] = median(bareMemory[k]);
        signIn[k] = median(signInMemory[k]);
        mainWindow[k] = median(mainMemory[k]);
    }
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    // Each figure against its target; any one missed, or a run that never showed its window, fails.
    bool met = bareStart.size() == kRuns && start.size() == kRuns && mainMemory[0].size() == kRuns;
    const auto verdict = [&met](double value, double target) {
        const bool ok = value > 0 && value <= target;
        met = met && ok;
        return ok ? "met" : "MISSED";
    };
    std::printf("load average at the end: %s", loadAverage().constData());
    std::printf("runs: %zu bare, %zu client (%zu reached the main window) of %d\n", bareStart.size(), start.size(),
        mainMemory[0].size(), kRuns);
    const double startRatio = ratio(s, bs), signInPss = ratio(signIn[0], bare[0]),
                 signInPrivate = ratio(signIn[2], bare[2]), mainPss = ratio(mainWindow[0], bare[0]);
    std::printf("start-up to first map: bare %.0f ms, client %.0f ms (%.2fx, target <= %.1fx: %s)\n", bs, s,
        startRatio, kFirstMapTarget, verdict(startRatio, kFirstMapTarget));
    std::printf("PSS at the sign-in window: bare %.1f MiB, client %.1f MiB (%.2fx, target <= %.1fx: %s)\n",
        bare[0], signIn[0], signInPss, kSignInPssTarget, verdict(signInPss, kSignInPssTarget));
    std::printf("  private (Private_Clean + Private_Dirty): bare %.1f MiB, client %.1f MiB (%.2fx, target <= %.1fx: "
                "%s)\n",
        bare[2], signIn[2], signInPrivate, kSignInPrivateTarget, verdict(signInPrivate, kSignInPrivateTarget));
    std::printf("  RSS: bare %.1f MiB, client %.1f MiB (%.2fx)\n", bare[1], signIn[1], ratio(signIn[1], bare[1]));
    std::printf("PSS at the main window: client %.1f MiB (%.2fx of bare, target <= %.1fx: %s)\n", mainWindow[0],
        mainPss, kMainPssTarget, verdict(mainPss, kMainPssTarget));
    std::printf("  private: client %.1f MiB (%.2fx of bare); RSS: client %.1f MiB (%.2fx of bare)\n",
        mainWindow[2], ratio(mainWindow[2], bare[2]), mainWindow[1], ratio(mainWindow[1], bare[1]));
    std::printf("libQt5WebEngine mapped: %s (target: no)\n", webEngine ? "yes" : "no");
    met = met && !webEngine;
    std::printf("%s\n", met ? "all targets met" : "a target was missed");
    return met ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--bare")
            return bareProgram(argc, argv);
    }
    return measure(argc, argv);
}
