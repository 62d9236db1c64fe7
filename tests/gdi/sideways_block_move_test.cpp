// A surface's rows moved sideways by a few pixels across its whole width (the pushes' scroll)
// go as one block move, the pixels between the rows kept aside and put back. Checked against
// the general combiner (the reference paths) pixel for pixel, through BitBlt onto itself and
// ScrollDC: both ways, both row orders, moves at and past the limit of the block move, one
// and two rows, clips that keep or break the whole-width rows, on one thread and in bands.
#include "parallel_canvas.h"
#include "support.h"

#include "gdi/engine/reference_paths.h"

#include <string>

namespace {

using zefx::gdi::ReferencePathsScope;
using namespace zefx::test;

constexpr int kW = 97;

struct Move {
    int dx;
    int top, rows;  // the rows moved
    int clip;       // 0 none, 1 rows 10..40 only (whole rows still), 2 columns 3..90 (rows cut)
    bool scroll;    // through ScrollDC rather than BitBlt onto itself
};

std::string Describe(const Move &m, Depth depth, int threads) {
    return DepthName(depth) + " dx " + std::to_string(m.dx) + " rows " + std::to_string(m.top) + "+" +
           std::to_string(m.rows) + " clip " + std::to_string(m.clip) + (m.scroll ? " ScrollDC" : " BitBlt") + ", " +
           std::to_string(threads) + " threads";
}

std::vector<COLORREF> Draw(const Move &m, Depth depth, int threads) {
    ThreadsScope scope(threads);
    Canvas c(depth, kW, 61, 3);
    if (m.clip == 1) IntersectClipRect(c.dc(), 0, 10, kW, 40);
    if (m.clip == 2) IntersectClipRect(c.dc(), 3, 0, 90, 61);
    if (m.scroll) {
        // Clipped to the rows themselves, as a push scrolls its region.
        const RECT rows{0, m.top, kW, m.top + m.rows};
        EXPECT_TRUE(ScrollDC(c.dc(), m.dx, 0, &rows, &rows, nullptr, nullptr));
    } else {
        const int x = m.dx > 0 ? m.dx : 0;
        EXPECT_TRUE(BitBlt(c.dc(), x, m.top, kW - (m.dx > 0 ? m.dx : -m.dx), m.rows, c.dc(), x - m.dx, m.top, SRCCOPY));
    }
    SelectClipRgn(c.dc(), nullptr);
    return c.pixels();
}

TEST(SidewaysBlockMove, MatchesTheGeneralPath) {
    LeakGuard guard;
    std::vector<Move> moves;
    // 5 is the longest move the block takes on this width (16 x 5 <= 92); 6 moves row by row.
    for (int dx : {1, -1, 3, -3, 5, -5, 6, -6, 40, -40})
        for (bool scroll : {false, true}) {
            moves.push_back({dx, 0, 61, 0, scroll});
            moves.push_back({dx, 7, 2, 0, scroll});
            moves.push_back({dx, 30, 1, 0, scroll});
            moves.push_back({dx, 0, 61, 1, scroll});
            moves.push_back({dx, 0, 61, 2, scroll});
        }
    for (const Move &m : moves)
        for (Depth depth : {Depth::TopDown, Depth::BottomUp}) {
            std::vector<COLORREF> reference;
            {
                ReferencePathsScope general(true);
                reference = Draw(m, depth, 1);
            }
            for (int threads : {1, 4})
                ASSERT_EQ(FirstDifference(Draw(m, depth, threads), reference, kW), "") << Describe(m, depth, threads);
        }
}

}  // namespace
