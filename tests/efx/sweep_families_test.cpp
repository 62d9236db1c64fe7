// The conformance harness over each family's own set-ups: the areas, steps, compositions and
// stops where a family's walk has its corner cases (empty and one-pixel-wide areas, steps
// past the extent or at INT32_MAX, two stipple passes), every member of the family. Each
// line is one family; a case runs for every combination of its lists, except stops without
// a callback.
#include "sweep.h"
#include "sweep_checker.h"
#include "sweep_dissolve.h"
#include "sweep_frames.h"
#include "sweep_push.h"
#include "sweep_radial.h"
#include "sweep_roll.h"
#include "sweep_stretches.h"
#include "sweep_strips.h"
#include "sweep_wipes.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <tuple>
#include <vector>

namespace {

using namespace zefx::sweep;

// A step list entry that stands for max(w, h) + 5, one step longer than the area.
constexpr int32_t kPastTheArea = -5;

struct Span {
    int32_t nFirst, nLast;
    const Expectation *promise;
};
struct Area {
    int32_t w, h;
};

struct FamilySetUps {
    const char *name;
    std::vector<Span> codes;
    std::vector<Area> areas;
    std::vector<int32_t> steps;
    std::vector<bool> callbacks;
    std::vector<Source> sources;
    std::vector<int> stops;
};

const std::vector<Source> kEverySource = {Source::Plain, Source::ColorKey, Source::SourceRop, Source::TwoPasses};
const std::vector<Source> kPlainAndStippled = {Source::Plain, Source::TwoPasses};
const std::vector<Area> kStripAreas = {{13, 11}, {1, 9}, {9, 1}, {0, 4}, {4, 0}};
const std::vector<Area> kCheckerAreas = {{0, 0}, {1, 1}, {1, 17}, {17, 1}, {0, 5}, {6, 0},
                                         {8, 8}, {10, 7}, {64, 3}, {33, 21}, {3, 40}};
const std::vector<int32_t> kCheckerSteps = {1, 2, 3, 4, 7, kPastTheArea, INT32_MAX};
const std::vector<Area> kWipeAreas = {{0, 0}, {1, 1}, {1, 17}, {17, 1}, {0, 5}, {6, 0}, {8, 8}, {10, 7}, {64, 3}, {33, 21}};
const std::vector<int32_t> kWipeSteps = {1, 2, 3, 7, kPastTheArea, INT32_MAX};
const std::vector<Area> kFrameAreas = {{0, 0}, {1, 1}, {1, 17}, {17, 1}, {0, 5}, {6, 0},  {8, 8},
                                       {10, 7}, {6, 9}, {7, 12}, {64, 3}, {33, 21}, {97, 61}};

std::vector<Span> RollMembers() {
    std::vector<Span> out{{7000, 7007, &kRollExpectations[0]}};
    for (int32_t code : {7008, 7035, 7093, 7113, 7178, 7263}) out.push_back({code, code, &kRollExpectations[1]});
    return out;
}

// The whole-area stretches and members of the digit range that pin each mode.
std::vector<Span> StretchMembers() {
    std::vector<Span> out{{EFX_RANGE_STRETCH_FIRST, EFX_RANGE_STRETCH_LAST, &kStretchesExpectations[0]}};
    for (int32_t code : {8004, 8031, 8089, 8174, 8259, 8100, 8200})
        out.push_back({code, code, &kStretchesExpectations[1]});
    return out;
}

const FamilySetUps kFamilySetUps[] = {
    {"Wipes", {{EFX_RANGE_WIPE_FIRST, EFX_RANGE_WIPE_LAST, &kWipesExpectations[0]}}, kWipeAreas, kWipeSteps,
     {false, true}, kEverySource, {-1, 0, 1, 3}},
    {"SymmetricWipes", {{EFX_RANGE_SYMMETRIC_FIRST, EFX_RANGE_SYMMETRIC_LAST, &kWipesExpectations[1]}}, kWipeAreas,
     kWipeSteps, {false, true}, kEverySource, {-1, 0, 1, 3}},
    {"Stretches", StretchMembers(), kWipeAreas, kWipeSteps, {false, true}, kEverySource, {-1, 0, 1, 3}},
    {"Frames", {{3000, 3005, &kFramesExpectations[0]}}, kFrameAreas, kCheckerSteps, {false, true}, kEverySource,
     {-1, 0, 1, 3}},
    {"Squeezes", {{9000, 9001, &kFramesExpectations[1]}}, kFrameAreas, kCheckerSteps, {false, true}, kEverySource,
     {-1, 0, 1, 3}},
    {"RepeatedStrips", {{10000, 10003, &kStripsExpectations[0]}}, kStripAreas, {1, 2, 5, 12, INT32_MAX}, {true},
     kEverySource, {-1, 0, 2}},
    {"Blinds", {{11000, 11006, &kStripsExpectations[1]}}, kStripAreas, {1, 2, 5, 12, INT32_MAX}, {true},
     kEverySource, {-1, 0, 2}},
    {"Checkerboards", {{EFX_RANGE_CHECKER_FIRST, EFX_RANGE_CHECKER_LAST, &kCheckerExpectations[0]}}, kCheckerAreas,
     kCheckerSteps, {false, true}, kEverySource, {-1, 0, 1, 3}},
    {"Snakes", {{EFX_RANGE_SNAKE_FIRST, EFX_RANGE_SNAKE_LAST, &kCheckerExpectations[1]}}, kCheckerAreas,
     kCheckerSteps, {false, true}, kEverySource, {-1, 0, 1, 3}},
    {"RadialSweeps", {{4000, 4029, &kRadialExpectations[0]}},
     {{1, 1}, {1, 17}, {17, 1}, {8, 8}, {10, 7}, {64, 3}, {33, 21}, {40, 24}, {37, 23}, {23, 18}},
     {1, 3, 8, 17, INT32_MAX}, {false, true}, kPlainAndStippled, {-1}},
    {"Rolls", RollMembers(), {{0, 0}, {1, 1}, {1, 9}, {9, 1}, {10, 7}, {33, 21}}, {1, 2, 7, INT32_MAX},
     {false, true}, kEverySource, {-1, 0, 2}},
    {"QuarterRolls", {{EFX_RANGE_ROLL_DIGITS_FIRST, EFX_RANGE_ROLL_DIGITS_LAST, &kRollExpectations[1]}},
     {{1, 9}, {9, 1}, {10, 7}}, {1, 3}, {true}, kPlainAndStippled, {-1}},
    {"Pushes", {{5000, 5007, &kPushExpectations[0]}, {5008, 5263, &kPushExpectations[1]}},
     {{0, 3}, {1, 3}, {9, 7}, {16, 5}}, {1, 3, INT32_MAX}, {true}, kPlainAndStippled, {-1, 2}},
    {"Dissolves", {{12000, 12009, &kDissolveExpectations[0]}},
     {{0, 0}, {1, 1}, {0, 5}, {6, 0}, {14, 3}, {10, 7}, {33, 21}}, {1, 3, 4, 7, INT32_MAX}, {true},
     {Source::Plain, Source::SourceRop, Source::TwoPasses}, {-1, 0, 2}},
};

void PrintTo(const FamilySetUps &f, std::ostream *os) { *os << f.name; }

class FamilySweep : public testing::TestWithParam<FamilySetUps> {};

TEST_P(FamilySweep, EveryMemberRevealsTheWholeAreaWithTheCountedReports) {
    const FamilySetUps &f = GetParam();
    int failures = 0, cases = 0;
    for (const Span &span : f.codes)
        for (int32_t code = span.nFirst; code <= span.nLast; code++)
            for (const Area &a : f.areas)
                for (int32_t listed : f.steps)
                    for (bool cb : f.callbacks)
                        for (Source src : f.sources)
                            for (int stop : f.stops) {
                                if (!cb && stop >= 0) continue;
                                const int32_t s = listed == kPastTheArea ? std::max(a.w, a.h) + 5 : listed;
                                const Case c{code, a.w, a.h, s, cb, src, stop};
                                cases++;
                                const std::string what = zefx::sweep::Run(c, *span.promise);
                                if (!what.empty() && ++failures <= 20) ADD_FAILURE() << c.Describe() << ": " << what;
                            }
    RecordProperty("cases", cases);
    EXPECT_GT(cases, 0);
    EXPECT_EQ(failures, 0) << "of " << cases << " cases";
}

INSTANTIATE_TEST_SUITE_P(Sweep, FamilySweep, testing::ValuesIn(kFamilySetUps),
                         [](const testing::TestParamInfo<FamilySetUps> &info) { return info.param.name; });

// Areas of which nothing lies on the bitmaps, at the ends of the coordinate range: the call
// must still walk them, end, draw nothing and leave nothing. Families that take a bar width
// get an extreme one with each area.
struct FarArea {
    int32_t x, y, sx, sy, w, h, step, barWidth;
};
const FarArea kFarAreas[] = {
    {INT32_MAX - 9, INT32_MAX - 7, 0, 0, 9, 7, 2, 0},
    {0, 0, INT32_MAX - 9, INT32_MAX - 7, 9, 7, 3, INT32_MAX},
    {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, 9, 7, 1, INT32_MIN},
    {INT32_MAX - 40, 0, 0, 0, 40, 1, INT32_MAX, 5},
};

struct FarFamily {
    const char *name;
    std::vector<int32_t> codes;
    bool bBarWidth;
};
void PrintTo(const FarFamily &f, std::ostream *os) { *os << f.name; }

const FarFamily kFarFamilies[] = {
    {"QuarterWipes", {2043, 2070, 2299, 2554}, false},
    {"Slides", {6000, 6004, 6007, 6008, 6009, 6013, 6014, 6269, 6270, 6297, 6525}, false},
    {"Rolls", {7000, 7001, 7002, 7003, 7004, 7006, 7008, 7035, 7263}, true},
};

class FarAreas : public testing::TestWithParam<FarFamily> {};

TEST_P(FarAreas, AreasAtTheEdgesOfTheCoordinateRangeAreSafe) {
    const FarFamily &f = GetParam();
    zefx::test::LeakGuard guard;
    zefx::test::Surface dst(8, 6), src(8, 6, RGB(0, 0, 255));
    for (const FarArea &a : kFarAreas)
        for (int32_t code : f.codes) {
            SCOPED_TRACE(testing::Message() << "code " << code << " at " << a.x << "," << a.y << " from " << a.sx << ","
                                            << a.sy << " step " << a.step);
            EXPECT_EQ(Z_EfxEffectBlt(dst.dc, a.x, a.y, a.w, a.h, src.dc, a.sx, a.sy, code, a.step, 0, 1, 1, FALSE, 0,
                                     f.bBarWidth ? a.barWidth : 0, 0, SRCCOPY),
                      EFX_SUCCESS);
        }
    EXPECT_EQ(dst.ascii(), zefx::test::Surface(8, 6).ascii());
}

INSTANTIATE_TEST_SUITE_P(Sweep, FarAreas, testing::ValuesIn(kFarFamilies),
                         [](const testing::TestParamInfo<FarFamily> &info) { return info.param.name; });

// Extents of up to 100000 lines (and one of INT32_MAX / 2) ending just inside the 32-bit
// limit on a 4 x 4 surface: every copy lies off it, so it stays as it was, and the walk
// takes the steps it counts. The blinds take a step larger than the extent as the extent,
// so with the largest step each walks one line a step to 100 and ends at once.
struct FarWalk {
    int32_t nEffect, nWidth, nHeight, nStep;
    std::vector<int32_t> reports;
};

std::vector<FarWalk> FarWalks() {
    std::vector<FarWalk> out = {
        {10000, 2, 100000, INT32_MAX, {0, 100}},
        {10001, 2, 100000, 50000, {0, 50, 100}},
        {10002, 100000, 2, 40000, {0, 33, 66, 100}},
        {10003, INT32_MAX / 2, 2, INT32_MAX, {0, 100}},
    };
    const std::vector<int32_t> lineByLine = PercentWalk(100000);
    for (auto [code, w, h] : {std::tuple{11000, 1, 100000}, std::tuple{11001, 100000, 1}, std::tuple{11002, 100000, 1},
                              std::tuple{11003, 100000, 1}, std::tuple{11004, 1, 100000}, std::tuple{11005, 1, 100000},
                              std::tuple{11006, 100000, 100000}})
        out.push_back({code, w, h, INT32_MAX, lineByLine});
    return out;
}

TEST(Sweep, StripsAndBlindsEndingAtTheLimitWalkTheirStepsOffTheSurface) {
    for (const FarWalk &c : FarWalks()) {
        zefx::test::LeakGuard guard;
        SCOPED_TRACE(testing::Message() << "code " << c.nEffect);
        zefx::test::Surface dst(4, 4), src(4, 4, RGB(0, 0, 255));
        zefx::test::ReportLog reports;
        Z_KrnSetStatusCallback(&zefx::test::LogReport, &reports);
        const int32_t nResult = Z_EfxEffectBlt(dst.dc, INT32_MAX - c.nWidth, INT32_MAX - c.nHeight, c.nWidth, c.nHeight,
                                               src.dc, 0, 0, c.nEffect, c.nStep, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY);
        Z_KrnSetStatusCallback(nullptr, nullptr);
        EXPECT_EQ(nResult, EFX_SUCCESS);
        EXPECT_EQ(reports.percents, c.reports);
        EXPECT_EQ(dst.ascii(), "....\n....\n....\n....\n");
    }
}

// Areas that end at the 32-bit limit and steps near it: block counts are computed wide and
// no offset wraps; copies outside the surface draw nothing.
TEST(Sweep, CheckerboardAndSnakeAreasAtTheLimitShowOnlyWhatLiesOnTheSurface) {
    std::vector<int32_t> codes;
    for (int32_t code = EFX_RANGE_CHECKER_FIRST; code <= EFX_RANGE_CHECKER_LAST; code++) codes.push_back(code);
    for (int32_t code = EFX_RANGE_SNAKE_FIRST; code <= EFX_RANGE_SNAKE_LAST; code++) codes.push_back(code);
    for (int32_t code : codes) {
        zefx::test::LeakGuard guard;
        SCOPED_TRACE(code);
        zefx::test::Surface dst(8, 8), src(8, 8, RGB(0, 0, 255));
        EXPECT_EQ(Z_EfxEffectBlt(dst.dc, INT32_MAX - 9, INT32_MAX - 9, 9, 9, src.dc, 0, 0, code, 4, 0, 1, 1, FALSE, 0,
                                 0, 0, SRCCOPY),
                  EFX_SUCCESS);
        // The area ending at INT32_MAX lies wholly off the surface: nothing shows.
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++) EXPECT_EQ(dst.px(x, y), 0xFFFFFFu) << x << "," << y;
        EXPECT_EQ(Z_EfxEffectBlt(dst.dc, 0, 0, INT32_MAX, 3, src.dc, 0, 0, code, INT32_MAX - 1, 0, 1, 1, FALSE, 0, 0,
                                 0, SRCCOPY),
                  EFX_SUCCESS);
        // As the platform draws it (tests/platform/probes/checker_on_platform.cpp): the visible part
        // of the near-INT32_MAX-wide area, rows 0..2 of the 8 x 8 surface, shows the source.
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++) EXPECT_EQ(dst.px(x, y), y < 3 ? 0x0000FFu : 0xFFFFFFu) << x << "," << y;
    }
}

}  // namespace
