// Region and rectangle fills drawn in bands of rows on several threads leave exactly the
// pixels one thread leaves: PatBlt, FillRect, FillRgn, PaintRgn and FrameRgn, with every
// brush kind at random origins, the binary mix modes, clips and both depths.
#include "parallel_canvas.h"
#include "support.h"

#include "gdi/engine/parallel.h"
#include "gdi/engine/reference_paths.h"

#include <random>

namespace {

using zefx::gdi::BandedCalls;
using namespace zefx::test;

enum class Call { PatBlt, FillRect, FillRgn, PaintRgn, FrameRgn };
constexpr Call kCalls[] = {Call::PatBlt, Call::FillRect, Call::FillRgn, Call::PaintRgn, Call::FrameRgn};

// One random case, complete enough to replay: Draw builds the canvas, state, region and call from
// it alone. The region calls read shape, FillRect reads the box directly, and rop matters to
// PatBlt alone.
struct Fill {
    Depth depth;
    int w, h;
    uint32_t seed;
    DrawState state;
    Call call;
    int shape;  // the region: 0 a rectangle, 1 an ellipse, 2 a star polygon, 3 a ring (ellipse minus ellipse)
    RECT box;
    DWORD rop;  // PatBlt's operation

    std::string describe() const {
        char buf[200];
        std::snprintf(buf, sizeof buf, "%s %dx%d call %d shape %d box %ld,%ld,%ld,%ld rop %06lX, ",
                      DepthName(depth).c_str(), w, h, static_cast<int>(call), shape, static_cast<long>(box.left),
                      static_cast<long>(box.top), static_cast<long>(box.right), static_cast<long>(box.bottom),
                      static_cast<unsigned long>(rop));
        return buf + state.describe();
    }
};

// Builds the region inscribed in or filling box b. The caller owns the handle and must delete it.
HRGN MakeShape(int shape, const RECT &b) {
    switch (shape) {
    case 1: return CreateEllipticRgn(b.left, b.top, b.right, b.bottom);
    case 2: {
        const LONG cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
        // The edges cross one another, and ALTERNATE leaves the doubly enclosed middle empty, so a
        // row can hold several separate runs.
        const POINT star[] = {{cx, b.top}, {b.right, b.bottom}, {b.left, cy}, {b.right, cy}, {b.left, b.bottom}};
        return CreatePolygonRgn(star, 5, ALTERNATE);
    }
    case 3: {
        HRGN ring = CreateEllipticRgn(b.left, b.top, b.right, b.bottom);
        // The hole spans the middle half of the box each way: for 0 to 80 it runs from 20 to 60.
        HRGN hole = CreateEllipticRgn((b.left * 3 + b.right) / 4, (b.top * 3 + b.bottom) / 4,
                                      (b.left + b.right * 3) / 4, (b.top + b.bottom * 3) / 4);
        CombineRgn(ring, ring, hole, RGN_DIFF);
        DeleteObject(hole);
        return ring;
    }
    default: return CreateRectRgn(b.left, b.top, b.right, b.bottom);
    }
}

// Draws the case on a fresh canvas filled from the seed, so runs with different thread counts
// start from equal pixels. The inner block ends the state scope before the pixels are read.
std::vector<COLORREF> Draw(const Fill &f, int threads) {
    ThreadsScope scope(threads);
    Canvas canvas(f.depth, f.w, f.h, f.seed);
    {
        StateScope state(canvas.dc(), f.w, f.h, f.state);
        const RECT &b = f.box;
        // FillRect, FillRgn and FrameRgn take this brush as an argument, while PatBlt and PaintRgn
        // use the one selected in the canvas's DC. Both routes to a brush get covered.
        HBRUSH own = CreateHatchBrush(HS_CROSS, RGB(10, 200, 90));
        HRGN rgn = MakeShape(f.shape, b);
        switch (f.call) {
        case Call::PatBlt:
            EXPECT_TRUE(PatBlt(canvas.dc(), b.left, b.top, b.right - b.left, b.bottom - b.top, f.rop)) << f.describe();
            break;
        case Call::FillRect: EXPECT_TRUE(FillRect(canvas.dc(), &b, own)) << f.describe(); break;
        case Call::FillRgn: EXPECT_TRUE(FillRgn(canvas.dc(), rgn, own)) << f.describe(); break;
        case Call::PaintRgn: EXPECT_TRUE(PaintRgn(canvas.dc(), rgn)) << f.describe(); break;
        case Call::FrameRgn: FrameRgn(canvas.dc(), rgn, own, 3, 2); break;  // FALSE for an empty region
        }
        DeleteObject(rgn);
        DeleteObject(own);
    }
    return canvas.pixels();
}

// The one-thread result is the reference for the eight-thread one. Comparing it with an undrawn
// canvas of the same seed tells the caller whether the call changed a pixel, since two untouched
// surfaces would match and prove nothing.
bool ExpectSameAsOneThread(const Fill &f) {
    Canvas untouched(f.depth, f.w, f.h, f.seed);
    std::vector<COLORREF> one = Draw(f, 1), eight = Draw(f, 8);
    EXPECT_EQ(FirstDifference(eight, one, f.w), "") << f.describe();
    return one != untouched.pixels();
}

// PatBlt has no source surface, so each operation here combines at most the brush and the
// destination.
constexpr DWORD kPatRops[] = {PATCOPY, PATINVERT, DSTINVERT, BLACKNESS, WHITENESS, 0x5A0049, 0xA000C9, 0xFA0089};

TEST(ParallelFill, RandomFillsMatchOneThread) {
    if (zefx::gdi::ReferencePathsBuiltIn()) GTEST_SKIP() << "a reference-paths build splits no call into bands";
    LeakGuard guard;
    // The fixed seed repeats the same sequence on each run. Adding, removing or reordering a draw
    // below changes every case after it.
    std::mt19937 rng(4242);
    auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int64_t bandedBefore = BandedCalls();
    int drawn = 0, cases = 0;
    for (int i = 0; i < 600 && !HasFailure(); i++) {
        Fill f{};
        f.depth = zefx::test::kDepths[in(0, 2)];
        f.w = in(1, 130);
        // At least two rows, since bands are made of whole rows and a single row cannot be shared
        // out.
        f.h = in(2, 90);
        f.seed = static_cast<uint32_t>(i);
        f.state.clip = in(0, 3) == 0 ? in(1, zefx::test::kClipKinds - 1) : 0;
        f.state.brush = in(0, zefx::test::kBrushKinds - 1);
        f.state.brushOrg = POINT{in(-5, 15), in(-5, 15)};
        // Half the cases use plain copying; the rest draw from all sixteen binary mix modes.
        f.state.rop2 = in(0, 1) ? R2_COPYPEN : in(R2_BLACK, R2_WHITE);
        f.call = kCalls[in(0, std::size(kCalls) - 1)];
        f.shape = in(0, 3);
        const bool whole = in(0, 2) == 0;
        // A partial box gets its right and bottom afterwards because they build on left and top.
        // With f.w at 100, left falls in -20 to 100 and the width in 1 to 130, so a box may
        // overhang the surface or miss it, but its sides never swap.
        f.box = whole ? RECT{0, 0, f.w, f.h} : RECT{in(-20, f.w), in(-20, f.h), 0, 0};
        if (!whole) {
            f.box.right = f.box.left + in(1, f.w + 30);
            f.box.bottom = f.box.top + in(1, f.h + 30);
        }
        f.rop = kPatRops[in(0, std::size(kPatRops) - 1)];
        cases++;
        drawn += ExpectSameAsOneThread(f);
    }
    // Keeps the comparison from passing emptily: more than half the cases must change pixels, and
    // the count of banded calls must grow by more than a third of the cases. That count runs on
    // across tests, hence the difference.
    EXPECT_GT(drawn, cases / 2);
    EXPECT_GT(BandedCalls() - bandedBefore, cases / 3);
}

}  // namespace
