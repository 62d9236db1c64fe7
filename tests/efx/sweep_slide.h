// The sweep's lines for the slides (codes 6000 to 6525): how many steps a code counts for
// an area and a step. The sides, bands and halves count ceil(W / S) or ceil(H / S), the
// corners ceil(max(W, H) / S), and the quarter slides the sum over their quarters of
// ceil(w / S) or ceil(h / S) for the side modes and ceil(max(w, h) / S) for the corner
// modes. Two walks differ from these counts:
// - a corner slide on an empty area returns at once without looking up the callback: the
//   count is 0, yet not even the start (0) is reported;
// - a corner quarter that is empty along one side (w or h 0) arrives at its first visit
//   and takes none of the ceil(max(w, h) / S) steps counted for it, so its code's reports
//   end short of 100 (at 50 for 9 x 1 with step 3).
// SlideWalkedSteps gives the steps walked in those cases.
#pragma once

#include "sweep.h"

#include <zefx/efx.h>

#include <algorithm>
#include <cstdint>

inline int64_t SlideCeil(int64_t a, int64_t s) { return a <= 0 ? 0 : (a + s - 1) / s; }

inline uint32_t SlideSteps(int32_t nEffect, int32_t nWidth, int32_t nHeight, int32_t nStep) {
    const int64_t W = nWidth, H = nHeight, S = nStep;
    int64_t n = 0;
    if (nEffect <= EFX_RANGE_SLIDE_LAST) {
        switch (nEffect) {
            case 6000: case 6001: case 6008: case 6010: case 6011: n = SlideCeil(W, S); break;
            case 6002: case 6003: case 6009: case 6012: case 6013: n = SlideCeil(H, S); break;
            default: n = W == 0 || H == 0 ? 0 : SlideCeil(std::max(W, H), S); break;  // the corners
        }
        return static_cast<uint32_t>(n);
    }
    const bool bCorners = nEffect >= EFX_RANGE_SLIDE_HIGH_FIRST;
    const int32_t k = nEffect - (bCorners ? EFX_RANGE_SLIDE_HIGH_FIRST : EFX_RANGE_SLIDE_DIGITS_FIRST);
    const int32_t modes[4] = {k / 64 % 4, k / 16 % 4, k / 4 % 4, k % 4};  // top-left first
    const int64_t left = W / 2, right = W - W / 2, top = H / 2, bottom = H - H / 2;
    const int64_t widths[4] = {left, right, left, right}, heights[4] = {top, top, bottom, bottom};
    for (int q = 0; q < 4; q++) {
        const int64_t extent = bCorners ? std::max(widths[q], heights[q]) : modes[q] < 2 ? widths[q] : heights[q];
        n += SlideCeil(extent, S);
    }
    return static_cast<uint32_t>(std::min<int64_t>(n, UINT32_MAX));
}

// The steps a code walks, where that differs from its count: kSlideNoReports for a corner
// slide of an empty area, and for the corner quarters the steps of the quarters that are
// not empty along just one side. Otherwise the count.
inline constexpr uint32_t kSlideNoReports = UINT32_MAX;
inline uint32_t SlideWalkedSteps(int32_t nEffect, int32_t nWidth, int32_t nHeight, int32_t nStep) {
    if (nEffect >= 6004 && nEffect <= 6007 && (nWidth == 0 || nHeight == 0)) return kSlideNoReports;
    if (nEffect < EFX_RANGE_SLIDE_HIGH_FIRST) return SlideSteps(nEffect, nWidth, nHeight, nStep);
    const int64_t W = nWidth, H = nHeight;
    const int64_t widths[4] = {W / 2, W - W / 2, W / 2, W - W / 2}, heights[4] = {H / 2, H / 2, H - H / 2, H - H / 2};
    int64_t n = 0;
    for (int q = 0; q < 4; q++)
        if ((widths[q] == 0) == (heights[q] == 0)) n += SlideCeil(std::max(widths[q], heights[q]), nStep);
    return static_cast<uint32_t>(std::min<int64_t>(n, UINT32_MAX - 1));
}

inline const zefx::sweep::Expectation kSlideExpectations[] = {
    {zefx::sweep::Drawing::Everything, true, SlideSteps, SlideWalkedSteps},
    {zefx::sweep::Drawing::Everything,
     true, SlideSteps, SlideWalkedSteps},
    {zefx::sweep::Drawing::Everything,
     true, SlideSteps, SlideWalkedSteps},
};
