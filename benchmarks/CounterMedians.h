#pragma once
// The console report of Google Benchmark that also keeps the counters of every timed repetition, so
// that a benchmark program's summary can give medians over --benchmark_repetitions (the rows of
// means, medians and deviations the library adds are not repetitions and are not kept).

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class CounterMedians : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // The median of one counter over the good repetitions of one benchmark, named by its function
    // and its arguments ("BM_SdlSprites/1000/1", or "BM_Particles" without arguments); false when
    // it has no good repetition with that counter.
    bool Median(const std::string& benchmark, const std::string& counter, double& median) const;

private:
    // Benchmark name, then counter name, then the value of each repetition.
    std::map<std::string, std::map<std::string, std::vector<double>>> samples_;
};
