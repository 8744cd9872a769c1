/*
 * Passes each batch of runs to the console report first, then files every counter of each good
 * timed repetition under its benchmark's name and arguments; Median sorts a copy of one list.
 */
#include "benchmarks/CounterMedians.h"

#include <algorithm>

void CounterMedians::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Failed runs and the library's aggregate rows are not repetitions, so they never enter a
        // median.
        if (run.error_occurred || run.run_type != Run::RT_Iteration)
            continue;
        const std::string& args = run.run_name.args;
        auto& counters = samples_[run.run_name.function_name + (args.empty() ? "" : "/" + args)];
        for (const auto& [name, counter] : run.counters)
            counters[name].push_back(counter.value);
    }
}

bool CounterMedians::Median(const std::string& benchmark, const std::string& counter, double& median) const
{
    const auto found = samples_.find(benchmark);
    if (found == samples_.end())
        return false;
    const auto values = found->second.find(counter);
    if (values == found->second.end() || values->second.empty())
        return false;
    std::vector<double> sorted = values->second;
    std::sort(sorted.begin(), sorted.end());
    const size_t middle = sorted.size() / 2;
    // With an even count the two middle values are averaged: {1, 3, 5, 7} gives (3 + 5) / 2 = 4.
    median = sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    return true;
}
