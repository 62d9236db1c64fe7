// ScrollDC drawn in bands of rows on several threads leaves exactly the pixels and reports
// exactly the uncovered part one thread does: moves of every direction and size, with and
// without scroll and clip rectangles, under clip regions, on both depths and row orders.
#include "parallel_canvas.h"
#include "support.h"

#include "gdi/engine/parallel.h"
#include "gdi/engine/reference_paths.h"

#include <optional>
#include <random>

namespace {

using zefx::gdi::BandedCalls;
using namespace zefx::test;

// One random scroll. An unset scroll or limit rectangle is passed to ScrollDC as a null pointer,
// which is a different case from an empty rectangle.
struct Scroll {
    Depth depth;
    int w, h;
    uint32_t seed;
    int clip;
    int dx, dy;
    std::optional<RECT> scroll, limit;

    std::string describe() const {
        char buf[200];
        auto r = [](const std::optional<RECT> &o) {
            return o ? std::to_string(o->left) + "," + std::to_string(o->top) + "," + std::to_string(o->right) + "," +
                           std::to_string(o->bottom)
                     : std::string("none");
        };
        // The strings made here are temporaries that live until the whole call ends, so their
        // c_str pointers stay valid while snprintf reads them.
        std::snprintf(buf, sizeof buf, "%s %dx%d clip %d move %d,%d scroll %s limit %s", DepthName(depth).c_str(), w, h,
                      clip, dx, dy, r(scroll).c_str(), r(limit).c_str());
        return buf;
    }
};

struct Outcome {
    std::vector<COLORREF> pixels;
    RECT update;
};

// `update` receives the update region.
Outcome Draw(const Scroll &s, int threads, HRGN update) {
    // Each run scrolls its own canvas, filled from the same seed. The update region belongs to the
    // caller, who creates it beforehand and deletes it afterwards; ScrollDC just replaces its
    // contents.
    ThreadsScope scope(threads);
    Canvas canvas(s.depth, s.w, s.h, s.seed);
    Outcome out{};
    DrawState state;
    state.clip = s.clip;
    {
        StateScope set(canvas.dc(), s.w, s.h, state);
        EXPECT_TRUE(ScrollDC(canvas.dc(), s.dx, s.dy, s.scroll ? &*s.scroll : nullptr, s.limit ? &*s.limit : nullptr,
                             update, &out.update))
            << s.describe();
    }
    out.pixels = canvas.pixels();
    return out;
}

// RECT has no equality operator of its own, so the edges are compared one by one.
bool Same(const RECT &a, const RECT &b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(ParallelScroll, RandomScrollsMatchOneThread) {
    if (zefx::gdi::ReferencePathsBuiltIn()) GTEST_SKIP() << "a reference-paths build splits no call into bands";
    LeakGuard guard;
    std::mt19937 rng(99);
    auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int64_t bandedBefore = BandedCalls();
    int cases = 0;
    for (int i = 0; i < 500 && !HasFailure(); i++) {
        Scroll s{};
        s.depth = zefx::test::kDepths[in(0, 2)];
        s.w = in(1, 120);
        s.h = in(2, 90);
        s.seed = static_cast<uint32_t>(i);
        s.clip = in(0, 3) == 0 ? in(1, zefx::test::kClipKinds - 1) : 0;
        // Small moves (the common scroll), moves of about a band, and moves past the surface.
        const int kind = in(0, 2);
        s.dx = kind == 0 ? in(-3, 3) : in(-s.w - 2, s.w + 2);
        // With 80 rows, kind 1 moves up to 21 rows either way and kind 2 up to 82, where no row of
        // the surface lands back on it.
        s.dy = kind == 0 ? in(-3, 3) : kind == 1 ? in(-s.h / 4 - 1, s.h / 4 + 1) : in(-s.h - 2, s.h + 2);
        auto rect = [&] {
            // Sizes start at 0, so empty rectangles occur, as do ones reaching past the edges.
            // Braces evaluate left to right, which fixes the order of the two random draws.
            RECT r{in(-10, s.w), in(-10, s.h), 0, 0};
            r.right = r.left + in(0, s.w + 10);
            r.bottom = r.top + in(0, s.h + 10);
            return r;
        };
        if (in(0, 1)) s.scroll = rect();
        if (in(0, 2) == 0) s.limit = rect();
        cases++;
        // ScrollDC needs an existing region to write into. Two are used so that the second run
        // cannot overwrite the first one's result.
        HRGN updateOne = CreateRectRgn(0, 0, 0, 0), updateEight = CreateRectRgn(0, 0, 0, 0);
        Outcome one = Draw(s, 1, updateOne), eight = Draw(s, 8, updateEight);
        EXPECT_EQ(FirstDifference(eight.pixels, one.pixels, s.w), "") << s.describe();
        EXPECT_TRUE(Same(eight.update, one.update)) << s.describe();
        // Regions of different shape can share one bounding rectangle, so equal update rectangles
        // alone would not show that the uncovered parts agree.
        EXPECT_TRUE(EqualRgn(updateEight, updateOne)) << s.describe();
        DeleteObject(updateOne);
        DeleteObject(updateEight);
    }
    // Without this the test could pass with both runs drawn unsplit. The count must grow by more
    // than a third of the cases, 166 when all 500 run.
    EXPECT_GT(BandedCalls() - bandedBefore, cases / 3);
}

}  // namespace
