// The wait after each step, run against simulated clocks: the NT family's 5 ms rounding,
// tick wrap and sleeping, and the older family's interval-timer count with its rate probe
// and 16-bit wrap. Real waits check the platform clock, and a paced transition its step
// times and the CPU time it costs.
#include "core/pacing.h"
#include "core/progress.h"
#include "testkit.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

namespace {

using zefx::pacing::ScopedSources;
using zefx::pacing::Sources;

constexpr DWORD kNtVersion = 0x1DB10106u;     // 6.1 build 7601
constexpr DWORD kOlderVersion = 0xC0000A04u;  // 4.10, top bit set

DWORD NtVersion() { return kNtVersion; }
DWORD OlderVersion() { return kOlderVersion; }

// A tick count that moves on by one millisecond at every reading.
thread_local DWORD tlsTick = 0;
thread_local uint32_t tlsTickReads = 0;
DWORD SteppingTick() {
    ++tlsTickReads;
    return tlsTick++;
}

TEST(Pacing, NtWaitsInMultiplesOfFiveMilliseconds) {
    ScopedSources sources(Sources{NtVersion, SteppingTick, nullptr});
    struct Case {
        uint32_t delay, waited;
    };
    for (Case c : {Case{0, 0}, Case{1, 0}, Case{4, 0}, Case{5, 5}, Case{7, 5}, Case{9, 5}, Case{10, 10},
                   Case{12, 10}, Case{1003, 1000}}) {
        tlsTick = 1000;
        tlsTickReads = 0;
        zefx::pacing::Delay(c.delay);
        // The start reading, then readings until the difference reaches the rounded wait.
        uint32_t expectedReads = c.waited == 0 ? 0 : c.waited + 1;
        EXPECT_EQ(tlsTickReads, expectedReads) << c.delay;
        EXPECT_EQ(tlsTick - 1000, expectedReads) << c.delay;
    }
}

TEST(Pacing, NtWaitSurvivesTheTickWrap) {
    ScopedSources sources(Sources{NtVersion, SteppingTick, nullptr});
    tlsTick = 0xFFFFFFFDu;
    tlsTickReads = 0;
    zefx::pacing::Delay(5);
    EXPECT_EQ(tlsTickReads, 6u);
    EXPECT_EQ(tlsTick, 3u);
}

TEST(Pacing, RealSevenMillisecondWaitTakesAboutFive) {
    // The platform's own clock: no sources replaced. The layer reports the NT family.
    ASSERT_LT(GetVersion(), 0x80000000u);
    auto t0 = std::chrono::steady_clock::now();
    zefx::pacing::Delay(7);
    auto waited = std::chrono::steady_clock::now() - t0;
    EXPECT_GE(waited, std::chrono::milliseconds(4));
    EXPECT_LT(waited, std::chrono::milliseconds(500));
    t0 = std::chrono::steady_clock::now();
    zefx::pacing::Delay(4);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(3));
}

// A sleep on the simulated tick count: it moves the count on by what was asked, scaled
// (an early or a late wake-up), and notes each request.
thread_local double tlsSleepScale = 1.0;
thread_local uint32_t tlsSleepExtra = 0;
thread_local std::vector<DWORD> tlsSleeps;
thread_local uint32_t tlsReadsAtLastSleep = 0;
void SimulatedSleep(DWORD nMilliseconds) {
    tlsSleeps.push_back(nMilliseconds);
    tlsReadsAtLastSleep = tlsTickReads;
    tlsTick += static_cast<DWORD>(nMilliseconds * tlsSleepScale) + tlsSleepExtra;
}

TEST(Pacing, NtWaitSleepsMostOfTheWaitAndPollsTheRest) {
    ScopedSources sources(Sources{NtVersion, SteppingTick, nullptr, SimulatedSleep});
    const uint32_t margin = zefx::pacing::SleepMarginMs();
    struct Case {
        uint32_t delay;
        DWORD start;
        double scale;    // of each sleep's length on the clock
        uint32_t extra;  // ms each sleep overshoots
        uint32_t endsAfter;  // ticks from the start reading to the last
        bool sleeps;
    };
    for (Case c : {
             Case{20, 1000, 1.0, 0, 20, true},
             Case{40, 1000, 1.0, 0, 40, true},
             Case{1003, 1000, 1.0, 0, 1000, true},
             Case{7, 1000, 1.0, 0, 5, true},           // still rounded down to 5 ms
             Case{4, 1000, 1.0, 0, 0, false},          // no wait at all
             Case{20, 1000, 0.5, 0, 20, true},         // woken early: sleeps again
             Case{20, 1000, 1.0, 9, 28, true},         // woken late: ends at the next reading
             Case{40, 0xFFFFFFF0u, 1.0, 0, 40, true},  // through the tick wrap
         }) {
        tlsTick = c.start;
        tlsTickReads = 0;
        tlsSleepScale = c.scale;
        tlsSleepExtra = c.extra;
        tlsSleeps.clear();
        tlsReadsAtLastSleep = 0;
        zefx::pacing::Delay(c.delay);
        SCOPED_TRACE(c.delay);
        EXPECT_EQ(!tlsSleeps.empty(), c.sleeps);
        if (c.endsAfter == 0) {
            EXPECT_EQ(tlsTickReads, 0u);
            continue;
        }
        // The last reading is the one that reached the wait: one tick before the count now.
        EXPECT_EQ(static_cast<DWORD>(tlsTick - 1 - c.start), c.endsAfter);
        // Every sleep stops at least the margin short of the end, so only its last stretch
        // is polled: no more readings than it has ticks, plus the one that ends the wait.
        const uint32_t rounded = c.delay / 5 * 5;
        for (DWORD slept : tlsSleeps) EXPECT_LE(slept + margin, rounded);
        if (c.extra == 0) {
            EXPECT_LE(tlsTickReads - tlsReadsAtLastSleep, margin + 1);
        } else {
            EXPECT_EQ(tlsTickReads - tlsReadsAtLastSleep, 1u);
        }
        if (c.scale == 1.0) {
            EXPECT_EQ(tlsSleeps.size(), 1u);
        }
    }
    tlsSleepScale = 1.0;
    tlsSleepExtra = 0;
}

TEST(Pacing, SimulatedTickWithoutItsOwnSleepIsPolledThroughout) {
    // Real sleeps would not move the simulated count: a 1000 ms wait on it takes no real time.
    ScopedSources sources(Sources{NtVersion, SteppingTick, nullptr});
    tlsTick = 0;
    auto t0 = std::chrono::steady_clock::now();
    zefx::pacing::Delay(1000);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(200));
    EXPECT_EQ(tlsTick, 1001u);
}

double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

// Nanoseconds the calling thread has spent runnable but waiting for a core (the run-queue
// wait of /proc/thread-self/schedstat), or 0 where the kernel does not keep it.
uint64_t OffCoreNs() {
    FILE *f = std::fopen("/proc/thread-self/schedstat", "r");
    if (f == nullptr) return 0;
    unsigned long long onCpu = 0, waiting = 0;
    int fields = std::fscanf(f, "%llu %llu", &onCpu, &waiting);
    std::fclose(f);
    return fields == 2 ? waiting : 0;
}

struct Moment {
    std::chrono::steady_clock::time_point when;
    uint64_t offCoreNs;
};
Moment Now() { return {std::chrono::steady_clock::now(), OffCoreNs()}; }

int32_t WINAPI NoteReportMoment(int32_t, void *pUserData) {
    static_cast<std::vector<Moment> *>(pUserData)->push_back(Now());
    return 1;
}

struct PacedRun {
    int32_t result;
    size_t reports;
    // Of the 50 steps (each one wait and one step's drawing): how far the worst strays from
    // 20 ms, not counting lateness the thread spent kept off a core. A machine with more
    // runnable threads than cores holds a thread back for milliseconds, polling or not.
    double worstStepErrorMs;
    double cpuMs, wallMs;
};

// A wipe from the left, 1 pixel a step across 50: 50 steps, each followed by the 20 ms
// wait, on the platform's own clock.
PacedRun RunPacedWipe() {
    zefx::test::Surface dst(50, 4), src(50, 4, RGB(0, 0, 255));
    std::vector<Moment> reports;
    reports.reserve(64);
    Z_KrnSetStatusCallback(NoteReportMoment, &reports);
    const double cpu0 = ThreadCpuMs();
    const Moment start = Now();
    PacedRun run{};
    run.result = Z_EfxEffectBlt(dst.dc, 0, 0, 50, 4, src.dc, 0, 0, 2000, 1, 20, 1, 1, FALSE, 0, 0, 0, SRCCOPY);
    const Moment end = Now();
    run.cpuMs = ThreadCpuMs() - cpu0;
    Z_KrnSetStatusCallback(nullptr, nullptr);
    run.wallMs = std::chrono::duration<double, std::milli>(end.when - start.when).count();
    run.reports = reports.size();
    // A step's wait follows its report: from each step's report to the next (the last to
    // the return) is one wait and one step's drawing.
    reports.push_back(end);
    for (size_t k = 1; k + 1 < reports.size(); ++k) {
        double ms = std::chrono::duration<double, std::milli>(reports[k + 1].when - reports[k].when).count();
        double offCoreMs = static_cast<double>(reports[k + 1].offCoreNs - reports[k].offCoreNs) * 1e-6;
        // Time off a core can only make a step late, and need not: a thread held back while
        // still ahead of its deadline loses nothing.
        double error = ms < 20.0 ? 20.0 - ms : std::max(0.0, ms - 20.0 - offCoreMs);
        run.worstStepErrorMs = std::max(run.worstStepErrorMs, error);
    }
    return run;
}

TEST(Pacing, PacedTransitionKeepsItsStepTimesWhileSleeping) {
    ASSERT_LT(GetVersion(), 0x80000000u);
    PacedRun run = RunPacedWipe();
    ASSERT_EQ(run.result, EFX_SUCCESS);
    ASSERT_EQ(run.reports, 51u);  // 0, then one per step
    EXPECT_LE(run.worstStepErrorMs, 1.0) << "ms from 20 of the worst step";
    EXPECT_LT(run.cpuMs, 0.2 * run.wallMs) << run.cpuMs << " ms of CPU in " << run.wallMs << " ms";
}

// Counter 0 of the interval timer, simulated: its inverted value moves on by `step` at
// every reading (after the reading), wrapping at 16 bits; `total` counts without the wrap.
struct SimulatedTimer {
    uint32_t inverted = 0;
    uint32_t step = 1;
    uint64_t total = 0;
    uint32_t reads = 0;
    std::vector<uint16_t> script;  // when not empty: the inverted readings, in order
};
thread_local SimulatedTimer *tlsTimer = nullptr;

uint16_t SimulatedCounter() {
    SimulatedTimer &t = *tlsTimer;
    uint16_t value;
    if (!t.script.empty()) {
        value = t.script.at(t.reads);
    } else {
        value = static_cast<uint16_t>(t.inverted);
        t.inverted = (t.inverted + t.step) & 0xFFFFu;
        t.total += t.step;
    }
    ++t.reads;
    return static_cast<uint16_t>(~value);  // the chip counts down
}

struct TimerScope {
    explicit TimerScope(SimulatedTimer &t) : sources(Sources{OlderVersion, nullptr, SimulatedCounter}) { tlsTimer = &t; }
    ~TimerScope() { tlsTimer = nullptr; }
    ScopedSources sources;
};

TEST(Pacing, TimerRateProbe) {
    struct Case {
        uint32_t start, step, rate, reads;
    };
    // Counting by 1 shows an even reading at once or at the second reading; counting by 2
    // from an odd value stays odd for all 100 probe readings.
    for (Case c : {Case{0x0100, 1, 1193, 1}, Case{0x0101, 1, 1193, 2}, Case{0x0001, 2, 2386, 100},
                   Case{0xFFF1, 2, 2386, 100}}) {
        SimulatedTimer t;
        t.inverted = c.start;
        t.step = c.step;
        TimerScope scope(t);
        EXPECT_EQ(zefx::pacing::ProbeTimerRate(), c.rate) << c.start;
        EXPECT_EQ(t.reads, c.reads) << c.start;
    }
}

TEST(Pacing, TimerWaitCountsExactMilliseconds) {
    struct Case {
        uint32_t start, step, delay;
        uint64_t counts;  // from the first reading after the probe to the last reading
    };
    for (Case c : {
             Case{0x0100, 1, 1, 1193},      // counting by 1
             Case{0x0100, 1, 7, 7 * 1193},  // no rounding on this family
             Case{0xFF00, 1, 1, 1193},      // the counter wraps on the way; target above 0x10000
             Case{0x0000, 1, 200, 200 * 1193},   // several laps: target above 0x30000
             Case{0x0001, 2, 3, 3 * 2386},  // counting by 2
             Case{0xFF01, 2, 2, 2 * 2386},  // by 2 through a wrap
         }) {
        SimulatedTimer t;
        t.inverted = c.start;
        t.step = c.step;
        TimerScope scope(t);
        uint32_t probeReads = c.step == 2 ? 100 : (c.start & 1) + 1;
        zefx::pacing::Delay(c.delay);
        // reads = probe + first + one per count step until the target.
        uint64_t afterProbe = static_cast<uint64_t>(t.reads - probeReads - 1) * c.step;
        EXPECT_EQ(afterProbe, c.counts) << std::hex << c.start << " " << c.delay;
    }
}

TEST(Pacing, TimerWrapWithTargetInTheLapStops) {
    // Probe: even, rate 1193. first 0x0020; target 0x04C9 lies in this lap. The reading
    // after 0x0030 is smaller: the counter went round past the target, so the wait ends.
    SimulatedTimer t;
    t.script = {0x0010, 0x0020, 0x0030, 0x0010, 0x0040};
    TimerScope scope(t);
    zefx::pacing::Delay(1);
    EXPECT_EQ(t.reads, 4u);
}

TEST(Pacing, TimerWrapWithTargetBeyondTheLapGoesOn) {
    // first 0xFF00 + 1193 = 0x103A9: after the wrap the target becomes 0x03A9.
    SimulatedTimer t;
    t.script = {0x0010, 0xFF00, 0xFFF0, 0x0100, 0x03A8, 0x03A9, 0x0500};
    TimerScope scope(t);
    zefx::pacing::Delay(1);
    EXPECT_EQ(t.reads, 6u);
}

TEST(Pacing, TimerWaitTooLongForOneTargetIsCountedInFull) {
    // 4,000,000 ms is 4,772,000,000 counts: one 32-bit target would wrap and end the wait
    // after a tenth of it. A counter racing by half a lap per reading shows the full count.
    SimulatedTimer t;
    t.step = 0x8000;
    TimerScope scope(t);
    zefx::pacing::Delay(4000000);
    EXPECT_GE(t.total, uint64_t{1193} * 4000000);
    // Each of the four parts adds a probe reading, a first reading and one overshoot at most.
    EXPECT_LT(t.total, uint64_t{1193} * 4000000 + 4 * 4 * 0x8000);
}

TEST(Pacing, TimerZeroDelayReadsNothing) {
    SimulatedTimer t;
    TimerScope scope(t);
    zefx::pacing::Delay(0);
    EXPECT_EQ(t.reads, 0u);
}

TEST(Pacing, TimerModelOnTheMonotonicClock) {
    // Without the ports, the timer is modelled at its 1.193 MHz counting by 1.
    ScopedSources sources(Sources{OlderVersion, nullptr, nullptr});
    EXPECT_EQ(zefx::pacing::ProbeTimerRate(), 1193u);
    auto t0 = std::chrono::steady_clock::now();
    zefx::pacing::Delay(3);
    auto waited = std::chrono::steady_clock::now() - t0;
    EXPECT_GE(waited, std::chrono::microseconds(2900));
    EXPECT_LT(waited, std::chrono::milliseconds(500));
}

TEST(Pacing, SourcesAreRestoredAndPerThread) {
    {
        ScopedSources sources(Sources{OlderVersion, SteppingTick, nullptr});
        // Another thread still waits on the platform's own clock.
        std::thread([] { EXPECT_EQ(zefx::pacing::SetSources(Sources{}).version, nullptr); }).join();
        Sources inside = zefx::pacing::SetSources(Sources{OlderVersion, SteppingTick, nullptr});
        EXPECT_EQ(inside.version, OlderVersion);
        EXPECT_EQ(inside.tick, SteppingTick);
    }
    EXPECT_EQ(zefx::pacing::SetSources(Sources{}).version, nullptr);
}

}  // namespace
