// Circle and ellipse reveals whose walks are billions of pixels long: the walk is measured
// and positioned arithmetically, so the first report comes at once and a callback that
// stops there ends the effect with the whole source shown.
#include "support.h"

#include "effects/dispatch.h"

#include <zefx/efx.h>

#include <chrono>

using namespace zefx::effects;

namespace {

using zefx::test::LeakGuard;

struct LongWalk {
    int32_t nEffect;
    int32_t nDstX, nWidth, nHeight, nStep;
};

// Each starts its second pass the largest odd number of steps from the far end of its walk:
// 15028 (upwards) over 674069674 x 56 walks about 337 million steps, 15024 (downwards) two
// billion, 16020 (leftwards) a billion steps of 3.
const LongWalk kLongWalks[] = {
    {15028, -674069600, 674069674, 56, 1},
    {16028, -674069600, 674069674, 56, 1},
    {15024, 0, 48, 2000000000, 1},
    {16020, -1000000000, 2000000000, 2000000000, 3},
};

TEST(ShapedLongWalk, AStopAtTheFirstReportEndsAtOnceWithTheWholeSource) {
    for (const LongWalk &w : kLongWalks) {
        SCOPED_TRACE(w.nEffect);
        zefx::test::Surface dst(48, 48), src(48, 48, RGB(0, 0, 255));
        LeakGuard guard;
        zefx::test::ReportLog log;
        log.stopAt = 0, log.stopWith = 0;
        Z_KrnSetStatusCallback(&zefx::test::LogReport, &log);
        EffectContext ctx{};
        ctx.dst = dst.dc, ctx.dstX = w.nDstX, ctx.dstY = 0, ctx.width = w.nWidth, ctx.height = w.nHeight;
        ctx.src = src.dc, ctx.srcX = w.nDstX, ctx.srcY = 0, ctx.code = w.nEffect, ctx.step = w.nStep;
        ctx.rop = SRCCOPY;
        const auto start = std::chrono::steady_clock::now();
        const int32_t result = ShapedReveal(&ctx);
        const auto spent = std::chrono::steady_clock::now() - start;
        Z_KrnSetStatusCallback(nullptr, nullptr);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(log.percents, std::vector<int32_t>{0});
        EXPECT_LT(spent, std::chrono::milliseconds(200));
        // The area covers the whole surface, which ends showing the source.
        EXPECT_EQ(dst.ascii(), src.ascii());
    }
}

}  // namespace
