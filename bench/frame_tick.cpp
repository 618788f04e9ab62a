// The widget library's shared frame tick: cost of one tick with n running colour transitions,
// against the toolkit's own animations doing the same work (n QVariantAnimations of QColor
// advanced by one 20 ms step).
#include "diduda/animation/BaseAnimated.h"
#include "diduda/animation/Clock.h"
#include "diduda/animation/Color.h"

#include <QApplication>
#include <QVariantAnimation>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void BM_FrameTickColors(benchmark::State& state)
{
    const int count = int(state.range(0));
    qint64 now = 0;
    // The lambda holds a reference to the local now, so this source must be replaced before the
    // function returns.
    diduda::animation::setClockSource([&now] { return now; });
    std::vector<std::unique_ptr<diduda::animation::Color>> colors;
    for (int i = 0; i < count; ++i) {
        // The modulo keeps the channel within QColor's 0 to 255 for the larger counts: i = 300
        // gives red 44.
        colors.push_back(std::make_unique<diduda::animation::Color>(QColor(i % 256, 0, 0)));
        colors.back()->animateTo(QColor(0, i % 256, 255, 128), 1000000000);
    }
    for (auto _ : state) {
        now += 20;
        diduda::animation::runFrameTick();
    }
    // Read before the colours are destroyed, so the counter shows how many were still registered
    // after the last tick.
    state.counters["running"] = diduda::animation::registeredAnimatedCount();
    // Counts colours, not ticks, so rates compare across the three sizes and with the baseline.
    state.SetItemsProcessed(state.iterations() * count);
    colors.clear();
    diduda::animation::setClockSource({});
}
BENCHMARK(BM_FrameTickColors)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_VariantAnimationsBaseline(benchmark::State& state)
{
    const int count = int(state.range(0));
    std::vector<std::unique_ptr<QVariantAnimation>> animations;
    for (int i = 0; i < count; ++i) {
        auto animation = std::make_unique<QVariantAnimation>();
        animation->setStartValue(QColor(i % 256, 0, 0));
        animation->setEndValue(QColor(0, i % 256, 255, 128));
        // In milliseconds: at 20 a step the end is reached only after 50,000,000 steps, so shorter
        // runs keep interpolating.
        animation->setDuration(1000000000);
        animations.push_back(std::move(animation));
    }
    int time = 0;
    for (auto _ : state) {
        time += 20;
        // The animations are never started; setting the time directly computes each new value
        // without the event loop or Qt's animation timer.
        for (auto& animation : animations)
            animation->setCurrentTime(time);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_VariantAnimationsBaseline)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Must precede QApplication, which picks its platform plugin on construction; this replaces
    // any value already set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
