// A busy room: alice's and bob's clients in the Lounge with 1,000 made-up guests, under a fresh
// Xvfb at 96 DPI, against the simulated service. For two minutes a room line comes every 0.2 s,
// bob starts or stops talking every 5 s and bob sends alice a private message every 2 s. In the
// same run a bare Qt program (`bench_busy_room --bare`) is fed the same lines into one QListView
// and holds the same 1,000 names with the same changes in a second one. Printed: the CPU time of
// alice's client process (all threads) and, apart, of the processes it started (the web engine's),
// against the bare program; alice's PSS at the start and the end of the load; and the longest
// event-loop turn of each, seen from outside as the delay of the window's answer to a
// _NET_WM_PING sent every 20 ms.
//
// BUSY_ROOM_SECONDS shortens or lengthens the load; BUSY_ROOM_WRAP runs alice's client under a
// command (e.g. "valgrind --tool=callgrind --callgrind-out-file=/tmp/busy.%p"), with longer waits.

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
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSocketNotifier>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QThread>
#include <QUrlQuery>

// Its X11 headers come after Qt's.
#include "SimClients.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace {

using namespace simclients;

constexpr int kGuests = 1000;
constexpr int kLoungeGroup = 2001;
constexpr int kBob = 1002;
constexpr int kLineMs = 200;
constexpr int kTalkMs = 5000;
constexpr int kPrivateMs = 2000;
constexpr int kPingMs = 20;
constexpr int kLongTurnMs = 50;

// The bare program: lines from stdin, "L text" a room or private line, "T name 1|0" a talk change.
int bareProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    QSplitter window;
    window.setWindowTitle(QStringLiteral("Brevont bare"));
    QStringListModel lines;
    QStandardItemModel names;
    for (int i = 0; i < kGuests; ++i)
        names.appendRow(new QStandardItem(QStringLiteral("guest%1").arg(i + 1, 4, 10, QLatin1Char('0'))));
    names.insertRow(0, new QStandardItem(QStringLiteral("bob")));
    names.insertRow(0, new QStandardItem(QStringLiteral("alice")));
    auto* lineView = new QListView(&window);
    lineView->setModel(&lines);
    lineView->setUniformItemSizes(true);
    auto* nameView = new QListView(&window);
    nameView->setModel(&names);
    nameView->setUniformItemSizes(true);
    window.setGeometry(1260, 0, 660, 1000);
    window.show();
    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    QSocketNotifier notifier(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            app.quit();
            return;
        }
        pending.append(buffer, int(n));
        int end = 0;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            if (line.startsWith(QLatin1String("L "))) {
                const int row = lines.rowCount();
                lines.insertRow(row);
                lines.setData(lines.index(row), line.mid(2));
                lineView->scrollToBottom();
            } else if (line.startsWith(QLatin1String("T "))) {
                const QStringList words = line.split(QLatin1Char(' '));
                const QList<QStandardItem*> found = names.findItems(words.value(1));
                for (QStandardItem* item : found)
                    item->setData(words.value(2) == QLatin1String("1") ? QColor(Qt::green) : QVariant(),
                        Qt::ForegroundRole);
            }
        }
    });
    return app.exec();
}

// The CPU ticks of every process under `root` but not `root` itself, by pid (gone ones keep theirs).
void childTicks(qint64 root, std::map<qint64, qint64>* ticks)
{
    for (qint64 pid : admemory::processTree(root)) {
        if (pid != root)
            (*ticks)[pid] = std::max((*ticks)[pid], cpuTicks(pid));
    }
}

int measure(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString program, simulator;
    if (!simclients::clientAndServiceNextToThis("bench_busy_room", &program, &simulator))
        return 0;
    const int seconds = qEnvironmentVariableIsSet("BUSY_ROOM_SECONDS")
        ? qEnvironmentVariableIntValue("BUSY_ROOM_SECONDS")
        : 120;
    const QStringList wrap = QString::fromLocal8Bit(qgetenv("BUSY_ROOM_WRAP")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const int scale = wrap.isEmpty() ? 1 : 10;

    simclients::SimulatedService sim;
    if (!sim.start(simulator, QStringLiteral("alice"))) {
        std::printf("bench_busy_room: the simulated service did not start\n");
        return 1;
    }
    QProcessEnvironment environment = sim.environment;
    Service& service = *sim.service;
    service.post(QStringLiteral("/sim/control/checkin"), "unlocked");
    std::printf("guests: %s\n",
        qPrintable(service.post(QStringLiteral("/sim/control/bigroom"), QByteArray::number(kGuests) + ' '
                + QByteArray::number(kLoungeTable))));

    XServer x;
    if (!x.display()) {
        std::printf("bench_busy_room: no Xvfb\n");
        return 1;
    }
    environment.insert(QStringLiteral("DISPLAY"), x.name());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    Client alice, bob;
    prepareHome(alice, environment);
    prepareHome(bob, environment);
    if (!startInLounge(bob, program, {}, service, QStringLiteral("bob"), x, 1)
        || !startInLounge(alice, program, wrap, service, QStringLiteral("alice"), x, scale)) {
        std::printf("bench_busy_room: a client did not reach the Lounge\n");
        return 1;
    }
    QProcess bare;
    bare.setProcessEnvironment(environment);
    bare.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bare.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--bare") });
    QElapsedTimer clock;
    clock.start();
    while (!x.windowOf(bare.processId()) && clock.elapsed() < 30000)
        QThread::msleep(20);

    const qint64 alicePid = alice.process.processId();
    const qint64 barePid = bare.processId();
    const Window aliceWindow = x.windowOf(alicePid);
    const Window bareWindow = x.windowOf(barePid);
    std::map<qint64, qint64> helpersBefore, helpersAfter;
    childTicks(alicePid, &helpersBefore);
    const qint64 aliceBefore = cpuTicks(alicePid), bareBefore = cpuTicks(barePid);
    const Memory before = memoryOf(alicePid);
    const double treeBefore = admemory::treePssMiB(alicePid);

    struct Watch
    {
        Window window = 0;
        long sent = 0;
        qint64 sentAt = 0;
        bool waiting = false;
        qint64 longest = 0;
        int over = 0;
        int answers = 0;
    };
    std::map<Window, Watch> watches;
    watches[aliceWindow].window = aliceWindow;
    watches[bareWindow].window = bareWindow;
    x.watchPings();

    clock.restart();
    qint64 nextLine = 0, nextTalk = kTalkMs, nextPrivate = kPrivateMs, nextPing = 0;
    int lineCount = 0, privateCount = 0;
    bool talking = false;
    // The first 20 s of the load are warm-up (the room's log filling): growth after it is printed apart.
    constexpr qint64 kWarmUpMs = 20000;
    std::optional<Memory> warm;
    const qint64 end = qint64(seconds) * 1000;
    while (clock.elapsed() < end) {
        const qint64 now = clock.elapsed();
        if (now >= nextLine) {
            ++lineCount;
            const QByteArray text = "line " + QByteArray::number(lineCount) + " from the crowd, nothing much";
            service.send(QStringLiteral("/sim/control/say"),
                QByteArray::number(kLoungeTable) + " 1003 " + text);
            bare.write("L carol: " + text + '\n');
            nextLine += kLineMs;
        }
        if (now >= nextTalk) {
            talking = !talking;
            service.send(QStringLiteral("/sim/control/room/talk?group=%1&uid=%2&on=%3")
                             .arg(kLoungeGroup)
                             .arg(kBob)
                             .arg(talking ? 1 : 0));
            bare.write(QByteArray("T bob ") + (talking ? "1" : "0") + '\n');
            nextTalk += kTalkMs;
        }
        if (now >= nextPrivate) {
            ++privateCount;
            const QByteArray text = "private note " + QByteArray::number(privateCount);
            service.send(QStringLiteral("/sim/control/im"), QByteArray::number(kBob) + ' ' + text);
            bare.write("L bob: " + text + '\n');
            nextPrivate += kPrivateMs;
        }
        if (now >= nextPing) {
            for (auto& [window, watch] : watches) {
                if (!watch.waiting && window) {
                    watch.sentAt = clock.elapsed();
                    watch.waiting = true;
                    x.ping(window, ++watch.sent);
                }
            }
            nextPing += kPingMs;
        }
        // A turn still running counts as it goes, so a window that stopped answering shows.
        x.drain([&](Window window, long serial) {
            auto found = watches.find(window);
            if (found == watches.end() || serial != found->second.sent)
                return;
            Watch& watch = found->second;
            const qint64 delay = clock.elapsed() - watch.sentAt;
            watch.longest = std::max(watch.longest, delay);
            watch.over += delay > kLongTurnMs ? 1 : 0;
            ++watch.answers;
            watch.waiting = false;
        });
        if (!warm && now >= kWarmUpMs && end > kWarmUpMs)
            warm = memoryOf(alicePid);
        if (now % 1000 < 5)
            childTicks(alicePid, &helpersAfter);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        QThread::msleep(1);
    }
    childTicks(alicePid, &helpersAfter);
    const qint64 aliceAfter = cpuTicks(alicePid), bareAfter = cpuTicks(barePid);
    const Memory after = memoryOf(alicePid);
    const double treeAfter = admemory::treePssMiB(alicePid);
    qint64 helperTicks = 0;
    for (const auto& [pid, ticks] : helpersAfter)
        helperTicks += ticks - (helpersBefore.count(pid) ? helpersBefore[pid] : 0);

    const double tick = double(sysconf(_SC_CLK_TCK));
    const double wall = clock.elapsed() / 1000.0;
    const double aliceCpu = (aliceAfter - aliceBefore) / tick, bareCpu = (bareAfter - bareBefore) / tick;
    std::printf("load: %.0f s, %d room lines, %d private messages, bob's talk changed %d times\n", wall, lineCount,
        privateCount, int(wall * 1000 / kTalkMs));
    std::printf("CPU: bare %.2f s (%.1f %% of a core), client %.2f s (%.1f %%, %.2fx, target <= 2x)\n", bareCpu,
        100 * bareCpu / wall, aliceCpu, 100 * aliceCpu / wall, bareCpu > 0 ? aliceCpu / bareCpu : 0.0);
    std::printf("CPU of the client's other processes (web engine): %.2f s (%.1f %%) in %zu processes\n",
        helperTicks / tick, 100 * helperTicks / tick / wall, helpersAfter.size());
    const auto growth = [](double from, double to) { return from > 0 ? 100 * (to - from) / from : 0.0; };
    std::printf("PSS of the client: %.1f -> %.1f MiB (%+.1f %%, target <= 5 %%); private %.1f -> %.1f MiB (%+.1f %%); "
                "with its other processes PSS %.1f -> %.1f MiB\n",
        before.pss, after.pss, growth(before.pss, after.pss), before.own, after.own, growth(before.own, after.own),
        treeBefore, treeAfter);
    if (warm)
        std::printf("after the first %lld s: PSS %.1f -> %.1f MiB (%+.1f %%), private %.1f -> %.1f MiB (%+.1f %%)\n",
            static_cast<long long>(kWarmUpMs / 1000), warm->pss, after.pss, growth(warm->pss, after.pss), warm->own,
            after.own, growth(warm->own, after.own));
    const Watch& a = watches[aliceWindow];
    const Watch& b = watches[bareWindow];
    std::printf("longest event-loop turn (ping answer): bare %lld ms (%d over %d ms, %d answers), client %lld ms "
                "(%d over, %d answers; target none over)\n",
        static_cast<long long>(b.longest), b.over, kLongTurnMs, b.answers, static_cast<long long>(a.longest), a.over,
        a.answers);

    bare.closeWriteChannel();
    bare.waitForFinished(5000);
    for (Client* client : { &alice, &bob }) {
        client->process.terminate();
        if (!client->process.waitForFinished(wrap.isEmpty() ? 10000 : 60000))
            client->process.kill();
    }
    return 0;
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
