// The developer console's reload on a sign-out: the repository reports three configuration
// signals and each reloads the five JSON views, with a 200 KB bootstrap document in them, against
// one QJsonDocument toJson and fromJson of the same document, in the same run.
#include "WidgetBench.h"
#include "core/Core.h"
#include "support/FakeDeveloperRepository.h"
#include "ui/devconsole/DeveloperConsoleWidget.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {

using widgetbench::medianOf;

// A bootstrap document of about `bytes` bytes: flags, numbers, texts and nested lists, as the
// service's has.
QJsonObject bootstrapOfSize(int bytes)
{
    QJsonObject document;
    int i = 0;
    // Each check serialises the whole document, so it is made once per 50 options. The result can
    // therefore pass the wanted size by up to one batch, but never falls short of it.
    while (QJsonDocument(document).toJson(QJsonDocument::Compact).size() < bytes) {
        for (int j = 0; j < 50; ++j, ++i) {
            // Padded to five digits, so 7 becomes option_00007 and the keys sort in the order of
            // i.
            const QString key = QStringLiteral("option_%1").arg(i, 5, 10, QLatin1Char('0'));
            switch (i % 5) {
            case 0:
                // Only multiples of 5 get here, and they alternate between even and odd: 0 gives
                // true, 5 false, 10 true.
                document.insert(key, i % 2 == 0);
                break;
            case 1:
                document.insert(key, i * 37);
                break;
            case 2:
                document.insert(key, QStringLiteral("https://service.test/path/%1?lang=[LANG]&v=[VER]").arg(i));
                break;
            case 3:
                document.insert(key, QJsonArray { QStringLiteral("a%1").arg(i), i, 1.5 * i });
                break;
            default:
                document.insert(key, QJsonObject { { QStringLiteral("enabled"), true }, { QStringLiteral("limit"), i } });
                break;
            }
        }
    }
    return document;
}

// CPU time of the calling thread only: waiting and the work of other threads do not count. The
// start point has no meaning of its own, so use the difference of two calls. 2 s and 500,000 ns
// give 2,000,500.
double threadMicroseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

struct ConsoleBench
{
    std::shared_ptr<testsupport::FakeDeveloperRepository> repository
        = std::make_shared<testsupport::FakeDeveloperRepository>();
    QJsonObject bootstrap = bootstrapOfSize(200 * 1024);
    std::unique_ptr<ui::widgets::DeveloperConsoleWidget> console;

    ConsoleBench()
    {
        // The console is built without arguments, so the core is up and the repository published
        // and filled before it is created.
        core::Core::init();
        core::Core::Services services;
        services.developerRepository = repository;
        core::Core::instance()->publish(std::move(services));
        const QString text = QString::fromUtf8(QJsonDocument(bootstrap).toJson(QJsonDocument::Indented));
        // The same document goes in three times: as indented text for the bootstrap and the
        // defaults, and as an object under the key "bootstrap" in the override.
        repository->bootstrap = text;
        repository->defaults = text;
        repository->runtimeOverride = QJsonObject { { QStringLiteral("bootstrap"), bootstrap } };
        console = std::make_unique<ui::widgets::DeveloperConsoleWidget>();
        console->resize(900, 700);
        console->show();
        widgetbench::settle();
    }
    ~ConsoleBench()
    {
        // Reset by hand, because members are destroyed only after this body has run, and by then
        // Core::destroy() would already have taken the core away from under the console.
        console.reset();
        widgetbench::settle();
        core::Core::destroy();
    }

    // What a sign-out makes the repository report about the configuration.
    void signOut()
    {
        // All three signals go out back to back, with no settling in between, so any work the
        // console defers is still pending when the next one arrives.
        emit repository->serverBootstrapContentsChanged();
        emit repository->runtimeOverrideContentsChanged();
        emit repository->resultedConfigContentsChanged();
    }
};

// Returns CPU time in microseconds. The text is indented, like the one the fixture gives the
// repository, so the baseline writes and parses the same amount of text as one such view holds.
double roundTripMicroseconds(const QJsonObject& document)
{
    const double started = threadMicroseconds();
    const QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Indented);
    const QJsonDocument back = QJsonDocument::fromJson(bytes);
    benchmark::DoNotOptimize(back.object().size());
    return threadMicroseconds() - started;
}

void BM_ConsoleSignOutRefresh(benchmark::State& state)
{
    // Built once, outside the loop, so iterations measure only the refresh. The document stays the
    // same from one sign-out to the next.
    ConsoleBench bench;
    for (auto _ : state) {
        bench.signOut();
        // Settling belongs to the measured part, otherwise work that the signals only queue would
        // be missed.
        widgetbench::settle();
    }
}
BENCHMARK(BM_ConsoleSignOutRefresh)->Unit(benchmark::kMillisecond);

void BM_JsonRoundTripBaseline(benchmark::State& state)
{
    const QJsonObject document = bootstrapOfSize(200 * 1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(roundTripMicroseconds(document));
}
BENCHMARK(BM_JsonRoundTripBaseline)->Unit(benchmark::kMillisecond);

void printConsoleRatio()
{
    ConsoleBench bench;
    std::vector<double> refresh, roundTrip;
    // Both sides are measured in turn within each run, so a slow phase of the machine touches
    // both. An odd number of runs gives the median a true middle value.
    for (int run = 0; run < 7; ++run) {
        const double started = threadMicroseconds();
        bench.signOut();
        widgetbench::settle();
        refresh.push_back(threadMicroseconds() - started);
        roundTrip.push_back(roundTripMicroseconds(bench.bootstrap));
    }
    const double r = medianOf(refresh), j = medianOf(roundTrip);
    // This is the compact size, the one bootstrapOfSize() aims at. The indented text handed to the
    // console is larger.
    std::printf("developer console, %d KB bootstrap document:\n",
        int(QJsonDocument(bench.bootstrap).toJson(QJsonDocument::Compact).size() / 1024));
    char what[120];
    std::snprintf(what, sizeof what, "sign-out refresh %.1f ms / toJson+fromJson %.1f ms", r / 1e3, j / 1e3);
    // Both medians are in microseconds, so the ratio has no unit: 50,000 against 5,000 gives 10.
    widgetbench::report(what, r / j, 10.0, "x");
}

} // namespace

int main(int argc, char** argv)
{
    return widgetbench::runGuiBenchmarks(argc, argv, [] { printConsoleRatio(); });
}
