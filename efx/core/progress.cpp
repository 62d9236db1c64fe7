// Percent reports to the caller's status callback. One division per routine at the start;
// each step only adds, carrying the remainder of 100 / steps so that the last of exactly
// steps steps lands on 100.
#include "core/progress.h"

#include <zefx/efx.h>

namespace zefx::core {

namespace {

int32_t Report(Progress *progress, uint32_t percent) {
    progress->result = progress->callback(static_cast<int32_t>(percent), progress->userData);
    return progress->result;
}

}  // namespace

int32_t ProgressStart(Progress *progress, uint32_t steps) {
    if (progress == nullptr) return EFX_ERR_PARAMETER;
    // The callback is looked up once: one the caller installs during the run is not seen.
    progress->userData = nullptr;
    progress->callback = Z_KrnGetStatusCallback(&progress->userData);
    progress->result = EFX_SUCCESS;
    progress->steps = steps;
    progress->percent = 0;
    progress->carry = 0;
    progress->quotient = 0;
    progress->remainder = 0;
    if (progress->callback == nullptr) return EFX_SUCCESS;
    // A routine with nothing to do (zero steps) still reports its start, 0, so the caller
    // sees the call begin; it takes no steps, so no further report follows. The percent
    // set-up is skipped rather than divided by zero.
    if (steps != 0) {
        progress->quotient = 100u / steps;
        progress->remainder = 100u % steps;
    }
    return Report(progress, 0);
}

int32_t ProgressStep(Progress *progress) {
    if (progress == nullptr) return EFX_ERR_PARAMETER;
    if (progress->callback == nullptr) return EFX_SUCCESS;
    // Once the caller asked to stop, it is never called again; the stop value stands.
    if (progress->result != EFX_SUCCESS) return progress->result;
    // Zero steps were announced: a step taken anyway has no percent to move.
    if (progress->steps == 0) return EFX_SUCCESS;
    progress->percent += progress->quotient;
    progress->carry += progress->remainder;
    if (progress->carry >= progress->steps) {
        progress->percent += 1;
        progress->carry -= progress->steps;
        return Report(progress, progress->percent);
    }
    // Above 100 steps the quotient is 0: only the carry moves the percent.
    if (progress->quotient != 0) return Report(progress, progress->percent);
    return EFX_SUCCESS;
}

}  // namespace zefx::core
