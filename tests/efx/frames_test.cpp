// The frame effects, codes 3000 to 3005, seen from outside: at every report a status
// callback notes which destination pixels show the source, so each map below shows the
// step at which every pixel of the area (and its one-pixel margin, '.') was revealed.
#include "sweep_frames.h"
#include "sweep_wipes.h"

#include "gdi/faults.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <climits>
#include <vector>

namespace {

using namespace zefx::sweep;
using zefx::test::LeakGuard;

const ArrivalCase kArrivalCases[] = {
    // Closing: the border ring, then what is left of rows 2-3.
    {{3000, 10, 6, 2}, {0, 50, 100},
     "............\n"
     ".1111111111.\n"
     ".1111111111.\n"
     ".1122222211.\n"
     ".1122222211.\n"
     ".1111111111.\n"
     ".1111111111.\n"
     "............\n"},
    // Opening: the central point (empty), then insets 3 and 1, and -1 clipped to the area.
    {{3001, 10, 10, 2}, {0, 25, 50, 75, 100},
     "............\n"
     ".4444444444.\n"
     ".4333333334.\n"
     ".4333333334.\n"
     ".4332222334.\n"
     ".4332222334.\n"
     ".4332222334.\n"
     ".4332222334.\n"
     ".4333333334.\n"
     ".4333333334.\n"
     ".4444444444.\n"
     "............\n"},
    // No height: one empty ring, one step.
    {{3001, 5, 0, 2}, {0, 100},
     ".......\n"
     ".......\n"},
    // Interlaced closing: insets 0 and 4, then the ring left out, inset 2.
    {{3002, 12, 12, 2}, {0, 33, 66, 100},
     "..............\n"
     ".111111111111.\n"
     ".111111111111.\n"
     ".113333333311.\n"
     ".113333333311.\n"
     ".113322223311.\n"
     ".113322223311.\n"
     ".113322223311.\n"
     ".113322223311.\n"
     ".113333333311.\n"
     ".113333333311.\n"
     ".111111111111.\n"
     ".111111111111.\n"
     "..............\n"},
    // Interlaced opening: insets 5 (empty) and 1, then 3 and -1.
    {{3003, 10, 10, 2}, {0, 25, 50, 75, 100},
     "............\n"
     ".4444444444.\n"
     ".4222222224.\n"
     ".4222222224.\n"
     ".4223333224.\n"
     ".4223333224.\n"
     ".4223333224.\n"
     ".4223333224.\n"
     ".4222222224.\n"
     ".4222222224.\n"
     ".4444444444.\n"
     "............\n"},
    // One ring covers the area: pass 2 finds none left out and takes one more step with
    // nothing to draw, past the count of 1; the percent stays at 100 (no report of 200).
    {{3004, 6, 9, 4}, {0, 100},
     "........\n"
     ".111111.\n"
     ".111111.\n"
     ".111111.\n"
     ".111111.\n"
     ".111111.\n"
     ".111111.\n"
     ".111111.\n"
     ".111111.\n"
     ".111111.\n"
     "........\n"},
    // Closing every other ring (insets 0, 2), then opening the rest from the centre (3, 1).
    {{3004, 10, 7, 1}, {0, 25, 50, 75, 100},
     "............\n"
     ".1111111111.\n"
     ".1444444441.\n"
     ".1422222241.\n"
     ".1423333241.\n"
     ".1422222241.\n"
     ".1444444441.\n"
     ".1111111111.\n"
     "............\n"},
    // Pass 1 draws only the central column x = 3: pass 2 starts a step outside it and
    // draws the rest, so the area ends showing the source.
    {{3005, 7, 12, 4}, {0, 50, 100},
     ".........\n"
     ".2222222.\n"
     ".2222222.\n"
     ".2222222.\n"
     ".2221222.\n"
     ".2221222.\n"
     ".2221222.\n"
     ".2221222.\n"
     ".2221222.\n"
     ".2221222.\n"
     ".2222222.\n"
     ".2222222.\n"
     ".2222222.\n"
     ".........\n"},
    // The central line has no width: pass 1 draws nothing, pass 2 the whole area.
    {{3005, 6, 9, 4}, {0, 50, 100},
     "........\n"
     ".222222.\n"
     ".222222.\n"
     ".222222.\n"
     ".222222.\n"
     ".222222.\n"
     ".222222.\n"
     ".222222.\n"
     ".222222.\n"
     ".222222.\n"
     "........\n"},
    // Opening insets 5 (empty) and 1, then closing from -1 (clipped) to 3.
    {{3005, 10, 10, 2}, {0, 25, 50, 75, 100},
     "............\n"
     ".3333333333.\n"
     ".3222222223.\n"
     ".3222222223.\n"
     ".3224444223.\n"
     ".3224444223.\n"
     ".3224444223.\n"
     ".3224444223.\n"
     ".3222222223.\n"
     ".3222222223.\n"
     ".3333333333.\n"
     "............\n"},
    // Pass 2 starts wholly outside: its first ring copies nothing but is the last counted
    // step; the ring after it is drawn with no report ("+").
    {{3005, 8, 8, 2}, {0, 33, 66, 100},
     "..........\n"
     ".22222222.\n"
     ".22222222.\n"
     ".22++++22.\n"
     ".22++++22.\n"
     ".22++++22.\n"
     ".22++++22.\n"
     ".22222222.\n"
     ".22222222.\n"
     "..........\n"},

};

TEST(Frames, RingsArriveStepByStep) {
    ExpectArrivals(kArrivalCases);
}

}  // namespace

namespace {

}  // namespace

namespace {

struct StopCase {
    WipeCall call;  // with the report at which the callback stops
    std::vector<int32_t> reports;
    std::string end;  // the picture left, rows joined by '|'
};

// A stop returns the callback's value at once; the rings already drawn stay.
const StopCase kStopCases[] = {
    {{3000, 4, 4, 1, 0, 0}, {0}, "......|......|......|......|......|......|"},
    {{3000, 4, 4, 1, 0, 1}, {0, 50}, "......|.ssss.|.s..s.|.s..s.|.ssss.|......|"},
    {{3004, 4, 4, 1, 0, 1}, {0, 50}, "......|.ssss.|.s..s.|.s..s.|.ssss.|......|"},
    {{3005, 6, 6, 1, 0, 2}, {0, 25, 50}, "........|........|..ssss..|..s..s..|..s..s..|..ssss..|........|........|"},
};

TEST(Frames, AStopKeepsWhatWasDrawn) {
    for (const StopCase &c : kStopCases) {
        LeakGuard guard;
        const zefx::sweep::WipeRun run = RunWipe(c.call);
        SCOPED_TRACE(testing::Message() << "code " << c.call.nEffect << ", stop at " << c.call.nStopAt);
        EXPECT_EQ(run.nResult, zefx::sweep::kStopValue);
        EXPECT_EQ(run.reports, c.reports);
        EXPECT_EQ(run.end, c.end);
    }
}

// Areas with no width or no height: nothing is drawn, 0 is reported at the start, and a
// member whose count is 0 reports nothing more (the opening members count one empty ring).
TEST(Frames, AnEmptyAreaDrawsNothing) {
    struct Empty {
        int32_t nEffect, nWidth, nHeight;
        std::vector<int32_t> reports;
    };
    const Empty cases[] = {
        {3000, 0, 5, {0}}, {3000, 5, 0, {0}}, {3002, 5, 0, {0}}, {3004, 0, 5, {0}}, {3004, 5, 0, {0}},
        {3001, 0, 5, {0, 100}}, {3003, 5, 0, {0, 100}}, {3005, 0, 5, {0, 100}},
    };
    for (const Empty &c : cases) {
        LeakGuard guard;
        const zefx::sweep::WipeRun run = RunWipe({c.nEffect, c.nWidth, c.nHeight, 3});
        SCOPED_TRACE(c.nEffect);
        EXPECT_EQ(run.nResult, EFX_SUCCESS);
        EXPECT_EQ(run.reports, c.reports);
        EXPECT_EQ(run.arrival.find_first_not_of(".\n"), std::string::npos);
    }
}

// An area whose far edges sit at the 32-bit limit, with the largest step: the rings grow
// past the area by a whole step without wrapping, and only the surface's part is drawn.
TEST(Frames, AreasAtTheLimitsDoNotWrap) {
    for (int32_t code = 3000; code <= 3005; code++) {
        LeakGuard guard;
        zefx::test::Surface dst(8, 8), src(8, 8, RGB(0, 0, 255));
        const int32_t x = INT32_MAX - 40;
        EXPECT_EQ(Z_EfxEffectBlt(dst.dc, -4, -4, 40, 40, src.dc, x, x, code, INT32_MAX, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY),
                  EFX_SUCCESS);
        EXPECT_EQ(Z_EfxEffectBlt(dst.dc, x, x, 40, 40, src.dc, 0, 0, code, 3, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY),
                  EFX_SUCCESS);
    }
}

}  // namespace

namespace {

// The frames and the scaled copies make no object of their own: with every creation
// counted, a run creates nothing, so no failure path exists to walk.
TEST(Frames, NoMemberMakesAnObject) {
    for (int32_t code : {3000, 3001, 3002, 3003, 3004, 3005, 9000, 9001}) {
        LeakGuard guard;
        zefx::test::Surface dst(20, 12), src(20, 12, RGB(0, 0, 255));
        zefx::gdi::faults::ResetCreationCount();
        EXPECT_EQ(Z_EfxEffectBlt(dst.dc, 0, 0, 20, 12, src.dc, 0, 0, code, 3, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY),
                  EFX_SUCCESS)
            << code;
        EXPECT_EQ(zefx::gdi::faults::CreationCount(), 0u) << code;
        EXPECT_EQ(dst.px(19, 11), 0x0000FFu) << code;
    }
}

}  // namespace
