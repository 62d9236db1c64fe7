// The sweep's lines for the quarter wipes: how many steps a code walks for an area and a
// step. Every quarter walks its own strips or diagonals: ceil(w / S) for the horizontal
// wipes, ceil(h / S) for the vertical ones, ceil((w + h) / S) for the staircases; the code
// reports their sum.
#pragma once

#include "sweep.h"

#include <zefx/efx.h>

#include <algorithm>
#include <cstdint>

inline uint32_t QuarterWipeSteps(int32_t nEffect, int32_t nWidth, int32_t nHeight, int32_t nStep) {
    const bool bDiagonal = nEffect >= EFX_RANGE_QUARTER_HIGH_FIRST;
    const int32_t k = nEffect - (bDiagonal ? EFX_RANGE_QUARTER_HIGH_FIRST : EFX_RANGE_QUARTER_FIRST);
    const int32_t modes[4] = {k / 64 % 4, k / 16 % 4, k / 4 % 4, k % 4};  // top-left first
    const int64_t left = nWidth / 2, right = nWidth - nWidth / 2, top = nHeight / 2, bottom = nHeight - nHeight / 2;
    const int64_t widths[4] = {left, right, left, right}, heights[4] = {top, top, bottom, bottom};
    const int64_t s = nStep;
    int64_t total = 0;
    for (int q = 0; q < 4; q++) {
        const int64_t extent = bDiagonal ? widths[q] + heights[q] : modes[q] < 2 ? widths[q] : heights[q];
        total += (extent + s - 1) / s;
    }
    return static_cast<uint32_t>(std::min<int64_t>(total, UINT32_MAX));
}

inline const zefx::sweep::Expectation kQuarterExpectations[] = {
    {zefx::sweep::Drawing::Everything, true,
     QuarterWipeSteps},
    {zefx::sweep::Drawing::Everything, true, QuarterWipeSteps},
};
