// Progress reports and pacing, shared by every effect routine: a report of the percent done
// to the caller's status callback after each step, and a fixed busy wait.
#pragma once

#include <zefx/kernel.h>

#include <cstdint>

struct EfxProgress {
    uint32_t nSteps;      // steps the routine will report
    uint32_t nPercent;    // last percent reached
    uint32_t nQuotient;   // 100 / nSteps
    uint32_t nRemainder;  // 100 % nSteps
    uint32_t nCarry;      // accumulated remainder
    StatusCallback pfnCallback;  // null: no reports
    void *pUserData;
    int32_t nResult;  // the last answer, initially 1
};

// Looks up the callback and, when there is one, reports 0. Returns the callback's answer,
// or 1 when there is none. With nSteps 0 the start is still reported (0) and steps report
// nothing. Once the callback has answered anything but 1, it is not called again.
int32_t EfxProgressStart(EfxProgress *pProgress, uint32_t nSteps);
// Advances one step and reports when the percent moved. Returns the answer, or 1.
int32_t EfxProgressStep(EfxProgress *pProgress);
// The wait after a step.
void EfxDelay(uint32_t nMilliseconds);
