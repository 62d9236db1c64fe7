// The sources the pacing wait reads: the platform's version word, its millisecond tick
// count, its sleep and, on the older platform family, counter 0 of the programmable
// interval timer. Each can be replaced on the calling thread, so the wait's arithmetic
// (rounding, tick wrap, sleeping, timer rate probe and counter wrap) can be run against
// simulated clocks.
#pragma once

#include <zefx/platform.h>

#include <cstdint>

namespace zefx::pacing {

using VersionSource = DWORD (*)();
using TickSource = DWORD (*)();
using SleepSource = void (*)(DWORD milliseconds);
// Counter 0 as latched and read from its ports (low byte, then high byte): it counts down.
using TimerCounterSource = uint16_t (*)();

struct Sources {
    VersionSource version = nullptr;     // null: GetVersion
    TickSource tick = nullptr;           // null: GetTickCount
    TimerCounterSource timer = nullptr;  // null: the timer's ports (see ReadTimerPorts)
    // null: Sleep, but only while the tick count is the platform's own; a simulated tick
    // count does not move while the thread really sleeps, so it is polled throughout.
    SleepSource sleep = nullptr;
};

// The wait after each step of an effect: the milliseconds rounded down to a multiple of 5 on
// the NT family, counted exactly on the interval timer on the older one.
void Delay(uint32_t milliseconds);

// How far before the end of a tick-count wait the sleeping stops and polling takes over:
// enough for the sleep's overshoot plus the up to 1 ms by which the tick count's start
// reading may lag the real start.
uint32_t SleepMarginMs();

// Installs the sources of the calling thread and returns those they replace.
Sources SetSources(const Sources &sources);

// Counter 0 of the interval timer read through its ports: latch (0 to port 0x43), pause,
// low byte from 0x40, pause, high byte from 0x40. Where the ports cannot be reached from
// here, the counter is modelled on a monotonic clock at the timer's 1,193,182 Hz.
uint16_t ReadTimerPorts();

// Counts per millisecond of the interval timer, probed anew: 1193 when it counts by 1,
// 2386 when all of up to 100 readings are odd (it counts by 2). Reads through the
// calling thread's timer source.
uint32_t ProbeTimerRate();

// Restores the previous sources at scope end.
class ScopedSources {
  public:
    explicit ScopedSources(const Sources &sources) : previous_(SetSources(sources)) {}
    ~ScopedSources() { SetSources(previous_); }
    ScopedSources(const ScopedSources &) = delete;
    ScopedSources &operator=(const ScopedSources &) = delete;

  private:
    Sources previous_;
};

}  // namespace zefx::pacing
