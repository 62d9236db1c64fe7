// Sweep expectations of the frame effects (codes 3000 to 3005) and of the squeeze and the
// zoom (9000 and 9001): every member reveals the whole area and reports the percent walk of
// its step count. The counts are the classes' own formulas. Two frame members may walk
// more steps than they count: 3004 when its first pass leaves no ring out (one more step,
// which only waits: the percent never passes 100) and 3005 when its second pass begins a ring outside the area (one
// more step, which reports nothing once 100 is reached).
#pragma once

#include "sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace zefx::sweep {

// ((min(W, H) + S - 1) / S + 1) / 2 for the closing members and the squeeze; (m + 2S - 1) / S,
// m = min(W, H) / 2, for the opening members and the zoom.
inline uint32_t FrameSteps(int32_t nEffect, int32_t nWidth, int32_t nHeight, int32_t nStep) {
    const int64_t S = nStep, side = std::min(nWidth, nHeight), m = side / 2;
    const bool bOpening = nEffect == 3001 || nEffect == 3003 || nEffect == 3005 || nEffect == 9001;
    if (bOpening) return static_cast<uint32_t>((m + 2 * S - 1) / S);
    return static_cast<uint32_t>(((side + S - 1) / S + 1) / 2);
}

inline const Expectation kFramesExpectations[] = {
    {Drawing::Everything, true, FrameSteps},
    {Drawing::Everything, true, FrameSteps},
};

}  // namespace zefx::sweep
