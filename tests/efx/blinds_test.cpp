// The line blinds, codes 11000 to 11006, seen from outside: at every report a status
// callback notes which destination pixels show the source (the wipes' watcher), and a
// simulated tick count tells how many waits have passed. The staircase orders were drawn on
// the platform by tests/platform/probes/strips_on_platform.cpp (W = 8, S = 4: 12342345; W = 7, S = 3:
// 1232343; five steps each).
#include "sweep_strips.h"
#include "sweep_wipes.h"

#include "core/pacing.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using namespace zefx::sweep;
using namespace zefx::test;

const ArrivalCase kMaps[] = {
    // H = 10, S = 4: phase 0 opens rows 0, 4, 8; phase 1 rows 1, 5, 9; phase 2 rows 2, 6;
    // phase 3 rows 3, 7.
    {{11000, 2, 10, 4}, {0, 25, 50, 75, 100},
     "....\n.11.\n.22.\n.33.\n.44.\n.11.\n.22.\n.33.\n.44.\n.11.\n.22.\n....\n"},
    {{11001, 10, 1, 4}, {0, 25, 50, 75, 100}, "............\n.1234123412.\n............\n"},
    // Rows and columns of a phase together: a pixel opens with the first of its two lines.
    {{11006, 5, 4, 2}, {0, 50, 100}, ".......\n.11111.\n.12121.\n.11111.\n.12121.\n.......\n"},
    // W = 8, S = 4: column c opens at step c / 4 + c mod 4; five steps.
    {{11002, 8, 1, 4}, {0, 20, 40, 60, 80, 100}, "..........\n.12342345.\n..........\n"},
    {{11003, 8, 1, 4}, {0, 20, 40, 60, 80, 100}, "..........\n.54324321.\n..........\n"},
    {{11004, 1, 8, 4}, {0, 20, 40, 60, 80, 100}, "...\n.1.\n.2.\n.3.\n.4.\n.2.\n.3.\n.4.\n.5.\n...\n"},
    {{11005, 1, 8, 4}, {0, 20, 40, 60, 80, 100}, "...\n.5.\n.4.\n.3.\n.2.\n.4.\n.3.\n.2.\n.1.\n...\n"},
    // W = 7, S = 3: T = 13, five steps; column 6 opens at step 2, with column 1.
    {{11002, 7, 1, 3}, {0, 20, 40, 60, 80, 100}, ".........\n.1232343.\n.........\n"},
    // S = 1: the interlaced members open every line in one phase, the staircase one line a
    // step, 11002 from the left.
    {{11000, 3, 3, 1}, {0, 100}, ".....\n.111.\n.111.\n.111.\n.....\n"},
    {{11002, 4, 1, 1}, {0, 25, 50, 75, 100}, "......\n.1234.\n......\n"},
    {{11005, 1, 3, 1}, {0, 33, 66, 100}, "...\n.3.\n.2.\n.1.\n...\n"},
    // A step past the extent is taken as the extent: one line a step, and the reports reach
    // 100 with the last line instead of idling through empty steps.
    {{11000, 2, 3, INT32_MAX}, {0, 33, 66, 100}, "....\n.11.\n.22.\n.33.\n....\n"},
    {{11003, 3, 1, INT32_MAX}, {0, 33, 66, 100}, ".....\n.321.\n.....\n"},
    {{11006, 3, 2, 50}, {0, 33, 66, 100}, ".....\n.111.\n.122.\n.....\n"},
};

TEST(Blinds, EachStepOpensItsLines) {
    ExpectArrivals(kMaps);
}

// A stop ends the call at once with the callback's value; what was drawn stays.
const ArrivalCase kStops[] = {
    {{11000, 2, 6, 3, -1, 0}, {0}, "....\n....\n....\n....\n....\n....\n....\n....\n"},
    {{11000, 2, 6, 3, -1, 2}, {0, 33, 66}, "....\n.11.\n.22.\n....\n.11.\n.22.\n....\n....\n"},
    {{11002, 8, 1, 4, -1, 1}, {0, 20}, "..........\n.1........\n..........\n"},
    {{11005, 1, 3, 1, -1, 3}, {0, 33, 66, 100}, "...\n.3.\n.2.\n.1.\n...\n"},
};

TEST(Blinds, AStopEndsTheCallAndKeepsWhatWasDrawn) {
    ExpectArrivals(kStops, kStopValue);
}

// Empty extents announce zero steps: the start is reported and nothing is drawn.
const ArrivalCase kEmpty[] = {
    {{11000, 3, 0, 2}, {0}, ".....\n.....\n"},
    {{11001, 0, 3, 2}, {0}, "..\n..\n..\n..\n..\n"},
    {{11002, 0, 2, 1}, {0}, "..\n..\n..\n..\n"},
    {{11004, 2, 0, 1}, {0}, "....\n....\n"},
    {{11006, 0, 0, INT32_MAX}, {0}, "..\n..\n"},
};

TEST(Blinds, AnEmptyAreaDrawsNothing) {
    ExpectArrivals(kEmpty);
}

// Every tick read advances the clock by one: a wait of 5 ms reads it six times.
thread_local DWORD tTicks = 0;
DWORD CountingTick() { return tTicks++; }
DWORD NtVersion() { return 0; }

struct WaitCase {
    int32_t nEffect, nWidth, nHeight, nStep;
    std::vector<uint32_t> waits;  // waits passed at each report
    uint32_t total;
};

// The interlaced members wait after every line and not after the phase's report; the
// staircase members wait once a step, after its report.
const WaitCase kWaits[] = {
    {11000, 2, 10, 4, {0, 3, 6, 8, 10}, 10},
    {11001, 5, 1, 2, {0, 3, 5}, 5},
    {11006, 3, 2, 2, {0, 3, 5}, 5},
    {11002, 8, 1, 4, {0, 0, 1, 2, 3, 4}, 5},
    {11005, 1, 3, 1, {0, 0, 1, 2}, 3},
};

struct WaitWatch {
    std::vector<uint32_t> waits;
    static int32_t WINAPI Callback(int32_t, void *pUserData) {
        static_cast<WaitWatch *>(pUserData)->waits.push_back(tTicks / 6);
        return EFX_SUCCESS;
    }
};

TEST(Blinds, WaitsFollowEveryLineOrEveryStep) {
    for (const WaitCase &c : kWaits) {
        LeakGuard guard;
        SCOPED_TRACE(testing::Message() << "code " << c.nEffect);
        Surface dst(c.nWidth, c.nHeight), src(c.nWidth, c.nHeight, RGB(0, 0, 255));
        WaitWatch watch;
        zefx::pacing::ScopedSources clock({NtVersion, CountingTick, nullptr});
        tTicks = 0;
        Z_KrnSetStatusCallback(&WaitWatch::Callback, &watch);
        const int32_t nResult = Z_EfxEffectBlt(dst.dc, 0, 0, c.nWidth, c.nHeight, src.dc, 0, 0, c.nEffect, c.nStep, 5,
                                               1, 1, FALSE, 0, 0, 0, SRCCOPY);
        Z_KrnSetStatusCallback(nullptr, nullptr);
        EXPECT_EQ(nResult, EFX_SUCCESS);
        EXPECT_EQ(watch.waits, c.waits);
        EXPECT_EQ(tTicks / 6, c.total);
    }
}

}  // namespace
