// The wait after each step on the platform's own clock: how close each wait comes to the
// asked time (mean and worst error per step over 100 steps), how much of a core it spends
// doing so (thread CPU time over wall time), and how long the machine kept the thread
// waiting for a core (run-queue time), which no wait can make up for.
#include "core/pacing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

constexpr int kSteps = 100;

// The calling thread's run-queue time in seconds (/proc/thread-self/schedstat), 0 without it.
double OffCoreSeconds() {
    FILE *f = std::fopen("/proc/thread-self/schedstat", "r");
    if (f == nullptr) return 0;
    unsigned long long onCpu = 0, waiting = 0;
    int fields = std::fscanf(f, "%llu %llu", &onCpu, &waiting);
    std::fclose(f);
    return fields == 2 ? static_cast<double>(waiting) * 1e-9 : 0;
}

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void PacedSteps(benchmark::State &state) {
    const auto delay = static_cast<uint32_t>(state.range(0));
    const double asked = static_cast<double>(delay / 5u * 5u) * 1e-3;  // the NT family's rounding
    double errorSum = 0, worstError = 0, cpu = 0, wall = 0, offCore = 0;
    int64_t steps = 0;
    for (auto _ : state) {
        const double cpu0 = ThreadCpuSeconds(), offCore0 = OffCoreSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        auto previous = wall0;
        for (int i = 0; i < kSteps; ++i) {
            zefx::pacing::Delay(delay);
            const auto now = std::chrono::steady_clock::now();
            const double error = std::abs(std::chrono::duration<double>(now - previous).count() - asked);
            errorSum += error;
            worstError = std::max(worstError, error);
            previous = now;
        }
        const double elapsed = std::chrono::duration<double>(previous - wall0).count();
        wall += elapsed;
        cpu += ThreadCpuSeconds() - cpu0;
        offCore += OffCoreSeconds() - offCore0;
        steps += kSteps;
        state.SetIterationTime(elapsed);
    }
    state.counters["mean_error_ms"] = errorSum / static_cast<double>(steps) * 1e3;
    state.counters["worst_error_ms"] = worstError * 1e3;
    state.counters["cpu_percent"] = cpu / wall * 100.0;
    state.counters["off_core_ms"] = offCore * 1e3;
}

BENCHMARK(PacedSteps)->Arg(20)->Arg(40)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
