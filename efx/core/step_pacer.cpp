// Reports and waits of the effect routines.
#include "core/step_pacer.h"

#include "core/pacing.h"

#include <zefx/efx.h>

namespace zefx::core {

bool StepPacer::Start(int64_t steps) {
    result_ = ProgressStart(&progress_, StepCount(steps));
    return result_ == EFX_SUCCESS;
}

bool StepPacer::Report() {
    if (taken_ < progress_.steps) {
        taken_++;
        result_ = ProgressStep(&progress_);
    }
    return result_ == EFX_SUCCESS;
}

void StepPacer::Wait() const { pacing::Delay(delayMs_); }

}  // namespace zefx::core
