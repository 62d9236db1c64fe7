// Sweep expectations of the dissolves (12000 to 12009): every member reveals the whole area
// and reports the percent walk of its step count: one step per block for the grid members
// (12000 to 12003, 12005), one per strip for 12004 (columns plus rows), one per band of four
// blocks' thickness for the band members (12006, 12007 across the width; 12008, 12009 down
// the height).
#pragma once

#include "sweep.h"

#include <algorithm>
#include <cstdint>

namespace zefx::sweep {

inline int64_t DissolveCeil(int64_t a, int64_t s) { return a <= 0 ? 0 : (a + s - 1) / s; }

inline uint32_t DissolveSteps(int32_t nEffect, int32_t nWidth, int32_t nHeight, int32_t nStep) {
    const int64_t W = nWidth, H = nHeight, S = nStep;
    const int64_t cols = DissolveCeil(W, S), rows = DissolveCeil(H, S);
    int64_t n = 0;
    switch (nEffect) {
        case 12004: n = cols + rows; break;
        case 12006: case 12007: n = DissolveCeil(W, 4 * S); break;
        case 12008: case 12009: n = DissolveCeil(H, 4 * S); break;
        default: n = cols * rows; break;
    }
    return static_cast<uint32_t>(std::min<int64_t>(n, UINT32_MAX));
}

inline const Expectation kDissolveExpectations[] = {
    {Drawing::Everything, true, DissolveSteps},
};

}  // namespace zefx::sweep
