// The dark call window's wave: one frame of the outgoing window's own paint (gradient and sine
// band, as every animation tick repaints it) at device pixel ratio 1 and 2, against a fill-only
// paint of a window of the same 404 x 487 size into the same picture, in the same run.
#include "WidgetBench.h"
#include "ui/calls/CallWidget.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {

using widgetbench::medianOf;

// What a window that only fills its background paints.
class FillOnlyWindow : public QWidget
{
public:
    FillOnlyWindow() { setFixedSize(404, 487); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(QStringLiteral("#074465"))); }
};

std::unique_ptr<ui::calls::CallWidget> outgoingWindow()
{
    auto window = std::make_unique<ui::calls::CallWidget>(nullptr, nullptr, false);
    window->setUserName(QStringLiteral("bob"));
    return window;
}

QImage pictureFor(const QWidget& window, int ratio)
{
    QImage image(window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    return image;
}

// The window's own paint only: its children (texts, buttons) are the same for both.
void paintFrame(QWidget& window, QImage& image)
{
    window.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
}

void BM_WaveFrame(benchmark::State& state)
{
    auto window = outgoingWindow();
    QImage image = pictureFor(*window, int(state.range(0)));
    for (auto _ : state) {
        paintFrame(*window, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_WaveFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_FillOnlyFrame(benchmark::State& state)
{
    FillOnlyWindow window;
    QImage image = pictureFor(window, int(state.range(0)));
    for (auto _ : state) {
        paintFrame(window, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FillOnlyFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// This thread's processor time: the machine's other work does not count.
double threadMicroseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

// Microseconds per frame over a batch of frames.
double framesMicroseconds(QWidget& window, int ratio)
{
    QImage image = pictureFor(window, ratio);
    constexpr int frames = 200;
    paintFrame(window, image);
    const double started = threadMicroseconds();
    for (int i = 0; i < frames; ++i)
        paintFrame(window, image);
    return (threadMicroseconds() - started) / frames;
}

void printWaveRatios()
{
    auto window = outgoingWindow();
    FillOnlyWindow fill;
    std::printf("outgoing call window %dx%d, one frame:\n", window->width(), window->height());
    for (int ratio : { 1, 2 }) {
        std::vector<double> wave, plain;
        for (int run = 0; run < 7; ++run) {
            wave.push_back(framesMicroseconds(*window, ratio));
            plain.push_back(framesMicroseconds(fill, ratio));
        }
        const double w = medianOf(wave), f = medianOf(plain);
        char what[96];
        std::snprintf(what, sizeof what, "ratio %d: wave %.1f us / fill-only %.1f us", ratio, w, f);
        widgetbench::report(what, w / f, 3.0, "x");
    }
}

} // namespace

int main(int argc, char** argv)
{
    return widgetbench::runGuiBenchmarks(argc, argv, [] { printWaveRatios(); });
}
