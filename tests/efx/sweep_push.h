// Sweep expectations of the pushes (codes 5000 to 5263): every member ends showing the whole
// source and reports the percent walk of its step count. The whole-area and half pushes
// count one step per strip along their axis (the halves move together, one report a step);
// the quarter pushes count the strips of each quarter along its own direction, a quarter of
// width or height 0 along its direction taking none.
#pragma once

#include "sweep.h"

#include <cstdint>

namespace zefx::sweep {

inline int64_t PushCeil(int64_t a, int64_t s) { return a <= 0 ? 0 : (a + s - 1) / s; }

inline uint32_t PushSteps(int32_t nEffect, int32_t nWidth, int32_t nHeight, int32_t nStep) {
    const int64_t W = nWidth, H = nHeight, S = nStep;
    int64_t n = 0;
    if (nEffect <= 5007) {
        const bool bColumns = nEffect == 5000 || nEffect == 5001 || nEffect == 5004 || nEffect == 5005;
        n = PushCeil(bColumns ? W : H, S);
    } else {
        const int32_t k = nEffect - 5008;
        const int32_t modes[4] = {k / 64 % 4, k / 16 % 4, k / 4 % 4, k % 4};
        const int64_t widths[4] = {W / 2, W - W / 2, W / 2, W - W / 2};
        const int64_t heights[4] = {H / 2, H / 2, H - H / 2, H - H / 2};
        for (int i = 0; i < 4; i++) n += PushCeil(modes[i] < 2 ? widths[i] : heights[i], S);
    }
    return static_cast<uint32_t>(n);
}

inline const Expectation kPushExpectations[] = {
    {Drawing::Everything, true, PushSteps},
    {Drawing::Everything, true, PushSteps},
};

}  // namespace zefx::sweep
