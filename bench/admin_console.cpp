// The admin console's Bans & Bounces page while "Clear all Bans" empties a list of 500: the service
// answers each unban with a full list, one answer per loop turn, each a changedBanned. Measured:
// all 500 answers until the page is empty; baseline: one build of the page's 500 banned rows.
// Limit: 20 × the baseline (the page must not rebuild every row on every answer).
#include "WidgetBench.h"

#include "tests/support/NullRoomAdminConsole.h"
#include "ui/rooms/admin/BansBouncesWidgetController.h"
#include "ui/rooms/admin/BansBouncesWidgets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using widgetbench::medianOf;

constexpr int kBanned = 500;

class BenchBanConsole : public testsupport::NullRoomAdminConsole
{
public:
    std::vector<brevont::domain::admin::UserInfo> bannedList;
    std::vector<brevont::domain::admin::UserInfo> recentList;
    std::vector<brevont::domain::admin::UserInfo> banned() const override { return bannedList; }
    std::vector<brevont::domain::admin::UserInfo> recents() const override { return recentList; }
    int maxBanCount() const override { return 1000; }
};

std::vector<brevont::domain::admin::UserInfo> benchUsers(int count)
{
    std::vector<brevont::domain::admin::UserInfo> users;
    for (int i = 0; i < count; ++i)
        users.push_back({ 5000 + i, QStringLiteral("banned%1").arg(i, 4, 10, QLatin1Char('0')) });
    return users;
}

// Every answer of the unban-all, one per loop turn, until the page shows no banned row.
double unbanAllMs()
{
    auto console = std::make_shared<BenchBanConsole>();
    console->bannedList = benchUsers(kBanned);
    console->recentList = benchUsers(50);
    ui::rooms::ac::BansBouncesWidgetController controller(console);
    std::unique_ptr<QWidget> page(controller.widget());
    page->resize(530, 670);
    page->show();
    widgetbench::settle();
    QElapsedTimer timer;
    timer.start();
    while (!console->bannedList.empty()) {
        console->bannedList.erase(console->bannedList.begin());
        emit console->changedBanned();
        widgetbench::settle();
    }
    return timer.nsecsElapsed() / 1e6;
}

// One build of the 500 banned rows on a fresh page.
double oneRebuildMs()
{
    ui::rooms::ac::BansRightWidget right;
    right.resize(265, 670);
    right.show();
    widgetbench::settle();
    const auto users = benchUsers(kBanned);
    QElapsedTimer timer;
    timer.start();
    right.setBannedUsers(users);
    widgetbench::settle();
    return timer.nsecsElapsed() / 1e6;
}

void BM_UnbanAllAnswers(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(unbanAllMs() / 1000.0);
}
BENCHMARK(BM_UnbanAllAnswers)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_OneRebuildOf500(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(oneRebuildMs() / 1000.0);
}
BENCHMARK(BM_OneRebuildOf500)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const double baseline = medianOf(5, oneRebuildMs);
    const double measured = medianOf(3, unbanAllMs);
    std::printf("admin console, unban-all of %d (median): %.2f ms; one rebuild of %d rows: %.2f ms\n", kBanned,
        measured, kBanned, baseline);
    widgetbench::report("unban-all answers / one rebuild", measured / baseline, 20.0, "x");
    benchmark::Shutdown();
    return 0;
}
