// Filling room directory rows through the delegate's fifteen setters: the time per row with 50,
// 200 and 1,000 rows alive (the delegate keeps released rows for a while) against a row filled
// while it is the only one, in the same run. Column alignment must not make the fill quadratic.
#include "WidgetBench.h"
#include "ui/rooms/tiles/RoomTiles.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using widgetbench::medianOf;

QPixmap roomPicture()
{
    static const QPixmap picture = [] {
        QPixmap p(34, 34);
        p.fill(QColor("#2D9CDB"));
        return p;
    }();
    return picture;
}

// Counts vary like a directory's, so the shared columns widen now and then.
void fillRoomRow(ui::rooms::RoomTiles& row, int i)
{
    row.setName(QStringLiteral("Room number %1").arg(i));
    row.setPicture(roomPicture(), i % 11 == 0);
    row.setAchievement(0);
    row.setPremium(QString(), Qt::transparent);
    row.setMemberCount((i * 37) % 900);
    row.setPublisherCount(i % 13);
    row.setFollowerCount((i * 7919) % 120000);
    row.setUnreadCount(i % 5 == 0 ? i % 150 : 0);
    row.setHasMentions(i % 17 == 0);
    row.setLastActive(QDateTime::currentDateTimeUtc().addSecs(-(i * 97) % 200000));
    row.setRoomId(core::rooms::Id::fromTableId(i + 1));
    row.setLocked(i % 9 == 0);
    row.setPrivate(false);
    row.setOnline(i % 6 != 0);
    row.setFollowedByMe(i % 4 == 0);
}

// Fills `count` rows that all stay alive until the end; returns seconds per row.
double fillLiveRows(int count)
{
    std::vector<std::unique_ptr<ui::rooms::RoomTiles>> rows;
    rows.reserve(size_t(count));
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        rows.push_back(std::make_unique<ui::rooms::RoomTiles>());
        fillRoomRow(*rows.back(), i);
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    return seconds / count;
}

// Fills `count` rows one at a time, each the only row alive; returns seconds per row.
double fillSingleRows(int count)
{
    QElapsedTimer timer;
    qint64 nanos = 0;
    for (int i = 0; i < count; ++i) {
        timer.start();
        auto row = std::make_unique<ui::rooms::RoomTiles>();
        fillRoomRow(*row, i);
        nanos += timer.nsecsElapsed();
    }
    return double(nanos) / 1e9 / count;
}

void BM_RoomRowsFill(benchmark::State& state)
{
    const int count = int(state.range(0));
    double perRow = 0;
    for (auto _ : state) {
        perRow = fillLiveRows(count);
        state.SetIterationTime(perRow * count);
    }
    state.counters["us_per_row"] = perRow * 1e6;
}
BENCHMARK(BM_RoomRowsFill)
    ->Arg(50)
    ->Arg(200)
    ->Arg(1000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_BaselineOneRowFill(benchmark::State& state)
{
    const int count = int(state.range(0));
    double perRow = 0;
    for (auto _ : state) {
        perRow = fillSingleRows(count);
        state.SetIterationTime(perRow * count);
    }
    state.counters["us_per_row"] = perRow * 1e6;
}
BENCHMARK(BM_BaselineOneRowFill)->Arg(200)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The figure asked for: per-row time with 1,000 rows over that with 50, median of five runs.
void printFillRatio()
{
    std::vector<double> small, large, single;
    for (int run = 0; run < 5; ++run) {
        small.push_back(fillLiveRows(50));
        large.push_back(fillLiveRows(1000));
        single.push_back(fillSingleRows(200));
    }
    const double s = medianOf(small), l = medianOf(large), one = medianOf(single);
    std::printf("room rows: %.1f us/row at 50, %.1f us/row at 1000, %.1f us/row alone; "
                "1000/50 = %.2f (target <= 2), 1000/alone = %.2f\n",
        s * 1e6, l * 1e6, one * 1e6, l / s, l / one);
}

} // namespace

int main(int argc, char** argv)
{
    return widgetbench::runGuiBenchmarks(argc, argv, [] {
        printFillRatio();
    });
}
