// Memory cache, expiration controller and disk cache hot paths.
#include "data/picturecache/ProfilePictureDiskCacheEntry.h"
#include "duzi/cache/DiskCache.h"
#include "duzi/cache/MemoryCache.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

using namespace duzi::cache;
using brevont::data::ProfilePictureDiskCacheEntry;

namespace {

// glibc's count of bytes in allocated heap chunks, for the whole process; callers take the
// difference of two readings.
size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// 100 000 distinct keys through a 600-entry cache: evicted keys stay tracked by the controller.
void BM_MemoryCacheDistinctInserts(benchmark::State& state)
{
    const int keys = int(state.range(0));
    // The names are built outside the loop, so formatting them is not timed.
    QStringList names;
    for (int i = 0; i < keys; ++i)
        names.append(QStringLiteral("user-%1").arg(i));
    for (auto _ : state) {
        state.PauseTiming();
        // Read before the controller and the cache are made, so heap_bytes includes both objects
        // as well as what the inserts leave behind.
        const size_t before = heapInUse();
        auto controller = QSharedPointer<ExpirationController>::create(600000);
        MemoryCache<int> cache(controller, nullptr);
        cache.setMaxCost(600);
        state.ResumeTiming();
        for (int i = 0; i < keys; ++i)
            cache.insert(names.at(i), i, 600000);
        // The counters are read while the cache and the controller are still alive. Each iteration
        // overwrites them, so the report shows the last one's values.
        state.PauseTiming();
        state.counters["tracked"] = controller->trackedCount();
        state.counters["heap_bytes"] = double(heapInUse() - before);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * keys);
}
BENCHMARK(BM_MemoryCacheDistinctInserts)->Arg(100000)->Unit(benchmark::kMillisecond);

// One controller check over n tracked keys, none due (a zero-interval timer runs a check per loop turn).
// n = 600 is what a controller that forgot evicted keys would hold: the baseline.
void BM_ControllerCheck(benchmark::State& state)
{
    const int keys = int(state.range(0));
    ExpirationController controller(0);
    // All entries share this one start time and a long lifetime, so a check walks them without
    // expiring any and the number tracked stays at n.
    const quint64 now = ExpirationController::systemTime();
    QList<ExpirationEntry> entries;
    for (int i = 0; i < keys; ++i)
        entries.append(ExpirationEntry { QStringLiteral("user-%1").arg(i), ExpirationInfo { now, 600000 } });
    controller.addEntries(entries);
    // The controller's timer fires only from the event loop, so one processEvents() is the unit
    // measured. The run with 0 keys shows what a turn costs when nothing is tracked.
    for (auto _ : state)
        QCoreApplication::processEvents();
}
BENCHMARK(BM_ControllerCheck)->Arg(0)->Arg(600)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Each index gives a different picture, so the entries do not encode to the same bytes: 47 has hue
// 47, an ellipse of horizontal radius 20 + 17 = 37 and the text "47".
QPixmap avatar(int i)
{
    QPixmap pixmap(128, 128);
    pixmap.fill(QColor::fromHsv(i % 360, 200, 200));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPoint(64, 64), 20 + i % 30, 30);
    painter.drawText(10, 20, QString::number(i));
    return pixmap;
}

// Built on the first call and then shared. It cannot be a plain global, since a QPixmap needs the
// application object that main creates.
const QVector<ProfilePictureDiskCacheEntry>& avatars()
{
    static QVector<ProfilePictureDiskCacheEntry> list = [] {
        QVector<ProfilePictureDiskCacheEntry> l;
        for (int i = 0; i < 200; ++i)
            l.append({ QStringLiteral("avatar_%1_v1.png").arg(i), avatar(i) });
        return l;
    }();
    return list;
}

void BM_DiskCacheInsertAvatar(benchmark::State& state)
{
    QTemporaryDir dir;
    // Declared after `dir`, so it is destroyed first: its destructor saves, and the directory must
    // still be there.
    DiskCache<ProfilePictureDiskCacheEntry> cache(
        QSharedPointer<ExpirationController>::create(600000), dir.path() + "/c", 3);
    int i = 0;
    for (auto _ : state) {
        // The keys repeat after 200 inserts, so a longer run replaces existing entries instead of
        // growing the cache.
        const auto& e = avatars().at(i % 200);
        cache.insert(QString::number(i % 200), e, 259200);
        ++i;
    }
}
BENCHMARK(BM_DiskCacheInsertAvatar)->Unit(benchmark::kMicrosecond);

void BM_DiskCacheReadAvatar(benchmark::State& state)
{
    QTemporaryDir dir;
    DiskCache<ProfilePictureDiskCacheEntry> cache(
        QSharedPointer<ExpirationController>::create(600000), dir.path() + "/c", 3);
    // Filled before the timed loop with the same 200 keys that it asks for in turn.
    for (int i = 0; i < 200; ++i)
        cache.insert(QString::number(i), avatars().at(i), 259200);
    int i = 0;
    for (auto _ : state) {
        auto v = cache.value(QString::number(i++ % 200));
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_DiskCacheReadAvatar)->Unit(benchmark::kMicrosecond);

// Encodes the pictures with the entry's own stream operator, before any timing starts. The fixed
// stream version keeps the bytes independent of Qt's default.
QVector<QByteArray> serializedAvatars()
{
    QVector<QByteArray> out;
    for (const auto& e : avatars()) {
        QByteArray b;
        QDataStream s(&b, QIODevice::WriteOnly);
        s.setVersion(17);
        s << e;
        out.append(b);
    }
    return out;
}

// Baseline: the same bytes, already encoded, written and read with a plain QFile.
void BM_RawFileWrite(benchmark::State& state)
{
    QTemporaryDir dir;
    const auto bytes = serializedAvatars();
    int i = 0;
    for (auto _ : state) {
        // The file closes at the end of each iteration, so flushing and closing are part of the
        // time.
        QFile f(dir.path() + "/" + QString::number(i % 200));
        f.open(QIODevice::WriteOnly);
        f.write(bytes.at(i % 200));
        ++i;
    }
}
BENCHMARK(BM_RawFileWrite)->Unit(benchmark::kMicrosecond);

// QSaveFile (write aside, sync, rename) with the same bytes, to separate its cost from the encoding.
void BM_SaveFileWrite(benchmark::State& state)
{
    QTemporaryDir dir;
    const auto bytes = serializedAvatars();
    int i = 0;
    for (auto _ : state) {
        QSaveFile f(dir.path() + "/" + QString::number(i % 200));
        f.open(QIODevice::WriteOnly);
        f.write(bytes.at(i % 200));
        // Without commit() QSaveFile discards what was written; the rename happens here.
        f.commit();
        ++i;
    }
}
BENCHMARK(BM_SaveFileWrite)->Unit(benchmark::kMicrosecond);

// Counterpart of BM_DiskCacheReadAvatar without decoding: whole files of encoded bytes, read in
// turn.
void BM_RawFileRead(benchmark::State& state)
{
    QTemporaryDir dir;
    const auto bytes = serializedAvatars();
    for (int i = 0; i < 200; ++i) {
        QFile f(dir.path() + "/" + QString::number(i));
        f.open(QIODevice::WriteOnly);
        f.write(bytes.at(i));
    }
    int i = 0;
    for (auto _ : state) {
        QFile f(dir.path() + "/" + QString::number(i++ % 200));
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
}
BENCHMARK(BM_RawFileRead)->Unit(benchmark::kMicrosecond);

// A disk cache of 10,000 small entries. The constructor's local cache saves its index when it goes
// out of scope, so the files are complete before anyone opens path(); `dir` removes them when the
// object dies.
struct BigIndex
{
    QTemporaryDir dir;
    QString path() const { return dir.path() + "/c"; }
    BigIndex()
    {
        DiskCache<QString> cache(QSharedPointer<ExpirationController>::create(600000), path(), 3);
        for (int i = 0; i < 10000; ++i)
            cache.insert(QStringLiteral("room-%1").arg(i), QStringLiteral("v"), 259200);
    }
};

// Built once, on first use, and shared by the three index benchmarks. None of them inserts, so the
// index stays at 10,000 entries whatever order they run in.
BigIndex& bigIndex()
{
    static BigIndex index;
    return index;
}

void BM_IndexSave10k(benchmark::State& state)
{
    DiskCache<QString> cache(QSharedPointer<ExpirationController>::create(600000), bigIndex().path(), 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.storage()->save());
}
BENCHMARK(BM_IndexSave10k)->Unit(benchmark::kMillisecond);

void BM_IndexLoad10k(benchmark::State& state)
{
    for (auto _ : state) {
        auto cache = std::make_unique<DiskCache<QString>>(
            QSharedPointer<ExpirationController>::create(600000), bigIndex().path(), 3);
        // With this lookup inside the timing, the load is counted whether it happens in the
        // constructor or on first access.
        benchmark::DoNotOptimize(cache->contains("room-1"));
        state.PauseTiming(); // the destructor saves; not part of a load
        cache.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_IndexLoad10k)->Unit(benchmark::kMillisecond);

// Baseline for the two above: one iteration writes and reads back the index's own bytes, so it
// compares with a save plus a load. The copy goes to another file and leaves the index untouched.
void BM_IndexRawReadWrite10k(benchmark::State& state)
{
    const QString index = bigIndex().path() + "/.cache";
    QFile in(index);
    in.open(QIODevice::ReadOnly);
    const QByteArray bytes = in.readAll();
    for (auto _ : state) {
        QFile out(bigIndex().path() + "/copy");
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        // Closed first, because a QFile that is already open cannot be opened again for reading.
        out.close();
        out.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(out.readAll());
    }
    state.counters["index_bytes"] = bytes.size();
}
BENCHMARK(BM_IndexRawReadWrite10k)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Set before the QApplication, whose constructor picks the platform. The application must
    // outlive the benchmarks, which paint pixmaps and run its event loop.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
