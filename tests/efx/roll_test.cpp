// The rolls (codes 7000 to 7263), watched from outside: every source pixel has its own
// colour, so at each report the callback can tell, for every destination pixel, which
// source pixel it shows (or that it still shows the old picture). Each case lists what a
// step draws, as (x, y, w, h) on the destination from (sx, sy) on the source, offsets from
// the area's corner: its mirrored band, one column or row a copy, and its true copy.
// Painting them in order onto a model of the area must give the picture seen at the
// step's report; the whole-area and half rolls report after the true copy, the quarter
// rolls between the band and the true copy.
#include "digits_refused.h"
#include "source_watch.h"
#include "support.h"
#include "sweep.h"
#include "sweep_roll.h"

#include "effects/dispatch.h"
#include "gdi/faults.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

using namespace zefx::effects;

namespace {

using namespace zefx::test;
using namespace zefx::watch;
using Frame = zefx::watch::Frame;
using zefx::sweep::PercentWalk;

struct Step {
    std::vector<Copy> band;    // in the order drawn
    std::vector<Copy> truths;  // the true copies, one a rolled part
};

using Outcome = zefx::watch::FramedCall;

// Runs one code with a red bar of the given width.
Outcome RunCode(int32_t nEffect, int w, int h, int32_t nStep, int32_t nBarWidth, int stopAt = -1) {
    return zefx::watch::RunFramed(nEffect, w, h, nStep, nBarWidth, RGB(255, 0, 0), stopAt);
}

bool ReportsBeforeTrueCopy(int32_t code) { return code >= EFX_RANGE_ROLL_DIGITS_FIRST; }

struct StepsCase {
    const char *name;
    int32_t code, w, h, step, barWidth;
    uint32_t nSteps;          // the steps counted and taken
    std::vector<Step> steps;  // what the first steps draw (all of them, or a prefix)
};

const StepsCase kStepsCases[] = {
    // Roll size 2: B = 4 whatever the area. Each band (2 columns) lies under the step's own
    // 3-column true copy, so by the report only the true copies show.
    {"7000, roll size 2, step 3", 7000, 10, 2, 3, 2, 4,
     {{{{1, 0, 1, 2, 2, 0}, {0, 0, 1, 2, 3, 0}}, {{0, 0, 3, 2, 0, 0}}},
      {{{4, 0, 1, 2, 5, 0}, {3, 0, 1, 2, 6, 0}}, {{3, 0, 3, 2, 3, 0}}},
      {{{7, 0, 1, 2, 8, 0}, {6, 0, 1, 2, 9, 0}}, {{6, 0, 3, 2, 6, 0}}},
      {{}, {{9, 0, 1, 2, 9, 0}}}}},  // one column left: no band
    // Step 1: the band runs a column ahead of the true picture; near the end it narrows.
    {"7000, roll size 2, step 1", 7000, 6, 1, 1, 2, 6,
     {{{{1, 0, 1, 1, 2, 0}, {0, 0, 1, 1, 3, 0}}, {{0, 0, 1, 1, 0, 0}}},
      {{{2, 0, 1, 1, 3, 0}, {1, 0, 1, 1, 4, 0}}, {{1, 0, 1, 1, 1, 0}}},
      {{{3, 0, 1, 1, 4, 0}, {2, 0, 1, 1, 5, 0}}, {{2, 0, 1, 1, 2, 0}}},
      {{{3, 0, 1, 1, 4, 0}}, {{3, 0, 1, 1, 3, 0}}},
      {{{4, 0, 1, 1, 5, 0}}, {{4, 0, 1, 1, 4, 0}}},
      {{}, {{5, 0, 1, 1, 5, 0}}}}},
    // No roll size: B = 30 / 5 = 6, three mirrored columns a step.
    {"7000, band from the area's size", 7000, 30, 1, 1, 0, 30,
     {{{{2, 0, 1, 1, 3, 0}, {1, 0, 1, 1, 4, 0}, {0, 0, 1, 1, 5, 0}}, {{0, 0, 1, 1, 0, 0}}},
      {{{3, 0, 1, 1, 4, 0}, {2, 0, 1, 1, 5, 0}, {1, 0, 1, 1, 6, 0}}, {{1, 0, 1, 1, 1, 0}}}}},
    // A huge roll size: the band takes all that is left (2 x INT32_MAX does not fit 32 bits).
    {"7000, the largest roll size", 7000, 6, 1, 1, INT32_MAX, 6,
     {{{{2, 0, 1, 1, 3, 0}, {1, 0, 1, 1, 4, 0}, {0, 0, 1, 1, 5, 0}}, {{0, 0, 1, 1, 0, 0}}},
      {{{2, 0, 1, 1, 3, 0}, {1, 0, 1, 1, 4, 0}}, {{1, 0, 1, 1, 1, 0}}},
      {{{3, 0, 1, 1, 4, 0}, {2, 0, 1, 1, 5, 0}}, {{2, 0, 1, 1, 2, 0}}}}},
    {"7001 from the right", 7001, 6, 1, 1, 2, 6,
     {{{{4, 0, 1, 1, 3, 0}, {5, 0, 1, 1, 2, 0}}, {{5, 0, 1, 1, 5, 0}}},
      {{{3, 0, 1, 1, 2, 0}, {4, 0, 1, 1, 1, 0}}, {{4, 0, 1, 1, 4, 0}}}}},
    // W = 6, H = 10 and no roll size: B = 2, one mirrored row a step, under the true copy.
    {"7002 from the top, one band row", 7002, 6, 10, 2, 0, 5,
     {{{{0, 0, 6, 1, 0, 1}}, {{0, 0, 6, 2, 0, 0}}},
      {{{0, 2, 6, 1, 0, 3}}, {{0, 2, 6, 2, 0, 2}}}}},
    {"7003 from the bottom", 7003, 2, 6, 1, 2, 6,
     {{{{0, 4, 2, 1, 0, 3}, {0, 5, 2, 1, 0, 2}}, {{0, 5, 2, 1, 0, 5}}},
      {{{0, 3, 2, 1, 0, 2}, {0, 4, 2, 1, 0, 1}}, {{0, 4, 2, 1, 0, 4}}}}},
    // H = 7: a top half of 3 rows rolling from the right, a bottom half of 4 from the left;
    // their band columns interleave.
    {"7004 halves of 3 and 4 rows", 7004, 6, 7, 1, 2, 6,
     {{{{4, 0, 1, 3, 3, 0}, {1, 3, 1, 4, 2, 3}, {5, 0, 1, 3, 2, 0}, {0, 3, 1, 4, 3, 3}},
       {{5, 0, 1, 3, 5, 0}, {0, 3, 1, 4, 0, 3}}},
      {{{3, 0, 1, 3, 2, 0}, {2, 3, 1, 4, 3, 3}, {4, 0, 1, 3, 1, 0}, {1, 3, 1, 4, 4, 3}},
       {{4, 0, 1, 3, 4, 0}, {1, 3, 1, 4, 1, 3}}}}},
    {"7005 top from the left, bottom from the right", 7005, 6, 2, 1, 2, 6,
     {{{{1, 0, 1, 1, 2, 0}, {4, 1, 1, 1, 3, 1}, {0, 0, 1, 1, 3, 0}, {5, 1, 1, 1, 2, 1}}, {{0, 0, 1, 1, 0, 0}, {5, 1, 1, 1, 5, 1}}}}},
    // W = 3: a left half of 1 column rolling up, a right half of 2 rolling down.
    {"7006 halves of 1 and 2 columns", 7006, 3, 6, 1, 2, 6,
     {{{{0, 4, 1, 1, 0, 3}, {1, 1, 2, 1, 1, 2}, {0, 5, 1, 1, 0, 2}, {1, 0, 2, 1, 1, 3}}, {{0, 5, 1, 1, 0, 5}, {1, 0, 2, 1, 1, 0}}}}},
    {"7007 left from the top, right from the bottom", 7007, 2, 6, 1, 2, 6,
     {{{{0, 1, 1, 1, 0, 2}, {1, 4, 1, 1, 1, 3}, {0, 0, 1, 1, 0, 3}, {1, 5, 1, 1, 1, 2}}, {{0, 0, 1, 1, 0, 0}, {1, 5, 1, 1, 1, 5}}}}},
    // Quarters 4 x 3, 5 x 3, 4 x 4, 5 x 4 rolling leftward, rightward, upward and downward,
    // B = 4. The report comes before each true copy, so every band shows whole.
    {"7035 on 9 x 7", 7035, 9, 7, 3, 2, 8,
     {{{{2, 0, 1, 3, 1, 0}, {3, 0, 1, 3, 0, 0}}, {{1, 0, 3, 3, 1, 0}}},
      {{{5, 0, 1, 3, 6, 0}, {4, 0, 1, 3, 7, 0}}, {{4, 0, 3, 3, 4, 0}}},
      {{{0, 5, 4, 1, 0, 4}, {0, 6, 4, 1, 0, 3}}, {{0, 4, 4, 3, 0, 4}}},
      {{{4, 4, 5, 1, 4, 5}, {4, 3, 5, 1, 4, 6}}, {{4, 3, 5, 3, 4, 3}}},
      {{}, {{0, 0, 1, 3, 0, 0}}},  // second cycle: one column or row left in each quarter
      {{{7, 0, 1, 3, 8, 0}}, {{7, 0, 2, 3, 7, 0}}},
      {{}, {{0, 3, 4, 1, 0, 3}}},
      {{}, {{4, 6, 5, 1, 4, 6}}}}},
    // Every quarter leftward, each 2 wide: B = 6 / 5 = 1, so no band.
    {"7008 every quarter leftward", 7008, 6, 2, 2, 0, 8,
     {{{}, {{1, 0, 2, 1, 1, 0}}}, {{}, {{4, 0, 2, 1, 4, 0}}}, {{}, {{1, 1, 2, 1, 1, 1}}}, {{}, {{4, 1, 2, 1, 4, 1}}}}},
};

TEST(Roll, EachStepDrawsItsMirroredBandAndItsTrueCopy) {
    for (const StepsCase &c : kStepsCases) {
        SCOPED_TRACE(c.name);
        const Outcome o = RunCode(c.code, c.w, c.h, c.step, c.barWidth);
        EXPECT_EQ(o.result, EFX_SUCCESS);
        EXPECT_EQ(o.reports, PercentWalk(c.nSteps));
        EXPECT_TRUE(o.outsideUntouched);
        Frame model(static_cast<size_t>(c.w) * c.h, kOld);
        ASSERT_EQ(o.frames.size(), c.nSteps + 1);
        EXPECT_EQ(o.frames[0], model) << "drawn before the first step";
        const bool bEarly = ReportsBeforeTrueCopy(c.code);
        for (size_t k = 0; k < c.steps.size(); k++) {
            for (const Copy &copy : c.steps[k].band) Paint(model, c.w, c.h, copy);
            if (!bEarly)
                for (const Copy &copy : c.steps[k].truths) Paint(model, c.w, c.h, copy);
            EXPECT_EQ(o.frames[k + 1], model) << "step " << k + 1 << ": got\n"
                                               << Show(o.frames[k + 1], c.w) << "expected\n"
                                               << Show(model, c.w);
            if (bEarly)
                for (const Copy &copy : c.steps[k].truths) Paint(model, c.w, c.h, copy);
        }
        EXPECT_EQ(o.end, Arrived(c.w, c.h)) << Show(o.end, c.w);
    }
}

TEST(Roll, DrawsThePicturesThePlatformDrew) {
    // The first reports' pictures as tests/platform/probes/roll_on_platform.cpp printed them on the
    // platform (same notation as Show: '.' old, '=' its own source pixel, else "sx,sy").
    struct Case {
        int32_t code, w, h, step, barWidth;
        std::vector<std::string> frames;
    } cases[] = {
        {7000, 6, 1, 1, 2,
         {" . . . . . .\n",
          " = 2,0 . . . .\n",
          " = = 3,0 . . .\n",
          " = = = 4,0 . .\n",
          " = = = = . .\n",
          " = = = = = .\n",
          " = = = = = =\n"}},
        {7004, 6, 7, 1, 2,
         {" . . . . . .\n"
          " . . . . . .\n"
          " . . . . . .\n"
          " . . . . . .\n"
          " . . . . . .\n"
          " . . . . . .\n"
          " . . . . . .\n",
          " . . . . 3,0 =\n"
          " . . . . 3,1 =\n"
          " . . . . 3,2 =\n"
          " = 2,3 . . . .\n"
          " = 2,4 . . . .\n"
          " = 2,5 . . . .\n"
          " = 2,6 . . . .\n",
          " . . . 2,0 = =\n"
          " . . . 2,1 = =\n"
          " . . . 2,2 = =\n"
          " = = 3,3 . . .\n"
          " = = 3,4 . . .\n"
          " = = 3,5 . . .\n"
          " = = 3,6 . . .\n"}},
        {7035, 9, 7, 3, 2,
         {" . . . . . . . . .\n"
          " . . . . . . . . .\n"
          " . . . . . . . . .\n"
          " . . . . . . . . .\n"
          " . . . . . . . . .\n"
          " . . . . . . . . .\n"
          " . . . . . . . . .\n",
          " . . 1,0 0,0 . . . . .\n"
          " . . 1,1 0,1 . . . . .\n"
          " . . 1,2 0,2 . . . . .\n"
          " . . . . . . . . .\n"
          " . . . . . . . . .\n"
          " . . . . . . . . .\n"
          " . . . . . . . . .\n",
          " . = = = 7,0 6,0 . . .\n"
          " . = = = 7,1 6,1 . . .\n"
          " . = = = 7,2 6,2 . . .\n"
          " . . . . . . . . .\n"
          " . . . . . . . . .\n"
          " . . . . . . . . .\n"
          " . . . . . . . . .\n",
          " . = = = = = = . .\n"
          " . = = = = = = . .\n"
          " . = = = = = = . .\n"
          " . . . . . . . . .\n"
          " . . . . . . . . .\n"
          " 0,4 1,4 2,4 3,4 . . . . .\n"
          " 0,3 1,3 2,3 3,3 . . . . .\n",
          " . = = = = = = . .\n"
          " . = = = = = = . .\n"
          " . = = = = = = . .\n"
          " . . . . 4,6 5,6 6,6 7,6 8,6\n"
          " = = = = 4,5 5,5 6,5 7,5 8,5\n"
          " = = = = . . . . .\n"
          " = = = = . . . . .\n"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const Outcome o = RunCode(c.code, c.w, c.h, c.step, c.barWidth);
        ASSERT_GE(o.frames.size(), c.frames.size());
        for (size_t k = 0; k < c.frames.size(); k++) EXPECT_EQ(Show(o.frames[k], c.w), c.frames[k]) << "report " << k;
    }
}

TEST(Roll, TheBandIsAFifthOfTheLongerSideAtMostEighty) {
    // 1000 x 1 at step 10: B = 80, not 200, so the first step mirrors source columns
    // [40, 80) onto [0, 40) and the true copy takes [0, 10); 40 on stays old.
    const Outcome o = RunCode(7000, 1000, 1, 10, 0, 1);
    ASSERT_EQ(o.frames.size(), 2u);
    Frame want(1000, kOld);
    for (int x = 0; x < 40; x++) want[x] = x < 10 ? x : 79 - x;
    EXPECT_EQ(o.frames[1], want);
    // A 10 x 4 area: B = 10 / 5 = 2, one mirrored column that the step's true copy covers.
    const Outcome small = RunCode(7000, 10, 4, 1, 0);
    for (size_t k = 1; k < small.frames.size(); k++) {
        Frame shown(40, kOld);
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < static_cast<int>(k); x++) shown[y * 10 + x] = y * 4096 + x;
        EXPECT_EQ(small.frames[k], shown) << "report " << k;
    }
}

TEST(Roll, ANegativeRollSizeGivesAPlainWipe) {
    // No band at all: at every report each pixel shows the old picture or its own source
    // pixel, and the true copies advance a step at a time.
    struct Case {
        int32_t code, w, h, step, barWidth;
    } cases[] = {{7000, 12, 3, 1, -1}, {7001, 12, 3, 2, -40}, {7003, 3, 12, 1, INT32_MIN},
                 {7004, 12, 5, 1, -3}, {7035, 9, 7, 1, -1}, {7263, 8, 8, 1, -100}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const Outcome o = RunCode(c.code, c.w, c.h, c.step, c.barWidth);
        EXPECT_EQ(o.result, EFX_SUCCESS);
        EXPECT_EQ(o.reports, PercentWalk(RollSteps(c.code, c.w, c.h, c.step)));
        const Frame arrived = Arrived(c.w, c.h);
        for (size_t k = 0; k < o.frames.size(); k++)
            for (size_t i = 0; i < arrived.size(); i++)
                ASSERT_TRUE(o.frames[k][i] == kOld || o.frames[k][i] == arrived[i])
                    << "report " << k << ":\n" << Show(o.frames[k], c.w);
        EXPECT_EQ(o.end, arrived);
    }
}

TEST(Roll, EmptyAreasAndEmptyQuartersTakeOnlyTheStepsTheyWalk) {
    struct Case {
        const char *name;
        int32_t code, w, h, step;
        std::vector<int32_t> reports;
    } cases[] = {
        // W = 1: the left quarters are 0 wide; rolled sideways they drop out at once...
        {"7008 on one column", 7008, 1, 4, 1, PercentWalk(2)},
        {"7093 on one column", 7093, 1, 4, 1, PercentWalk(2)},
        // ...rolled up or down they walk (and count) their empty rows.
        {"7263 on one column", 7263, 1, 4, 1, PercentWalk(8)},
        {"7178 on one row", 7178, 9, 1, 1, PercentWalk(2)},
        {"7035 on one column", 7035, 1, 6, 2, PercentWalk(1 + 2 + 2)},
        {"7008 on nothing", 7008, 0, 0, 1, {0}},
        {"7000 with W = 0", 7000, 0, 5, 1, {0}},
        {"7001 with W = 0", 7001, 0, 5, 1, {0}},
        {"7002 with H = 0", 7002, 6, 0, 1, {0}},
        {"7003 with H = 0", 7003, 6, 0, 1, {0}},
        {"7005 with W = 0", 7005, 0, 3, 1, {0}},
        {"7006 with H = 0", 7006, 4, 0, 1, {0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = RunCode(c.code, c.w, c.h, c.step, 2);
        EXPECT_EQ(o.result, EFX_SUCCESS);
        EXPECT_EQ(o.reports, c.reports);
        EXPECT_EQ(o.reports, PercentWalk(RollSteps(c.code, c.w, c.h, c.step)));
        EXPECT_EQ(o.end, Arrived(c.w, c.h));
        EXPECT_TRUE(o.outsideUntouched);
    }
}

TEST(Roll, AStopEndsTheRollAtOnceAndKeepsWhatWasDrawn) {
    struct Case {
        int32_t code, w, h, step, barWidth;
        int stopAt;
    } cases[] = {
        {7000, 6, 1, 1, 2, 0}, {7000, 6, 1, 1, 2, 2}, {7000, 30, 2, 1, 0, 1}, {7004, 6, 7, 1, 2, 3},
        {7007, 2, 6, 1, 2, 1}, {7035, 9, 7, 3, 2, 0}, {7035, 9, 7, 3, 2, 1}, {7035, 9, 7, 3, 2, 6},
        {7263, 8, 8, 1, 0, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " stopped at report " << c.stopAt);
        const Outcome full = RunCode(c.code, c.w, c.h, c.step, c.barWidth);
        const Outcome o = RunCode(c.code, c.w, c.h, c.step, c.barWidth, c.stopAt);
        EXPECT_EQ(o.result, kStopValue);
        ASSERT_EQ(static_cast<int>(o.reports.size()), c.stopAt + 1) << "no report after the stop";
        EXPECT_EQ(o.reports, std::vector<int32_t>(full.reports.begin(), full.reports.begin() + c.stopAt + 1));
        // Nothing is drawn after the stop: in the quarter rolls not even the stopped step's
        // true copy, so its band stays showing.
        EXPECT_EQ(o.end, full.frames[static_cast<size_t>(c.stopAt)]) << Show(o.end, c.w);
    }
    // The first quarter's band of 7035 stays without its true copy.
    const Outcome o = RunCode(7035, 9, 7, 3, 2, 1);
    Frame want(63, kOld);
    for (int y = 0; y < 3; y++) {
        want[y * 9 + 2] = y * 4096 + 1;
        want[y * 9 + 3] = y * 4096 + 0;
    }
    EXPECT_EQ(o.end, want) << Show(o.end, 9);
}


TEST(Roll, MakesNoObjectSoNoCreationCanFailIt) {
    // The rolls draw straight from the source: a plain call creates nothing, and a failing
    // creation armed for it is never reached.
    LeakGuard guard;
    Surface dst(12, 10), src(12, 10, RGB(0, 0, 255));
    for (int32_t code : {7000, 7003, 7004, 7007, 7008, 7035, 7263}) {
        zefx::gdi::faults::ResetCreationCount();
        zefx::gdi::faults::FailNthCreation(1);
        EXPECT_EQ(Z_EfxEffectBlt(dst.dc, 1, 1, 10, 8, src.dc, 1, 1, code, 3, 0, 1, 1, FALSE, 0, 2, 0, SRCCOPY),
                  EFX_SUCCESS)
            << code;
        zefx::gdi::faults::FailNthCreation(0);
        EXPECT_EQ(zefx::gdi::faults::CreationCount(), 0u) << code;
        for (int y = 1; y < 9; y++)
            for (int x = 1; x < 11; x++) ASSERT_EQ(dst.px(x, y), 0x0000FFu) << code << " at " << x << "," << y;
        dst.fill(RGB(255, 255, 255));
    }
}

TEST(Roll, RecordsTheEntryWouldRefuseAndUnknownModesAreNotDrawn) {
    Surface dst(8, 6), src(8, 6, RGB(0, 0, 255));
    const std::string blank = Surface(8, 6).ascii();
    ExpectDigitsRefused(RollDigits, dst, src, 7008,
                        {
                            {"a mode past the sides", 8, 6, 1, {4, 0, 0, 0}},
                            {"a negative mode", 8, 6, 1, {0, 1, 2, -1}},
                            {"a negative width", -8, 6, 1, {0, 0, 0, 0}},
                            {"a negative height", 8, -6, 1, {3, 3, 3, 3}},
                            {"a step of 0", 8, 6, 0, {0, 0, 0, 0}},
                            {"a negative step", 8, 6, -2, {1, 1, 1, 1}},
                        });
    for (int32_t code : {7000, 7003, 7004, 7007}) {
        EffectContext context = EffectRecord(dst.dc, src.dc, 8, 6, -3, code);
        EXPECT_EQ(Roll(&context), EFX_ERR_PARAMETER) << code;
        EXPECT_EQ(dst.ascii(), blank) << code;
    }
    EXPECT_EQ(Roll(nullptr), EFX_ERR_PARAMETER);
    // Through the entry a negative step is refused before anything is drawn.
    EXPECT_EQ(Z_EfxEffectBlt(dst.dc, 0, 0, 8, 6, src.dc, 0, 0, 7000, -1, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY),
              EFX_ERR_PARAMETER);
    EXPECT_EQ(dst.ascii(), blank);
}

}  // namespace
