// The circle and ellipse reveals, codes 15000 to 16035, seen from outside: at every report
// a status callback notes which destination pixels show the source.
#include "sweep_shaped.h"
#include "sweep_wipes.h"

#include "effects/dispatch.h"
#include "gdi/faults.h"

#include <zefx/efx.h>

#include <string>
#include <vector>

using namespace zefx::effects;

namespace {

using namespace zefx::sweep;
using zefx::test::LeakGuard;
namespace faults = zefx::gdi::faults;

// The routine itself, on a white destination with a one-pixel margin round the area, from a
// blue source, watched at every report as the wipes' tests watch theirs.
zefx::sweep::WipeRun RunShaped(const WipeCall &c) {
    zefx::test::Surface dst(c.nWidth + 2, c.nHeight + 2), src(c.nWidth + 2, c.nHeight + 2, RGB(0, 0, 255));
    zefx::sweep::WipeRun run;
    for (int y = 0; y < dst.h; y++) run.arrival += std::string(static_cast<size_t>(dst.w), '.') + "\n";
    const auto dstState = zefx::test::Snapshot(dst.dc), srcState = zefx::test::Snapshot(src.dc);
    zefx::sweep::WipeWatch watch{&dst, &run, c.nStopAt};
    Z_KrnSetStatusCallback(&zefx::sweep::WipeWatch::Callback, &watch);
    EffectContext ctx{};
    ctx.dst = dst.dc, ctx.dstX = 1, ctx.dstY = 1, ctx.width = c.nWidth, ctx.height = c.nHeight;
    ctx.src = src.dc, ctx.srcX = 1, ctx.srcY = 1, ctx.code = c.nEffect, ctx.step = c.nStep;
    ctx.rop = SRCCOPY;
    run.nResult = ShapedReveal(&ctx);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    watch.Note('+');
    run.end = zefx::sweep::WipeFrame(dst);
    EXPECT_TRUE(zefx::test::Snapshot(dst.dc) == dstState) << "destination attributes changed";
    EXPECT_TRUE(zefx::test::Snapshot(src.dc) == srcState) << "source attributes changed";
    return run;
}

// The report at which the area pixel (x, y) first showed the source ('+': after the last).
char ArrivalAt(const zefx::sweep::WipeRun &run, int32_t nWidth, int x, int y) {
    const size_t row = static_cast<size_t>(nWidth) + 3;  // margin on both sides and '\n'
    return run.arrival[static_cast<size_t>(y + 1) * row + static_cast<size_t>(x + 1)];
}

std::string AllSource(int32_t w, int32_t h) {
    std::string out, margin(static_cast<size_t>(w) + 2, '.');
    out += margin + '|';
    for (int y = 0; y < h; y++) out += '.' + std::string(static_cast<size_t>(w), 's') + ".|";
    return out + margin + '|';
}

struct PixelArrival {
    int x, y;
    char report;
};

struct RevealCase {
    WipeCall call;
    uint32_t nSteps;  // the percent walk the reports follow
    std::vector<PixelArrival> pixels;
};

// 16000 on 100 x 60 with step 10 shrinks the ellipse from p = 71 by 10 to 1, then 0: the
// first step opens nothing, each later one the ring between two ellipses, the last (after
// the eighth report) the whole ellipse of p = 1, which is flat (q = 0) and empty, so the
// centre came with the ring of p = 11 and the corners with the first ring. 15000 walks its
// radius 58 in 6 steps.
// 16010 works on (-10, -10, 120 x 80) with p = 85 .. 5, 0: pass 1 copies at even counters
// (p = 25 at counter 6: report 7), pass 2 (starting one step in) at odd ones (p = 35 at
// counter 5: report 14), its last step opening the whole ellipse of p = 5.
const RevealCase kRevealCases[] = {
    {{16000, 100, 60, 10}, 8, {{86, 30, '5'}, {50, 30, '8'}, {0, 0, '2'}}},
    {{15000, 100, 60, 10}, 6, {{50, 30, '+'}}},
    {{16010, 100, 60, 10}, 17, {{90, 30, 'e'}, {82, 30, '7'}, {51, 30, '+'}}},
    {{16001, 100, 60, 10}, 8, {{50, 30, '2'}}},
    {{15030, 40, 30, 4}, 0, {}},
    {{16035, 41, 31, 3}, 0, {}},
    {{16013, 25, 25, 2}, 0, {}},
};

TEST(ShapedReveal, ShapesWalkTheirPathsAndEndWithTheWholeSource) {
    for (const RevealCase &c : kRevealCases) {
        LeakGuard guard;
        SCOPED_TRACE(c.call.nEffect);
        const zefx::sweep::WipeRun run = RunShaped(c.call);
        EXPECT_EQ(run.nResult, EFX_SUCCESS);
        if (c.nSteps != 0) {
            EXPECT_EQ(run.reports, PercentWalk(c.nSteps));
        }
        EXPECT_FALSE(run.reports.empty());
        EXPECT_EQ(run.end, AllSource(c.call.nWidth, c.call.nHeight));
        for (const PixelArrival &p : c.pixels)
            EXPECT_EQ(ArrivalAt(run, c.call.nWidth, p.x, p.y), p.report) << p.x << "," << p.y;
    }
}

TEST(ShapedReveal, AStopStillEndsWithTheWholeSource) {
    for (int stop : {0, 1, 3}) {
        LeakGuard guard;
        WipeCall call{16010, 50, 30, 5};
        call.nStopAt = stop;
        const zefx::sweep::WipeRun run = RunShaped(call);
        EXPECT_EQ(run.nResult, zefx::sweep::kStopValue);
        EXPECT_EQ(run.reports.size(), static_cast<size_t>(stop) + 1);
        EXPECT_EQ(run.end, AllSource(50, 30));
    }
}

TEST(ShapedReveal, UnknownCodesOfTheRangeAreRefused) {
    for (int32_t code : {15036, 15500, 15999, 16036, 16999}) {
        LeakGuard guard;
        SCOPED_TRACE(code);
        const zefx::sweep::WipeRun run = RunShaped({code, 20, 10, 3});
        EXPECT_EQ(run.nResult, EFX_ERR_PARAMETER);
        EXPECT_TRUE(run.reports.empty());
        EXPECT_EQ(run.end.find('s'), std::string::npos);
    }
}

TEST(ShapedReveal, FailedRegionsOpenNothingAndLeakNothing) {
    for (uint32_t n = 1; n <= 12; n++) {
        zefx::test::Surface dst(32, 22), src(32, 22, RGB(0, 0, 255));
        LeakGuard guard;
        faults::FailNthCreation(n);
        EffectContext ctx{};
        ctx.dst = dst.dc, ctx.dstX = 1, ctx.dstY = 1, ctx.width = 30, ctx.height = 20;
        ctx.src = src.dc, ctx.srcX = 1, ctx.srcY = 1, ctx.code = 16003, ctx.step = 6;
        ctx.rop = SRCCOPY;
        const int32_t r = ShapedReveal(&ctx);
        faults::FailNthCreation(0);
        EXPECT_EQ(r, EFX_SUCCESS) << n;
        EXPECT_EQ(zefx::sweep::WipeFrame(dst), AllSource(30, 20)) << n;
    }
}

}  // namespace
