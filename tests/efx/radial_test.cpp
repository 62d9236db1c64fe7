// The radial sweeps, codes 4000 to 4029, seen from outside: at every report a status
// callback notes which destination pixels show the source, so each step's lines can be
// checked against the border blocks they must reach. The block line is also driven alone.
#include "effect_record.h"
#include "sweep_radial.h"
#include "sweep_wipes.h"

#include "effects/blockline.h"
#include "effects/dispatch.h"

#include <zefx/efx.h>

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace zefx::effects;

namespace {

using namespace zefx::sweep;
using namespace zefx::test;

struct Block {
    int x, y;
};

// Which pixels of a w x h area show the source ('s') after the given S x S blocks.
std::string Union(int w, int h, int s, const std::vector<Block> &blocks) {
    std::string out;
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            bool in = false;
            for (const Block &b : blocks) in |= x >= b.x && x < b.x + s && y >= b.y && y < b.y + s;
            out += in ? 's' : '.';
        }
        out += '|';
    }
    return out;
}

std::string Revealed(const Surface &d) {
    std::string out;
    for (int y = 0; y < d.h; y++) {
        for (int x = 0; x < d.w; x++) out += d.px(x, y) == 0x0000FF ? 's' : '.';
        out += '|';
    }
    return out;
}

struct LineCase {
    int w, h, s;
    int x1, y1, x2, y2;
    std::vector<Block> blocks;  // the blocks the line must copy
};

// The minor axis follows trunc(n * S * d / D): 64 / 24 per block gives 0, 2, 5, 8.
const LineCase kLines[] = {
    {32, 16, 8, 0, 0, 0, 0, {}},                                        // equal ends: nothing
    {32, 16, 8, 0, 0, 24, 8, {{0, 0}, {8, 2}, {16, 5}, {24, 8}}},       // flat
    {32, 16, 8, 24, 8, 0, 0, {{0, 0}, {8, 2}, {16, 5}, {24, 8}}},       // the same from the far end
    {24, 24, 4, 0, 0, 8, 8, {{0, 0}, {4, 4}, {8, 8}}},                  // a diagonal steps along x
    {24, 32, 8, 8, 0, 0, 24, {{8, 0}, {6, 8}, {3, 16}, {0, 24}}},       // steep, x falling: -2.7 and -5.3 truncate to -2 and -5
    {20, 12, 8, -6, 4, 10, -4, {{-6, 4}, {2, 0}, {10, -4}}},            // sticking out: clipped
};

TEST(RadialBlockLine, CopiesOneBlockPerStepAlongTheMajorAxis) {
    for (const LineCase &c : kLines) {
        SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2);
        LeakGuard guard;
        Surface dst(c.w, c.h), src(c.w, c.h, RGB(0, 0, 255));
        EffectContext ctx = zefx::test::EffectRecord(dst.dc, src.dc, c.w, c.h, c.s, 0);
        EXPECT_EQ(DrawBlockLine(&ctx, c.x1, c.y1, c.x2, c.y2), EFX_SUCCESS);
        EXPECT_EQ(Revealed(dst), Union(c.w, c.h, c.s, c.blocks));
    }
}

// A sweep's walk: the border block each step's line reaches, in area offsets, before
// clipping. At report k the k-th block is revealed.
struct WalkCase {
    int32_t nEffect, w, h, s;
    std::vector<Block> border;
    std::vector<int32_t> reports;
};

const WalkCase kWalks[] = {
    // Pivot (16, 8), grid 0..32 x 0..16: from nine o'clock clockwise.
    {4000, 40, 24, 8,
     {{0, 8}, {0, 0}, {8, 0}, {16, 0}, {24, 0}, {32, 0}, {32, 8}, {32, 16}, {24, 16}, {16, 16}, {8, 16}, {0, 16}},
     {0, 8, 16, 25, 33, 41, 50, 58, 66, 75, 83, 91, 100}},
    // Pivot (14, 7): the border lies at x -2 and 30, y -1 and 15, clipped to the area.
    {4000, 37, 23, 8,
     {{-2, 7}, {-2, -1}, {6, -1}, {14, -1}, {22, -1}, {30, -1}, {30, 7}, {30, 15}, {22, 15}, {14, 15}, {6, 15}, {-2, 15}},
     {0, 8, 16, 25, 33, 41, 50, 58, 66, 75, 83, 91, 100}},
    // The mirror: pivot (15, 7), from three o'clock clockwise.
    {4002, 37, 23, 8,
     {{31, 7}, {31, 15}, {23, 15}, {15, 15}, {7, 15}, {-1, 15}, {-1, 7}, {-1, -1}, {7, -1}, {15, -1}, {23, -1}, {31, -1}},
     {0, 8, 16, 25, 33, 41, 50, 58, 66, 75, 83, 91, 100}},
    // Pivot (3, 0): seven steps counted, six walked, so the reports stop at 85.
    {4000, 23, 18, 17, {{-14, 0}, {3, 0}, {20, 0}, {20, 17}, {3, 17}, {-14, 17}}, {0, 14, 28, 42, 57, 71, 85}},
};

// The picture of a run that revealed its whole area: source inside, the margin untouched.
std::string WholeArea(int w, int h) {
    std::string whole;
    for (int y = 0; y < h + 2; y++) {
        for (int x = 0; x < w + 2; x++) whole += x > 0 && y > 0 && x <= w && y <= h ? 's' : '.';
        whole += '|';
    }
    return whole;
}

bool Shows(const std::string &frame, int fw, int x, int y) { return frame[static_cast<size_t>(y * (fw + 1) + x)] == 's'; }

TEST(RadialSweeps, EachStepReachesItsBorderBlock) {
    for (const WalkCase &c : kWalks) {
        SCOPED_TRACE(::testing::Message() << "code " << c.nEffect << " on " << c.w << "x" << c.h << ", step " << c.s);
        LeakGuard guard;
        const WipeRun run = RunWipe({c.nEffect, c.w, c.h, c.s});
        EXPECT_EQ(run.nResult, EFX_SUCCESS);
        EXPECT_EQ(run.reports, c.reports);
        ASSERT_GE(run.frames.size(), c.border.size() + 1);
        const int fw = c.w + 2;
        for (size_t k = 0; k < c.border.size(); k++) {
            // The clipped block, in frame coordinates (a one-pixel margin round the area).
            const Block b = c.border[k];
            const int xs = std::max(b.x, 0), xe = std::min(b.x + c.s, c.w);
            const int ys = std::max(b.y, 0), ye = std::min(b.y + c.s, c.h);
            bool before = true, after = true;
            for (int y = ys; y < ye; y++)
                for (int x = xs; x < xe; x++) {
                    before &= Shows(run.frames[k], fw, x + 1, y + 1);
                    after &= Shows(run.frames[k + 1], fw, x + 1, y + 1);
                }
            EXPECT_TRUE(after) << "step " << k + 1 << " does not reach " << b.x << "," << b.y;
            if (k == 0) {
                EXPECT_FALSE(before) << "revealed before the first step";
            }
        }
        EXPECT_EQ(run.end, WholeArea(c.w, c.h));
    }
}

// Members whose count exceeds their walk on narrow areas: the reports stop short of 100.
const WalkCase kShortWalks[] = {
    {4000, 8, 8, 7, {}, {0, 20, 40, 60, 80}},
    {4003, 8, 8, 7, {}, {0, 20, 40, 60, 80}},
    {4005, 8, 8, 7, {}, {0, 20, 40, 60, 80}},
    {4006, 8, 8, 7, {}, {0, 20, 40, 60, 80}},
    {4021, 8, 8, 7, {}, {0, 33, 66}},
    {4023, 8, 8, 7, {}, {0, 33, 66}},
    {4025, 10, 7, 3, {}, {0, 20, 40, 60, 80}},
    {4027, 10, 7, 3, {}, {0, 20, 40, 60, 80}},
    // The others on the same areas end at 100.
    {4001, 8, 8, 7, {}, {0, 20, 40, 60, 80, 100}},
    {4028, 8, 8, 7, {}, {0, 33, 66, 100}},
};

TEST(RadialSweeps, CountsThatExceedTheWalkEndBelowAHundred) {
    for (const WalkCase &c : kShortWalks) {
        SCOPED_TRACE(c.nEffect);
        LeakGuard guard;
        const WipeRun run = RunWipe({c.nEffect, c.w, c.h, c.s});
        EXPECT_EQ(run.nResult, EFX_SUCCESS);
        EXPECT_EQ(run.reports, c.reports);
        EXPECT_EQ(run.end, WholeArea(c.w, c.h));
    }
}

TEST(RadialSweeps, EmptyAreasReportTheStartAndDrawNothing) {
    for (int32_t code : {4000, 4013, 4020, 4029})
        for (auto [w, h] : {std::pair{0, 0}, std::pair{0, 9}, std::pair{9, 0}}) {
            LeakGuard guard;
            const WipeRun run = RunWipe({code, w, h, 3});
            EXPECT_EQ(run.nResult, EFX_SUCCESS);
            EXPECT_EQ(run.reports, std::vector<int32_t>{0});
        }
}

TEST(RadialSweeps, AStopKeepsWhatWasDrawnAndEndsAtOnce) {
    for (int32_t code : {4000, 4009, 4017, 4024, 4028})
        for (int stop : {0, 1, 4}) {
            SCOPED_TRACE(::testing::Message() << code << " stop " << stop);
            LeakGuard guard;
            const WipeRun run = RunWipe({code, 40, 24, 8, 0, stop});
            EXPECT_EQ(run.nResult, zefx::sweep::kStopValue);
            EXPECT_EQ(run.reports.size(), static_cast<size_t>(stop + 1));
            EXPECT_EQ(run.end, run.frames.back()) << "drawn after the stop";
        }
}

TEST(RadialSweeps, ANegativeStepIsRefusedByTheRoutine) {
    LeakGuard guard;
    Surface dst(8, 8), src(8, 8, RGB(0, 0, 255));
    EffectContext ctx = zefx::test::EffectRecord(dst.dc, src.dc, 8, 8, -2, 4000);
    EXPECT_EQ(RadialSweep(&ctx), EFX_ERR_PARAMETER);
    EXPECT_EQ(dst.px(0, 0), 0xFFFFFFu);
}

// The sweeps skip the parts of blocks that earlier lines already copied when repeating a copy
// would give the same pixels. On a black destination SRCPAINT shows the source just as
// SRCCOPY does but is not such an operation, so every block is copied whole: the pictures
// at every report must be the same.
struct FrameLog {
    const Surface *pDst;
    std::vector<std::vector<uint32_t>> frames;
    static int32_t WINAPI Callback(int32_t, void *pUser) {
        auto *self = static_cast<FrameLog *>(pUser);
        self->frames.emplace_back(self->pDst->bits, self->pDst->bits + self->pDst->w * self->pDst->h);
        return EFX_SUCCESS;
    }
};

std::vector<std::vector<uint32_t>> FramesWith(int32_t code, int w, int h, int s, DWORD rop) {
    Surface dst(w, h, RGB(0, 0, 0)), src(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) src.bits[y * w + x] = zefx::sweep::SourcePixel(x, y);
    EffectContext ctx = zefx::test::EffectRecord(dst.dc, src.dc, w, h, s, code);
    ctx.rop = rop;
    FrameLog log{&dst, {}};
    Z_KrnSetStatusCallback(&FrameLog::Callback, &log);
    EXPECT_EQ(RadialSweep(&ctx), EFX_SUCCESS);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    log.frames.emplace_back(dst.bits, dst.bits + w * h);
    return log.frames;
}

TEST(RadialSweeps, SkippingCoveredPixelsChangesNoPicture) {
    struct Size {
        int w, h, s;
    };
    for (int32_t code = 4000; code <= 4029; code++)
        for (const Size &z : {Size{97, 61, 3}, Size{40, 24, 8}, Size{37, 23, 5}, Size{61, 97, 4}}) {
            SCOPED_TRACE(::testing::Message() << code << " on " << z.w << "x" << z.h << " step " << z.s);
            LeakGuard guard;
            const auto skipped = FramesWith(code, z.w, z.h, z.s, SRCCOPY);
            const auto whole = FramesWith(code, z.w, z.h, z.s, SRCPAINT);
            ASSERT_EQ(skipped.size(), whole.size());
            for (size_t k = 0; k < whole.size(); k++) {
                size_t differ = 0;
                for (size_t i = 0; i < whole[k].size(); i++) differ += (skipped[k][i] ^ whole[k][i]) & 0xFFFFFF ? 1 : 0;
                EXPECT_EQ(differ, 0u) << "pixels differ at report " << k;
                if (differ != 0) break;
            }
        }
}

// Areas that reach the 32-bit limits, with steps up to INT32_MAX: every member finishes and
// draws only inside the surface (the sanitizer build watches the arithmetic).
TEST(RadialSweeps, AreasAtTheLimitsFinish) {
    struct Far {
        int32_t x, y, w, h, s;
    };
    const Far cases[] = {{0, 0, INT32_MAX, 3, INT32_MAX},  {0, 0, 5, INT32_MAX, INT32_MAX / 2},
                         {INT32_MAX - 5, 2, 5, 5, 2},       {0, 0, INT32_MAX, INT32_MAX, INT32_MAX},
                         {-3, -3, 9, 9, 4}};
    for (int32_t code = 4000; code <= 4029; code++)
        for (const Far &f : cases) {
            SCOPED_TRACE(::testing::Message() << code << " at " << f.x << "," << f.y << " size " << f.w << "x" << f.h);
            LeakGuard guard;
            Surface dst(8, 8), src(8, 8, RGB(0, 0, 255));
            EXPECT_EQ(Z_EfxEffectBlt(dst.dc, f.x, f.y, f.w, f.h, src.dc, 0, 0, code, f.s, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY),
                      EFX_SUCCESS);
        }
}

}  // namespace
