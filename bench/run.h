// The main of a benchmark program: run what the command line selects, plainly or keeping
// each benchmark's time so the program can print its figures against a baseline.
#pragma once

#include "table_reporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace zefx::bench {

// Takes the benchmark flags off the command line; a program given anything else stops
// there with status 1, saying what it did not understand.
inline void TakeFlags(int &argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) std::exit(1);
}

// Runs the benchmarks the command line selects and returns each one's time per iteration
// in nanoseconds, by name.
inline std::map<std::string, double> RunTimed(int &argc, char **argv) {
    TakeFlags(argc, argv);
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.nsPerIteration;
}

// Runs the benchmarks the command line selects with the plain console output; returns the
// program's exit status.
inline int RunPlain(int &argc, char **argv) {
    TakeFlags(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The time of one benchmark, 0 when it did not run (filtered out, or it failed).
inline double TimeOf(const std::map<std::string, double> &times, const std::string &name) {
    auto it = times.find(name);
    return it == times.end() ? 0 : it->second;
}

// A time as a multiple of the baseline's for a table column, "-" without a baseline.
inline std::string Multiple(double ns, double base) {
    if (base <= 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", ns / base);
    return text;
}

}  // namespace zefx::bench
