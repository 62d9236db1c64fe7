// The copy through a clip of many short boxes (the crescents the shaped reveals cut) against
// the reference paths, pixel for pixel: boxes of every width up to past the short-box limit
// and of one to many rows, on surfaces stored either way up, from a source of the same or
// the other storage, with the source moved against the destination, narrow surfaces whose
// rows are the boxes' width, and the copy of a surface onto itself.
#include "parallel_canvas.h"
#include "support.h"

#include "gdi/engine/reference_paths.h"

#include <random>
#include <vector>

namespace {

using zefx::gdi::ReferencePathsBuiltIn;
using zefx::gdi::ReferencePathsScope;
using namespace zefx::test;

// A clip of scattered boxes 1 to 20 pixels wide and 1 to 24 rows high, with a ring cut
// between two ellipses over them.
HRGN ShortBoxClip(int w, int h, uint32_t seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    HRGN clip = CreateRectRgn(0, 0, 0, 0);
    for (int i = 0; i < 60; i++) {
        const int x = pick(-4, w), y = pick(-4, h);
        HRGN box = CreateRectRgn(x, y, x + pick(1, 20), y + pick(1, 24));
        CombineRgn(clip, clip, box, RGN_OR);
        DeleteObject(box);
    }
    HRGN outer = CreateEllipticRgn(-6, -9, w + 5, h + 7), inner = CreateEllipticRgn(3, 2, w - 4, h - 3);
    CombineRgn(outer, outer, inner, RGN_DIFF);
    CombineRgn(clip, clip, outer, RGN_XOR);
    DeleteObject(outer);
    DeleteObject(inner);
    return clip;
}

struct Case {
    Depth dst, src;
    int width, height;
    int srcX, srcY;  // where the copy reads in the source
    bool ontoItself;
};

std::vector<COLORREF> CopyThroughShortBoxes(const Case &c, uint32_t seed) {
    Canvas dst(c.dst, c.width, c.height, seed), src(c.src, c.width, c.height, seed + 1);
    HDC from = c.ontoItself ? dst.dc() : src.dc();
    HRGN clip = ShortBoxClip(c.width, c.height, seed);
    SelectClipRgn(dst.dc(), clip);
    BitBlt(dst.dc(), 0, 0, c.width, c.height, from, c.srcX, c.srcY, SRCCOPY);
    SelectClipRgn(dst.dc(), nullptr);
    DeleteObject(clip);
    return dst.pixels();
}

TEST(ShortBoxCopy, MatchesTheReferencePaths) {
    if (ReferencePathsBuiltIn()) GTEST_SKIP() << "the build takes the reference paths everywhere";
    LeakGuard guard;
    const Case cases[] = {
        {Depth::TopDown, Depth::TopDown, 97, 61, 0, 0, false},
        {Depth::BottomUp, Depth::TopDown, 97, 61, 3, -2, false},
        {Depth::TopDown, Depth::BottomUp, 97, 61, -5, 4, false},
        {Depth::BottomUp, Depth::BottomUp, 131, 40, 1, 1, false},
        {Depth::TopDown, Depth::TopDown, 8, 50, 0, 3, false},  // rows of 8 pixels: boxes as wide as a row
        {Depth::TopDown, Depth::TopDown, 16, 37, 2, 0, false},
        {Depth::TopDown, Depth::TopDown, 97, 61, 2, 3, true},
        {Depth::BottomUp, Depth::BottomUp, 97, 61, -3, -1, true},
    };
    for (const Case &c : cases) {
        for (uint32_t seed = 1; seed <= 6; seed++) {
            std::vector<COLORREF> fast, reference;
            {
                ReferencePathsScope scope(false);
                fast = CopyThroughShortBoxes(c, seed);
            }
            {
                ReferencePathsScope scope(true);
                reference = CopyThroughShortBoxes(c, seed);
            }
            ASSERT_EQ(fast, reference) << DepthName(c.dst) << " from " << DepthName(c.src) << " " << c.width << "x"
                                       << c.height << " reading at " << c.srcX << "," << c.srcY
                                       << (c.ontoItself ? " onto itself" : "") << ", seed " << seed;
        }
    }
}

}  // namespace
