// The checkerboards, codes 13000 to 13007, seen from outside: at every report (one per band
// of each pass) a status callback notes which destination pixels show the source.
#include "sweep_checker.h"
#include "sweep_wipes.h"

#include <zefx/efx.h>

#include <climits>
#include <vector>

namespace {

using namespace zefx::sweep;
using namespace zefx::test;

const ArrivalCase kArrivalCases[] = {
    // Band A (rows 0..4) opens x = 0 and the short x = 8, band B (rows 4..6) x = 4; the
    // second pass opens the rest the same way down.
    {{13000, 10, 6, 4}, {0, 25, 50, 75, 100},
     "............\n"
     ".1111333311.\n"
     ".1111333311.\n"
     ".1111333311.\n"
     ".1111333311.\n"
     ".4444222244.\n"
     ".4444222244.\n"
     "............\n"},
    // From the bottom: the full band is rows 2..6, the thin one rows 0..2.
    {{13001, 10, 6, 4}, {0, 25, 50, 75, 100},
     "............\n"
     ".4444222244.\n"
     ".4444222244.\n"
     ".1111333311.\n"
     ".1111333311.\n"
     ".1111333311.\n"
     ".1111333311.\n"
     "............\n"},
    // The second pass turns back on the same grid: the thin band first, from square 0.
    {{13004, 10, 6, 4}, {0, 25, 50, 75, 100},
     "............\n"
     ".1111444411.\n"
     ".1111444411.\n"
     ".1111444411.\n"
     ".1111444411.\n"
     ".3333222233.\n"
     ".3333222233.\n"
     "............\n"},
    {{13005, 10, 6, 4}, {0, 25, 50, 75, 100},
     "............\n"
     ".3333222233.\n"
     ".3333222233.\n"
     ".1111444411.\n"
     ".1111444411.\n"
     ".1111444411.\n"
     ".1111444411.\n"
     "............\n"},
    // Column bands; the squares along them still start at the top.
    {{13002, 6, 5, 4}, {0, 25, 50, 75, 100},
     "........\n"
     ".111144.\n"
     ".111144.\n"
     ".111144.\n"
     ".111144.\n"
     ".333322.\n"
     "........\n"},
    {{13003, 6, 5, 4}, {0, 25, 50, 75, 100},
     "........\n"
     ".441111.\n"
     ".441111.\n"
     ".441111.\n"
     ".441111.\n"
     ".223333.\n"
     "........\n"},
    {{13006, 6, 5, 4}, {0, 25, 50, 75, 100},
     "........\n"
     ".111133.\n"
     ".111133.\n"
     ".111133.\n"
     ".111133.\n"
     ".444422.\n"
     "........\n"},
    {{13007, 6, 5, 4}, {0, 25, 50, 75, 100},
     "........\n"
     ".331111.\n"
     ".331111.\n"
     ".331111.\n"
     ".331111.\n"
     ".224444.\n"
     "........\n"},
    // No second square along the bands: a band opened from square 1 copies nothing but
    // still takes its step.
    {{13000, 3, 6, 4}, {0, 25, 50, 75, 100},
     ".....\n"
     ".111.\n"
     ".111.\n"
     ".111.\n"
     ".111.\n"
     ".444.\n"
     ".444.\n"
     ".....\n"},
    {{13004, 3, 6, 4}, {0, 25, 50, 75, 100},
     ".....\n"
     ".111.\n"
     ".111.\n"
     ".111.\n"
     ".111.\n"
     ".333.\n"
     ".333.\n"
     ".....\n"},
    // One band thinner than the step: pass 2 turns back onto that same band.
    {{13006, 3, 2, 5}, {0, 50, 100},
     ".....\n"
     ".111.\n"
     ".111.\n"
     ".....\n"},
    // Empty extents: no bands, so only the start is reported; an empty breadth draws
    // nothing but walks (and reports) its bands.
    {{13000, 10, 0, 4}, {0}, "............\n............\n"},
    {{13002, 0, 6, 4}, {0}, "..\n..\n..\n..\n..\n..\n..\n..\n"},
    {{13004, 0, 6, 4}, {0, 25, 50, 75, 100}, "..\n..\n..\n..\n..\n..\n..\n..\n"},
    {{13006, 10, 0, 4}, {0, 16, 33, 50, 66, 83, 100}, "............\n............\n"},
};

TEST(Checkerboards, EachBandOpensEveryOtherSquare) {
    ExpectArrivals(kArrivalCases);
}

// A stop at any report leaves what was drawn and draws nothing after it.
TEST(Checkerboards, AStopEndsTheWalkAtThatBand) {
    struct StopCase {
        int32_t nEffect;
        int nStopAt;
    };
    const StopCase cases[] = {{13000, 0}, {13000, 2}, {13004, 3}, {13005, 1}, {13007, 2}, {13006, 4}};
    for (const StopCase &c : cases) {
        LeakGuard guard;
        SCOPED_TRACE(testing::Message() << c.nEffect << " stop at " << c.nStopAt);
        zefx::sweep::WipeRun run = RunWipe({c.nEffect, 10, 6, 4, 0, c.nStopAt});
        EXPECT_EQ(run.nResult, zefx::sweep::kStopValue);
        ASSERT_EQ(run.reports.size(), static_cast<size_t>(c.nStopAt + 1));
        EXPECT_EQ(run.end, run.frames.back());
    }
}

// The largest step: one band a pass, no sum wraps (areas at the limit are the sweep's).
TEST(Checkerboards, TheLargestStepTakesOneBandAPass) {
    for (int32_t code = EFX_RANGE_CHECKER_FIRST; code <= EFX_RANGE_CHECKER_LAST; code++) {
        LeakGuard guard;
        SCOPED_TRACE(code);
        EXPECT_EQ(RunWipe({code, 7, 5, INT32_MAX}).reports, (std::vector<int32_t>{0, 50, 100}));
    }
}

}  // namespace
