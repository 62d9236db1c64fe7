// The quarter wipes (codes 2043..2554) and the quarter division they share with the other
// four-quarter families. Each transition is watched from outside: at every report the
// callback notes which destination pixels now show the source, so a map of the step at
// which each pixel arrived shows the exact order of the copies. The maps of the mode cases
// were drawn on the platform too, by tests/platform/probes/quarter_on_platform.cpp (these effect
// sources built against the real API).
#include "digits_refused.h"
#include "source_watch.h"
#include "support.h"
#include "sweep.h"
#include "sweep_quarter.h"

#include "effects/dispatch.h"
#include "effects/quadrant.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <string>
#include <vector>

using namespace zefx::effects;

namespace {

using namespace zefx::test;
using namespace zefx::watch;
using Frame = zefx::watch::Frame;

// The step at which a pixel arrived: 1..9, then a..z, then A..Z; '.' for never.
char StepChar(int nStep) {
    if (nStep <= 0) return '.';
    if (nStep <= 9) return static_cast<char>('0' + nStep);
    if (nStep <= 35) return static_cast<char>('a' + nStep - 10);
    if (nStep <= 61) return static_cast<char>('A' + nStep - 36);
    return '+';
}

struct Outcome {
    int32_t result;
    std::vector<int32_t> reports;
    std::string map;        // the step of every area pixel, a row a line
    bool outsideUntouched;  // no pixel around the area changed
};

// Runs one code with a recording callback; every report is one step when the count is at
// most 100.
Outcome RunCode(int32_t nEffect, int w, int h, int32_t nStep, int stopAt = -1) {
    std::vector<int> arrived(static_cast<size_t>(w) * h, 0);  // the report at which each pixel first showed the source
    int report = 0;
    const WatchedCall call = RunWatched(
        nEffect, w, h, nStep, 0, 0, stopAt,
        [&](const Surface &dst) {
            for (int y = 0; y < h; y++)
                for (int x = 0; x < w; x++) {
                    int &at = arrived[static_cast<size_t>(y) * w + x];
                    if (at == 0 && dst.px(kDstX + x, kDstY + y) == (SourceColour(kSrcX + x, kSrcY + y) & 0xFFFFFF))
                        at = report == 0 ? -1 : report;  // -1: there before the first step
                }
            report++;
        },
        [](const Surface &) {});
    Outcome out{call.result, call.reports, "", call.outsideUntouched};
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) out.map += StepChar(arrived[static_cast<size_t>(y) * w + x]);
        out.map += '\n';
    }
    return out;
}

// The map reduced to one character per cell x cell block, '?' for a block whose pixels
// arrived at different steps.
std::string Cells(const std::string &map, int w, int h, int cell) {
    std::string out;
    for (int cy = 0; cy < h; cy += cell) {
        for (int cx = 0; cx < w; cx += cell) {
            char c = map[cy * (w + 1) + cx];
            for (int y = cy; y < std::min(h, cy + cell); y++)
                for (int x = cx; x < std::min(w, cx + cell); x++)
                    if (map[y * (w + 1) + x] != c) c = '?';
            out += c;
        }
        out += '\n';
    }
    return out;
}

TEST(QuadrantSetup, TheQuartersTileTheAreaWithTheExtraColumnAndRowOnTheFarSide) {
    struct Case {
        int32_t w, h;
        Quadrant want[4];
    } cases[] = {
        {100, 60, {{0, 0, 50, 30, 7}, {50, 0, 50, 30, 5}, {0, 30, 50, 30, 3}, {50, 30, 50, 30, 1}}},
        {9, 7, {{0, 0, 4, 3, 7}, {4, 0, 5, 3, 5}, {0, 3, 4, 4, 3}, {4, 3, 5, 4, 1}}},
        {1, 1, {{0, 0, 0, 0, 7}, {0, 0, 1, 0, 5}, {0, 0, 0, 1, 3}, {0, 0, 1, 1, 1}}},
        {0, 0, {{0, 0, 0, 0, 7}, {0, 0, 0, 0, 5}, {0, 0, 0, 0, 3}, {0, 0, 0, 0, 1}}},
        {INT32_MAX, INT32_MAX,
         {{0, 0, 0x3FFFFFFF, 0x3FFFFFFF, 7},
          {0x3FFFFFFF, 0, 0x40000000, 0x3FFFFFFF, 5},
          {0, 0x3FFFFFFF, 0x3FFFFFFF, 0x40000000, 3},
          {0x3FFFFFFF, 0x3FFFFFFF, 0x40000000, 0x40000000, 1}}},
    };
    for (const Case &c : cases) {
        EffectContext context{};
        context.width = c.w;
        context.height = c.h;
        Quadrant got[4];
        QuadrantSetup(&context, 7, 5, 3, 1, got);
        for (int q = 0; q < 4; q++) {
            const Quadrant &g = got[q], &e = c.want[q];
            EXPECT_TRUE(g.x == e.x && g.y == e.y && g.width == e.width && g.height == e.height &&
                        g.mode == e.mode)
                << c.w << "x" << c.h << " quarter " << q << ": " << g.x << "," << g.y << " " << g.width << "x"
                << g.height << " mode " << g.mode;
        }
    }
}

TEST(QuarterWipe, EachRoundCopiesOneStripOfEveryQuarterInOrder) {
    // 100 x 60, step 10: four 50 x 30 quarters wiped leftward, five strips each. Shown one
    // character per 10 x 10 block: the first round copies columns 40..49 of the top-left
    // quarter (step 1), 90..99 of the top-right (2), then the bottom-left (3) and
    // bottom-right (4); the fifth round ends at the left edges (steps 17..20 = h..k).
    Outcome o = RunCode(2043, 100, 60, 10);
    EXPECT_EQ(o.result, EFX_SUCCESS);
    EXPECT_EQ(Cells(o.map, 100, 60, 10), Art({"hd951iea62", "hd951iea62", "hd951iea62",  //
                                             "jfb73kgc84", "jfb73kgc84", "jfb73kgc84"}));
    EXPECT_EQ(o.reports, zefx::sweep::PercentWalk(20));
    EXPECT_TRUE(o.outsideUntouched);
}

TEST(QuarterWipe, EveryModeRevealsItsQuarterFromItsOwnEdgeOrCorner) {
    struct Case {
        const char *name;
        int32_t code, w, h, step;
        uint32_t steps;
        std::string map;
    } cases[] = {
        {"2070: left, right, up, down", 2070, 8, 6, 2, 8,
         Art({"55112266", "55112266", "55112266", "77774444", "33334444", "33338888"})},
        {"2298: every quarter downward; the bottom quarters take a third row", 2298, 5, 5, 1, 10,
         Art({"11222", "55666", "33444", "77888", "99aaa"})},
        {"2299: staircases from the bottom-right corners", 2299, 8, 8, 2, 16,
         Art({"9955aa66", "9955aa66", "55116622", "55116622", "bb77cc88", "bb77cc88", "77338844", "77338844"})},
        {"2554: staircases from the top-left corners", 2554, 8, 8, 2, 16,
         Art({"11552266", "11552266", "559966aa", "559966aa", "33774488", "33774488", "77bb88cc", "77bb88cc"})},
        {"2326: one staircase from every corner", 2326, 8, 8, 2, 16,
         Art({"99556622", "99556622", "5511aa66", "5511aa66", "77bb4488", "77bb4488", "337788cc", "337788cc"})},
        // 10 x 10 quarters in blocks of 4: Wr = 12, so the third block column is 2 pixels
        // wide; the diagonal d = 12 starts down that column at row 4 (steps 13..16).
        {"2554: a narrow last block column", 2554, 20, 20, 4, 20,
         Art({"111155559922226666aa", "111155559922226666aa", "111155559922226666aa", "111155559922226666aa",
              "55559999dd6666aaaaee", "55559999dd6666aaaaee", "55559999dd6666aaaaee", "55559999dd6666aaaaee",
              "9999ddddhhaaaaeeeeii", "9999ddddhhaaaaeeeeii",  //
              "33337777bb44448888cc", "33337777bb44448888cc", "33337777bb44448888cc", "33337777bb44448888cc",
              "7777bbbbff8888ccccgg", "7777bbbbff8888ccccgg", "7777bbbbff8888ccccgg", "7777bbbbff8888ccccgg",
              "bbbbffffjjccccggggkk", "bbbbffffjjccccggggkk"})},
        // W = 1: the left quarters are 0 wide. Horizontal wipes finish them at the first
        // visit, without a step; vertical wipes and staircases count and take their steps,
        // copying nothing.
        {"2043 on one column", 2043, 1, 4, 1, 2, Art({"1", "1", "2", "2"})},
        {"2298 on one column", 2298, 1, 4, 1, 8, Art({"2", "6", "4", "8"})},
        {"2554 on one column", 2554, 1, 4, 1, 10, Art({"2", "6", "4", "8"})},
        // A step past the quarters' size takes each in one copy, and the counts cannot
        // overflow however large the step.
        {"2554 with the largest step", 2554, 8, 6, INT32_MAX, 4, Art({"11112222", "11112222", "11112222",
                                                                      "33334444", "33334444", "33334444"})},
        {"2112 with the largest step", 2112, 8, 6, INT32_MAX, 4, Art({"11112222", "11112222", "11112222",
                                                                      "33334444", "33334444", "33334444"})},
    };
    for (const Case &c : cases) {
        Outcome o = RunCode(c.code, c.w, c.h, c.step);
        EXPECT_EQ(o.result, EFX_SUCCESS) << c.name;
        EXPECT_EQ(o.map, c.map) << c.name;
        EXPECT_EQ(o.reports, zefx::sweep::PercentWalk(c.steps)) << c.name;
        EXPECT_TRUE(o.outsideUntouched) << c.name;
    }
}

TEST(QuarterWipe, AnEmptyAreaDrawsNothingAndTakesOnlyTheStepsItCounts) {
    // 0 x 0: no quarter has a step; only the start is reported. 0 x 3: the quarters are
    // 0 wide and 1 or 2 tall, so the horizontal wipes finish at once while the vertical
    // wipes and the staircases walk their empty strips and report them.
    struct Case {
        int32_t code, w, h;
        uint32_t steps;
    } cases[] = {
        {2043, 0, 0, 0}, {2070, 0, 0, 0}, {2298, 0, 0, 0}, {2299, 0, 0, 0}, {2554, 0, 0, 0},
        {2043, 0, 3, 0}, {2070, 0, 3, 4}, {2298, 0, 3, 6}, {2299, 0, 3, 6}, {2554, 0, 3, 6},
    };
    for (const Case &c : cases) {
        Outcome o = RunCode(c.code, c.w, c.h, 1);
        EXPECT_EQ(o.result, EFX_SUCCESS) << c.code;
        EXPECT_TRUE(o.outsideUntouched) << c.code;
        EXPECT_EQ(o.reports, zefx::sweep::PercentWalk(c.steps)) << c.code << " on " << c.w << "x" << c.h;
    }
}

TEST(QuarterWipe, AStopEndsTheWipeAtOnceAndKeepsWhatWasCopied) {
    struct Case {
        int32_t code;
        int stopAt;  // the report that answers stop
        std::string map;
    } cases[] = {
        {2070, 0, Art({"........", "........", "........", "........", "........", "........"})},
        {2070, 1, Art({"..11....", "..11....", "..11....", "........", "........", "........"})},
        {2070, 6, Art({"55112266", "55112266", "55112266", "....4444", "33334444", "3333...."})},
        // Stopped at the last report: the wipe is complete, yet the stop value is returned.
        {2070, 8, Art({"55112266", "55112266", "55112266", "77774444", "33334444", "33338888"})},
        {2554, 5, Art({"115522..", "115522..", "55......", "55......", "33..44..", "33..44..", "........", "........"})},
    };
    for (const Case &c : cases) {
        const int32_t h = c.code == 2070 ? 6 : 8;
        Outcome o = RunCode(c.code, 8, h, 2, c.stopAt);
        EXPECT_EQ(o.result, kStopValue) << c.code << " stopped at " << c.stopAt;
        EXPECT_EQ(static_cast<int>(o.reports.size()), c.stopAt + 1) << "no report after the stop";
        // The map only sees what was there at each report; after the stop nothing more may
        // arrive, so the final picture must equal the map at the stop.
        EXPECT_EQ(o.map, c.map) << c.code << " stopped at " << c.stopAt;
    }
}

TEST(QuarterWipe, UnknownModesAndImpossibleRecordsAreRefused) {
    Surface dst(8, 6), src(8, 6, RGB(0, 0, 255));
    // The routine reads no code from the record.
    ExpectDigitsRefused(QuarterWipe, dst, src, 0,
                        {
                            {"a mode past the staircases", 8, 6, 1, {8, 8, 8, 8}},
                            {"a negative mode", 8, 6, 1, {-1, 0, 0, 0}},
                            {"a negative width", -8, 6, 1, {0, 0, 0, 0}},
                            {"a negative height", 8, -6, 1, {4, 4, 4, 4}},
                            {"a step of 0", 8, 6, 0, {0, 0, 0, 0}},
                            {"a negative step", 8, 6, -2, {4, 4, 4, 4}},
                        });

    // No code mixes straight and diagonal modes, but the quarters are independent: a mix
    // called directly wipes each quarter its own way.
    EffectContext context = EffectRecord(dst.dc, src.dc, 8, 6, 2, 0);
    EXPECT_EQ(QuarterWipe(&context, 0, 4, 3, 7), EFX_SUCCESS);
    EXPECT_EQ(dst.ascii(), src.ascii());
}

// The sweep for all 512 codes: one rotating set-up each (area, step, callback, source
// composition and sometimes a stop), and every set-up for the codes that pin each mode.
TEST(QuarterWipe, SweepOverEveryCode) {
    using namespace zefx::sweep;
    auto steps = [](const SweepArea &a) { return std::vector<int32_t>{1, 2, 3, 4, 7, std::max(a.w, a.h) + 5}; };
    auto check = [](const Case &c) {
        const auto &e = kQuarterExpectations[c.nEffect >= EFX_RANGE_QUARTER_HIGH_FIRST ? 1 : 0];
        std::string fail = zefx::sweep::Run(c, e);
        EXPECT_TRUE(fail.empty()) << c.Describe() << ": " << fail;
    };
    for (int32_t code = EFX_RANGE_QUARTER_FIRST; code <= EFX_RANGE_QUARTER_HIGH_LAST; code++) {
        check(RotatingCase(code, kQuarterAreas, steps));
    }
    for (int32_t code : {2043, 2128, 2213, 2298, 2070, 2299, 2384, 2469, 2554, 2326})
        for (const SweepArea &a : kQuarterAreas)
            for (int32_t s : steps(a))
                for (Source src : kEveryComposition) check(Case{code, a.w, a.h, s, true, src});
}

}  // namespace
