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

// Every member over areas from empty to odd sizes, steps from 1 to INT32_MAX, every way of
// composing the source, with and without a callback, and stops at the first reports.
inline void RunFramesSweep(int32_t nFirst, int32_t nLast, const zefx::sweep::Expectation &e) {
    struct Area {
        int32_t w, h;
    };
    const Area areas[] = {{0, 0}, {1, 1}, {1, 17}, {17, 1}, {0, 5}, {6, 0}, {8, 8}, {10, 7}, {6, 9}, {7, 12}, {64, 3}, {33, 21}, {97, 61}};
    int failures = 0, cases = 0;
    for (int32_t code = nFirst; code <= nLast; code++)
        for (const Area &a : areas)
            for (int32_t s : {1, 2, 3, 4, 7, std::max(a.w, a.h) + 5, INT32_MAX})
                for (bool cb : {false, true})
                    for (Source src : {Source::Plain, Source::ColorKey, Source::SourceRop, Source::TwoPasses})
                        for (int stop : {-1, 0, 1, 3}) {
                            if (!cb && stop >= 0) continue;
                            const Case c{code, a.w, a.h, s, cb, src, stop};
                            cases++;
                            const std::string what = Run(c, e);
                            if (!what.empty() && ++failures <= 20) ADD_FAILURE() << c.Describe() << ": " << what;
                        }
    EXPECT_EQ(failures, 0) << "of " << cases << " cases";
}

}  // namespace zefx::sweep
