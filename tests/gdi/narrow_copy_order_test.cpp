// Narrow plain copies (up to 16 pixels wide) alternate their row order from one copy to the
// next where the order cannot change the result. Each move of the table is drawn several
// times in a row (so both orders are taken, from either starting order) on the fast paths
// and on the reference paths, on surfaces stored both ways up and on one-bit ones, under
// clips that cut the box into one or several boxes a row; the pixels must be the same. The
// moves within one surface include every way a box can overlap itself, where the order is
// not free and must stay the one that reads each pixel before it is written.
#include "parallel_canvas.h"
#include "support.h"

#include "gdi/engine/reference_paths.h"

#include <string>
#include <vector>

namespace {

using zefx::gdi::ReferencePathsBuiltIn;
using zefx::gdi::ReferencePathsScope;
using namespace zefx::test;

// Tall enough for boxes past the height from which the order alternates.
constexpr int kW = 61, kH = 150;

struct Move {
    const char *name;
    int x, y, w, h, srcX, srcY;
    bool ontoItself;
};

constexpr Move kMoves[] = {
    {"one column between surfaces", 5, 0, 1, kH, 5, 0, false},
    {"a strip between surfaces, shifted", 10, 3, 8, 130, 2, 9, false},
    {"the widest narrow box, off the top edge", 40, -6, 16, 160, 41, -1, false},
    {"one wider than narrow", 20, 2, 17, 120, 3, 5, false},
    {"a short strip between surfaces", 12, 20, 8, 8, 30, 60, false},
    {"a strip onto itself, beside", 30, 0, 8, kH, 20, 0, true},
    {"a strip onto itself, just beside", 30, 4, 8, 120, 38, 10, true},
    {"a strip onto itself, below, rows apart", 12, 75, 5, 70, 12, 5, true},
    {"a column onto itself, one row down", 7, 1, 1, 140, 7, 0, true},
    {"a column onto itself, one row up", 7, 0, 1, 140, 7, 1, true},
    {"a strip onto itself, down and sideways", 9, 5, 8, 130, 4, 2, true},
    {"a strip onto itself, up and sideways", 4, 2, 8, 130, 11, 9, true},
    {"a strip onto itself, overlapping by one row", 3, 69, 6, 70, 5, 0, true},
};

// The pixels left by `move` drawn `times` times, each time one pixel further right.
std::vector<COLORREF> Drawn(const Move &move, Depth depth, int clip, int times, bool reference) {
    Canvas dst(depth, kW, kH, 21), src(depth, kW, kH, 22);
    DrawState state;
    state.clip = clip;
    StateScope scope(dst.dc(), kW, kH, state);
    ReferencePathsScope mode(reference);
    HDC from = move.ontoItself ? dst.dc() : src.dc();
    for (int i = 0; i < times; i++)
        BitBlt(dst.dc(), move.x + i, move.y, move.w, move.h, from, move.srcX + i, move.srcY, SRCCOPY);
    return dst.pixels();
}

TEST(NarrowCopyOrder, AlternatingOrderCopiesWhatTheReferencePathsCopy) {
    if (ReferencePathsBuiltIn()) GTEST_SKIP() << "this build draws on the reference paths only";
    LeakGuard guard;
    for (const Move &move : kMoves)
        for (Depth depth : zefx::test::kDepths)
            for (int clip : {0, 1, 4, 5})
                for (int times : {1, 2, 3}) {
                    const std::vector<COLORREF> fast = Drawn(move, depth, clip, times, false);
                    const std::vector<COLORREF> reference = Drawn(move, depth, clip, times, true);
                    ASSERT_EQ(fast, reference) << move.name << " on " << DepthName(depth) << ", clip " << clip << ", "
                                               << times << " times (fast, then reference) "
                                               << FirstDifference(fast, reference, kW);
                }
}

}  // namespace
