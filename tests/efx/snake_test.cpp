// The snakes and spirals, codes 14000 to 14007, seen from outside. Every block copy is
// followed by the wait; with a 5 ms wait (the tick wait counts in fives) on a simulated
// clock, the clock notes which pixels each block newly revealed, so the maps below give
// the exact order of the blocks. The status callback gives the reports (one per block for
// the snakes, one per ring for the spirals).
#include "sweep_wipes.h"

#include "core/pacing.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <climits>
#include <vector>

namespace {

using namespace zefx::sweep;
using namespace zefx::test;

struct BlockRun {
    int32_t nResult = 0;
    std::vector<int32_t> reports;
    // Per pixel of the area and its one-pixel margin: the block ('1'..'9', 'a'..'z') that
    // first showed the source there, '.' never.
    std::string order;
};

// The watcher of one run on this thread: the tick clock and the callback both read it.
thread_local struct Watch {
    const Surface *pDst = nullptr;
    BlockRun *pRun = nullptr;
    int nBlocks = 0;
    int nStopAt = -1;
    DWORD nNow = 0;
} tlsWatch;

DWORD WINAPI NewFamily() { return 0x0A00u; }

// Each wait reads the clock first just after its block was copied: the newly revealed
// pixels get the next mark. The clock then jumps ahead so that the wait ends at once.
DWORD WINAPI TickAndNote() {
    Watch &w = tlsWatch;
    const Surface &d = *w.pDst;
    bool bNew = false;
    for (int y = 0; y < d.h; y++)
        for (int x = 0; x < d.w; x++) {
            char &c = w.pRun->order[static_cast<size_t>(y * (d.w + 1) + x)];
            if (c == '.' && d.px(x, y) == 0x0000FF) {
                const int k = w.nBlocks + 1;
                c = k < 10 ? static_cast<char>('0' + k) : static_cast<char>('a' + k - 10);
                bNew = true;
            }
        }
    if (bNew) w.nBlocks++;
    w.nNow += 1000;
    return w.nNow;
}

int32_t WINAPI Report(int32_t nPercent, void *) {
    Watch &w = tlsWatch;
    w.pRun->reports.push_back(nPercent);
    return static_cast<int>(w.pRun->reports.size()) - 1 == w.nStopAt ? zefx::sweep::kStopValue : EFX_SUCCESS;
}

BlockRun RunBlocks(int32_t nEffect, int32_t nWidth, int32_t nHeight, int32_t nStep, int nStopAt = -1) {
    Surface dst(nWidth + 2, nHeight + 2), src(nWidth + 2, nHeight + 2, RGB(0, 0, 255));
    BlockRun run;
    for (int y = 0; y < dst.h; y++) run.order += std::string(static_cast<size_t>(dst.w), '.') + "\n";
    const auto dstState = Snapshot(dst.dc), srcState = Snapshot(src.dc);
    tlsWatch = {&dst, &run, 0, nStopAt, 0};
    zefx::pacing::ScopedSources clocks({&NewFamily, &TickAndNote, nullptr});
    Z_KrnSetStatusCallback(&Report, nullptr);
    run.nResult = Z_EfxEffectBlt(dst.dc, 1, 1, nWidth, nHeight, src.dc, 1, 1, nEffect, nStep, 5, 1, 1, FALSE, 0, 0,
                                 0, SRCCOPY);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    EXPECT_TRUE(Snapshot(dst.dc) == dstState) << "destination attributes changed";
    EXPECT_TRUE(Snapshot(src.dc) == srcState) << "source attributes changed";
    return run;
}

struct OrderCase {
    int32_t nEffect, nWidth, nHeight, nStep;
    std::vector<int32_t> reports;
    std::string order;
};

const OrderCase kOrderCases[] = {
    // Back and forth along the rows: the returning band's narrow block is at the left.
    {14000, 10, 8, 4, {0, 16, 33, 50, 66, 83, 100},
     "............\n"
     ".1111222233.\n"
     ".1111222233.\n"
     ".1111222233.\n"
     ".1111222233.\n"
     ".6655554444.\n"
     ".6655554444.\n"
     ".6655554444.\n"
     ".6655554444.\n"
     "............\n"},
    // Bands from the bottom: the thin band is the top one.
    {14001, 10, 6, 4, {0, 16, 33, 50, 66, 83, 100},
     "............\n"
     ".6655554444.\n"
     ".6655554444.\n"
     ".1111222233.\n"
     ".1111222233.\n"
     ".1111222233.\n"
     ".1111222233.\n"
     "............\n"},
    // Down the first column band, up the second, block heights taken from the bottom.
    {14002, 5, 6, 4, {0, 25, 50, 75, 100},
     ".......\n"
     ".11114.\n"
     ".11114.\n"
     ".11113.\n"
     ".11113.\n"
     ".22223.\n"
     ".22223.\n"
     ".......\n"},
    {14003, 5, 6, 4, {0, 25, 50, 75, 100},
     ".......\n"
     ".41111.\n"
     ".41111.\n"
     ".31111.\n"
     ".31111.\n"
     ".32222.\n"
     ".32222.\n"
     ".......\n"},
    // One ring covers it all and the left side finds the rectangle empty.
    {14004, 8, 8, 4, {0, 100},
     "..........\n"
     ".11112222.\n"
     ".11112222.\n"
     ".11112222.\n"
     ".11112222.\n"
     ".44443333.\n"
     ".44443333.\n"
     ".44443333.\n"
     ".44443333.\n"
     "..........\n"},
    {14004, 12, 12, 4, {0, 50, 100},
     "..............\n"
     ".111122223333.\n"
     ".111122223333.\n"
     ".111122223333.\n"
     ".111122223333.\n"
     ".888899994444.\n"
     ".888899994444.\n"
     ".888899994444.\n"
     ".888899994444.\n"
     ".777766665555.\n"
     ".777766665555.\n"
     ".777766665555.\n"
     ".777766665555.\n"
     "..............\n"},
    // Mirrored: from the top-right corner, anticlockwise.
    {14006, 12, 12, 4, {0, 50, 100},
     "..............\n"
     ".333322221111.\n"
     ".333322221111.\n"
     ".333322221111.\n"
     ".333322221111.\n"
     ".444499998888.\n"
     ".444499998888.\n"
     ".444499998888.\n"
     ".444499998888.\n"
     ".555566667777.\n"
     ".555566667777.\n"
     ".555566667777.\n"
     ".555566667777.\n"
     "..............\n"},
    // The height runs out first: the second ring draws nothing but reports.
    {14004, 12, 4, 4, {0, 50, 100},
     "..............\n"
     ".111122223333.\n"
     ".111122223333.\n"
     ".111122223333.\n"
     ".111122223333.\n"
     "..............\n"},
    // From the middle band out: right, bottom, left, then the top band of the next ring.
    {14005, 12, 12, 4, {0, 50, 100},
     "..............\n"
     ".777788889999.\n"
     ".777788889999.\n"
     ".777788889999.\n"
     ".777788889999.\n"
     ".666611112222.\n"
     ".666611112222.\n"
     ".666611112222.\n"
     ".666611112222.\n"
     ".555544443333.\n"
     ".555544443333.\n"
     ".555544443333.\n"
     ".555544443333.\n"
     "..............\n"},
    {14007, 12, 12, 4, {0, 50, 100},
     "..............\n"
     ".555544443333.\n"
     ".555544443333.\n"
     ".555544443333.\n"
     ".555544443333.\n"
     ".666611112222.\n"
     ".666611112222.\n"
     ".666611112222.\n"
     ".666611112222.\n"
     ".777788889999.\n"
     ".777788889999.\n"
     ".777788889999.\n"
     ".777788889999.\n"
     "..............\n"},
    // A margin of 2 under a step of 4: the bands round the middle are 2 thick, and the
    // last top band reaches down over rows 2..4 again. Two rings, one counted: the report
    // of 100 comes after the first and the second reports nothing.
    {14005, 8, 8, 4, {0, 100},
     "..........\n"
     ".77778888.\n"
     ".77778888.\n"
     ".66111122.\n"
     ".66111122.\n"
     ".55111122.\n"
     ".55111122.\n"
     ".55443333.\n"
     ".55443333.\n"
     "..........\n"},
    // Wider than high: the middle band spans all but the margins of 1, the bands round it
    // are 1 thick, and the next ring's top band (rows 0..2) shows only row 0 anew.
    {14005, 10, 4, 2, {0, 100},
     "............\n"
     ".ddeeffgghh.\n"
     ".c112233445.\n"
     ".b112233445.\n"
     ".ba99887766.\n"
     "............\n"},
    // Empty areas draw nothing; a count of 0 reports only the start. An inward spiral of
    // no height still walks (and reports) its rings across the width.
    {14000, 0, 5, 4, {0}, "..\n..\n..\n..\n..\n..\n..\n"},
    {14003, 6, 0, 4, {0}, "........\n........\n"},
    {14004, 0, 5, 4, {0}, "..\n..\n..\n..\n..\n..\n..\n"},
    {14006, 10, 0, 4, {0, 50, 100}, "............\n............\n"},
    {14005, 0, 5, 4, {0}, "..\n..\n..\n..\n..\n..\n..\n"},
    {14007, 6, 0, 4, {0}, "........\n........\n"},
};

TEST(Snakes, EachBlockFollowsThePath) {
    for (const OrderCase &c : kOrderCases) {
        LeakGuard guard;
        SCOPED_TRACE(testing::Message() << c.nEffect << " " << c.nWidth << "x" << c.nHeight << " step " << c.nStep);
        BlockRun run = RunBlocks(c.nEffect, c.nWidth, c.nHeight, c.nStep);
        EXPECT_EQ(run.nResult, EFX_SUCCESS);
        EXPECT_EQ(run.reports, c.reports);
        EXPECT_EQ(run.order, c.order);
    }
}

// A stop ends the path at once: a snake stops after the block it reported, before its
// wait; a spiral after the ring it reported. Nothing is drawn after the stop.
TEST(Snakes, AStopEndsThePathWhereItWasReported) {
    struct StopCase {
        int32_t nEffect, nWidth, nHeight, nStep;
        int nStopAt;
        int nBlocksDrawn;  // blocks that reached a wait
        std::string end;   // 'o' marks what was drawn
    };
    const StopCase cases[] = {
        {14000, 10, 8, 4, 0, 0, ""},
        // The stopping block is drawn but its wait never comes.
        {14000, 10, 8, 4, 2, 1, "............\n.1111.......\n"},
        {14004, 12, 12, 4, 1, 8, ""},
        {14005, 12, 12, 4, 1, 6, ""},
    };
    for (const StopCase &c : cases) {
        LeakGuard guard;
        SCOPED_TRACE(testing::Message() << c.nEffect << " stop at " << c.nStopAt);
        BlockRun run = RunBlocks(c.nEffect, c.nWidth, c.nHeight, c.nStep, c.nStopAt);
        EXPECT_EQ(run.nResult, zefx::sweep::kStopValue);
        EXPECT_EQ(run.reports.size(), static_cast<size_t>(c.nStopAt + 1));
        EXPECT_EQ(tlsWatch.nBlocks, c.nBlocksDrawn);
        if (!c.end.empty()) {
            EXPECT_EQ(run.order.substr(0, c.end.size()), c.end);
        }
    }
    // What was drawn at the stopping report stays, and nothing follows it.
    for (int32_t code = EFX_RANGE_SNAKE_FIRST; code <= EFX_RANGE_SNAKE_LAST; code++)
        for (int stop : {0, 1, 2}) {
            LeakGuard guard;
            SCOPED_TRACE(testing::Message() << code << " stop at " << stop);
            zefx::sweep::WipeRun run = RunWipe({code, 13, 11, 3, 0, stop});
            EXPECT_EQ(run.nResult, zefx::sweep::kStopValue);
            ASSERT_EQ(run.reports.size(), static_cast<size_t>(stop + 1));
            EXPECT_EQ(run.end, run.frames.back());
        }
}

// The largest step: block counts are computed wide (areas at the limit are the sweep's).
TEST(Snakes, TheLargestStepCountsItsBlocksWide) {
    for (int32_t code = EFX_RANGE_SNAKE_FIRST; code <= EFX_RANGE_SNAKE_LAST; code++) {
        LeakGuard guard;
        SCOPED_TRACE(code);
        zefx::sweep::WipeRun one = RunWipe({code, 7, 5, INT32_MAX});
        EXPECT_EQ(one.reports, (std::vector<int32_t>{0, 100}));
        EXPECT_EQ(one.end, ".........|.sssssss.|.sssssss.|.sssssss.|.sssssss.|.sssssss.|.........|");
    }
}

}  // namespace
