// A console reporter that also keeps each benchmark's time per iteration, so a benchmark
// program can print its figures as multiples of a baseline measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace zefx::bench {

class TableReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> nsPerIteration;  // by benchmark name
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0 && !r.error_occurred)
                nsPerIteration[r.benchmark_name()] = r.real_accumulated_time * 1e9 / static_cast<double>(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace zefx::bench
