// The pace of an effect routine: after each step, the percent done goes to the caller's
// status callback and the record's wait follows. Every routine reports and waits through
// one of these, so all of them count, clamp and stop the same way.
#pragma once

#include "core/progress.h"

#include <cstdint>

namespace zefx::core {

// A step count as the progress reports take it (32-bit unsigned): negative counts are 0,
// counts beyond 32 bits are clamped.
constexpr uint32_t StepCount(int64_t n) {
    return n <= 0 ? 0u : n >= int64_t{UINT32_MAX} ? UINT32_MAX : static_cast<uint32_t>(n);
}

class StepPacer {
public:
    explicit StepPacer(uint32_t delayMs) : delayMs_(delayMs) {}

    // Looks up the callback and reports 0 for a walk of `steps` steps. False when the
    // callback asked to stop.
    bool Start(int64_t steps);
    // Reports one step. The steps past the count (a walk longer than it counted, or one of
    // more than 2^32 steps) report nothing, so the percent never passes 100. False when
    // the callback asked to stop; once it has, it is not called again.
    bool Report();
    // The record's wait after a step.
    void Wait() const;
    // Report, then wait. False when the callback asked to stop; that step's wait is skipped.
    bool Step() {
        if (!Report()) return false;
        Wait();
        return true;
    }
    // Whether steps are left before the count is reached (the percent is below 100).
    bool BelowCount() const { return taken_ < progress_.steps; }
    // 1, or the value with which the callback stopped the walk.
    int32_t Result() const { return result_; }

private:
    Progress progress_{};
    uint32_t delayMs_;
    uint32_t taken_ = 0;  // steps reported so far
    int32_t result_ = 1;
};

}  // namespace zefx::core
