// The real client's rooms given back: alice's client against the simulated service under an Xvfb
// of its own (1920 x 1080, 96 DPI), ads shown. Ten cycles of: join the Lounge (a link handed to
// the running client), twelve made-up guests on camera (`webcams 5001 12`), "View all" (six in the
// grid, six detached windows), `webcams 5001 0`, leave by the Lounge row's cross. After each cycle
// the client's PSS and private memory beside the figures before the first join, its threads and
// its CPU over 5 s; the target is PSS within 15 % of before joining after the last cycle, CPU as
// before.
//
// The clicks land where the client's fresh first-run window (at its default size) shows the
// buttons; ROOM_CYCLES_SHOTS=DIR saves the screen after each step to check them.
// ROOM_CYCLES=N runs N cycles. ROOM_CYCLES_MALLOC=FILE (gdb needed) has the C library print its
// arenas' figures into FILE (the client's error output) after each cycle, then trims by gdb and
// prints the figures again: what the allocator still held that a trim at that point gives back;
// the client's memory map (smaps) after each cycle goes to FILE.smaps.N.
// ROOM_CYCLES_SCALES="1 2" runs the whole bench once at each QT_SCALE_FACTOR (scale 2 on a 3840 x
// 2160 screen, the clicks where the scaled window shows the buttons) and then prints the CPU with
// the cameras on at each scale against scale 1's.
// ROOM_CYCLES_PERF=FILE records where the client spends its CPU with the cameras on (perf, into
// FILE.SCALE), for `perf report -i`.
// ROOM_CYCLES_HEAPTRACK=FILE records the client's heap from its start with heaptrack into FILE.zst
// (heaptrack_interpret and zstd needed) and prints the recording's time at each figure, so the live
// blocks at two of them can be compared by the place that allocated them (bench/heap_live.py).

#include <QImage>

// Its X11 headers come after Qt's.
#include "SimClients.h"

#include <X11/extensions/XTest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

using namespace simclients;

constexpr int kCycles = 10;
constexpr int kCameras = 12;

// Where the buttons are, from the main window's top-left corner.
constexpr QPoint kViewAll(497, 199);
constexpr QPoint kLeaveLounge(219, 188);
constexpr QPoint kDismissAudioNotice(1102, 230);
constexpr QPoint kSkipCoachCards(162, 218);

QPoint windowOrigin(Display* display, Window window)
{
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return { x, y };
}

void click(Display* display, QPoint at)
{
    XTestFakeMotionEvent(display, -1, at.x(), at.y(), CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

// The process's mapped top-level windows: how many, and the largest (the main window).
struct Windows
{
    int count = 0;
    Window largest = 0;
};

Windows windowsOf(Display* display, qint64 pid)
{
    const Atom wmPid = XInternAtom(display, "_NET_WM_PID", False);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Windows found;
    long largestArea = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(
                display, children[i], wmPid, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data)
                == Success
            && data) {
            if (items == 1 && qint64(*reinterpret_cast<unsigned long*>(data)) == pid) {
                ++found.count;
                const long area = long(attributes.width) * attributes.height;
                if (area > largestArea) {
                    largestArea = area;
                    found.largest = children[i];
                }
            }
            XFree(data);
        }
    }
    if (children)
        XFree(children);
    return found;
}

void saveScreen(Display* display, const QString& name)
{
    const QString dir = qEnvironmentVariable("ROOM_CYCLES_SHOTS");
    if (dir.isEmpty())
        return;
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(
        display, root, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return;
    QImage shot(reinterpret_cast<const uchar*>(image->data), image->width, image->height,
        image->bytes_per_line, QImage::Format_RGB32);
    shot.save(QDir(dir).filePath(name + QStringLiteral(".png")));
    XDestroyImage(image);
}

void waitMs(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
}

struct Figures
{
    Memory memory;
    int threads = 0;
    double cpuPercent = 0;
};

double cpuPercentOver(qint64 pid, int ms)
{
    const qint64 ticks = cpuTicks(pid);
    QElapsedTimer clock;
    clock.start();
    waitMs(ms);
    return 100.0 * (cpuTicks(pid) - ticks) / double(sysconf(_SC_CLK_TCK)) / (clock.elapsed() / 1000.0);
}

// Calls `expressions` in the client by gdb (figures of the allocator, a trim).
void callInClient(qint64 pid, const QStringList& expressions)
{
    QStringList arguments { QStringLiteral("-p"), QString::number(pid), QStringLiteral("-batch"),
        QStringLiteral("-nx") };
    for (const QString& expression : expressions)
        arguments << QStringLiteral("-ex") << QStringLiteral("call ") + expression;
    QProcess gdb;
    gdb.setProcessChannelMode(QProcess::MergedChannels);
    gdb.start(QStringLiteral("gdb"), arguments);
    if (!gdb.waitForFinished(60000))
        gdb.kill();
}

void saveMemoryMap(qint64 pid, const QString& prefix, int cycle)
{
    QFile map(QStringLiteral("/proc/%1/smaps").arg(pid));
    QFile copy(prefix + QStringLiteral(".smaps.%1").arg(cycle));
    if (map.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly))
        copy.write(map.readAll());
}

Figures figuresOf(qint64 pid)
{
    Figures figures;
    figures.cpuPercent = cpuPercentOver(pid, 5000);
    figures.memory = memoryOf(pid);
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Threads:"))
                figures.threads = line.mid(8).trimmed().toInt();
        }
    }
    return figures;
}

// One run of the cycles with the client at `scale`; the CPU with the cameras on of the last cycle
// into `camerasCpuOut`.
int measure(int scale, double* camerasCpuOut)
{
    QString program, simulator;
    if (!simclients::clientAndServiceNextToThis("bench_room_cycles", &program, &simulator))
        return 0;
    const int cycles
        = qEnvironmentVariableIsSet("ROOM_CYCLES") ? qEnvironmentVariableIntValue("ROOM_CYCLES") : kCycles;
    SimulatedService sim;
    if (!sim.start(simulator, QStringLiteral("alice"))) {
        std::printf("bench_room_cycles: the simulated service did not start\n");
        return 1;
    }
    Service& service = *sim.service;
    // No daily check-in card over the room.
    service.post(QStringLiteral("/sim/control/checkin"), "absent");
    XServer x(scale == 1 ? QStringLiteral("1920x1080x24") : QStringLiteral("%1x%2x24").arg(1920 * scale).arg(1080 * scale));
    if (!x.display()) {
        std::printf("bench_room_cycles: no Xvfb\n");
        return 1;
    }
    Display* display = x.display();
    QProcessEnvironment environment = sim.environment;
    environment.insert(QStringLiteral("DISPLAY"), x.name());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (scale != 1)
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    Client alice;
    prepareHome(alice, environment);
    alice.process.setProcessEnvironment(alice.env);
    const QString mallocFigures = qEnvironmentVariable("ROOM_CYCLES_MALLOC");
    alice.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!mallocFigures.isEmpty())
        alice.process.setStandardErrorFile(mallocFigures);
    alice.process.setStandardOutputFile(QProcess::nullDevice());
    const QString heaptrackFile = qEnvironmentVariable("ROOM_CYCLES_HEAPTRACK");
    QProcess heaptrack;
    if (!heaptrackFile.isEmpty()) {
        const QString pipe = heaptrackFile + QStringLiteral(".pipe");
        QFile::remove(pipe);
        if (mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0) {
            std::printf("bench_room_cycles: cannot make %s\n", qPrintable(pipe));
            return 1;
        }
        heaptrack.setProcessChannelMode(QProcess::ForwardedChannels);
        heaptrack.start(QStringLiteral("sh"),
            { QStringLiteral("-c"),
                QStringLiteral("/usr/lib/heaptrack/libexec/heaptrack_interpret < \"$0\" | zstd -q -c > \"$1\""),
                pipe, heaptrackFile + QStringLiteral(".zst") });
        // The running client only: the instances that hand links over are not recorded.
        QProcessEnvironment recorded = alice.env;
        recorded.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral("/usr/lib/heaptrack/libheaptrack_preload.so"));
        recorded.insert(QStringLiteral("DUMP_HEAPTRACK_OUTPUT"), pipe);
        alice.process.setProcessEnvironment(recorded);
    }
    alice.process.start(program, QStringList());
    QElapsedTimer sinceStart;
    sinceStart.start();
    const auto recordingMark = [&](const char* what) {
        if (!heaptrackFile.isEmpty())
            std::printf("  heaptrack mark: %s at %lld ms\n", what, static_cast<long long>(sinceStart.elapsed()));
    };
    const qint64 pid = alice.process.processId();
    QElapsedTimer clock;
    clock.start();
    while (!x.windowOf(pid) && clock.elapsed() < 30000)
        QThread::msleep(50);
    if (!x.windowOf(pid)) {
        std::printf("bench_room_cycles: the client showed no window\n");
        return 1;
    }
    // Signed in, its pages and ads loaded.
    waitMs(25000);
    const Window window = windowsOf(display, pid).largest;
    const QPoint origin = windowOrigin(display, window);
    saveScreen(display, QStringLiteral("0-before"));
    const Figures before = figuresOf(pid);
    recordingMark("before joining");
    if (!mallocFigures.isEmpty())
        saveMemoryMap(pid, mallocFigures, 0);
    std::printf("room cycles at scale %d: alice in the Lounge, %d cameras, \"View all\", none, leave; window at %d,%d\n",
        scale, kCameras, origin.x(), origin.y());
    std::printf(
        " before joining: PSS %.1f MiB (of it anonymous %.1f), private %.1f MiB, %d threads, CPU %.1f %%\n",
        before.memory.pss, before.memory.anon, before.memory.own, before.threads, before.cpuPercent);
    std::fflush(stdout);
    const QByteArray table = QByteArray::number(kLoungeTable);
    Figures last = before;
    for (int i = 1; i <= cycles; ++i) {
        const QString step = QString::number(i) + QLatin1Char('-');
        handOver(alice, program, QStringLiteral("brevont://group/%1").arg(kLoungeTable));
        waitMs(6000);
        if (i == 1) {
            click(display, origin + kDismissAudioNotice * scale);
            waitMs(1000);
        }
        service.post(QStringLiteral("/sim/control/webcams"), table + ' ' + QByteArray::number(kCameras));
        waitMs(5000);
        click(display, origin + kViewAll * scale);
        waitMs(1000);
        QProcess perf;
        const QString perfFile = qEnvironmentVariable("ROOM_CYCLES_PERF");
        if (!perfFile.isEmpty()) {
            perf.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            perf.start(QStringLiteral("perf"),
                { QStringLiteral("record"), QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("999"),
                    QStringLiteral("-g"), QStringLiteral("-o"), perfFile + QStringLiteral(".%1").arg(scale),
                    QStringLiteral("-p"), QString::number(pid), QStringLiteral("--"), QStringLiteral("sleep"),
                    QStringLiteral("5") });
        }
        const double camerasCpu = cpuPercentOver(pid, 5000);
        *camerasCpuOut = camerasCpu;
        perf.waitForFinished(20000);
        saveScreen(display, step + QStringLiteral("cameras"));
        const int windows = windowsOf(display, pid).count;
        service.post(QStringLiteral("/sim/control/webcams"), table + " 0");
        waitMs(5000);
        click(display, origin + kLeaveLounge * scale);
        waitMs(8000);
        if (i == 1) {
            click(display, origin + kSkipCoachCards * scale);
            waitMs(1000);
        }
        saveScreen(display, step + QStringLiteral("left"));
        last = figuresOf(pid);
        recordingMark(qPrintable(QStringLiteral("after cycle %1").arg(i)));
        std::printf("  cycle %2d: %d other windows with the cameras; left: PSS %.1f MiB (before %.1f, %+.1f "
                    "%%), anonymous "
                    "%.1f (before %.1f, %+.1f %%), private %.1f (before %.1f, %+.1f %%), %d threads (before "
                    "%d), CPU %.1f "
                    "%% (before %.1f; %.1f %% with the cameras on)\n",
            i, windows - 1, last.memory.pss, before.memory.pss,
            100 * (last.memory.pss - before.memory.pss) / before.memory.pss, last.memory.anon,
            before.memory.anon, 100 * (last.memory.anon - before.memory.anon) / before.memory.anon,
            last.memory.own, before.memory.own,
            100 * (last.memory.own - before.memory.own) / before.memory.own, last.threads, before.threads,
            last.cpuPercent, before.cpuPercent, camerasCpu);
        std::fflush(stdout);
        if (!mallocFigures.isEmpty()) {
            saveMemoryMap(pid, mallocFigures, i);
            // ROOM_CYCLES_CALLS="EXPR;EXPR" are called first (caches emptied, say).
            QStringList calls = qEnvironmentVariable("ROOM_CYCLES_CALLS").split(QLatin1Char(';'), Qt::SkipEmptyParts);
            calls << QStringLiteral("(void)malloc_stats()") << QStringLiteral("(int)malloc_trim(0)");
            callInClient(pid, calls);
            const Figures trimmed = figuresOf(pid);
            std::printf("            after a trim now: PSS %.1f MiB, anonymous %.1f, private %.1f\n",
                trimmed.memory.pss, trimmed.memory.anon, trimmed.memory.own);
            std::fflush(stdout);
        }
    }
    std::printf(" target: PSS within 15 %% of before joining after the last cycle: %+.1f %% (anonymous %+.1f "
                "%%, private "
                "%+.1f %%)\n",
        100 * (last.memory.pss - before.memory.pss) / before.memory.pss,
        100 * (last.memory.anon - before.memory.anon) / before.memory.anon,
        100 * (last.memory.own - before.memory.own) / before.memory.own);
    alice.process.terminate();
    if (!alice.process.waitForFinished(10000))
        alice.process.kill();
    if (!heaptrackFile.isEmpty()) {
        heaptrack.waitForFinished(300000);
        QFile::remove(heaptrackFile + QStringLiteral(".pipe"));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QList<int> scales;
    for (const QString& word : qEnvironmentVariable("ROOM_CYCLES_SCALES").split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (word.toInt() >= 1)
            scales << word.toInt();
    if (scales.isEmpty())
        scales << 1;
    QList<double> camerasCpu;
    for (int scale : scales) {
        double cpu = 0;
        if (const int code = measure(scale, &cpu))
            return code;
        camerasCpu << cpu;
    }
    for (int i = 1; i < scales.size(); ++i)
        std::printf(" target: CPU with the cameras on at scale %d <= 1.5 x at scale %d: %.2f (%.1f %% against %.1f %%)\n",
            scales[i], scales[0], camerasCpu[0] > 0 ? camerasCpu[i] / camerasCpu[0] : 0.0, camerasCpu[i],
            camerasCpu[0]);
    return 0;
}
