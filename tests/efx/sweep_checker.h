// Sweep expectations of the checkerboards (13000 to 13007) and the snakes and spirals
// (14000 to 14007): every member reveals the whole area and reports the percent walk of
// its step count. The counts are the classes' own formulas. The outward spirals 14005 and
// 14007 count rings from the shorter side, (ceil(min(W, H) / S) + 1) / 2, but walk until
// the whole area is covered, which takes more rings when the area is not square or its
// top margin is not a multiple of S (8 x 8, step 4: two rings, one counted): their reports
// reach 100 early and the rings after that report nothing.
#pragma once

#include "sweep.h"

#include <algorithm>
#include <cstdint>

namespace zefx::sweep {

inline int64_t CheckerCeil(int64_t a, int64_t s) { return a <= 0 ? 0 : (a + s - 1) / s; }

inline uint32_t CheckerSteps(int32_t nEffect, int32_t nWidth, int32_t nHeight, int32_t nStep) {
    const int64_t W = nWidth, H = nHeight, S = nStep;
    const bool bRows = nEffect == 13000 || nEffect == 13001 || nEffect == 13004 || nEffect == 13005;
    return static_cast<uint32_t>(2 * CheckerCeil(bRows ? H : W, S));
}

inline uint32_t SnakeSteps(int32_t nEffect, int32_t nWidth, int32_t nHeight, int32_t nStep) {
    const int64_t W = nWidth, H = nHeight, S = nStep;
    int64_t n = 0;
    switch (nEffect) {
        case 14004: case 14006: n = (CheckerCeil(W, S) + 1) / 2; break;
        case 14005: case 14007: n = (CheckerCeil(std::min(W, H), S) + 1) / 2; break;
        default: n = CheckerCeil(W, S) * CheckerCeil(H, S); break;
    }
    return static_cast<uint32_t>(std::min<int64_t>(n, UINT32_MAX));
}

inline const Expectation kCheckerExpectations[] = {
    {Drawing::Everything, true, CheckerSteps},
    {Drawing::Everything, true, SnakeSteps},
};

}  // namespace zefx::sweep
