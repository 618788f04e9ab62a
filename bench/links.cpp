// Link and e-mail detection over long lines full of "@": the time must grow linearly with the line.
// Each input also runs without its "@" and dots (nothing to look up) as the baseline. At the end the
// 16k / 1k time ratio of every input is printed; linear detection stays near 16.

#include "duzi/parser/LinkDetection.h"

#include <benchmark/benchmark.h>

#include <QtCore/QString>

#include <cstdio>
#include <map>
#include <string>

namespace {

enum Input {
    // "a@b.co@" repeated: every "@" ends one address and starts the next.
    DenseAt,
    // A long name that fails, then many "@domain" candidates whose domain is not listed: the text in front of
    // every "@" stays a candidate name.
    FailingNames,
    // Names, "@" and listed and unlisted domains mixed, as in a pasted address list.
    AddressList,
};

QString buildLine(Input input, int size)
{
    QString text;
    text.reserve(size + 32);
    switch (input) {
    case DenseAt:
        while (text.size() < size)
            text += QStringLiteral("a@b.co@");
        break;
    case FailingNames:
        text = QString(size / 2, QLatin1Char('a')) + QLatin1Char('!');
        while (text.size() < size)
            text += QStringLiteral(" !@x.zz");
        break;
    case AddressList:
        for (int i = 0; text.size() < size; ++i)
            text += (i % 3 == 0) ? QStringLiteral("john.doe@mail.example.com, ")
                                 : QStringLiteral("x_%1@host%1.zz; @@").arg(i);
        break;
    }
    text.truncate(size);
    return text;
}

QString withoutAtAndDots(QString text)
{
    text.remove(QLatin1Char('@'));
    text.remove(QLatin1Char('.'));
    return text;
}

void runDetection(benchmark::State& state, Input input, bool baseline)
{
    QString text = buildLine(input, static_cast<int>(state.range(0)));
    if (baseline)
        text = withoutAtAndDots(text);
    size_t found = 0;
    for (auto _ : state) {
        const auto ranges = duzi::parser::findLinks(text);
        found = ranges.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["links"] = static_cast<double>(found);
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}

void registerAll()
{
    const std::pair<const char*, Input> inputs[]
        = { { "dense_at", DenseAt }, { "failing_names", FailingNames }, { "address_list", AddressList } };
    for (const auto& [name, input] : inputs) {
        for (bool baseline : { false, true }) {
            const std::string title = std::string(baseline ? "baseline_no_at_no_dots/" : "links/") + name;
            benchmark::RegisterBenchmark(title.c_str(),
                [input = input, baseline](benchmark::State& state) { runDetection(state, input, baseline); })
                ->Arg(1024)
                ->Arg(4096)
                ->Arg(16384)
                ->Unit(benchmark::kMicrosecond);
        }
    }
}

// Keeps the time per run of every benchmark to print the growth ratios after the table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.benchmark_name();
            const auto slash = name.rfind('/');
            times_[name.substr(0, slash)][name.substr(slash + 1)] = run.GetAdjustedRealTime();
        }
    }

    void printRatios() const
    {
        std::printf("\n%-40s %12s %12s %12s %10s\n", "input", "1k (us)", "4k (us)", "16k (us)", "16k/1k");
        for (const auto& [name, bySize] : times_) {
            auto at = [&](const char* size) {
                const auto it = bySize.find(size);
                return it == bySize.end() ? 0.0 : it->second;
            };
            const double small = at("1024");
            const double large = at("16384");
            std::printf("%-40s %12.1f %12.1f %12.1f %10.2f\n", name.c_str(), small, at("4096"), large,
                small > 0 ? large / small : 0.0);
        }
        std::printf("target: 16k/1k at most 20 (linear growth is 16)\n");
    }

private:
    std::map<std::string, std::map<std::string, double>> times_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The hash sets are built on first use; keep that out of the first measurement.
    duzi::parser::initTopLevelDomains();
    registerAll();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    return 0;
}
