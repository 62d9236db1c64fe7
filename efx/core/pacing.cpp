// The wait after each step. The NT family waits in multiples of 5 ms of the millisecond
// tick count: it sleeps through most of the wait and polls the tick count only for the
// last stretch, so the pace stays exact without spending a core on it. The older family
// counts the programmable interval timer exactly in a busy loop: its counter laps every
// 55 ms and that family's sleeps are as coarse, so a sleep could pass a whole lap unseen.
#include "core/pacing.h"

#include <chrono>
#if defined(_MSC_VER) && defined(_M_IX86)
#include <intrin.h>
#endif

namespace zefx::pacing {
namespace {

thread_local Sources tlsSources;

DWORD Version() { return tlsSources.version != nullptr ? tlsSources.version() : GetVersion(); }
DWORD Tick() { return tlsSources.tick != nullptr ? tlsSources.tick() : GetTickCount(); }

// The counter counts down; inverted it grows with time.
uint32_t ReadTimer() {
    uint16_t raw = tlsSources.timer != nullptr ? tlsSources.timer() : ReadTimerPorts();
    return static_cast<uint16_t>(~raw);
}

// Spends a little time between two accesses to the timer's ports, as the chip needs.
#if defined(__GNUC__)
__attribute__((noinline)) void PortPause() { asm volatile(""); }
#else
__declspec(noinline) void PortPause() {}
#endif

constexpr uint32_t kCountsPerMsBy1 = 1193;
constexpr uint32_t kCountsPerMsBy2 = 2386;
constexpr int kRateProbeReadings = 100;
constexpr uint32_t kCounterSpan = 0x10000;

#if defined(_WIN32)
// The platform's sleep and its tick count both move with the clock interrupt, 15.6 ms apart
// unless a program raised the timer resolution: a sleep can end up to one interrupt late.
constexpr uint32_t kSleepMarginMs = 16;
#else
// A sleep here ends 0.05 to 0.2 ms late on an idle machine, rarely above 1 ms under load
// (bench/pacing_bench.cpp); the tick count's start reading lags by up to 1 ms more.
constexpr uint32_t kSleepMarginMs = 2;
#endif

SleepSource Sleeper() {
    if (tlsSources.sleep != nullptr) return tlsSources.sleep;
    if (tlsSources.tick != nullptr) return nullptr;
    return [](DWORD milliseconds) { Sleep(milliseconds); };
}

void WaitTicks(uint32_t milliseconds) {
    uint32_t rounded = (milliseconds / 5u) * 5u;
    if (rounded == 0) return;
    const SleepSource sleep = Sleeper();
    DWORD start = Tick();
    for (;;) {
        // Unsigned difference: a wrap of the tick count between the readings is harmless.
        uint32_t elapsed = static_cast<DWORD>(Tick() - start);
        if (elapsed >= rounded) return;
        // A sleep that ends early only brings the next reading sooner.
        uint32_t left = rounded - elapsed;
        if (sleep != nullptr && left > kSleepMarginMs) sleep(left - kSleepMarginMs);
    }
}

// Longest wait counted against one target: 2386 counts/ms times this, plus a reading,
// stays below 2^32.
constexpr uint32_t kTimerChunkMs = 1000000;

void WaitTimerOnce(uint32_t milliseconds) {
    uint32_t rate = ProbeTimerRate();
    uint32_t previous = ReadTimer();
    uint32_t target = rate * milliseconds + previous;  // unsigned 32-bit, as the counts go
    for (;;) {
        uint32_t reading = ReadTimer();
        if (reading >= target) return;
        if (reading < previous) {
            // The 16-bit counter wrapped: a target within this lap has been passed.
            if (target < kCounterSpan) return;
            target -= kCounterSpan;
        }
        previous = reading;
    }
}

void WaitTimer(uint32_t milliseconds) {
    if (milliseconds == 0) return;
    // A target of rate x n counts would wrap 32 bits beyond about 1,800,000 ms and cut the
    // wait short; longer waits are counted in parts.
    while (milliseconds > kTimerChunkMs) {
        WaitTimerOnce(kTimerChunkMs);
        milliseconds -= kTimerChunkMs;
    }
    WaitTimerOnce(milliseconds);
}

}  // namespace

Sources SetSources(const Sources &sources) {
    Sources previous = tlsSources;
    tlsSources = sources;
    return previous;
}

uint16_t ReadTimerPorts() {
#if defined(_WIN32) && (defined(__i386__) || defined(_M_IX86)) && defined(__GNUC__)
    // Only the older family reaches this branch, where the ports are open to applications.
    uint8_t low;
    uint8_t high;
    asm volatile("outb %b0, $0x43" : : "a"(static_cast<uint8_t>(0)));
    PortPause();
    asm volatile("inb $0x40, %b0" : "=a"(low));
    PortPause();
    asm volatile("inb $0x40, %b0" : "=a"(high));
    return static_cast<uint16_t>(low | (high << 8));
#elif defined(_MSC_VER) && defined(_M_IX86)
    __outbyte(0x43, 0);
    PortPause();
    unsigned char low = __inbyte(0x40);
    PortPause();
    unsigned char high = __inbyte(0x40);
    return static_cast<uint16_t>(low | (high << 8));
#else
    // No port access here: model counter 0 in rate-generator mode, reloaded at 0x10000,
    // counting down at the timer's input clock on a monotonic clock.
    PortPause();
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                  std::chrono::steady_clock::now().time_since_epoch())
                  .count();
    // Split so the product stays within 64 bits for centuries of uptime.
    uint64_t seconds = static_cast<uint64_t>(ns) / 1000000000u;
    uint64_t rest = static_cast<uint64_t>(ns) % 1000000000u;
    uint64_t counts = seconds * 1193182u + rest * 1193182u / 1000000000u;
    PortPause();
    return static_cast<uint16_t>(0xFFFFu - (counts & 0xFFFFu));
#endif
}

uint32_t SleepMarginMs() { return kSleepMarginMs; }

uint32_t ProbeTimerRate() {
    for (int i = 0; i < kRateProbeReadings; ++i) {
        if ((ReadTimer() & 1u) == 0) return kCountsPerMsBy1;
    }
    return kCountsPerMsBy2;
}

void Delay(uint32_t milliseconds) {
    // The top bit of the version word is clear on the NT family.
    if (Version() < 0x80000000u) {
        WaitTicks(milliseconds);
    } else {
        WaitTimer(milliseconds);
    }
}

}  // namespace zefx::pacing
