// The strip and block wipes, codes 2000 to 2021, seen from outside: at every report a
// status callback notes which destination pixels show the source and which the bar. The
// expected pictures were drawn on the platform by tests/platform/probes/wipes_on_platform.cpp.
#include "sweep_wipes.h"

#include "gdi/faults.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <climits>
#include <vector>

namespace {

using namespace zefx::sweep;
using namespace zefx::test;
namespace faults = zefx::gdi::faults;

// The bar stands just ahead of the moving edge on the side not yet revealed, is overdrawn
// by the next step and has no room left after the last.
const FramesCase kBarCases[] = {
    {{2000, 10, 1, 4, 3}, {0, 33, 66, 100},
     {"............|............|............|",
      "............|.ssssbbb....|............|",
      "............|.ssssssssbb.|............|",
      "............|.ssssssssss.|............|"}},
    {{2001, 10, 1, 4, 3}, {0, 33, 66, 100},
     {"............|............|............|",
      "............|....bbbssss.|............|",
      "............|.bbssssssss.|............|",
      "............|.ssssssssss.|............|"}},
    {{2002, 2, 5, 2, 1}, {0, 33, 66, 100},
     {"....|....|....|....|....|....|....|",
      "....|.ss.|.ss.|.bb.|....|....|....|",
      "....|.ss.|.ss.|.ss.|.ss.|.bb.|....|",
      "....|.ss.|.ss.|.ss.|.ss.|.ss.|....|"}},
    {{2003, 2, 5, 2, 1}, {0, 33, 66, 100},
     {"....|....|....|....|....|....|....|",
      "....|....|....|.bb.|.ss.|.ss.|....|",
      "....|.bb.|.ss.|.ss.|.ss.|.ss.|....|",
      "....|.ss.|.ss.|.ss.|.ss.|.ss.|....|"}},
};

TEST(Wipes, TheEdgeBarRunsAheadOfTheMovingEdge) {
    ExpectFrames(kBarCases);
}

// Which report first found each pixel revealed ('.' the margin, never touched).
const ArrivalCase kArrivalCases[] = {
    // W = H = S: the first diagonal is the whole area; the second draws nothing.
    {{2004, 3, 3, 3}, {0, 50, 100},
     ".....\n"
     ".111.\n"
     ".111.\n"
     ".111.\n"
     ".....\n"},
    {{2004, 7, 5, 2}, {0, 16, 33, 50, 66, 83, 100},
     ".........\n"
     ".1122334.\n"
     ".1122334.\n"
     ".2233445.\n"
     ".2233445.\n"
     ".3344556.\n"
     ".........\n"},
    {{2007, 7, 5, 2}, {0, 16, 33, 50, 66, 83, 100},
     ".........\n"
     ".6554433.\n"
     ".5443322.\n"
     ".5443322.\n"
     ".4332211.\n"
     ".4332211.\n"
     ".........\n"},
    {{2008, 4, 5, 2}, {0, 25, 50, 75, 100},
     "......\n"
     ".1122.\n"
     ".1122.\n"
     ".3344.\n"
     ".3344.\n"
     ".1122.\n"
     "......\n"},
    {{2011, 5, 4, 2}, {0, 25, 50, 75, 100},
     ".......\n"
     ".11441.\n"
     ".11441.\n"
     ".22332.\n"
     ".22332.\n"
     ".......\n"},
    // Pass 1 strips at 0 and 6, pass 2 at 3 and 9 (1 wide).
    {{2012, 10, 1, 3}, {0, 25, 50, 75, 100},
     "............\n"
     ".1113332224.\n"
     "............\n"},
    // Pass 1 stops short of the right edge; pass 2 copies the skipped [3, 5), 2 wide, and
    // nothing left of the area.
    {{2016, 5, 1, 3}, {0, 50, 100},
     ".......\n"
     ".11122.\n"
     ".......\n"},
    {{2017, 8, 1, 3}, {0, 33, 66, 100},
     "..........\n"
     ".22333111.\n"
     "..........\n"},
    {{2020, 4, 4, 2}, {0, 50, 100},
     "......\n"
     ".1122.\n"
     ".1122.\n"
     ".2211.\n"
     ".2211.\n"
     "......\n"},
};

TEST(Wipes, EachStepRevealsItsStripsAndBlocks) {
    ExpectArrivals(kArrivalCases);
}

// A bar wider than the area fills what is left of it; its surface is never made wider than
// the area, so the width alone cannot make it fail.
TEST(Wipes, ABarWiderThanTheAreaFillsWhatIsLeft) {
    const FramesCase cases[] = {
        {{2000, 10, 1, 4, INT32_MAX}, {0, 33, 66, 100},
         {"............|............|............|", "............|.ssssbbbbbb.|............|",
          "............|.ssssssssbb.|............|", "............|.ssssssssss.|............|"}},
        {{2003, 1, 5, 2, INT32_MAX}, {0, 33, 66, 100},
         {"...|...|...|...|...|...|...|", "...|.b.|.b.|.b.|.s.|.s.|...|", "...|.b.|.s.|.s.|.s.|.s.|...|",
          "...|.s.|.s.|.s.|.s.|.s.|...|"}},
    };
    ExpectFrames(cases);
}

// An empty area with a bar: the bar's surface is made (of nothing to the platform, its 1 x 1
// default bitmap) and released; nothing is drawn, the start is reported and no step.
TEST(Wipes, AnEmptyAreaWithABarDrawsNothing) {
    const WipeCall calls[] = {{2000, 0, 3, 2, 4}, {2001, 0, 3, 2, 4}, {2002, 3, 0, 2, 4}, {2003, 3, 0, 2, 4},
                              {2000, 3, 0, 2, 4}, {2002, 0, 3, 2, 4}};
    for (const WipeCall &c : calls) {
        LeakGuard guard;
        zefx::sweep::WipeRun run = RunWipe(c);
        SCOPED_TRACE(testing::Message() << "code " << c.nEffect << ", " << c.nWidth << "x" << c.nHeight);
        EXPECT_EQ(run.nResult, EFX_SUCCESS);
        EXPECT_EQ(run.end.find_first_not_of(".|"), std::string::npos);
        EXPECT_EQ(run.reports.front(), 0);
    }
}

// A negative bar would be drawn behind the edge, over revealed pixels, and stay after the
// last step (the platform draws a stray pixel for a negative-width copy and makes no
// bitmap of negative width): it is refused before anything is made, drawn or reported.
TEST(Wipes, ANegativeBarWidthIsRefused) {
    for (int32_t code : {2000, 2001, 2002, 2003}) {
        LeakGuard guard;
        zefx::sweep::WipeRun run = RunWipe({code, 6, 4, 2, -3});
        SCOPED_TRACE(code);
        EXPECT_EQ(run.nResult, EFX_ERR_PARAMETER);
        EXPECT_TRUE(run.reports.empty());
        EXPECT_EQ(run.end, "........|........|........|........|........|........|");
    }
    // Members without a bar ignore the width.
    zefx::sweep::WipeRun run = RunWipe({2004, 2, 1, 1, -3});
    EXPECT_EQ(run.nResult, EFX_SUCCESS);
    EXPECT_EQ(run.end, "....|.ss.|....|");
}

// The bar's surface, bitmap and brush are made before the callback is looked up: when any
// of them cannot be made the wipe returns -1 having reported and drawn nothing, and leaves
// no object and no changed attribute behind.
TEST(Wipes, ABarSurfaceThatCannotBeMadeFailsBeforeAnything) {
    for (int32_t code : {2000, 2001, 2002, 2003})
        for (uint32_t n : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << "code " << code << ", creation " << n);
            Surface dst(8, 6), src(8, 6, RGB(0, 0, 255));
            const auto dstState = Snapshot(dst.dc), srcState = Snapshot(src.dc);
            std::vector<int32_t> seen;
            auto record = [](int32_t nPercent, void *p) WINAPI -> int32_t {
                static_cast<std::vector<int32_t> *>(p)->push_back(nPercent);
                return EFX_SUCCESS;
            };
            LeakGuard guard;
            Z_KrnSetStatusCallback(record, &seen);
            faults::FailNthCreation(n);
            int32_t r = Z_EfxEffectBlt(dst.dc, 1, 1, 6, 4, src.dc, 1, 1, code, 2, 0, 1, 1, FALSE, 0, 2, RGB(255, 0, 0),
                                       SRCCOPY);
            faults::FailNthCreation(0);
            Z_KrnSetStatusCallback(nullptr, nullptr);
            EXPECT_EQ(r, EFX_ERR_RESOURCE);
            EXPECT_TRUE(seen.empty());
            EXPECT_EQ(dst.ascii(), zefx::test::Art({"........", "........", "........", "........", "........",
                                                    "........"}));
            EXPECT_TRUE(Snapshot(dst.dc) == dstState);
            EXPECT_TRUE(Snapshot(src.dc) == srcState);
        }
}

// A stop ends the wipe at once: what was drawn stays (the bar too), nothing more is
// reported, the bar surface is released and the callback's value is returned.
TEST(Wipes, AStopEndsTheWipeWhereItIs) {
    struct StopCase {
        WipeCall call;
        std::string end;
    };
    const StopCase cases[] = {
        {{2000, 10, 1, 4, 3, 0}, "............|............|............|"},  // before the first copy
        {{2000, 10, 1, 4, 3, 1}, "............|.ssssbbb....|............|"},
        {{2001, 10, 1, 4, 3, 2}, "............|.bbssssssss.|............|"},
        {{2012, 10, 1, 3, 0, 2}, "............|.sss...sss..|............|"},
        {{2004, 3, 3, 3, 0, 1}, ".....|.sss.|.sss.|.sss.|.....|"},
    };
    for (const StopCase &c : cases) {
        LeakGuard guard;
        zefx::sweep::WipeRun run = RunWipe(c.call);
        SCOPED_TRACE(testing::Message() << "code " << c.call.nEffect << ", stop at " << c.call.nStopAt);
        EXPECT_EQ(run.nResult, zefx::sweep::kStopValue);
        EXPECT_EQ(run.reports.size(), static_cast<size_t>(c.call.nStopAt + 1));
        EXPECT_EQ(run.end, c.end);
    }
}

// In multi-pass mode every copy takes the pass's stipple, the bar's too: the first pass
// puts the bar on its cells only, and the last pass leaves none of it.
TEST(Wipes, InMultiPassModeTheBarTakesThePassStipple) {
    LeakGuard guard;
    Surface dst(8, 8), src(8, 8, RGB(0, 0, 255));
    std::vector<std::string> frames;
    struct Watch {
        Surface *dst;
        std::vector<std::string> *frames;
    } watch{&dst, &frames};
    auto note = [](int32_t, void *p) WINAPI -> int32_t {
        auto *w = static_cast<Watch *>(p);
        w->frames->push_back(zefx::sweep::WipeFrame(*w->dst));
        return EFX_SUCCESS;
    };
    Z_KrnSetStatusCallback(note, &watch);
    int32_t first = Z_EfxEffectBlt(dst.dc, 0, 0, 8, 8, src.dc, 0, 0, 2000, 2, 0, 1, 2, FALSE, 0, 4, RGB(255, 0, 0),
                                   SRCCOPY);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    ASSERT_EQ(first, EFX_SUCCESS);
    ASSERT_GE(frames.size(), 2u);
    // After the first step: columns 0..1 and the bar over 2..5, each on half the cells.
    const std::string &f = frames[1];
    int bar = 0, source = 0, untouched = 0;
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) {
            char c = f[static_cast<size_t>(y * 9 + x)];
            if (x >= 6) {
                EXPECT_EQ(c, '.');
                continue;
            }
            (x < 2 ? source : bar) += c == (x < 2 ? 's' : 'b');
            untouched += c == '.';
        }
    EXPECT_EQ(source, 8);
    EXPECT_EQ(bar, 16);
    EXPECT_EQ(untouched, 8 + 16);
    EXPECT_EQ(Z_EfxEffectBlt(dst.dc, 0, 0, 8, 8, src.dc, 0, 0, 2000, 2, 0, 2, 2, FALSE, 0, 4, RGB(255, 0, 0), SRCCOPY),
              EFX_SUCCESS);
    EXPECT_EQ(zefx::sweep::WipeFrame(dst), "ssssssss|ssssssss|ssssssss|ssssssss|ssssssss|ssssssss|ssssssss|ssssssss|");
}

// Areas whose far edge is at the 32-bit limit, and steps up to INT32_MAX: the walks'
// sums (x + S, W + H, d + S) must not wrap. The surfaces are small, so what lies beyond
// them is clipped; every member still runs to its end.
TEST(Wipes, AreasAndStepsAtTheLimits) {
    for (int32_t code = EFX_RANGE_WIPE_FIRST; code <= EFX_RANGE_SYMMETRIC_LAST; code++)
        for (int32_t step : {1 << 29, INT32_MAX}) {
            SCOPED_TRACE(testing::Message() << "code " << code << ", step " << step);
            LeakGuard guard;
            Surface dst(4, 4), src(4, 4, RGB(0, 0, 255));
            // The area runs from the surface's origin far past it, to the limit.
            const int32_t big = INT32_MAX - 1;
            EXPECT_EQ(Z_EfxEffectBlt(dst.dc, 1, 1, big, big, src.dc, 0, 0, code, step, 0, 1, 1, FALSE, 0, 0, 0,
                                     SRCCOPY),
                      EFX_SUCCESS);
            // Visible part: the area's top-left corner, whatever the member.
            EXPECT_EQ(zefx::sweep::WipeFrame(dst), "....|.sss|.sss|.sss|");
            dst.fill(RGB(255, 255, 255));
            EXPECT_EQ(Z_EfxEffectBlt(dst.dc, INT32_MAX - 3, 0, 3, 4, src.dc, 0, 0, code, step, 0, 1, 1, FALSE, 0, 0, 0,
                                     SRCCOPY),
                      EFX_SUCCESS);
            EXPECT_EQ(zefx::sweep::WipeFrame(dst), "....|....|....|....|");
        }
}

}  // namespace
