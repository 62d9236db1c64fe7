// BitBlt and PatBlt drawn in bands of rows on several threads leave exactly the pixels one
// thread leaves: random transfers over the raster operation families, brushes, clips and
// depth pairs, and copies within one surface that move pixels across the bands.
#include "parallel_canvas.h"
#include "support.h"

#include "gdi/engine/parallel.h"
#include "gdi/engine/reference_paths.h"

#include <memory>
#include <random>

namespace {

using zefx::gdi::BandedCalls;
using namespace zefx::test;

struct Blit {
    int x, y, cx, cy, x1, y1;
    DWORD rop;
};

struct Transfer {
    Depth dst, src;
    bool same;  // the destination is its own source
    int dw, dh, sw, sh;
    uint32_t seed;
    DrawState state;
    Blit call;

    std::string describe() const {
        char buf[200];
        std::snprintf(buf, sizeof buf, "%s from %s%s %dx%d, blit %d,%d %dx%d from %d,%d rop %06lX, ",
                      DepthName(dst).c_str(), DepthName(src).c_str(), same ? " (itself)" : "", dw, dh, call.x, call.y,
                      call.cx, call.cy, call.x1, call.y1, static_cast<unsigned long>(call.rop));
        return buf + state.describe();
    }
};

// The destination's pixels after the call, drawn on fresh surfaces with `threads` threads.
std::vector<COLORREF> Draw(const Transfer &s, int threads) {
    ThreadsScope scope(threads);
    Canvas dst(s.dst, s.dw, s.dh, s.seed);
    std::unique_ptr<Canvas> src;
    if (!s.same) src = std::make_unique<Canvas>(s.src, s.sw, s.sh, s.seed * 31 + 7);
    {
        StateScope state(dst.dc(), s.dw, s.dh, s.state);
        if (src) SetBkColor(src->dc(), RGB(0x12, 0xAB, 0x34));
        const Blit &b = s.call;
        EXPECT_TRUE(BitBlt(dst.dc(), b.x, b.y, b.cx, b.cy, s.same ? dst.dc() : src->dc(), b.x1, b.y1, b.rop))
            << s.describe();
    }
    return dst.pixels();
}

// Draws `s` on one thread and on eight; true when it drew anything.
bool ExpectSameAsOneThread(const Transfer &s) {
    Canvas untouched(s.dst, s.dw, s.dh, s.seed);
    std::vector<COLORREF> one = Draw(s, 1), eight = Draw(s, 8);
    std::string diff = FirstDifference(eight, one, s.dw);
    EXPECT_EQ(diff, "") << s.describe();
    return one != untouched.pixels();
}

// The families of operations: plain copy, source with destination, source with pattern,
// all three, and those without a source (which BitBlt hands to PatBlt).
constexpr DWORD kRops[] = {SRCCOPY, SRCAND, SRCINVERT, NOTSRCCOPY, SRCPAINT, MERGECOPY,
                           0xB8074A, 0xCA0749, PATINVERT, DSTINVERT, PATCOPY, BLACKNESS};

TEST(ParallelBlit, RandomTransfersMatchOneThread) {
    if (zefx::gdi::ReferencePathsBuiltIn()) GTEST_SKIP() << "a reference-paths build splits no call into bands";
    LeakGuard guard;
    std::mt19937 rng(20270102);
    auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int64_t bandedBefore = BandedCalls();
    int drawn = 0, cases = 0;
    for (int i = 0; i < 700 && !HasFailure(); i++) {
        Transfer s{};
        const int depths = in(0, 6);  // colour pairs most often, then each pair with a one-bit side, then itself
        s.dst = depths == 3 || depths == 5 ? Depth::Mono : (in(0, 1) ? Depth::TopDown : Depth::BottomUp);
        s.src = depths == 4 || depths == 5 ? Depth::Mono : (in(0, 1) ? Depth::TopDown : Depth::BottomUp);
        s.same = depths == 6;
        s.dw = in(1, 140);
        s.dh = in(1, 90);
        s.sw = s.same ? s.dw : in(1, 140);
        s.sh = s.same ? s.dh : in(1, 90);
        s.seed = static_cast<uint32_t>(i);
        s.state.clip = in(0, 3) == 0 ? in(1, zefx::test::kClipKinds - 1) : 0;
        s.state.brush = in(0, zefx::test::kBrushKinds - 1);
        s.state.brushOrg = POINT{in(0, 12), in(0, 12)};
        Blit &b = s.call;
        b.rop = in(0, 2) == 0 ? SRCCOPY : kRops[in(0, std::size(kRops) - 1)];
        // Mostly the whole surface or most of it, sometimes a part off its edges.
        const bool whole = in(0, 2) == 0;
        b.x = whole ? 0 : in(-10, s.dw - 1);
        b.y = whole ? 0 : in(-10, s.dh - 1);
        b.cx = whole ? s.dw : in(1, s.dw + 20);
        b.cy = whole ? s.dh : in(1, s.dh + 20);
        if (s.same) {
            b.x1 = b.x + (in(0, 3) == 0 ? in(-s.dw, s.dw) : in(-6, 6));
            b.y1 = b.y + (in(0, 3) == 0 ? in(-s.dh, s.dh) : in(-6, 6));
        } else {
            b.x1 = in(0, 1) ? b.x : in(-10, s.sw - 1);
            b.y1 = in(0, 1) ? b.y : in(-10, s.sh - 1);
        }
        cases++;
        drawn += ExpectSameAsOneThread(s);
    }
    EXPECT_GT(drawn, cases / 2);
    EXPECT_GT(BandedCalls() - bandedBefore, cases / 2);  // the eight-thread runs did split
}

// A whole surface copied onto itself, moved every way by little and by much: each band reads
// rows its neighbours write. Under a clip of several boxes a row, where one box's rows are all
// written before the next box's are read, the copy stays on one thread.
TEST(ParallelBlit, CopiesWithinOneSurfaceMatchOneThread) {
    LeakGuard guard;
    const POINT moves[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {3, 5}, {-3, -5}, {5, -3}, {-5, 3},
                           {0, 17}, {0, -17}, {2, 60}, {-2, -60}, {0, 79}, {0, -79}, {0, 80},
                           {-30, 3}, {-30, -3}, {30, 3}, {30, -3}};  // across the two boxes of a row
    for (Depth depth : zefx::test::kDepths)
        for (int clip : {0, 1, 2, 4, 5})
            for (DWORD rop : {DWORD{SRCCOPY}, DWORD{SRCINVERT}, DWORD{0xCA0749}})
                for (const POINT &m : moves) {
                    Transfer s{depth, depth, true, 97, 80, 97, 80, 5, DrawState{}, Blit{0, 0, 97, 80, m.x, m.y, rop}};
                    s.state.clip = clip;
                    s.state.brush = 2;
                    const bool drew = ExpectSameAsOneThread(s);
                    if (clip == 0 && m.y != 80) {
                        EXPECT_TRUE(drew) << s.describe();
                    }
                    if (HasFailure()) return;
                }
}

// At the production band minimum: large calls split, plain copies and solid fills only when
// larger still, small calls never.
TEST(ParallelBlit, OnlyLargeCallsSplit) {
    if (zefx::gdi::ReferencePathsBuiltIn()) GTEST_SKIP() << "a reference-paths build splits no call into bands";
    LeakGuard guard;
    ThreadsScope scope(8, zefx::gdi::BandMinimumPixels());
    struct Case {
        int w, h;
        DWORD rop;  // PATCOPY with the surface's default brush, which is solid
        bool splits;
    };
    const Case cases[] = {{1024, 512, 0xCA0749, true}, {1024, 512, PATINVERT, true}, {1024, 512, SRCINVERT, true},
                          {1024, 512, SRCCOPY, false}, {1024, 512, PATCOPY, false}, {1448, 1024, SRCCOPY, true},
                          {1448, 1024, PATCOPY, true}, {300, 200, 0xCA0749, false}, {1, 2160, 0xCA0749, false}};
    for (const Case &c : cases) {
        Canvas src(Depth::TopDown, c.w, c.h, 1), dst(Depth::BottomUp, c.w, c.h, 2), one(Depth::BottomUp, c.w, c.h, 2);
        const int64_t before = BandedCalls();
        ASSERT_TRUE(BitBlt(dst.dc(), 0, 0, c.w, c.h, src.dc(), 0, 0, c.rop));
        EXPECT_EQ(BandedCalls() > before, c.splits) << c.w << "x" << c.h << " rop " << std::hex << c.rop;
        {
            ThreadsScope alone(1);
            ASSERT_TRUE(BitBlt(one.dc(), 0, 0, c.w, c.h, src.dc(), 0, 0, c.rop));
        }
        EXPECT_EQ(FirstDifference(dst.pixels(), one.pixels(), c.w), "") << c.w << "x" << c.h;
    }
}

}  // namespace
