// Sweep expectations of the circle and ellipse reveals (codes 15000 to 15035 and 16000 to
// 16035): every member ends with the whole area showing the source, thanks to the last
// unclipped copy. The step counts are not pinned here: they follow the walks of the
// shapes' paths, which the class's own tests check member by member. The other codes of
// 15000 to 16999 are refused, as the catalog tells.
#pragma once

#include "sweep.h"

namespace zefx::sweep {

// An empty area returns before the callback is looked up.
inline uint32_t ShapedWalked(int32_t, int32_t nWidth, int32_t nHeight, int32_t) {
    return nWidth == 0 || nHeight == 0 ? kNoReports : UINT32_MAX - 1;
}

inline const Expectation kShapedExpectations[] = {
    {Drawing::Everything, true, nullptr, ShapedWalked, EFX_SUCCESS, true},
};

}  // namespace zefx::sweep
