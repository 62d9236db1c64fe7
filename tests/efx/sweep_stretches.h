// Sweep expectations of the stretches (codes 8000 to 8259): every member reveals the whole
// area, its last step of every part being a 1:1 copy, and reports the percent walk of its
// step count. 8000 and 8001 walk ceil(W / S) steps, 8002 and 8003 ceil(H / S); a quarter
// member walks, for each quarter, ceil(w / S) when it grows across its width and ceil(h / S)
// when it grows down or up its height (an empty quarter still walks its height), and
// reports their sum. Every walk takes exactly its counted steps.
#pragma once

#include "sweep.h"

#include <zefx/efx.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace zefx::sweep {

inline int64_t StretchCeil(int64_t a, int64_t s) { return a <= 0 ? 0 : (a + s - 1) / s; }

inline uint32_t StretchSteps(int32_t nEffect, int32_t nWidth, int32_t nHeight, int32_t nStep) {
    const int64_t W = nWidth, H = nHeight, S = nStep;
    if (nEffect <= EFX_RANGE_STRETCH_LAST) {
        const bool bRows = nEffect >= EFX_RANGE_STRETCH_FIRST + 2;
        return static_cast<uint32_t>(StretchCeil(bRows ? H : W, S));
    }
    const int32_t k = nEffect - EFX_RANGE_STRETCH_DIGITS_FIRST;
    const int32_t modes[4] = {k / 64 % 4, k / 16 % 4, k / 4 % 4, k % 4};  // top-left first
    const int64_t widths[4] = {W / 2, W - W / 2, W / 2, W - W / 2};
    const int64_t heights[4] = {H / 2, H / 2, H - H / 2, H - H / 2};
    int64_t total = 0;
    for (int q = 0; q < 4; q++) total += StretchCeil(modes[q] < 2 ? widths[q] : heights[q], S);
    return static_cast<uint32_t>(std::min<int64_t>(total, UINT32_MAX));
}

inline const Expectation kStretchesExpectations[] = {
    {Drawing::Everything, true, StretchSteps},
    {Drawing::Everything, true,
     StretchSteps},
};

}  // namespace zefx::sweep
