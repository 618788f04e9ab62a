#pragma once

// A console reporter that also keeps each benchmark's mean real time, for a bench's ratio to its
// baseline.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace benchmean {

class MeanRecorder : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            meanNs_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    // The mean of `a` over the mean of `b`; 0 where either did not run or `b` took no time.
    double ratio(const char* a, const char* b) const
    {
        const auto x = meanNs_.find(a);
        const auto y = meanNs_.find(b);
        return (x == meanNs_.end() || y == meanNs_.end() || y->second <= 0) ? 0.0 : x->second / y->second;
    }

private:
    std::map<std::string, double> meanNs_;
};

} // namespace benchmean
