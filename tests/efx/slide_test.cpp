// The slides (codes 6000 to 6525), watched from outside: every source pixel has its own
// colour, so at each report the callback can tell, for every destination pixel, which
// source pixel it shows (or that it still shows the old picture). Each case lists the
// copies a step makes, as (x, y, w, h) on the destination from (sx, sy) on the source,
// offsets from the area's corner; painting them in order onto a model of the area must
// give the picture seen at that step's report. The pictures of 6004, 6007, 6008, 6011,
// 6297 and 6270 below were drawn on the platform too, step by step, by
// tests/platform/probes/slide_on_platform.cpp (these effect sources built against the real API):
// the same pictures and reports, e.g. 6270 on 9 x 1 reports 0, 12, 25, 37, 50 and 6004 on
// 0 x 5 returns 1 with no report.
#include "digits_refused.h"
#include "source_watch.h"
#include "support.h"
#include "sweep.h"
#include "sweep_slide.h"

#include "effects/dispatch.h"
#include "effects/slide_carry.h"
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

using Step = std::vector<Copy>;

using Outcome = zefx::watch::FramedCall;

Outcome RunCode(int32_t nEffect, int w, int h, int32_t nStep, int stopAt = -1) {
    return zefx::watch::RunFramed(nEffect, w, h, nStep, 0, 0, stopAt);
}

struct StepsCase {
    const char *name;
    int32_t code, w, h, step;
    uint32_t nSteps;          // the steps counted and taken
    std::vector<Step> steps;  // the copies of the first steps (all of them, or a prefix)
};

const StepsCase kStepsCases[] = {
    {"6000 from the right: the source's left 4, 8 and 10 columns", 6000, 10, 3, 4, 3,
     {{{6, 0, 4, 3, 0, 0}}, {{2, 0, 8, 3, 0, 0}}, {{0, 0, 10, 3, 0, 0}}}},
    {"6001 from the left: the source's right columns", 6001, 10, 3, 4, 3,
     {{{0, 0, 4, 3, 6, 0}}, {{0, 0, 8, 3, 2, 0}}, {{0, 0, 10, 3, 0, 0}}}},
    {"6002 from the bottom", 6002, 3, 5, 2, 3,
     {{{0, 3, 3, 2, 0, 0}}, {{0, 1, 3, 4, 0, 0}}, {{0, 0, 3, 5, 0, 0}}}},
    {"6003 from the top", 6003, 3, 5, 2, 3,
     {{{0, 0, 3, 2, 0, 3}}, {{0, 0, 3, 4, 0, 1}}, {{0, 0, 3, 5, 0, 0}}}},
    // 10 x 7, step 3: the short side moves 21 / 10 = 2 a step, the remainder 1 carried;
    // offsets (-7, -5), (-4, -3), (-1, -1), (0, 0).
    {"6004 from the top-left, the width the long side", 6004, 10, 7, 3, 4,
     {{{0, 0, 3, 2, 7, 5}}, {{0, 0, 6, 4, 4, 3}}, {{0, 0, 9, 6, 1, 1}}, {{0, 0, 10, 7, 0, 0}}}},
    {"6004 from the top-left, the height the long side", 6004, 7, 10, 3, 4,
     {{{0, 0, 2, 3, 5, 7}}, {{0, 0, 4, 6, 3, 4}}, {{0, 0, 6, 9, 1, 1}}, {{0, 0, 7, 10, 0, 0}}}},
    {"6004 on a square: the width counts as the long side", 6004, 4, 4, 3, 2,
     {{{0, 0, 3, 3, 1, 1}}, {{0, 0, 4, 4, 0, 0}}}},
    {"6005 from the top-right", 6005, 10, 7, 3, 4,
     {{{7, 0, 3, 2, 0, 5}}, {{4, 0, 6, 4, 0, 3}}, {{1, 0, 9, 6, 0, 1}}, {{0, 0, 10, 7, 0, 0}}}},
    {"6006 from the bottom-left", 6006, 10, 7, 3, 4,
     {{{0, 5, 3, 2, 7, 0}}, {{0, 3, 6, 4, 4, 0}}, {{0, 1, 9, 6, 1, 0}}, {{0, 0, 10, 7, 0, 0}}}},
    {"6007 from the bottom-right", 6007, 10, 7, 3, 4,
     {{{7, 5, 3, 2, 0, 0}}, {{4, 3, 6, 4, 0, 0}}, {{1, 1, 9, 6, 0, 0}}, {{0, 0, 10, 7, 0, 0}}}},
    // Row bands [0, 2), [4, 6), [8, 9) from the left, [2, 4), [6, 8) from the right.
    {"6008 row bands from the left and the right", 6008, 10, 9, 2, 5,
     {{{0, 0, 2, 2, 8, 0}, {8, 2, 2, 2, 0, 2}, {0, 4, 2, 2, 8, 4}, {8, 6, 2, 2, 0, 6}, {0, 8, 2, 1, 8, 8}},
      {{0, 0, 4, 2, 6, 0}, {6, 2, 4, 2, 0, 2}, {0, 4, 4, 2, 6, 4}, {6, 6, 4, 2, 0, 6}, {0, 8, 4, 1, 6, 8}}}},
    {"6009 column bands from the top and the bottom", 6009, 5, 4, 2, 2,
     {{{0, 0, 2, 2, 0, 2}, {2, 2, 2, 2, 2, 0}, {4, 0, 1, 2, 4, 2}},
      {{0, 0, 2, 4, 0, 0}, {2, 0, 2, 4, 2, 0}, {4, 0, 1, 4, 4, 0}}}},
    {"6010 top from the right, bottom from the left", 6010, 4, 5, 2, 2,
     {{{2, 0, 2, 2, 0, 0}, {0, 2, 2, 3, 2, 2}}, {{0, 0, 4, 2, 0, 0}, {0, 2, 4, 3, 0, 2}}}},
    {"6011 with H = 5: a top half of 2 rows and a bottom half of 3", 6011, 4, 5, 2, 2,
     {{{0, 0, 2, 2, 2, 0}, {2, 2, 2, 3, 0, 2}}, {{0, 0, 4, 2, 0, 0}, {0, 2, 4, 3, 0, 2}}}},
    {"6012 left from the bottom, right from the top", 6012, 5, 4, 2, 2,
     {{{0, 2, 2, 2, 0, 0}, {2, 0, 3, 2, 2, 2}}, {{0, 0, 2, 4, 0, 0}, {2, 0, 3, 4, 2, 0}}}},
    {"6013 left from the top, right from the bottom", 6013, 5, 4, 2, 2,
     {{{0, 0, 2, 2, 0, 2}, {2, 2, 3, 2, 2, 0}}, {{0, 0, 2, 4, 0, 0}, {2, 0, 3, 4, 2, 0}}}},
    // Quarters 2 x 2, one step each a cycle: modes right, left, bottom, top edge.
    {"6041: every quarter from a side of its own", 6041, 4, 4, 1, 8,
     {{{1, 0, 1, 2, 0, 0}}, {{2, 0, 1, 2, 3, 0}}, {{0, 3, 2, 1, 0, 2}}, {{2, 2, 2, 1, 2, 3}},
      {{0, 0, 2, 2, 0, 0}}, {{2, 0, 2, 2, 2, 0}}, {{0, 2, 2, 2, 0, 2}}, {{2, 2, 2, 2, 2, 2}}}},
    // Quarters 4 x 3, 5 x 3, 4 x 4, 5 x 4 from their bottom-right, top-right, bottom-left
    // and top-left corners; the second cycle draws every quarter whole.
    {"6297 on 9 x 7", 6297, 9, 7, 3, 8,
     {{{1, 1, 3, 2, 0, 0}}, {{6, 0, 3, 1, 4, 2}}, {{0, 4, 3, 3, 1, 3}}, {{4, 3, 3, 2, 6, 5}},
      {{0, 0, 4, 3, 0, 0}}, {{4, 0, 5, 3, 4, 0}}, {{0, 3, 4, 4, 0, 3}}, {{4, 3, 5, 4, 4, 3}}}},
};

TEST(Slide, EachStepDrawsTheEnteringPartOfTheSource) {
    for (const StepsCase &c : kStepsCases) {
        SCOPED_TRACE(c.name);
        const Outcome o = RunCode(c.code, c.w, c.h, c.step);
        EXPECT_EQ(o.result, EFX_SUCCESS);
        EXPECT_EQ(o.reports, PercentWalk(c.nSteps));
        EXPECT_TRUE(o.outsideUntouched);
        Frame model(static_cast<size_t>(c.w) * c.h, kOld);
        ASSERT_EQ(o.frames.size(), c.nSteps + 1);
        EXPECT_EQ(o.frames[0], model) << "drawn before the first step";
        for (size_t k = 0; k < c.steps.size(); k++) {
            for (const Copy &copy : c.steps[k]) Paint(model, c.w, c.h, copy);
            EXPECT_EQ(o.frames[k + 1], model) << "step " << k + 1 << ": got\n"
                                               << Show(o.frames[k + 1], c.w) << "expected\n"
                                               << Show(model, c.w);
        }
        EXPECT_EQ(o.end, Arrived(c.w, c.h)) << Show(o.end, c.w);
    }
}

TEST(Slide, EmptyAreasAndEmptyQuartersTakeOnlyTheStepsTheyWalk) {
    struct Case {
        const char *name;
        int32_t code, w, h, step;
        std::vector<int32_t> reports;
    } cases[] = {
        // The corner quarters of 9 x 1 are 4 x 0 and 5 x 0 on top: they arrive at their
        // first visit, yet their ceil(max(w, h) / S) steps were counted (8 in all, 4 walked).
        {"6270 on one row", 6270, 9, 1, 3, {0, 12, 25, 37, 50}},
        {"6525 on one column", 6525, 1, 4, 1, {0, 12, 25, 37, 50}},
        // Side quarters count what they walk: 0 wide ones arrive at once from a side...
        {"6014 on one column", 6014, 1, 4, 1, PercentWalk(2)},
        // ...but walk (and count) empty strips from the top or bottom.
        {"6269 on one column", 6269, 1, 4, 1, PercentWalk(8)},
        {"6014 on nothing", 6014, 0, 0, 1, {0}},
        {"6270 on nothing", 6270, 0, 0, 1, {0}},
        // A corner slide of an empty area is over before the callback is looked up.
        {"6004 with W = 0", 6004, 0, 5, 1, {}},
        {"6007 with H = 0", 6007, 6, 0, 2, {}},
        // The other slides count no step and report only their start.
        {"6000 with W = 0", 6000, 0, 5, 1, {0}},
        {"6003 with H = 0", 6003, 6, 0, 1, {0}},
        {"6008 with W = 0", 6008, 0, 3, 1, {0}},
        {"6013 with H = 0", 6013, 4, 0, 1, {0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = RunCode(c.code, c.w, c.h, c.step);
        EXPECT_EQ(o.result, EFX_SUCCESS);
        EXPECT_EQ(o.reports, c.reports);
        EXPECT_EQ(o.end, Arrived(c.w, c.h));
        EXPECT_TRUE(o.outsideUntouched);
    }
}

TEST(Slide, AStopEndsTheSlideAtOnceAndKeepsWhatWasDrawn) {
    struct Case {
        int32_t code, w, h, step;
        int stopAt;
    } cases[] = {
        {6004, 10, 7, 3, 0}, {6004, 10, 7, 3, 2}, {6004, 10, 7, 3, 4}, {6000, 10, 3, 4, 1},
        {6008, 10, 9, 2, 1}, {6011, 4, 5, 2, 1}, {6297, 9, 7, 3, 5}, {6041, 4, 4, 1, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " stopped at report " << c.stopAt);
        const Outcome full = RunCode(c.code, c.w, c.h, c.step);
        const Outcome o = RunCode(c.code, c.w, c.h, c.step, c.stopAt);
        EXPECT_EQ(o.result, kStopValue);
        ASSERT_EQ(static_cast<int>(o.reports.size()), c.stopAt + 1) << "no report after the stop";
        EXPECT_EQ(o.reports, std::vector<int32_t>(full.reports.begin(), full.reports.begin() + c.stopAt + 1));
        // Nothing is drawn after the stop: the end is the picture the stopping report saw,
        // which is the complete run's picture at that report.
        EXPECT_EQ(o.end, full.frames[static_cast<size_t>(c.stopAt)]);
        EXPECT_EQ(o.end, o.frames.back());
    }
}

TEST(Slide, TheLargestStepBringsEverythingInAtOnce) {
    // S x short does not fit 32 bits here; the corner offsets still land on (0, 0).
    struct Case {
        int32_t code, w, h;
        uint32_t nSteps;
    } cases[] = {{6004, 40, 30, 1}, {6007, 30, 40, 1}, {6000, 40, 30, 1}, {6009, 40, 30, 1},
                 {6297, 40, 30, 4}, {6014, 40, 30, 4}, {6525, 40, 30, 4}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const Outcome o = RunCode(c.code, c.w, c.h, INT32_MAX);
        EXPECT_EQ(o.result, EFX_SUCCESS);
        EXPECT_EQ(o.reports, PercentWalk(c.nSteps));
        EXPECT_EQ(o.end, Arrived(c.w, c.h));
    }
}

TEST(Slide, RecordsTheEntryWouldRefuseAndUnknownModesAreNotDrawn) {
    Surface dst(8, 6), src(8, 6, RGB(0, 0, 255));
    const std::string blank = Surface(8, 6).ascii();
    ExpectDigitsRefused(SlideDigits, dst, src, 6014,
                        {
                            {"a mode past the corners", 8, 6, 1, {8, 0, 0, 0}},
                            {"a negative mode", 8, 6, 1, {4, 4, 4, -1}},
                            {"a negative width", -8, 6, 1, {0, 0, 0, 0}},
                            {"a negative height", 8, -6, 1, {4, 4, 4, 4}},
                            {"a step of 0", 8, 6, 0, {0, 0, 0, 0}},
                            {"a negative step", 8, 6, -2, {4, 4, 4, 4}},
                        });
    for (int32_t code : {6000, 6004, 6008, 6010}) {
        EffectContext context = EffectRecord(dst.dc, src.dc, 8, 6, -3, code);
        EXPECT_EQ(Slide(&context), EFX_ERR_PARAMETER) << code;
        EXPECT_EQ(dst.ascii(), blank) << code;
    }
    EXPECT_EQ(Slide(nullptr), EFX_ERR_PARAMETER);

    // No code mixes side and corner modes, but the quarters are independent: a mix called
    // directly slides each quarter its own way.
    EffectContext context = EffectRecord(dst.dc, src.dc, 8, 6, 2, 6014);
    EXPECT_EQ(SlideDigits(&context, 0, 5, 3, 6), EFX_SUCCESS);
    EXPECT_EQ(dst.ascii(), src.ascii());
}

TEST(Slide, MakesNoObjectAtAll) {
    // A slide draws straight from the source: no creation is made, so none can fail it.
    // Surfaces made before the count is reset; the plain source needs no scratch surface.
    namespace faults = zefx::gdi::faults;
    Surface dst(9, 7), src(9, 7, RGB(0, 0, 255));
    for (int32_t code : {6000, 6004, 6008, 6011, 6041, 6297}) {
        LeakGuard guard;
        dst.fill(RGB(255, 255, 255));
        faults::ResetCreationCount();
        faults::FailNthCreation(1);
        EXPECT_EQ(Z_EfxEffectBlt(dst.dc, 0, 0, 9, 7, src.dc, 0, 0, code, 2, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY),
                  EFX_SUCCESS)
            << code;
        EXPECT_EQ(faults::CreationCount(), 0u) << code;
        faults::FailNthCreation(0);
        EXPECT_EQ(dst.ascii(), src.ascii()) << code;
    }
}

TEST(SlideCornerOffsets, BothOffsetsArriveTogetherAtTheLongSidesLastStep) {
    // Every small area and step: the offsets never move back, never pass 0, and reach 0
    // together at advance ceil(long / S), the short one having moved floor(n S short / long)
    // after n advances.
    for (int64_t w = 1; w <= 20; w++)
        for (int64_t h = 1; h <= 20; h++)
            for (int64_t s = 1; s <= 25; s++) {
                CornerOffsets o(w, h, s);
                const int64_t lng = w < h ? h : w, shrt = w < h ? w : h;
                const int64_t want = (lng + s - 1) / s;
                int64_t n = 0;
                while (o.AnyOutside() && n <= want) {
                    o.Advance();
                    n++;
                    const int64_t shortNow = w < h ? o.X() : o.Y(), longNow = w < h ? o.Y() : o.X();
                    ASSERT_EQ(longNow, std::min<int64_t>(-lng + n * s, 0)) << w << "x" << h << " step " << s;
                    ASSERT_EQ(shortNow, std::min<int64_t>(-shrt + n * s * shrt / lng, 0)) << w << "x" << h << " step " << s;
                    if (n < want) {
                        ASSERT_TRUE(o.BothOutside()) << w << "x" << h << " step " << s;
                    }
                }
                ASSERT_EQ(n, want) << w << "x" << h << " step " << s;
            }
}

TEST(SlideCornerOffsets, NearTheThirtyTwoBitLimitsTheShareStillCarriesExactly) {
    // S x short and the carry pass INT32_MAX here; the short side still moves exactly
    // floor(n S short / long) in n advances.
    struct Case {
        int64_t w, h, s;
    } cases[] = {{INT32_MAX, INT32_MAX - 1, 2}, {INT32_MAX - 2, INT32_MAX, 3},
                 {INT32_MAX, 1000003, 65536}, {1 << 30, (1 << 30) - 1, 3}};
    for (const Case &c : cases) {
        CornerOffsets o(c.w, c.h, c.s);
        const int64_t lng = c.w < c.h ? c.h : c.w, shrt = c.w < c.h ? c.w : c.h;
        for (int64_t n = 1; n <= 6; n++) {
            o.Advance();
            const __int128 moved = static_cast<__int128>(n) * c.s * shrt / lng;
            EXPECT_EQ(c.w < c.h ? o.X() : o.Y(), -shrt + static_cast<int64_t>(moved)) << c.w << "x" << c.h;
            EXPECT_EQ(c.w < c.h ? o.Y() : o.X(), -lng + n * c.s) << c.w << "x" << c.h;
        }
    }
    // An empty area: nothing to divide by, nothing moves along the short side.
    CornerOffsets empty(0, 0, 5);
    EXPECT_FALSE(empty.AnyOutside());
    CornerOffsets line(0, 7, 5);
    line.Advance();
    EXPECT_EQ(line.X(), 0);
    EXPECT_EQ(line.Y(), -2);
}

// The sweep over every slide code: one rotating set-up each (area, step, callback, source
// composition, sometimes a stop), every set-up for the whole-area members and for the
// codes that pin each mode. Where the count and the walk differ by design (a corner slide
// of an empty area, corner quarters empty along one side) the reports are the table tests'
// business; here those set-ups run without a callback, checking pixels, objects and
// attributes.
TEST(Slide, SweepOverEveryCode) {
    using namespace zefx::sweep;
    auto steps = [](const SweepArea &a) { return std::vector<int32_t>{1, 2, 3, 4, 7, std::max(a.w, a.h) + 5, INT32_MAX}; };
    auto walksItsCount = [](int32_t code, int32_t w, int32_t h) {
        return SlideWalkedSteps(code, w, h, 1) == SlideSteps(code, w, h, 1);
    };
    auto check = [&](Case c) {
        const auto &e = kSlideExpectations[c.nEffect <= EFX_RANGE_SLIDE_LAST ? 0 : c.nEffect < EFX_RANGE_SLIDE_HIGH_FIRST ? 1 : 2];
        if (!walksItsCount(c.nEffect, c.nWidth, c.nHeight)) {
            c.bCallback = false;
            c.nStopAt = -1;
        }
        const std::string fail = zefx::sweep::Run(c, e);
        EXPECT_TRUE(fail.empty()) << c.Describe() << ": " << fail;
    };
    for (int32_t code = EFX_RANGE_SLIDE_FIRST; code <= EFX_RANGE_SLIDE_HIGH_LAST; code++) {
        check(RotatingCase(code, kQuarterAreas, steps));
    }
    std::vector<int32_t> pinned;
    for (int32_t code = EFX_RANGE_SLIDE_FIRST; code <= EFX_RANGE_SLIDE_LAST; code++) pinned.push_back(code);
    for (int32_t code : {6014, 6099, 6184, 6269, 6041, 6270, 6355, 6440, 6525, 6297}) pinned.push_back(code);
    for (int32_t code : pinned)
        for (const SweepArea &a : kQuarterAreas)
            for (int32_t st : steps(a))
                for (Source src : kEveryComposition)
                    for (int stop : {-1, 1}) check(Case{code, a.w, a.h, st, true, src, stop});
}

}  // namespace
