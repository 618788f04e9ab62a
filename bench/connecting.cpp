// The sign-in window's connecting page at 30 frames per second: process CPU time per second of the
// page (gradient, confetti, animation player on the shared frame tick, message line) against a bare
// label that cycles the same decoded frames from a 33 ms timer over the same background (target:
// at most 2 times). The page hidden must cost next to nothing.
#include "diduda/animation/AnimationPlayer.h"
#include "diduda/animation/PngAnimation.h"
#include "ui/auth/AuthPageLoginLoading.h"

#include "WidgetBench.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {

constexpr int kConnectingMs = 2000;
double connectingPageCpu = 0;
double connectingLabelCpu = 0;

// Counts the paints of one widget: both sides must really run at about 30 frames per second.
class ConnectingPaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

double processCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

std::shared_ptr<diduda::animation::PngAnimation> connectingFrames()
{
    return std::make_shared<diduda::animation::PngAnimation>(
        QDir(QStringLiteral(":/resources/images/loading_animation")), 30);
}

// CPU seconds per wall second while the event loop runs for kConnectingMs.
double cpuPerSecondWhileRunning()
{
    const double before = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    // The loop sleeps between events, as the program's does.
    QEventLoop loop;
    QTimer::singleShot(kConnectingMs, &loop, &QEventLoop::quit);
    loop.exec();
    return (processCpuSeconds() - before) / (double(wall.elapsed()) / 1000.0);
}

void BM_ConnectingPage(benchmark::State& state)
{
    const bool shown = state.range(0) != 0;
    ui::auth::AuthPageLoginLoading page;
    page.resize(710, 500);
    page.setAnimation(connectingFrames());
    page.showNextMessage();
    if (shown) {
        page.show();
        QApplication::setActiveWindow(&page);
        page.start();
    }
    ConnectingPaintCounter counter;
    page.findChild<diduda::animation::AnimationPlayer*>()->installEventFilter(&counter);
    double cpu = 0;
    for (auto _ : state)
        cpu = cpuPerSecondWhileRunning();
    state.counters["cpu_ms_per_s"] = cpu * 1000.0;
    state.counters["frames_per_s"] = counter.paints * 1000.0 / kConnectingMs;
    if (shown)
        connectingPageCpu = cpu;
}
BENCHMARK(BM_ConnectingPage)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

// The baseline: the decoded frames shown one after the other by a label over a painted background.
void BM_LabelCyclingFramesBaseline(benchmark::State& state)
{
    QWidget window;
    window.resize(710, 500);
    QPixmap background(window.size());
    {
        QPainter painter(&background);
        QLinearGradient gradient(0, 0, 0, background.height());
        gradient.setColorAt(0, QColor("#1895D2"));
        gradient.setColorAt(1, QColor("#116C99"));
        painter.fillRect(background.rect(), gradient);
    }
    QPalette palette = window.palette();
    palette.setBrush(QPalette::Window, background);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    auto* label = new QLabel(&window);
    label->setGeometry(310, 174, 90, 90);
    const auto frames = connectingFrames();
    QVector<QPixmap> decoded;
    for (int i = 0; i < frames->frameCount(); ++i)
        decoded.append(frames->frame(i, QSize(90, 90)));
    int index = 0;
    QTimer timer;
    timer.setInterval(33);
    QObject::connect(&timer, &QTimer::timeout, label, [&] {
        if (decoded.isEmpty())
            return;
        label->setPixmap(decoded.at(index));
        index = (index + 1) % decoded.size();
    });
    window.show();
    QApplication::setActiveWindow(&window);
    ConnectingPaintCounter counter;
    label->installEventFilter(&counter);
    timer.start();
    double cpu = 0;
    for (auto _ : state)
        cpu = cpuPerSecondWhileRunning();
    state.counters["cpu_ms_per_s"] = cpu * 1000.0;
    state.counters["frames_per_s"] = counter.paints * 1000.0 / kConnectingMs;
    connectingLabelCpu = cpu;
}
BENCHMARK(BM_LabelCyclingFramesBaseline)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return widgetbench::runGuiBenchmarks(argc, argv, [] {
        if (connectingLabelCpu > 0)
            std::printf(
                "connecting page: %.1f ms CPU per second, label baseline %.1f ms; ratio %.2f (target <= 2)\n",
                connectingPageCpu * 1000.0, connectingLabelCpu * 1000.0, connectingPageCpu / connectingLabelCpu);
    });
}
