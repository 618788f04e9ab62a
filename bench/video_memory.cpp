// What the room's webcams leave behind, under X (the program runs itself again under xvfb-run
// when it has no display): ten cycles of twelve streams at 320 x 240 and 15 fps, six tiles in a
// 1000 x 700 main window and six detached windows of 320 x 269 (the client's VideoViewerWidget over
// core::video::Viewer), fed for BREVONT_BENCH_SECONDS (3) and then all closed. After each cycle:
// the process's proportional set size (PSS) beside the figure before the first video, its threads,
// and its CPU over the next second, idle. Once with the pictures this machine chooses, once on
// OpenGL.

#include "XvfbRerun.h"
#include "core/rooms/Id.h"
#include "core/video/FrameLayout.h"
#include "core/video/Viewer.h"
#include "core/video/YuvFrame.h"
#include "ui/video/VideoPictures.h"
#include "ui/video/VideoViewerWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr int kStreams = 12;
constexpr int kGridTiles = 6;
constexpr int kCycles = 10;
constexpr int kFps = 15;

int benchSeconds()
{
    const int seconds = qEnvironmentVariableIntValue("BREVONT_BENCH_SECONDS");
    return seconds > 0 ? seconds : 3;
}

double processCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QByteArray statusField(const char* path, const QByteArray& key)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0);
    }
    return {};
}

double pssMiB()
{
    return statusField("/proc/self/smaps_rollup", "Pss:").toDouble() / 1024.0;
}

// The pages of this process alone: unlike PSS, not moved by other programs mapping the same
// libraries.
double privateMiB()
{
    return (statusField("/proc/self/smaps_rollup", "Private_Clean:").toDouble()
               + statusField("/proc/self/smaps_rollup", "Private_Dirty:").toDouble())
        / 1024.0;
}

int threads()
{
    return statusField("/proc/self/status", "Threads:").toInt();
}

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

std::vector<uint8_t> madeFrameBytes(QSize size, int stream)
{
    const auto layout = core::video::FrameLayout::of(size);
    std::vector<uint8_t> bytes(size_t(layout->totalBytes()), uint8_t(40 + stream * 12));
    return bytes;
}

// Every 1/15 s a frame for each viewer, from a thread of its own, as the video engine hands them.
class Feeder
{
public:
    explicit Feeder(std::vector<std::shared_ptr<core::video::Viewer>> viewers)
        : viewers_(std::move(viewers))
    {
        thread_ = std::thread([this] {
            const QSize size(320, 240);
            while (running_) {
                for (size_t i = 0; i < viewers_.size(); ++i) {
                    if (viewers_[i]->acceptsFrame())
                        viewers_[i]->setFrame(core::video::YuvFrame(madeFrameBytes(size, int(i)), size));
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1000 / kFps));
            }
        });
    }
    ~Feeder()
    {
        running_ = false;
        thread_.join();
    }

private:
    std::vector<std::shared_ptr<core::video::Viewer>> viewers_;
    std::atomic<bool> running_ { true };
    std::thread thread_;
};

struct After
{
    double pss = 0;
    double own = 0;
    int threads = 0;
    double idleCores = 0;
};

// One cycle: the videos open, shown and fed, then every one closed.
After cycle(QWidget* mainWindow, QGridLayout* grid)
{
    std::vector<std::shared_ptr<core::video::Viewer>> viewers;
    for (int i = 0; i < kStreams; ++i)
        viewers.push_back(std::make_shared<core::video::Viewer>(core::rooms::Id::fromTableId(5001), 5000001 + i));
    std::vector<ui::video::VideoViewerWidget*> tiles;
    std::vector<std::unique_ptr<QWidget>> detached;
    for (int i = 0; i < kStreams; ++i) {
        QWidget* parent = mainWindow;
        if (i >= kGridTiles) {
            detached.push_back(std::make_unique<QWidget>());
            parent = detached.back().get();
            parent->setFixedSize(320, 269);
            parent->move(((i - kGridTiles) % 4) * 320, 60 + ((i - kGridTiles) / 4) * 150);
            auto* column = new QVBoxLayout(parent);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(0);
            auto* title = new QLabel(QStringLiteral("guest %1").arg(i));
            title->setFixedHeight(29);
            column->addWidget(title);
        }
        auto* tile = new ui::video::VideoViewerWidget(parent);
        tile->setViewer(viewers[size_t(i)]);
        tiles.push_back(tile);
        if (i < kGridTiles) {
            tile->setFixedSize(188, 141);
            grid->addWidget(tile, i / 3, i % 3);
        } else {
            parent->layout()->addWidget(tile);
            parent->show();
        }
    }
    {
        Feeder feeder(viewers);
        spin(benchSeconds() * 1000);
    }
    for (int i = 0; i < kGridTiles; ++i)
        delete tiles[size_t(i)];
    detached.clear();
    viewers.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    spin(500);
    // Freed heap goes back to the system, as a long-running client's would over time.
    malloc_trim(0);
    After after;
    const double before = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    spin(1000);
    after.idleCores = (processCpuSeconds() - before) / (wall.nsecsElapsed() / 1e9);
    after.pss = pssMiB();
    after.own = privateMiB();
    after.threads = threads();
    return after;
}

void run(const char* name, std::optional<ui::video::PictureKind> kind)
{
    ui::video::setPictureKind(kind);
    QWidget mainWindow;
    mainWindow.setFixedSize(1000, 700);
    auto* column = new QVBoxLayout(&mainWindow);
    auto* grid = new QGridLayout();
    column->addLayout(grid);
    column->addWidget(new QLabel(QStringLiteral("chat")), 1);
    mainWindow.show();
    spin(1000);
    malloc_trim(0);
    const double cpuBefore = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    spin(1000);
    const double idleBefore = (processCpuSeconds() - cpuBefore) / (wall.nsecsElapsed() / 1e9);
    const double before = pssMiB();
    const double ownBefore = privateMiB();
    const int threadsBefore = threads();
    std::printf(" %s: before the first video PSS %.1f MiB (private %.1f), %d threads, idle %.1f %% of a core\n", name,
        before, ownBefore, threadsBefore, 100 * idleBefore);
    double last = before;
    for (int i = 1; i <= kCycles; ++i) {
        const After after = cycle(&mainWindow, grid);
        std::printf("  cycle %2d: PSS %.1f MiB (before %.1f, %+.0f %%), private %.1f (before %.1f), %d threads (before "
                    "%d), idle %.1f %% of a core\n",
            i, after.pss, before, 100 * (after.pss - before) / before, after.own, ownBefore, after.threads,
            threadsBefore, 100 * after.idleCores);
        std::fflush(stdout);
        last = after.pss;
    }
    std::printf("  target: within 15 %% of before after the last cycle: %+.0f %%\n", 100 * (last - before) / before);
    ui::video::setPictureKind(std::nullopt);
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> code = benchxvfb::rerunWithoutDisplay(argc, argv, "video memory", "BREVONT_VIDEO_MEMORY_RERUN"))
        return *code;
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return 0;
    std::printf("video memory: %d cycles of %d streams (%d in the grid, %d detached), %d s each\n", kCycles, kStreams,
        kGridTiles, kStreams - kGridTiles, benchSeconds());
    const QByteArray only = qgetenv("BREVONT_VIDEO_MEMORY_KIND");
    if (only.isEmpty() || only == "chosen")
        run(ui::video::pictureKind() == ui::video::PictureKind::Raster ? "chosen (raster)" : "chosen (OpenGL)",
            std::nullopt);
    if (only.isEmpty() || only == "opengl")
        run("on OpenGL", ui::video::PictureKind::OpenGl);
    return 0;
}
