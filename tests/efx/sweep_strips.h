// Sweep expectations of the repeated strips (codes 10000 to 10003) and the line blinds
// (11000 to 11006): every member reveals the whole area and reports the percent walk of its
// step count, and the count is the walk's own. A step larger than the extent is taken as
// the extent by the blinds, so their counts use the smaller of the two. With the step taken
// as given the counts would be nStep for the interlaced members and (nStep + T - 1) / nStep
// for the staircase; they differ exactly when nStep exceeds the extent, and the steps they
// add would draw nothing. The staircase keeps its one empty last step where the extent is not
// a whole number of blinds (W = 7, S = 3: five steps, the fifth draws nothing).
#pragma once

#include "sweep.h"

#include <algorithm>
#include <cstdint>

namespace zefx::sweep {

inline uint32_t StripsSteps(int32_t nEffect, int32_t nWidth, int32_t nHeight, int32_t nStep) {
    const int64_t L = nEffect <= 10001 ? nHeight : nWidth;
    return L <= 0 ? 0u : static_cast<uint32_t>((L + nStep - 1) / nStep);
}

inline uint32_t BlindsSteps(int32_t nEffect, int32_t nWidth, int32_t nHeight, int32_t nStep) {
    const int64_t W = nWidth, H = nHeight;
    switch (nEffect) {
        case 11000: return static_cast<uint32_t>(std::min<int64_t>(nStep, H));
        case 11001: return static_cast<uint32_t>(std::min<int64_t>(nStep, W));
        case 11006: return static_cast<uint32_t>(std::min<int64_t>(nStep, std::max(W, H)));
        default: break;
    }
    const int64_t L = nEffect <= 11003 ? W : H;
    const int64_t S = std::min<int64_t>(nStep, L);
    if (S <= 0) return 0;
    const int64_t T = (S - 1) * S + L;
    return static_cast<uint32_t>((S + T - 1) / S);
}

inline const Expectation kStripsExpectations[] = {
    {Drawing::Everything, true, StripsSteps},
    {Drawing::Everything, true, BlindsSteps},
};

}  // namespace zefx::sweep
