// StretchBlt drawn in bands of destination rows on several threads leaves exactly the pixels
// one thread leaves, in every stretching mode: random ratios, mirrors, cut runs, clips,
// operations, brushes and depths, and surfaces stretched onto themselves.
#include "parallel_canvas.h"
#include "support.h"

#include "gdi/engine/parallel.h"
#include "gdi/engine/reference_paths.h"

#include <algorithm>
#include <memory>
#include <random>

namespace {

using zefx::gdi::BandedCalls;
using namespace zefx::test;

struct Stretch {
    Depth dst, src;
    bool same;
    int dw, dh, sw, sh;
    uint32_t seed;
    DrawState state;
    int xd, yd, wd, hd, xs, ys, ws, hs;
    DWORD rop;

    std::string describe() const {
        char buf[240];
        std::snprintf(buf, sizeof buf, "%s %dx%d from %s%s %dx%d: %d,%d %dx%d from %d,%d %dx%d rop %06lX, ",
                      DepthName(dst).c_str(), dw, dh, DepthName(src).c_str(), same ? " (itself)" : "", sw, sh, xd, yd,
                      wd, hd, xs, ys, ws, hs, static_cast<unsigned long>(rop));
        return buf + state.describe();
    }
};

std::vector<COLORREF> Draw(const Stretch &s, int threads) {
    ThreadsScope scope(threads);
    Canvas dst(s.dst, s.dw, s.dh, s.seed);
    std::unique_ptr<Canvas> src;
    if (!s.same) src = std::make_unique<Canvas>(s.src, s.sw, s.sh, s.seed * 7 + 1);
    {
        StateScope state(dst.dc(), s.dw, s.dh, s.state);
        if (src) SetBkColor(src->dc(), RGB(0x12, 0xAB, 0x34));
        EXPECT_TRUE(StretchBlt(dst.dc(), s.xd, s.yd, s.wd, s.hd, s.same ? dst.dc() : src->dc(), s.xs, s.ys, s.ws,
                               s.hs, s.rop))
            << s.describe();
    }
    return dst.pixels();
}

bool ExpectSameAsOneThread(const Stretch &s) {
    Canvas untouched(s.dst, s.dw, s.dh, s.seed);
    std::vector<COLORREF> one = Draw(s, 1), eight = Draw(s, 8);
    EXPECT_EQ(FirstDifference(eight, one, s.dw), "") << s.describe();
    return one != untouched.pixels();
}

constexpr DWORD kRops[] = {SRCCOPY, SRCAND, SRCINVERT, NOTSRCCOPY, MERGECOPY, 0xB8074A, SRCPAINT, 0xCA0749};
constexpr int kModes[] = {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR, HALFTONE};

TEST(ParallelStretch, RandomStretchesMatchOneThread) {
    if (zefx::gdi::ReferencePathsBuiltIn()) GTEST_SKIP() << "a reference-paths build splits no call into bands";
    LeakGuard guard;
    std::mt19937 rng(777);
    auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int64_t bandedBefore = BandedCalls();
    int drawn = 0, cases = 0;
    for (int i = 0; i < 600 && !HasFailure(); i++) {
        Stretch s{};
        const int depths = in(0, 6);
        s.dst = depths == 3 || depths == 5 ? Depth::Mono : (in(0, 1) ? Depth::TopDown : Depth::BottomUp);
        s.src = depths == 4 || depths == 5 ? Depth::Mono : (in(0, 1) ? Depth::TopDown : Depth::BottomUp);
        s.same = depths == 6;
        s.dw = in(1, 120);
        s.dh = in(2, 80);
        s.sw = s.same ? s.dw : in(1, 120);
        s.sh = s.same ? s.dh : in(1, 80);
        s.seed = static_cast<uint32_t>(i);
        s.state.clip = in(0, 3) == 0 ? in(1, zefx::test::kClipKinds - 1) : 0;
        s.state.brush = in(0, zefx::test::kBrushKinds - 1);
        s.state.brushOrg = POINT{in(0, 9), in(0, 9)};
        s.state.stretchMode = kModes[in(0, 3)];
        s.rop = in(0, 2) == 0 ? SRCCOPY : kRops[in(0, std::size(kRops) - 1)];
        // A run of about `size` pixels, mostly on the bitmap and sometimes cut by it, mirrored
        // a third of the time (a mirrored run starts at its far end).
        auto run = [&](int size, int &origin, int &extent) {
            int e = in(0, 4) == 0 ? size : in(1, size * 2 + 4);
            int start = in(0, 2) == 0 ? 0 : in(-size / 4 - 2, size - 1);
            bool mirrored = in(0, 2) == 0;
            origin = mirrored ? start + e - 1 : start;
            extent = mirrored ? -e : e;
        };
        run(s.dw, s.xd, s.wd);
        run(s.dh, s.yd, s.hd);
        run(s.sw, s.xs, s.ws);
        run(s.sh, s.ys, s.hs);
        cases++;
        drawn += ExpectSameAsOneThread(s);
    }
    EXPECT_GT(drawn, cases / 2);
    EXPECT_GT(BandedCalls() - bandedBefore, cases / 3);
}

// The ratios of the effects' stretches, squeezes and zooms, whole surface to whole surface,
// in each mode and depth, and a surface squeezed or stretched onto itself (drawn from a
// copy of what it reads, or on one thread when its rows are drawn in place).
TEST(ParallelStretch, WholeSurfaceRatiosMatchOneThread) {
    LeakGuard guard;
    struct Ratio {
        int sw, sh;
    };
    const Ratio ratios[] = {{160, 90}, {40, 30}, {161, 91}, {320, 181}, {1, 90}, {160, 1}, {37, 200}};
    for (Depth depth : zefx::test::kDepths)
        for (int mode : kModes)
            for (const Ratio &r : ratios)
                for (bool same : {false, true}) {
                    Stretch s{depth, depth, same, 160, 90, same ? 160 : r.sw, same ? 90 : r.sh, 3, DrawState{},
                              0, 0, 160, 90, 0, 0, r.sw, r.sh, SRCCOPY};
                    s.state.stretchMode = mode;
                    if (same) {  // part of itself, moved a little, over the whole surface
                        s.xs = 5;
                        s.ys = 3;
                        s.ws = std::min(r.sw, 150);
                        s.hs = std::min(r.sh, 85);
                    }
                    EXPECT_TRUE(ExpectSameAsOneThread(s)) << s.describe();
                    if (HasFailure()) return;
                }
}

// The squeeze's own call: a surface shrunk into itself toward its middle, which one thread
// draws in place and several draw from a copy of the block.
TEST(ParallelStretch, SqueezedIntoItselfMatchesOneThread) {
    LeakGuard guard;
    struct Squeeze {
        int xd, yd, wd, hd, xs, ys, ws, hs;
    };
    const Squeeze cases[] = {{8, 8, 144, 74, 0, 0, 160, 90},
                             {24, 16, 112, 58, 16, 8, 128, 74},
                             {0, 40, 160, 10, 0, 0, 160, 90},
                             {70, 0, 20, 90, 0, 0, 160, 90}};
    for (Depth depth : zefx::test::kDepths)
        for (int mode : kModes)
            for (const Squeeze &q : cases) {
                Stretch s{depth, depth, true, 160, 90, 160, 90, 11, DrawState{}, q.xd, q.yd, q.wd, q.hd,
                          q.xs, q.ys, q.ws, q.hs, SRCCOPY};
                s.state.stretchMode = mode;
                EXPECT_TRUE(ExpectSameAsOneThread(s)) << s.describe();
                if (HasFailure()) return;
            }
}

}  // namespace
