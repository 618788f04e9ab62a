// Webcams under X (the program runs itself again under xvfb-run when it has no display): pre-made
// I420 frames at 15 a second per stream, handed to each viewer's setFrame from a frame thread as
// the video engine does, shown by the client's tiles (VideoViewerWidget over the pictures of this
// machine's kind, and over OpenGL beside them).
// The room: 12 and 20 streams at 320 x 240, six in the main window's grid and the rest in
// detached windows, each stream's frames at its own moment, also with a GL child standing for the
// ad pages' web views in the main window; baselines of the same run: one QOpenGLWidget of the
// main window's size drawing the six and a bare QOpenGLWindow of the detached size for each other
// stream; and, for the raster pictures, the same windows with plain widgets that convert each new
// frame once and paint it with QPainter into their rectangle. The room runs again at
// QT_SCALE_FACTOR=2 on a 3840 x 2160 screen (a second process), beside the figures at scale 1.
// The grid: nine in a three-by-three grid (568 x 427) at 320 x 240, at 1280 x 720 and all blurred
// at 320 x 240. Baselines of the same run: (a) one QOpenGLWidget drawing all nine with the same
// shader into nine viewports; (b) nine QLabels given RGB32 QImages converted on the CPU. The nine
// tiles again with their area hidden behind the strip that stands for it, as the room hides its
// video area, beside (c) the same streams into their viewers with no tiles, the frames' road
// alone; then how soon every tile shows a frame once the area is shown again.
// BREVONT_VIDEO_GRID_CASES=room or grid runs one half. Reported: process and
// GUI-thread CPU (cores), presented / delivered, p99 latency from setFrame to the picture, and the
// p99 and longest wait inside setFrame. BREVONT_BENCH_SECONDS sets the length of each run (20).

#include "XvfbRerun.h"
#include "core/rooms/Id.h"
#include "core/video/FrameLayout.h"
#include "core/video/Viewer.h"
#include "core/video/YuvFrame.h"
#include "ui/video/GLViewerWidget.h"
#include "ui/video/VideoPictures.h"
#include "ui/video/VideoViewerWidget.h"
#include "ui/video/ViewerWidget.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutex>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLPixelTransferOptions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QOpenGLWidget>
#include <QOpenGLWindow>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <libyuv/convert_argb.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr int kStreams = 9;
constexpr int kFps = 15;
constexpr int kCellWidth = 188;
constexpr int kCellHeight = 141;
constexpr int kCellSpacing = 2;
const QSize kGridSize(3 * kCellWidth + 2 * kCellSpacing, 3 * kCellHeight + 2 * kCellSpacing);

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double processCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double threadCpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// A picture per stream: its own colour and a bar, so the frames are not all alike.
std::vector<uint8_t> madeFrameBytes(QSize size, int stream)
{
    const auto layout = core::video::FrameLayout::of(size);
    std::vector<uint8_t> bytes(size_t(layout->totalBytes()));
    for (int plane = 0; plane < 3; ++plane) {
        const QSize planeSize = layout->planeSize(plane);
        uint8_t* base = bytes.data() + layout->planeOffset(plane);
        for (int row = 0; row < planeSize.height(); ++row) {
            for (int column = 0; column < planeSize.width(); ++column) {
                const bool bar = plane == 0 && column % 64 < 8;
                base[row * planeSize.width() + column]
                    = uint8_t(bar ? 235 : plane == 0 ? 60 + stream * 15 : plane == 1 ? 90 + stream * 9 : 200 - stream * 11);
            }
        }
    }
    return bytes;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

// What one run measured.
struct GridRun
{
    double processCores = 0;
    double guiCores = 0;
    long delivered = 0;
    long presented = 0;
    double p99LatencyMs = 0;
    double p99SetFrameMs = 0;
    double longestSetFrameMs = 0;
};

// Where the frames of one run go: a sink per stream, called on the frame thread.
class FrameSinks
{
public:
    virtual ~FrameSinks() = default;
    // False when the stream does not take this frame (a blurred viewer takes every second).
    virtual bool accepts(int stream) = 0;
    virtual void deliver(int stream, core::video::YuvFrame&& frame) = 0;
};

// The frame thread: every 1/15 s a frame for each stream, its setFrame timed.
class FrameFeeder
{
public:
    // Phased: each stream's frames come at their own moment of the period, as separate senders'
    // do, rather than all at once.
    FrameFeeder(FrameSinks* sinks, QSize size, int streams = kStreams, bool phased = false)
        : sinks_(sinks)
        , streams_(streams)
        , phased_(phased)
        , lastSetNs(size_t(streams))
    {
        for (int i = 0; i < streams; ++i)
            frames_.push_back(madeFrameBytes(size, i));
        size_ = size;
    }

    void start()
    {
        running_ = true;
        thread_ = std::thread([this] { run(); });
    }

    void stop()
    {
        running_ = false;
        if (thread_.joinable())
            thread_.join();
    }

private:
    FrameSinks* sinks_;
    int streams_;
    bool phased_;

public:
    std::vector<std::atomic<qint64>> lastSetNs;
    std::atomic<long> delivered { 0 };
    std::vector<double> setFrameMs;

private:
    void run()
    {
        const qint64 period = 1000000000LL / kFps;
        qint64 next = nowNs();
        while (running_) {
            const qint64 start = nowNs();
            for (int i = 0; i < streams_; ++i) {
                if (phased_) {
                    const qint64 wait = start + period * i / streams_ - nowNs();
                    if (wait > 0)
                        std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
                }
                if (!sinks_->accepts(i))
                    continue;
                std::vector<uint8_t> bytes = frames_[size_t(i)];
                const qint64 before = nowNs();
                sinks_->deliver(i, core::video::YuvFrame(std::move(bytes), size_));
                const qint64 after = nowNs();
                lastSetNs[size_t(i)] = after;
                setFrameMs.push_back((after - before) / 1e6);
                ++delivered;
            }
            next += period;
            const qint64 wait = next - nowNs();
            if (wait > 0)
                std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
            else
                next = nowNs();
        }
    }

    std::vector<std::vector<uint8_t>> frames_;
    QSize size_;
    std::atomic<bool> running_ { false };
    std::thread thread_;
};

int benchSeconds()
{
    const int seconds = qEnvironmentVariableIntValue("BREVONT_BENCH_SECONDS");
    return seconds > 0 ? seconds : 20;
}

// Runs the event loop for the run's length with the feeder going and fills in the figures.
// `beforeStop` runs with the frames still coming, after the figures are taken.
GridRun measure(FrameFeeder& feeder, const std::function<long()>& presented, std::vector<double>& latencies,
    const std::function<void()>& beforeStop = {})
{
    // The first pictures compile shaders and make textures: they are not the steady state.
    feeder.start();
    QEventLoop warmUp;
    QTimer::singleShot(1000, &warmUp, &QEventLoop::quit);
    warmUp.exec();
    const long deliveredBefore = feeder.delivered;
    const long presentedBefore = presented();
    latencies.clear();
    const double cpuBefore = processCpuSeconds();
    const double guiBefore = threadCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(benchSeconds() * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double seconds = wall.nsecsElapsed() / 1e9;
    GridRun run;
    run.processCores = (processCpuSeconds() - cpuBefore) / seconds;
    run.guiCores = (threadCpuSeconds() - guiBefore) / seconds;
    run.delivered = feeder.delivered - deliveredBefore;
    run.presented = presented() - presentedBefore;
    run.p99LatencyMs = percentile(latencies, 0.99);
    if (beforeStop)
        beforeStop();
    feeder.stop();
    run.p99SetFrameMs = percentile(feeder.setFrameMs, 0.99);
    run.longestSetFrameMs = feeder.setFrameMs.empty() ? 0 : *std::max_element(feeder.setFrameMs.begin(), feeder.setFrameMs.end());
    return run;
}

QWidget* gridWindow()
{
    auto* window = new QWidget();
    window->setFixedSize(kGridSize);
    auto* layout = new QGridLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kCellSpacing);
    return window;
}

// The grid's own tiles over the viewers.
class ViewerSinks : public FrameSinks
{
public:
    explicit ViewerSinks(bool blurred, int streams = kStreams)
    {
        for (int i = 0; i < streams; ++i) {
            viewers.push_back(std::make_shared<core::video::Viewer>(core::rooms::Id::fromTableId(5001), 5000001 + i));
            if (blurred)
                viewers.back()->setBlurred(true);
        }
    }
    bool accepts(int stream) override { return viewers[size_t(stream)]->acceptsFrame(); }
    void deliver(int stream, core::video::YuvFrame&& frame) override { viewers[size_t(stream)]->setFrame(std::move(frame)); }

    std::vector<std::shared_ptr<core::video::Viewer>> viewers;
};

// The grid's area as the room shows it: in view, or hidden behind the strip that stands for it.
enum class TileArea { Shown, Hidden };

// How long after the hidden area is shown again every tile has presented a frame; -1: not all
// within two seconds.
struct ShownAgain
{
    double allPresentedMs = -1;
};

GridRun runTiles(QSize frameSize, bool blurred, std::optional<ui::video::PictureKind> kind = std::nullopt,
    TileArea area = TileArea::Shown, ShownAgain* shownAgain = nullptr)
{
    ui::video::setPictureKind(kind);
    ViewerSinks sinks(blurred);
    // The grid's pane beside the strip that takes its place while it is hidden.
    auto window = std::make_unique<QWidget>();
    auto* row = new QHBoxLayout(window.get());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* strip = new QWidget();
    strip->setFixedWidth(40);
    row->addWidget(strip);
    QWidget* pane = gridWindow();
    row->addWidget(pane);
    strip->setVisible(area == TileArea::Hidden);
    pane->setVisible(area == TileArea::Shown);
    auto* layout = static_cast<QGridLayout*>(pane->layout());
    std::atomic<long> presented { 0 };
    std::vector<double> latencies;
    std::vector<bool> presentedSinceShown(size_t(kStreams), false);
    FrameFeeder feeder(&sinks, frameSize);
    for (int i = 0; i < kStreams; ++i) {
        auto* tile = new ui::video::VideoViewerWidget(pane);
        tile->setViewer(sinks.viewers[size_t(i)]);
        layout->addWidget(tile, i / 3, i % 3);
        QObject::connect(
            tile->viewerWidget(), &ui::video::ViewerWidget::framePresented, window.get(), [&, i](QSize) {
                ++presented;
                latencies.push_back((nowNs() - feeder.lastSetNs[size_t(i)]) / 1e6);
                presentedSinceShown[size_t(i)] = true;
            });
    }
    window->show();
    const auto showAgain = [&] {
        if (area != TileArea::Hidden || !shownAgain)
            return;
        std::fill(presentedSinceShown.begin(), presentedSinceShown.end(), false);
        QElapsedTimer clock;
        clock.start();
        strip->hide();
        pane->show();
        while (clock.elapsed() < 2000
            && std::find(presentedSinceShown.begin(), presentedSinceShown.end(), false)
                != presentedSinceShown.end())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (std::find(presentedSinceShown.begin(), presentedSinceShown.end(), false)
            == presentedSinceShown.end())
            shownAgain->allPresentedMs = clock.nsecsElapsed() / 1e6;
    };
    return measure(
        feeder, [&] { return presented.load(); }, latencies, showAgain);
}

// Baseline (c): the same streams into their viewers with no tile to show them, the frames' road
// alone.
GridRun runViewersAlone(QSize frameSize)
{
    ViewerSinks sinks(false);
    std::vector<double> latencies;
    FrameFeeder feeder(&sinks, frameSize);
    return measure(
        feeder, [] { return 0L; }, latencies);
}

// The bare baselines' drawing: the viewer's shader, three plane textures per stream, one quad
// per stream into its viewport.
class YuvQuads
{
public:
    explicit YuvQuads(int streams)
        : frames_(size_t(streams))
        , fresh_(size_t(streams))
        , textures_(size_t(streams))
    {
    }

    void deliver(int stream, core::video::YuvFrame&& frame)
    {
        QMutexLocker lock(&mutex_);
        frames_[size_t(stream)] = std::move(frame);
        fresh_[size_t(stream)] = true;
    }

    void initialize()
    {
        auto source = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        program_ = std::make_unique<QOpenGLShaderProgram>();
        program_->addShaderFromSourceCode(QOpenGLShader::Vertex, source(":/resources/shaders/positioned_quad.vsh"));
        program_->addShaderFromSourceCode(QOpenGLShader::Fragment, source(":/resources/shaders/yuv420p_texture.fsh"));
        program_->bindAttributeLocation("vertex", 0);
        program_->bindAttributeLocation("texCoord", 1);
        program_->link();
        const float vertices[] = { -1, -1, 0, 0, 1, 1, -1, 0, 1, 1, -1, 1, 0, 0, 0, 1, 1, 0, 1, 0 };
        quad_.create();
        quad_.bind();
        quad_.allocate(vertices, sizeof(vertices));
    }

    // With the context current.
    void release()
    {
        program_.reset();
        for (auto& planes : textures_)
            for (auto& texture : planes)
                texture.reset();
        quad_.destroy();
    }

    // Draws every stream into the viewport `cell` gives (device pixels, GL's bottom-left origin);
    // calls `presented` for each new frame.
    void draw(QOpenGLFunctions* gl, const std::function<QRect(int)>& cell, const std::function<void(int)>& presented)
    {
        gl->glClearColor(0.1f, 0.1f, 0.1f, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        program_->bind();
        program_->setUniformValue("transform", QMatrix4x4());
        program_->setUniformValue("yTexture", 0);
        program_->setUniformValue("uTexture", 1);
        program_->setUniformValue("vTexture", 2);
        quad_.bind();
        program_->enableAttributeArray(0);
        program_->enableAttributeArray(1);
        program_->setAttributeBuffer(0, GL_FLOAT, 0, 3, 5 * sizeof(float));
        program_->setAttributeBuffer(1, GL_FLOAT, 3 * sizeof(float), 2, 5 * sizeof(float));
        QOpenGLPixelTransferOptions unpacked;
        unpacked.setAlignment(1);
        QMutexLocker lock(&mutex_);
        for (size_t i = 0; i < frames_.size(); ++i) {
            const core::video::YuvFrame& frame = frames_[i];
            if (!frame.isValid())
                continue;
            const auto layout = core::video::FrameLayout::of(frame.size());
            for (int plane = 0; plane < 3; ++plane) {
                auto& texture = textures_[i][size_t(plane)];
                const QSize planeSize = layout->planeSize(plane);
                if (!texture || texture->width() != planeSize.width() || texture->height() != planeSize.height()) {
                    texture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
                    texture->setFormat(QOpenGLTexture::LuminanceFormat);
                    texture->setSize(planeSize.width(), planeSize.height());
                    texture->setMinificationFilter(QOpenGLTexture::Linear);
                    texture->setMagnificationFilter(QOpenGLTexture::Linear);
                    texture->allocateStorage(QOpenGLTexture::Luminance, QOpenGLTexture::UInt8);
                }
                if (fresh_[i])
                    texture->setData(QOpenGLTexture::Luminance, QOpenGLTexture::UInt8, frame.plane(plane), &unpacked);
                texture->bind(uint(plane));
            }
            const QRect viewport = cell(int(i));
            gl->glViewport(viewport.x(), viewport.y(), viewport.width(), viewport.height());
            gl->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            if (fresh_[i]) {
                fresh_[i] = false;
                presented(int(i));
            }
        }
    }

private:
    QMutex mutex_;
    std::vector<core::video::YuvFrame> frames_;
    std::vector<bool> fresh_;
    std::vector<std::array<std::unique_ptr<QOpenGLTexture>, 3>> textures_;
    std::unique_ptr<QOpenGLShaderProgram> program_;
    QOpenGLBuffer quad_ { QOpenGLBuffer::VertexBuffer };
};

// A bare GL widget drawing `streams` streams into cells of a grid of three columns.
class ViewportsWidget : public QOpenGLWidget, public FrameSinks
{
public:
    ViewportsWidget(int streams, QSize size, QSize cellSize, int spacing)
        : quads_(streams)
        , cellSize_(cellSize)
        , spacing_(spacing)
    {
        setFixedSize(size);
    }
    ~ViewportsWidget() override
    {
        makeCurrent();
        quads_.release();
        doneCurrent();
    }

    bool accepts(int) override { return true; }
    void deliver(int stream, core::video::YuvFrame&& frame) override
    {
        quads_.deliver(stream, std::move(frame));
        QMetaObject::invokeMethod(this, [this] { update(); }, Qt::QueuedConnection);
    }

    std::atomic<long> presented { 0 };
    std::function<void(int)> onPresented;

protected:
    void initializeGL() override { quads_.initialize(); }

    void paintGL() override
    {
        const qreal ratio = devicePixelRatioF();
        quads_.draw(
            context()->functions(),
            [&](int i) {
                const int column = i % 3;
                const int row = i / 3;
                return QRect(int(column * (cellSize_.width() + spacing_) * ratio),
                    int((height() - (row + 1) * cellSize_.height() - row * spacing_) * ratio),
                    int(cellSize_.width() * ratio), int(cellSize_.height() * ratio));
            },
            [&](int i) {
                ++presented;
                if (onPresented)
                    onPresented(i);
            });
    }

private:
    YuvQuads quads_;
    QSize cellSize_;
    int spacing_;
};

// Baseline (a): one GL widget, the same shader, nine viewports.
class NineViewportsWidget : public ViewportsWidget
{
public:
    NineViewportsWidget()
        : ViewportsWidget(kStreams, kGridSize, QSize(kCellWidth, kCellHeight), kCellSpacing)
    {
    }
};

GridRun runOneGlWidget(QSize frameSize)
{
    NineViewportsWidget widget;
    std::vector<double> latencies;
    FrameFeeder feeder(&widget, frameSize);
    widget.onPresented = [&](int i) { latencies.push_back((nowNs() - feeder.lastSetNs[size_t(i)]) / 1e6); };
    widget.show();
    return measure(feeder, [&] { return widget.presented.load(); }, latencies);
}

// BT.601 limited range, as the shader does it.
QImage rgbFromYuv(const core::video::YuvFrame& frame)
{
    const QSize size = frame.size();
    const auto layout = core::video::FrameLayout::of(size);
    QImage image(size, QImage::Format_RGB32);
    const uint8_t* yPlane = frame.plane(0);
    const uint8_t* uPlane = frame.plane(1);
    const uint8_t* vPlane = frame.plane(2);
    const int chromaWidth = layout->planeSize(1).width();
    for (int row = 0; row < size.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < size.width(); ++column) {
            const float y = 1.1643f * (yPlane[row * size.width() + column] - 16);
            const float u = uPlane[(row / 2) * chromaWidth + column / 2] - 128.0f;
            const float v = vPlane[(row / 2) * chromaWidth + column / 2] - 128.0f;
            line[column] = qRgb(qBound(0, int(y + 1.5958f * v), 255), qBound(0, int(y - 0.39173f * u - 0.8129f * v), 255),
                qBound(0, int(y + 2.017f * u), 255));
        }
    }
    return image;
}

// Baseline (b): nine labels, each picture converted on the GUI thread.
class LabelSinks : public QObject, public FrameSinks
{
public:
    bool accepts(int) override { return true; }
    void deliver(int stream, core::video::YuvFrame&& frame) override
    {
        {
            QMutexLocker lock(&mutex);
            frames[size_t(stream)] = std::move(frame);
        }
        QMetaObject::invokeMethod(this, [this, stream] { show(stream); }, Qt::QueuedConnection);
    }

    void show(int stream)
    {
        core::video::YuvFrame frame;
        {
            QMutexLocker lock(&mutex);
            frame = frames[size_t(stream)];
        }
        if (!frame.isValid())
            return;
        labels[size_t(stream)]->setPixmap(QPixmap::fromImage(rgbFromYuv(frame)));
        labels[size_t(stream)]->repaint();
        ++presented;
        if (onPresented)
            onPresented(stream);
    }

    QMutex mutex;
    std::array<core::video::YuvFrame, kStreams> frames;
    std::array<QLabel*, kStreams> labels {};
    std::atomic<long> presented { 0 };
    std::function<void(int)> onPresented;
};

GridRun runLabels(QSize frameSize)
{
    LabelSinks sinks;
    std::unique_ptr<QWidget> window(gridWindow());
    auto* layout = static_cast<QGridLayout*>(window->layout());
    for (int i = 0; i < kStreams; ++i) {
        auto* label = new QLabel(window.get());
        label->setScaledContents(true);
        label->setFixedSize(kCellWidth, kCellHeight);
        sinks.labels[size_t(i)] = label;
        layout->addWidget(label, i / 3, i % 3);
    }
    std::vector<double> latencies;
    FrameFeeder feeder(&sinks, frameSize);
    sinks.onPresented = [&](int i) { latencies.push_back((nowNs() - feeder.lastSetNs[size_t(i)]) / 1e6); };
    window->show();
    return measure(feeder, [&] { return sinks.presented.load(); }, latencies);
}

// The room of a user watching many cameras: the main window with the grid's six tiles and the
// rest of its widgets, and one detached single viewer per further stream, each a window of its
// own. Frames phased as separate senders' are.
constexpr int kRoomGridTiles = 6;
const QSize kMainWindowSize(1000, 700);
const QSize kDetachedSize(320, 269);
constexpr int kDetachedTitle = 29;

QPoint detachedPosition(int i)
{
    // Four across the 1280-pixel screen, rows overlapping as a cascade's do.
    return QPoint((i % 4) * 320, 60 + (i / 4) * 150);
}

// Detached video `i` (counted from the first past the grid): a window of its own with a title
// row, its picture to be added below.
QWidget* detachedWindow(std::vector<std::unique_ptr<QWidget>>& detached, int i)
{
    detached.push_back(std::make_unique<QWidget>());
    QWidget* window = detached.back().get();
    window->setFixedSize(kDetachedSize);
    window->move(detachedPosition(i));
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* title = new QLabel(QStringLiteral("guest %1").arg(i + kRoomGridTiles));
    title->setFixedHeight(kDetachedTitle);
    column->addWidget(title);
    return window;
}

// Stands for the ad pages' web views: a GL child, which has the main window composed through
// OpenGL at every repaint of any of its widgets.
class AdStandIn : public QOpenGLWidget
{
protected:
    void paintGL() override
    {
        context()->functions()->glClearColor(1, 0.95f, 0.85f, 1);
        context()->functions()->glClear(GL_COLOR_BUFFER_BIT);
    }
};

QWidget* roomMainWindow(bool adView)
{
    auto* window = new QWidget();
    window->setFixedSize(kMainWindowSize);
    auto* columns = new QHBoxLayout(window);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout();
    if (adView) {
        auto* ad = new AdStandIn();
        ad->setFixedHeight(90);
        left->addWidget(ad);
    }
    auto* grid = new QGridLayout();
    grid->setSpacing(kCellSpacing);
    left->addLayout(grid);
    auto* chat = new QLabel(QStringLiteral("chat"));
    chat->setAutoFillBackground(true);
    left->addWidget(chat, 1);
    columns->addLayout(left, 1);
    auto* members = new QLabel(QStringLiteral("members"));
    members->setFixedWidth(240);
    columns->addWidget(members);
    return window;
}

struct RoomFigures
{
    GridRun run;
    double ratio = 0;
};

GridRun runRoom(int streams, std::optional<ui::video::PictureKind> kind, bool adView = false)
{
    ui::video::setPictureKind(kind);
    ViewerSinks sinks(false, streams);
    std::unique_ptr<QWidget> window(roomMainWindow(adView));
    auto* grid = static_cast<QGridLayout*>(window->layout()->itemAt(0)->layout()->itemAt(adView ? 1 : 0)->layout());
    std::vector<std::unique_ptr<QWidget>> detached;
    std::atomic<long> presented { 0 };
    std::vector<double> latencies;
    FrameFeeder feeder(&sinks, QSize(320, 240), streams, true);
    for (int i = 0; i < streams; ++i) {
        QWidget* parent = window.get();
        if (i >= kRoomGridTiles)
            parent = detachedWindow(detached, i - kRoomGridTiles);
        auto* tile = new ui::video::VideoViewerWidget(parent);
        tile->setViewer(sinks.viewers[size_t(i)]);
        if (i < kRoomGridTiles) {
            tile->setFixedSize(kCellWidth, kCellHeight);
            grid->addWidget(tile, i / 3, i % 3);
        } else {
            parent->layout()->addWidget(tile);
        }
        QObject::connect(tile->viewerWidget(), &ui::video::ViewerWidget::framePresented, window.get(), [&, i](QSize) {
            ++presented;
            latencies.push_back((nowNs() - feeder.lastSetNs[size_t(i)]) / 1e6);
        });
    }
    window->show();
    for (auto& w : detached)
        w->show();
    GridRun run = measure(feeder, [&] { return presented.load(); }, latencies);
    ui::video::setPictureKind(std::nullopt);
    return run;
}

// A bare GL window of the detached size drawing one stream over its whole width.
class BareGlWindow : public QOpenGLWindow
{
public:
    explicit BareGlWindow(std::function<void()> presented)
        : quads_(1)
        , presented_(std::move(presented))
    {
        resize(kDetachedSize);
    }
    ~BareGlWindow() override
    {
        makeCurrent();
        quads_.release();
        doneCurrent();
    }
    void deliver(core::video::YuvFrame&& frame)
    {
        quads_.deliver(0, std::move(frame));
        QMetaObject::invokeMethod(this, [this] { update(); }, Qt::QueuedConnection);
    }

protected:
    void initializeGL() override { quads_.initialize(); }
    void paintGL() override
    {
        const qreal ratio = devicePixelRatioF();
        quads_.draw(
            context()->functions(),
            [&](int) { return QRect(0, 0, int(width() * ratio), int((height() - kDetachedTitle) * ratio)); },
            [&](int) { presented_(); });
    }

private:
    YuvQuads quads_;
    std::function<void()> presented_;
};

// The baseline of the room: one GL widget of the main window's size drawing the grid's six, and
// a bare GL window of the detached size for each further stream.
class BareRoom : public FrameSinks
{
public:
    BareRoom(int streams, std::function<void(int)> presented)
        : main(kRoomGridTiles, kMainWindowSize, QSize(kCellWidth, kCellHeight), kCellSpacing)
    {
        main.onPresented = presented;
        for (int i = kRoomGridTiles; i < streams; ++i) {
            windows.push_back(std::make_unique<BareGlWindow>([presented, i] { presented(i); }));
            windows.back()->setPosition(detachedPosition(i - kRoomGridTiles));
        }
    }
    bool accepts(int) override { return true; }
    void deliver(int stream, core::video::YuvFrame&& frame) override
    {
        if (stream < kRoomGridTiles)
            main.deliver(stream, std::move(frame));
        else
            windows[size_t(stream - kRoomGridTiles)]->deliver(std::move(frame));
    }

    ViewportsWidget main;
    std::vector<std::unique_ptr<BareGlWindow>> windows;
};

GridRun runBareRoom(int streams)
{
    std::atomic<long> presented { 0 };
    std::vector<double> latencies;
    std::unique_ptr<FrameFeeder> feeder;
    BareRoom room(streams, [&](int i) {
        ++presented;
        latencies.push_back((nowNs() - feeder->lastSetNs[size_t(i)]) / 1e6);
    });
    feeder = std::make_unique<FrameFeeder>(&room, QSize(320, 240), streams, true);
    room.main.show();
    for (auto& w : room.windows)
        w->show();
    return measure(*feeder, [&] { return presented.load(); }, latencies);
}

// A plain widget painting one stream with QPainter: each new frame converted once, at its own
// size and with the client's colours, and drawn into the widget's rectangle by the paint engine.
class PaintedStreamWidget : public QWidget
{
public:
    explicit PaintedStreamWidget(std::function<void()> presented, QWidget* parent = nullptr)
        : QWidget(parent)
        , presented_(std::move(presented))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // On the frame thread.
    void deliver(core::video::YuvFrame&& frame)
    {
        {
            QMutexLocker lock(&mutex_);
            frame_ = std::move(frame);
            fresh_ = true;
        }
        QMetaObject::invokeMethod(this, [this] { update(); }, Qt::QueuedConnection);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        bool presented = false;
        {
            QMutexLocker lock(&mutex_);
            if (fresh_ && frame_.isValid()) {
                const QSize size = frame_.size();
                if (picture_.size() != size)
                    picture_ = QImage(size, QImage::Format_RGB32);
                libyuv::I420ToABGR(frame_.plane(0), size.width(), frame_.plane(1), frame_.planeSize(1).width(),
                    frame_.plane(2), frame_.planeSize(2).width(), picture_.bits(), picture_.bytesPerLine(),
                    size.width(), size.height());
                presented = true;
            }
            fresh_ = false;
        }
        QPainter painter(this);
        if (picture_.isNull())
            painter.fillRect(rect(), Qt::black);
        else
            painter.drawImage(rect(), picture_);
        if (presented)
            presented_();
    }

private:
    std::function<void()> presented_;
    QMutex mutex_;
    core::video::YuvFrame frame_;
    bool fresh_ = false;
    QImage picture_;
};

// The raster baseline of the room: the client case's windows, with painted plain widgets in
// place of the client's tiles.
GridRun runBareRasterRoom(int streams)
{
    std::atomic<long> presented { 0 };
    std::vector<double> latencies;
    std::unique_ptr<FrameFeeder> feeder;
    std::unique_ptr<QWidget> window(roomMainWindow(false));
    auto* grid = static_cast<QGridLayout*>(window->layout()->itemAt(0)->layout()->itemAt(0)->layout());
    std::vector<std::unique_ptr<QWidget>> detached;
    std::vector<PaintedStreamWidget*> painted;
    for (int i = 0; i < streams; ++i) {
        auto presentedOne = [&, i] {
            ++presented;
            latencies.push_back((nowNs() - feeder->lastSetNs[size_t(i)]) / 1e6);
        };
        if (i < kRoomGridTiles) {
            auto* tile = new PaintedStreamWidget(presentedOne, window.get());
            tile->setFixedSize(kCellWidth, kCellHeight);
            grid->addWidget(tile, i / 3, i % 3);
            painted.push_back(tile);
            continue;
        }
        QWidget* parent = detachedWindow(detached, i - kRoomGridTiles);
        auto* tile = new PaintedStreamWidget(presentedOne, parent);
        parent->layout()->addWidget(tile);
        painted.push_back(tile);
    }
    class Sinks : public FrameSinks
    {
    public:
        explicit Sinks(std::vector<PaintedStreamWidget*>& widgets)
            : widgets_(widgets)
        {
        }
        bool accepts(int) override { return true; }
        void deliver(int stream, core::video::YuvFrame&& frame) override
        {
            widgets_[size_t(stream)]->deliver(std::move(frame));
        }

    private:
        std::vector<PaintedStreamWidget*>& widgets_;
    } sinks(painted);
    feeder = std::make_unique<FrameFeeder>(&sinks, QSize(320, 240), streams, true);
    window->show();
    for (auto& w : detached)
        w->show();
    return measure(*feeder, [&] { return presented.load(); }, latencies);
}

void printRun(const char* name, const GridRun& run);

void printShare(const GridRun& run)
{
    std::printf("  %-34s gui thread %.0f %% of the process\n", "",
        run.processCores > 0 ? 100.0 * run.guiCores / run.processCores : 0.0);
}

// The room again in a second process at QT_SCALE_FACTOR=2 on a screen of its own, twice as large
// as the tiles need (3840 x 2160), handed the scale-1 figures to print its own beside them.
void roomAtScale2(const QByteArray& atScale1)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    environment.insert(QStringLiteral("BREVONT_VIDEO_GRID_SCALED"), QStringLiteral("1"));
    environment.insert(QStringLiteral("BREVONT_VIDEO_GRID_CASES"), QStringLiteral("room"));
    environment.insert(QStringLiteral("BREVONT_VIDEO_GRID_AT_1"), QString::fromLatin1(atScale1));
    environment.insert(QStringLiteral("BREVONT_XVFB_SCREEN"), QStringLiteral("3840x2160x24"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("BREVONT_VIDEO_GRID_RERUN"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    std::fflush(stdout);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        std::printf("  the room at scale 2 did not run (exit %d)\n", child.exitCode());
}

double ratioOf(double figure, double baseline)
{
    return baseline > 0 ? figure / baseline : 0.0;
}

// The room's figures at this scale; at scale 2 also each against the scale-1 figure the parent run
// handed over (BREVONT_VIDEO_GRID_AT_1: "streams:client:bare raster" triples, comma-separated).
void roomCases(qreal scale)
{
    QByteArray atScale1;
    const QList<QByteArray> earlier = qgetenv("BREVONT_VIDEO_GRID_AT_1").split(',');
    for (int streams : { 12, 20 }) {
        const GridRun bare = runBareRoom(streams);
        const GridRun bareRaster = runBareRasterRoom(streams);
        const GridRun chosen = runRoom(streams, std::nullopt);
        const GridRun gl = runRoom(streams, ui::video::PictureKind::OpenGl);
        const GridRun withAd = runRoom(streams, std::nullopt, true);
        const QByteArray label = QByteArray::number(streams) + " streams, " + QByteArray::number(streams - kRoomGridTiles)
            + " detached";
        printRun((label + ", bare GL").constData(), bare);
        printRun((label + ", bare QPainter").constData(), bareRaster);
        printRun((label + ", client").constData(), chosen);
        printShare(chosen);
        printRun((label + ", client on OpenGL").constData(), gl);
        printShare(gl);
        printRun((label + ", client, GL ad view").constData(), withAd);
        printShare(withAd);
        std::printf("  at scale %.0f: client / bare GL %.2f (on OpenGL %.2f, with a GL ad view %.2f)\n", double(scale),
            ratioOf(chosen.processCores, bare.processCores), ratioOf(gl.processCores, bare.processCores),
            ratioOf(withAd.processCores, bare.processCores));
        std::printf("  target: client <= 1.5 x bare QPainter at scale %.0f: %.2f\n", double(scale),
            ratioOf(chosen.processCores, bareRaster.processCores));
        atScale1 += (atScale1.isEmpty() ? "" : ",") + QByteArray::number(streams) + ':'
            + QByteArray::number(chosen.processCores) + ':' + QByteArray::number(bareRaster.processCores);
        for (const QByteArray& entry : earlier) {
            const QList<QByteArray> parts = entry.split(':');
            if (scale == 1 || parts.size() != 3 || parts[0].toInt() != streams)
                continue;
            const double client1 = parts[1].toDouble();
            const double bare1 = parts[2].toDouble();
            std::printf("  target: client at scale 2 <= 1.5 x at scale 1: %.2f (%.3f against %.3f core; bare "
                        "QPainter %.2f x)\n",
                ratioOf(chosen.processCores, client1), chosen.processCores, client1,
                ratioOf(bareRaster.processCores, bare1));
        }
    }
    if (scale == 1 && qEnvironmentVariableIsEmpty("BREVONT_VIDEO_GRID_SCALED"))
        roomAtScale2(atScale1);
}

void printRun(const char* name, const GridRun& run)
{
    std::printf("  %-34s cpu %.2f core  gui %.2f core  presented %ld / delivered %ld (%.1f %%)  "
                "p99 latency %.1f ms  setFrame p99 %.3f ms, longest %.2f ms\n",
        name, run.processCores, run.guiCores, run.presented, run.delivered,
        run.delivered ? 100.0 * double(run.presented) / double(run.delivered) : 0.0, run.p99LatencyMs,
        run.p99SetFrameMs, run.longestSetFrameMs);
}

bool onXDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

int main(int argc, char** argv)
{
    // GL widgets need a display: without one, the program runs itself again under xvfb-run.
    if (const std::optional<int> code = benchxvfb::rerunWithoutDisplay(argc, argv, "video grid", "BREVONT_VIDEO_GRID_RERUN"))
        return *code;
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    if (!onXDisplay())
        return 0;
    const QByteArray cases = qgetenv("BREVONT_VIDEO_GRID_CASES");
    std::printf("video grid: %d fps a stream, %d s a run; pictures drawn with %s here\n", kFps, benchSeconds(),
        ui::video::pictureKind() == ui::video::PictureKind::Raster ? "the raster painter" : "OpenGL");
    const qreal scale = qApp->devicePixelRatio();
    if (cases.isEmpty() || cases == "room") {
        std::printf(" the room at scale %.0f: %dx%d main window with %d tiles, the rest detached (%dx%d), frames "
                    "phased\n",
            double(scale), kMainWindowSize.width(), kMainWindowSize.height(), kRoomGridTiles, kDetachedSize.width(),
            kDetachedSize.height());
        std::fflush(stdout);
        roomCases(scale);
    }
    if (!cases.isEmpty() && cases != "grid")
        return 0;
    std::printf(" the grid: %d streams into a %dx%d grid\n", kStreams, kGridSize.width(), kGridSize.height());
    const GridRun tiles = runTiles(QSize(320, 240), false);
    printRun("tiles 320x240", tiles);
    printShare(tiles);
    ShownAgain shownAgain;
    const GridRun hidden = runTiles(QSize(320, 240), false, std::nullopt, TileArea::Hidden, &shownAgain);
    printRun("tiles 320x240, area hidden", hidden);
    const GridRun alone = runViewersAlone(QSize(320, 240));
    printRun("(c) the viewers alone, no tiles", alone);
    const double hiddenOverAlone = hidden.processCores - alone.processCores;
    std::printf(
        "  hidden: %.3f core against %.3f shown (%.2f x) and %.3f with no tiles (c); shown again, all "
        "%d tiles presented after %.0f ms\n",
        hidden.processCores, tiles.processCores, ratioOf(hidden.processCores, tiles.processCores),
        alone.processCores, kStreams, shownAgain.allPresentedMs);
    std::printf(
        "  targets: hidden tiles convert and paint nothing: presented %ld: %s; within 0.01 core of (c): "
        "%+.3f: %s; shown again within 200 ms: %s\n",
        hidden.presented, hidden.presented == 0 ? "met" : "MISSED", hiddenOverAlone,
        hiddenOverAlone <= 0.01 ? "met" : "MISSED",
        shownAgain.allPresentedMs >= 0 && shownAgain.allPresentedMs <= 200 ? "met" : "MISSED");
    const GridRun tilesGl = runTiles(QSize(320, 240), false, ui::video::PictureKind::OpenGl);
    printRun("tiles 320x240 on OpenGL", tilesGl);
    const GridRun oneGl = runOneGlWidget(QSize(320, 240));
    printRun("(a) one GL widget 320x240", oneGl);
    const GridRun labels = runLabels(QSize(320, 240));
    printRun("(b) nine labels, CPU RGB 320x240", labels);
    const GridRun tilesHd = runTiles(QSize(1280, 720), false);
    printRun("tiles 1280x720", tilesHd);
    const GridRun oneGlHd = runOneGlWidget(QSize(1280, 720));
    printRun("(a) one GL widget 1280x720", oneGlHd);
    const GridRun blurred = runTiles(QSize(320, 240), true);
    printRun("tiles 320x240, all blurred", blurred);
    std::printf("  targets: tiles <= 2 x (a): %.2f (on OpenGL %.2f) and %.2f; < 1 core at 320x240: %.2f; "
                "gui <= 1/3 of (b): %.2f vs %.2f; presented >= 98 %%: %.1f %%\n",
        oneGl.processCores > 0 ? tiles.processCores / oneGl.processCores : 0.0,
        oneGl.processCores > 0 ? tilesGl.processCores / oneGl.processCores : 0.0,
        oneGlHd.processCores > 0 ? tilesHd.processCores / oneGlHd.processCores : 0.0, tiles.processCores,
        tiles.guiCores, labels.guiCores / 3,
        tiles.delivered ? 100.0 * double(tiles.presented) / double(tiles.delivered) : 0.0);
    return 0;
}
