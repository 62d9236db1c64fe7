// What both kinds of paused walk (a worker thread, or a fiber on the web) note at a report.
#include "api/paused_walk.h"

#include <algorithm>

namespace zefx::api {

bool PausedWalk::Note(int32_t percent, double *progress) {
    const uint32_t passes = input_.call.passes == 0 ? 1u : input_.call.passes;
    *progress = (pass_ - 1 + std::clamp(percent, 0, 100) / 100.0) / passes;
    return !settlesEnd_ || notes_.Note(percent, *surfaces_);
}

}  // namespace zefx::api
