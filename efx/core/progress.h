// Progress reports, shared by every effect routine: the percent done, reported to the
// caller's status callback after each step.
#pragma once

#include <zefx/kernel.h>

#include <cstdint>

namespace zefx::core {

struct Progress {
    uint32_t steps;           // steps the routine will report
    uint32_t percent;         // last percent reached
    uint32_t quotient;        // 100 / steps
    uint32_t remainder;       // 100 % steps
    uint32_t carry;           // accumulated remainder
    StatusCallback callback;  // null: no reports
    void *userData;
    int32_t result;  // the last answer, initially 1
};

// Looks up the callback and, when there is one, reports 0. Returns the callback's answer,
// or 1 when there is none. With steps 0 the start is still reported (0) and steps report
// nothing. Once the callback has answered anything but 1, it is not called again.
int32_t ProgressStart(Progress *progress, uint32_t steps);
// Advances one step and reports when the percent moved. Returns the answer, or 1.
int32_t ProgressStep(Progress *progress);

}  // namespace zefx::core
