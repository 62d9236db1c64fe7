// The sweep's lines for the rolls (codes 7000 to 7263): how many steps a code counts for an
// area and a step. The rolls from the left or right and the row halves count ceil(W / S),
// those from the top or bottom and the column halves ceil(H / S), and the quarter rolls the
// sum over their quarters of ceil(w / S) for the sideways modes (0, 1) and ceil(h / S) for
// the up and down ones (2, 3). Every roll walks exactly the steps it counts, so its reports
// end at 100; a quarter roll's last report comes before its last true copy.
#pragma once

#include "sweep.h"

#include <zefx/efx.h>

#include <algorithm>
#include <cstdint>

inline int64_t RollCeil(int64_t a, int64_t s) { return a <= 0 ? 0 : (a + s - 1) / s; }

inline uint32_t RollSteps(int32_t nEffect, int32_t nWidth, int32_t nHeight, int32_t nStep) {
    const int64_t W = nWidth, H = nHeight, S = nStep;
    if (nEffect <= EFX_RANGE_ROLL_LAST) {
        switch (nEffect) {
            case 7000: case 7001: case 7004: case 7005: return static_cast<uint32_t>(RollCeil(W, S));
            default: return static_cast<uint32_t>(RollCeil(H, S));
        }
    }
    const int32_t k = nEffect - EFX_RANGE_ROLL_DIGITS_FIRST;
    const int32_t modes[4] = {k / 64 % 4, k / 16 % 4, k / 4 % 4, k % 4};  // top-left first
    const int64_t left = W / 2, right = W - W / 2, top = H / 2, bottom = H - H / 2;
    const int64_t widths[4] = {left, right, left, right}, heights[4] = {top, top, bottom, bottom};
    int64_t n = 0;
    for (int q = 0; q < 4; q++) n += RollCeil(modes[q] < 2 ? widths[q] : heights[q], S);
    return static_cast<uint32_t>(std::min<int64_t>(n, UINT32_MAX));
}

inline const zefx::sweep::Expectation kRollExpectations[] = {
    {zefx::sweep::Drawing::Everything, true, RollSteps},
    {zefx::sweep::Drawing::Everything,
     true, RollSteps},
};
