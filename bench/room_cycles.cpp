// The real client's rooms given back: alice's client against the simulated service under an Xvfb
// of its own (1920 x 1080, 96 DPI), ads shown. Ten cycles of: join the Lounge (a link handed to
// the running client), twelve made-up guests on camera (`webcams 5001 12`), "View all" (six in the
// grid, six detached windows), `webcams 5001 0`, leave by the Lounge row's cross. After each cycle
// the client's memory beside the figures before the first join, its threads, its CPU and wakeups
// over 15 s beside those before joining. The targets, each printed with its figures, the exit code
// non-zero when one is missed:
// - private memory after the first cycle within 10 % of before joining. The figure is the anonymous
//   part (heap, stacks, copied library data): the other private pages are library pages no other
//   process maps at that moment, which turn shared and back as other clients start and end (tens
//   of MiB between two cycles), and the just written pages of a program built a moment before, so
//   they are printed beside it but not judged. Later cycles may read a little over 10 % without
//   anything being kept: the C library's heap keeps freed small blocks in its per-thread stores
//   and cannot give back a page a few live blocks still pin, so the layout after a cycle moves by
//   a few hundred KiB either way (a heap recording across the cycles showed no block kept). Every
//   cycle's figure is printed; what a kept room would show is the flatness below;
// - flat over the cycles: the last cycle's within 3 % of the first's (under 2 MiB over nine cycles:
//   a room that kept 200 KiB each time would miss it, the allocator's layout moving by a few
//   hundred KiB between two readings would not);
// - CPU after leaving back to before joining: within 0.15 percentage points over 15 s, every cycle
//   (the scheduler's nanosecond account of every thread; one clock tick would be 0.07 points).
//
// The clicks land where the client's fresh first-run window (at its default size) shows the
// buttons; ROOM_CYCLES_SHOTS=DIR saves the screen after each step to check them.
// ROOM_CYCLES=N runs N cycles (the flatness target from three on). ROOM_CYCLES_MALLOC=FILE (gdb
// needed) has the C library print its arenas' figures into FILE (the client's error output)
// before joining and after each cycle, then trims by gdb and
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
// The targets (see the top).
constexpr double kPrivateWithinPercent = 10;
constexpr double kFlatWithinPercent = 3;
constexpr double kCpuWithinPoints = 0.15;
constexpr int kIdleSampleMs = 15000;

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
    // The threads' names, sorted: which ones a room left running.
    QStringList threadNames;
    double cpuPercent = 0;
    // Context switches of all threads a second: each timer that fires wakes one.
    double wakeups = 0;
};

// Context switches of the process's threads so far.
qint64 contextSwitches(qint64 pid)
{
    qint64 switches = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return switches;
}

// Nanoseconds each thread has run, from the scheduler's own account: clock ticks would count a
// hundredth of a second at a time, 0.07 points over 15 s, as much as the differences looked for.
QHash<QString, qint64> threadRunTimes(qint64 pid)
{
    QHash<QString, qint64> times;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (schedstat.open(QIODevice::ReadOnly))
            times.insert(task, schedstat.readAll().split(' ').value(0).toLongLong());
    }
    return times;
}

double cpuPercentOver(qint64 pid, int ms, double* wakeupsOut = nullptr)
{
    const QHash<QString, qint64> start = threadRunTimes(pid);
    const qint64 switches = contextSwitches(pid);
    QElapsedTimer clock;
    clock.start();
    waitMs(ms);
    const double seconds = clock.elapsed() / 1000.0;
    if (wakeupsOut)
        *wakeupsOut = (contextSwitches(pid) - switches) / seconds;
    // A thread that ended meanwhile is not counted; one that started counts from its start.
    qint64 ran = 0;
    const QHash<QString, qint64> end = threadRunTimes(pid);
    for (auto it = end.constBegin(); it != end.constEnd(); ++it)
        ran += it.value() - start.value(it.key(), 0);
    return 100.0 * double(ran) / 1e9 / seconds;
}

double growth(double from, double to)
{
    return from > 0 ? 100 * (to - from) / from : 0;
}

const char* verdict(bool met)
{
    return met ? "met" : "MISSED";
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
    figures.cpuPercent = cpuPercentOver(pid, kIdleSampleMs, &figures.wakeups);
    figures.memory = memoryOf(pid);
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Threads:"))
                figures.threads = line.mid(8).trimmed().toInt();
        }
    }
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly))
            figures.threadNames << QString::fromUtf8(comm.readAll().trimmed());
    }
    figures.threadNames.sort();
    return figures;
}

// Prints each target with its figures; true when all are met.
bool judge(const Figures& before, const QList<Figures>& left)
{
    if (left.isEmpty())
        return true;
    int worstCpu = 0;
    for (int i = 1; i < left.size(); ++i) {
        if (left[i].cpuPercent > left[worstCpu].cpuPercent)
            worstCpu = i;
    }
    // The first cycle's: the later ones move with the allocator's layout, their flatness is judged next.
    const double memoryGrowth = growth(before.memory.anonymous, left.first().memory.anonymous);
    const bool memoryMet = memoryGrowth <= kPrivateWithinPercent;
    std::printf(
        " target: private anonymous memory after the first cycle within %.0f %% of before joining: %.1f MiB "
        "(before %.1f, %+.1f %%): %s\n",
        kPrivateWithinPercent, left.first().memory.anonymous, before.memory.anonymous, memoryGrowth,
        verdict(memoryMet));
    bool flatMet = true;
    if (left.size() >= 3) {
        const double flat = growth(left.first().memory.anonymous, left.last().memory.anonymous);
        flatMet = flat <= kFlatWithinPercent;
        std::printf(
            " target: flat over the cycles, cycle %d's private anonymous memory within %.0f %% of cycle 1's: "
            "%.1f MiB (cycle 1 %.1f, %+.1f %%): %s\n",
            int(left.size()), kFlatWithinPercent, left.last().memory.anonymous, left.first().memory.anonymous,
            flat, verdict(flatMet));
    }
    const double cpuRise = left[worstCpu].cpuPercent - before.cpuPercent;
    const bool cpuMet = cpuRise <= kCpuWithinPoints;
    std::printf(
        " target: CPU after leaving back to before joining, within %.2f points over %d s each cycle: at "
        "most %.2f %%, cycle %d (before %.2f, %+.2f points; %.0f wakeups/s, before %.0f): %s\n",
        kCpuWithinPoints, kIdleSampleMs / 1000, left[worstCpu].cpuPercent, worstCpu + 1, before.cpuPercent,
        cpuRise, left[worstCpu].wakeups, before.wakeups, verdict(cpuMet));
    return memoryMet && flatMet && cpuMet;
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
    XServer x(scale == 1 ? QStringLiteral("1920x1080x24")
                         : QStringLiteral("%1x%2x24").arg(1920 * scale).arg(1080 * scale));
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
    // A forwarded channel takes no file: the allocator's figures need the channel of its own.
    alice.process.setProcessChannelMode(
        mallocFigures.isEmpty() ? QProcess::ForwardedErrorChannel : QProcess::SeparateChannels);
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
                QStringLiteral(
                    "/usr/lib/heaptrack/libexec/heaptrack_interpret < \"$0\" | zstd -q -c > \"$1\""),
                pipe, heaptrackFile + QStringLiteral(".zst") });
        // The running client only: the instances that hand links over are not recorded.
        QProcessEnvironment recorded = alice.env;
        recorded.insert(
            QStringLiteral("LD_PRELOAD"), QStringLiteral("/usr/lib/heaptrack/libheaptrack_preload.so"));
        recorded.insert(QStringLiteral("DUMP_HEAPTRACK_OUTPUT"), pipe);
        alice.process.setProcessEnvironment(recorded);
    }
    alice.process.start(program, QStringList());
    QElapsedTimer sinceStart;
    sinceStart.start();
    const auto recordingMark = [&](const char* what) {
        if (!heaptrackFile.isEmpty())
            std::printf(
                "  heaptrack mark: %s at %lld ms\n", what, static_cast<long long>(sinceStart.elapsed()));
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
    // Signed in, its pages and ads loaded, and settled: the CPU before joining is the idle one.
    waitMs(40000);
    const Window window = windowsOf(display, pid).largest;
    const QPoint origin = windowOrigin(display, window);
    saveScreen(display, QStringLiteral("0-before"));
    const Figures before = figuresOf(pid);
    recordingMark("before joining");
    if (!mallocFigures.isEmpty()) {
        saveMemoryMap(pid, mallocFigures, 0);
        callInClient(pid, { QStringLiteral("(void)malloc_stats()") });
    }
    std::printf("room cycles at scale %d: alice in the Lounge, %d cameras, \"View all\", none, leave; window "
                "at %d,%d\n",
        scale, kCameras, origin.x(), origin.y());
    std::printf(
        " before joining: private anonymous %.1f MiB (private %.1f), PSS %.1f MiB (of it anonymous %.1f), %d "
        "threads, CPU %.2f %%, %.0f wakeups/s\n",
        before.memory.anonymous, before.memory.own, before.memory.pss, before.memory.anon, before.threads,
        before.cpuPercent, before.wakeups);
    std::fflush(stdout);
    const QByteArray table = QByteArray::number(kLoungeTable);
    QList<Figures> left;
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
        if (alice.process.state() != QProcess::Running) {
            std::printf("bench_room_cycles: the client ended in cycle %d\n", i);
            return 1;
        }
        const Figures last = figuresOf(pid);
        left << last;
        recordingMark(qPrintable(QStringLiteral("after cycle %1").arg(i)));
        std::printf(
            "  cycle %2d: %d other windows with the cameras (CPU %.1f %%); left: private anonymous %.1f MiB "
            "(before %.1f, %+.1f %%), private %.1f (before %.1f), PSS %.1f (before %.1f), anonymous %.1f "
            "(before %.1f), %d threads (before %d), CPU %.2f %% (before %.2f), %.0f wakeups/s (before "
            "%.0f)\n",
            i, windows - 1, camerasCpu, last.memory.anonymous, before.memory.anonymous,
            growth(before.memory.anonymous, last.memory.anonymous), last.memory.own, before.memory.own,
            last.memory.pss, before.memory.pss, last.memory.anon, before.memory.anon, last.threads,
            before.threads, last.cpuPercent, before.cpuPercent, last.wakeups, before.wakeups);
        QStringList added = last.threadNames;
        for (const QString& name : before.threadNames)
            added.removeOne(name);
        if (!added.isEmpty())
            std::printf("            threads not there before joining: %s\n",
                qPrintable(added.join(QStringLiteral(", "))));
        std::fflush(stdout);
        if (!mallocFigures.isEmpty()) {
            saveMemoryMap(pid, mallocFigures, i);
            // ROOM_CYCLES_CALLS="EXPR;EXPR" are called first (caches emptied, say).
            QStringList calls
                = qEnvironmentVariable("ROOM_CYCLES_CALLS").split(QLatin1Char(';'), Qt::SkipEmptyParts);
            calls << QStringLiteral("(void)malloc_stats()") << QStringLiteral("(int)malloc_trim(0)");
            callInClient(pid, calls);
            const Figures trimmed = figuresOf(pid);
            std::printf("            after a trim now: private anonymous %.1f MiB, PSS %.1f, anonymous %.1f, "
                        "private %.1f\n",
                trimmed.memory.anonymous, trimmed.memory.pss, trimmed.memory.anon, trimmed.memory.own);
            std::fflush(stdout);
        }
    }
    alice.process.terminate();
    if (!alice.process.waitForFinished(10000))
        alice.process.kill();
    if (!heaptrackFile.isEmpty()) {
        heaptrack.waitForFinished(300000);
        QFile::remove(heaptrackFile + QStringLiteral(".pipe"));
    }
    return judge(before, left) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QList<int> scales;
    for (const QString& word :
        qEnvironmentVariable("ROOM_CYCLES_SCALES").split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (word.toInt() >= 1)
            scales << word.toInt();
    if (scales.isEmpty())
        scales << 1;
    QList<double> camerasCpu;
    int code = 0;
    for (int scale : scales) {
        double cpu = 0;
        if (measure(scale, &cpu) != 0)
            code = 1;
        camerasCpu << cpu;
    }
    for (int i = 1; i < scales.size(); ++i)
        std::printf(" target: CPU with the cameras on at scale %d <= 1.5 x at scale %d: %.2f (%.1f %% "
                    "against %.1f %%)\n",
            scales[i], scales[0], camerasCpu[0] > 0 ? camerasCpu[i] / camerasCpu[0] : 0.0, camerasCpu[i],
            camerasCpu[0]);
    return code;
}
