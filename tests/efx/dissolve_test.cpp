// The dissolves, codes 12000 to 12009, seen from outside: at every report a status callback
// notes which destination pixels show the source, which gives the order of the copies.
#include "effect_record.h"
#include "sweep_dissolve.h"
#include "sweep_wipes.h"

#include "effects/context.h"
#include "effects/dispatch.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include "kernel/faults.h"

#include <climits>
#include <string>
#include <vector>

using namespace zefx::effects;

namespace {

using namespace zefx::sweep;
using namespace zefx::test;

struct MapCase {
    const char *what;
    WipeCall call;
    std::vector<int32_t> reports;
    std::string arrival;  // the report that first found each pixel revealed; '.' the margin
};

const MapCase kMapCases[] = {
    // 3 x 2 blocks, N = 6: the register (mask 0x6) yields 1, 6, 3, 7, 5, 4, 2; 6 and 7 are
    // past the grid; block 0 closes.
    {"grid 3x2", {12005, 6, 4, 2}, PercentWalk(6),
     "........\n"
     ".661155.\n"
     ".661155.\n"
     ".224433.\n"
     ".224433.\n"
     "........\n"},
    // N = 2: the register yields only 1; then block 0.
    {"grid N=2", {12005, 4, 2, 2}, {0, 50, 100},
     "......\n"
     ".2211.\n"
     ".2211.\n"
     "......\n"},
    // N = 1: the step covers the area; the closing block copies it all at once.
    {"grid N=1", {12005, 5, 3, 8}, {0, 100},
     ".......\n"
     ".11111.\n"
     ".11111.\n"
     ".11111.\n"
     ".......\n"},
    {"rows N=1", {12000, 5, 3, 8}, {0, 100},
     ".......\n"
     ".11111.\n"
     ".11111.\n"
     ".11111.\n"
     ".......\n"},
    {"bands N=1", {12008, 5, 3, 8}, {0, 100},
     ".......\n"
     ".11111.\n"
     ".11111.\n"
     ".11111.\n"
     ".......\n"},
    // Strips, N = 2: value 1 is row strip 0, which already covers the area; column strip 0
    // closes without changing a pixel.
    {"strips N=2", {12004, 5, 3, 8}, {0, 50, 100},
     ".......\n"
     ".11111.\n"
     ".11111.\n"
     ".11111.\n"
     ".......\n"},
    // Rows fill from the right: the units 1, 3, 5, 4, 2 fall on rows 0, 1, 1, 1, 0, and
    // unit 0 gives row 0 its last block. The 2-pixel block sits at the left edge.
    {"rows from the right", {12000, 10, 6, 4}, PercentWalk(6),
     "............\n"
     ".6655551111.\n"
     ".6655551111.\n"
     ".6655551111.\n"
     ".6655551111.\n"
     ".4433332222.\n"
     ".4433332222.\n"
     "............\n"},
    // From the left: the same rows, the 2-pixel block at the right edge, last in its row.
    {"rows from the left", {12001, 10, 6, 4}, PercentWalk(6),
     "............\n"
     ".1111555566.\n"
     ".1111555566.\n"
     ".1111555566.\n"
     ".1111555566.\n"
     ".2222333344.\n"
     ".2222333344.\n"
     "............\n"},
    // Columns: the units fall on columns 0, 1, 1, 1, 0, then 0.
    {"columns upward", {12002, 6, 10, 4}, PercentWalk(6),
     "........\n"
     ".666644.\n"
     ".666644.\n"
     ".555533.\n"
     ".555533.\n"
     ".555533.\n"
     ".555533.\n"
     ".111122.\n"
     ".111122.\n"
     ".111122.\n"
     ".111122.\n"
     "........\n"},
    {"columns downward", {12003, 6, 10, 4}, PercentWalk(6),
     "........\n"
     ".111122.\n"
     ".111122.\n"
     ".111122.\n"
     ".111122.\n"
     ".555533.\n"
     ".555533.\n"
     ".555533.\n"
     ".555533.\n"
     ".666644.\n"
     ".666644.\n"
     "........\n"},
    // Strips, 2 columns and 2 rows (N = 4, mask 0x3: 1, 3, 2): column strip 1, row strip 1,
    // row strip 0 (which completes the area), then column strip 0.
    {"strips", {12004, 5, 5, 3}, PercentWalk(4),
     ".......\n"
     ".33311.\n"
     ".33311.\n"
     ".33311.\n"
     ".22211.\n"
     ".22211.\n"
     ".......\n"},
    // Vertical bands of 12 from the left: the full band, then a 2-pixel band at offset 12;
    // nothing beyond pixel 13.
    {"bands rightward", {12007, 14, 4, 3}, {0, 50, 100},
     "................\n"
     ".11111111111122.\n"
     ".11111111111122.\n"
     ".11111111111122.\n"
     ".11111111111122.\n"
     "................\n"},
    // From the right: the full band at offset 2, then the 2 pixels at offset 0.
    {"bands leftward", {12006, 14, 4, 3}, {0, 50, 100},
     "................\n"
     ".22111111111111.\n"
     ".22111111111111.\n"
     ".22111111111111.\n"
     ".22111111111111.\n"
     "................\n"},
    {"bands upward", {12008, 2, 14, 3}, {0, 50, 100},
     "....\n.22.\n.22.\n.11.\n.11.\n.11.\n.11.\n.11.\n.11.\n.11.\n.11.\n.11.\n.11.\n.11.\n.11.\n....\n"},
    {"bands downward", {12009, 2, 14, 3}, {0, 50, 100},
     "....\n.11.\n.11.\n.11.\n.11.\n.11.\n.11.\n.11.\n.11.\n.11.\n.11.\n.11.\n.11.\n.22.\n.22.\n....\n"},
    // Stops: at the first report nothing is drawn; later, what was copied stays.
    {"stop at 0, rows", {12000, 10, 6, 4, 0, 0}, {0}, std::string(8, ' ')},
    {"stop at 2, grid", {12005, 6, 4, 2, 0, 2}, {0, 16, 33},
     "........\n"
     "...11...\n"
     "...11...\n"
     ".22.....\n"
     ".22.....\n"
     "........\n"},
    {"stop at 1, bands", {12007, 14, 4, 3, 0, 1}, {0, 50},
     "................\n"
     ".111111111111...\n"
     ".111111111111...\n"
     ".111111111111...\n"
     ".111111111111...\n"
     "................\n"},
};

TEST(Dissolve, RevealsInTheGeneratorsOrder) {
    for (const MapCase &c : kMapCases) {
        LeakGuard leaks;
        const auto run = RunWipe(c.call);
        const bool stops = c.call.nStopAt >= 0;
        EXPECT_EQ(run.nResult, stops ? zefx::sweep::kStopValue : EFX_SUCCESS) << c.what;
        EXPECT_EQ(run.reports, c.reports) << c.what;
        if (c.arrival.find('\n') != std::string::npos) EXPECT_EQ(run.arrival, c.arrival) << c.what;
        else EXPECT_EQ(run.arrival.find_first_not_of(".\n"), std::string::npos) << c.what << ": drew\n" << run.arrival;
    }
}

// The order is fixed by the sizes alone: a second call reveals the blocks the same way,
// whether the routine keeps counters or not.
TEST(Dissolve, SameSizesGiveTheSameOrder) {
    for (int32_t code = 12000; code <= 12009; code++) {
        const WipeCall call{code, 9, 7, 2};
        const auto first = RunWipe(call), second = RunWipe(call);
        EXPECT_EQ(first.frames, second.frames) << code;
        EXPECT_EQ(first.arrival, second.arrival) << code;
        EXPECT_EQ(first.nResult, EFX_SUCCESS) << code;
    }
}

// The line counters come from the kernel's memory: when it cannot give them, the routine
// returns -1 before it looks up the callback or draws; the members without counters do not
// ask for memory at all.
TEST(Dissolve, CounterAllocationFailure) {
    struct FailCase {
        int32_t code;
        int32_t result;
    };
    const FailCase cases[] = {{12000, EFX_ERR_RESOURCE}, {12001, EFX_ERR_RESOURCE}, {12002, EFX_ERR_RESOURCE},
                              {12003, EFX_ERR_RESOURCE}, {12004, EFX_SUCCESS},      {12005, EFX_SUCCESS},
                              {12006, EFX_SUCCESS},      {12009, EFX_SUCCESS}};
    for (const FailCase &c : cases) {
        LeakGuard leaks;
        zefx::kernel::faults::FailNthAllocation(1);
        const auto run = RunWipe({c.code, 10, 6, 4});
        zefx::kernel::faults::FailNthAllocation(0);
        EXPECT_EQ(run.nResult, c.result) << c.code;
        if (c.result == EFX_ERR_RESOURCE) {
            EXPECT_TRUE(run.reports.empty()) << c.code;
            EXPECT_EQ(run.arrival.find_first_not_of(".\n"), std::string::npos) << c.code;
        } else {
            EXPECT_EQ(run.arrival.find_first_of('+'), std::string::npos) << c.code;
        }
    }
}

// One counter per line, four bytes each: 2^30 + 1 rows need more than 4 GiB, a byte count
// that 32-bit arithmetic would wrap to 4. The routine must refuse the call, not take a
// 4-byte block and count past it.
TEST(Dissolve, CounterBytesBeyond32BitsAreRefused) {
    Surface dst(4, 4), src(4, 4, RGB(0, 0, 255));
    const int32_t lines = (1 << 30) + 1;
    struct HugeCase {
        int32_t code, w, h;
    };
    for (const HugeCase &c : {HugeCase{12000, 1, lines}, HugeCase{12001, 1, lines}, HugeCase{12002, lines, 1},
                              HugeCase{12003, lines, 1}}) {
        LeakGuard leaks;
        EffectContext ctx = zefx::test::EffectRecord(dst.dc, src.dc, c.w, c.h, 1, c.code);
        EXPECT_EQ(Dissolve(&ctx), EFX_ERR_RESOURCE) << c.code;
        EXPECT_EQ(dst.px(0, 0) & 0xFFFFFF, 0xFFFFFFu) << c.code;
    }
}

// A record the entry would refuse draws nothing.
TEST(Dissolve, RefusesAStepBelowOne) {
    Surface dst(4, 4), src(4, 4, RGB(0, 0, 255));
    for (int32_t step : {0, -3}) {
        EffectContext ctx = zefx::test::EffectRecord(dst.dc, src.dc, 4, 4, step, 12005);
        EXPECT_EQ(Dissolve(&ctx), EFX_ERR_PARAMETER) << step;
        EXPECT_EQ(dst.px(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    }
}

}  // namespace

namespace {

// Every pixel is copied exactly once, also where a narrow band meets its neighbour: with a
// raster operation that reads the destination a second copy would undo the first. 12004 is
// left out: its column and row strips cross by design, each covering the whole area.
TEST(Dissolve, EachPixelIsCopiedOnce) {
    for (int32_t code : {12000, 12001, 12002, 12003, 12005, 12006, 12007, 12008, 12009}) {
        Surface dst(16, 16), src(16, 16, RGB(0, 0, 255));
        EffectContext ctx = zefx::test::EffectRecord(dst.dc, src.dc, 14, 14, 3, code);
        ctx.rop = SRCINVERT;
        EXPECT_EQ(Dissolve(&ctx), EFX_SUCCESS);
        int wrong = 0;
        for (int y = 0; y < 14; y++)
            for (int x = 0; x < 14; x++) wrong += (dst.px(x, y) & 0xFFFFFF) != 0xFFFF00u;
        EXPECT_EQ(wrong, 0) << code;
    }
}

}  // namespace
