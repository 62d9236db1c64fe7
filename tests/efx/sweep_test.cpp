// The conformance sweep: every effect code the dispatch knows, over areas from empty to odd
// sizes, several steps, every way of composing the source, with and without a callback,
// and stops at chosen reports. Fast by default (every code of the parametric ranges with a
// rotating set-up, a sample of the rest with every set-up); ZEFX_SWEEP=full runs every
// code from 0 to 17000 with every set-up.
#include "sweep.h"
#include "sweep_quarter.h"
#include "sweep_wipes.h"
#include "sweep_strips.h"
#include "sweep_stretches.h"
#include "sweep_checker.h"
#include "sweep_frames.h"
#include "sweep_slide.h"
#include "sweep_radial.h"
#include "sweep_roll.h"
#include "sweep_push.h"
#include "sweep_dissolve.h"
#include "sweep_shaped.h"
// sweep class headers: one line each, above this marker

#include "effects/dispatch.h"

#include <zefx/transition.h>

#include <cstdlib>
#include <set>

using namespace zefx::effects;

namespace {

using namespace zefx::sweep;

uint32_t OneStep(int32_t, int32_t, int32_t, int32_t) { return 1; }

// What each family of the catalog promises, by the family's first code: the catalog tells
// its other codes and its name. A family that joins the catalog adds its line here. A code
// the catalog does not list is the plain copy, or, where a routine's range holds it,
// refused: nothing drawn, no report.
const Expectation kPlainCopy = {Drawing::Everything, true, OneStep};
const Expectation kNothing = {Drawing::Nothing, false, nullptr};
const Expectation kRefused = {Drawing::Nothing, false, nullptr, nullptr, EFX_ERR_PARAMETER};

struct FamilyLine {
    int32_t nFirst;
    const Expectation &promise;
};
const FamilyLine kFamilies[] = {
    {EFX_CODE_PLAIN, kPlainCopy},
    {EFX_CODE_NOTHING, kNothing},
    {EFX_RANGE_WIPE_FIRST, zefx::sweep::kWipesExpectations[0]},
    {EFX_RANGE_SYMMETRIC_FIRST, zefx::sweep::kWipesExpectations[1]},
    {EFX_RANGE_QUARTER_FIRST, kQuarterExpectations[0]},
    {EFX_RANGE_QUARTER_HIGH_FIRST, kQuarterExpectations[1]},
    {EFX_RANGE_STRIPS_FIRST, zefx::sweep::kStripsExpectations[0]},
    {EFX_RANGE_BLINDS_FIRST, zefx::sweep::kStripsExpectations[1]},
    {EFX_RANGE_STRETCH_FIRST, zefx::sweep::kStretchesExpectations[0]},
    {EFX_RANGE_STRETCH_DIGITS_FIRST, zefx::sweep::kStretchesExpectations[1]},
    {EFX_RANGE_CHECKER_FIRST, zefx::sweep::kCheckerExpectations[0]},
    {EFX_RANGE_SNAKE_FIRST, zefx::sweep::kCheckerExpectations[1]},
    {EFX_RANGE_FRAME_FIRST, zefx::sweep::kFramesExpectations[0]},
    {EFX_RANGE_SQUEEZE_FIRST, zefx::sweep::kFramesExpectations[1]},
    {EFX_RANGE_SLIDE_FIRST, kSlideExpectations[0]},
    {EFX_RANGE_SLIDE_DIGITS_FIRST, kSlideExpectations[1]},
    {EFX_RANGE_SLIDE_HIGH_FIRST, kSlideExpectations[2]},
    {EFX_RANGE_RADIAL_FIRST, zefx::sweep::kRadialExpectations[0]},
    {EFX_RANGE_ROLL_FIRST, kRollExpectations[0]},
    {EFX_RANGE_ROLL_DIGITS_FIRST, kRollExpectations[1]},
    {EFX_RANGE_PUSH_FIRST, zefx::sweep::kPushExpectations[0]},
    {EFX_RANGE_PUSH_DIGITS_FIRST, zefx::sweep::kPushExpectations[1]},
    {EFX_RANGE_DISSOLVE_FIRST, zefx::sweep::kDissolveExpectations[0]},
    {EFX_RANGE_SHAPED_FIRST, zefx::sweep::kShapedExpectations[0]},
    // sweep class lines: above this marker
};

const FamilyLine *LineOfFamily(int32_t nFirst) {
    for (const FamilyLine &l : kFamilies)
        if (l.nFirst == nFirst) return &l;
    return nullptr;
}

const Expectation &ExpectationFor(int32_t nEffect) {
    zefx_effect_info info;
    if (zefx_effect_find(nEffect, &info) != EFX_SUCCESS) return FindEntry(nEffect) != nullptr ? kRefused : kPlainCopy;
    const FamilyLine *line = LineOfFamily(info.first);
    return line != nullptr ? line->promise : kPlainCopy;
}

// The catalog's family of a code, for the failure reports.
std::string FamilyOf(int32_t nEffect) {
    zefx_effect_info info;
    if (zefx_effect_find(nEffect, &info) == EFX_SUCCESS) return info.family;
    return FindEntry(nEffect) != nullptr ? "refused" : "no family: the plain copy";
}

bool FullSweep() {
    const char *v = std::getenv("ZEFX_SWEEP");
    return v != nullptr && std::string(v) == "full";
}

struct Area {
    int32_t w, h;
};
const Area kAreas[] = {{0, 0}, {1, 1}, {1, 17}, {17, 1}, {0, 5}, {6, 0}, {8, 8}, {64, 3}, {97, 61}};
const Source kSources[] = {Source::Plain, Source::ColorKey, Source::SourceRop, Source::TwoPasses};

// Steps 1, 2, 3, 7 and one larger than the area.
std::vector<int32_t> Steps(const Area &a) { return {1, 2, 3, 7, std::max(a.w, a.h) + 5}; }

// Every set-up: areas x steps x callback x source.
std::vector<Case> EverySetUp(int32_t code) {
    std::vector<Case> out;
    for (const Area &a : kAreas)
        for (int32_t s : Steps(a))
            for (bool cb : {false, true})
                for (Source src : kSources) out.push_back({code, a.w, a.h, s, cb, src});
    return out;
}

// One set-up chosen by the code, so that a whole range walks through all of them.
Case RotatingSetUp(int32_t code) {
    const uint32_t k = static_cast<uint32_t>(code);
    const Area &a = kAreas[k % std::size(kAreas)];
    std::vector<int32_t> steps = Steps(a);
    return {code, a.w, a.h, steps[(k / 3) % steps.size()], (k / 2) % 2 == 0, kSources[(k / 5) % std::size(kSources)]};
}

// The codes the fast sweep runs with every set-up: the first of every range, the codes
// the entry treats specially and a few no range holds.
std::set<int32_t> HeadCodes() {
    std::set<int32_t> out{0, 1000, 1001, 1500, 2555, 17000};
    for (const DispatchEntry &e : DispatchTable()) out.insert(e.first);
    return out;
}

// The codes it runs with one rotating set-up each: both edges of every range and of the
// gaps between them, and the middles.
std::set<int32_t> EdgeCodes() {
    std::set<int32_t> out{1, 999, 1002, 1999, 9999, 16999};
    for (const DispatchEntry &e : DispatchTable())
        for (int32_t c : {e.first - 1, e.first + 1, (e.first + e.last) / 2, e.last, e.last + 1})
            if (c >= 0 && c <= 17000) out.insert(c);
    return out;
}

// Runs cases and reports the first few failures in full and the rest as a count.
void RunAll(const std::vector<Case> &cases) {
    int failures = 0;
    for (const Case &c : cases) {
        std::string what = zefx::sweep::Run(c, ExpectationFor(c.nEffect));
        if (what.empty()) continue;
        if (++failures <= 20) ADD_FAILURE() << c.Describe() << " (" << FamilyOf(c.nEffect) << "): " << what;
    }
    EXPECT_EQ(failures, 0) << "of " << cases.size() << " cases";
}

TEST(Sweep, TheReportWalkOfTheProgressRules) {
    using zefx::sweep::PercentWalk;
    EXPECT_EQ(PercentWalk(4), (std::vector<int32_t>{0, 25, 50, 75, 100}));
    EXPECT_EQ(PercentWalk(3), (std::vector<int32_t>{0, 33, 66, 100}));
    EXPECT_EQ(PercentWalk(7), (std::vector<int32_t>{0, 14, 28, 42, 57, 71, 85, 100}));
    std::vector<int32_t> many = PercentWalk(300);
    EXPECT_EQ(many.size(), 101u);
    EXPECT_EQ(many[1], 1);
    EXPECT_EQ(many.back(), 100);
    EXPECT_EQ(PercentWalk(0), (std::vector<int32_t>{0}));
}

TEST(Sweep, EveryFamilyOfTheCatalogHasItsLine) {
    std::set<int32_t> families;
    for (int32_t i = 0; i < zefx_effect_count(); i++) {
        zefx_effect_info info;
        ASSERT_EQ(zefx_effect_at(i, &info), EFX_SUCCESS);
        if (!families.insert(info.first).second) continue;
        EXPECT_NE(LineOfFamily(info.first), nullptr) << info.family << ": add its line to kFamilies";
    }
    for (const FamilyLine &l : kFamilies) EXPECT_TRUE(families.count(l.nFirst)) << l.nFirst << " starts no family";
}

TEST(Sweep, ParametricRangesWhole) {
    std::vector<Case> cases;
    for (const DispatchEntry &e : DispatchTable()) {
        if (e.last - e.first + 1 < 256) continue;  // the digit ranges
        if (e.first > 17000) continue;
        for (int32_t code = e.first; code <= e.last; code++) {
            if (FullSweep()) {
                for (const Case &c : EverySetUp(code)) cases.push_back(c);
            } else {
                cases.push_back(RotatingSetUp(code));
            }
        }
    }
    EXPECT_GE(cases.size(), 7u * 256u);
    RunAll(cases);
}

TEST(Sweep, EveryOtherCode) {
    std::vector<Case> cases;
    if (FullSweep()) {
        for (int32_t code = 0; code <= 17000; code++) {
            const DispatchEntry *e = FindEntry(code);
            if (e != nullptr && e->last - e->first + 1 >= 256 && e->first < 15000) continue;  // swept above
            for (const Case &c : EverySetUp(code)) cases.push_back(c);
        }
    } else {
        for (int32_t code : HeadCodes())
            for (const Case &c : EverySetUp(code)) cases.push_back(c);
        for (int32_t code : EdgeCodes()) cases.push_back(RotatingSetUp(code));
    }
    RunAll(cases);
}

TEST(Sweep, AStopAtAChosenReportEndsTheCallAndCleansUp) {
    std::vector<Case> cases;
    for (int32_t code : HeadCodes())
        for (Source src : kSources)
            for (const Area &a : {Area{97, 61}, Area{17, 1}, Area{0, 0}})
                for (int32_t s : {1, 7})
                    for (int stop : {0, 1, 2, 5, 50, 1000}) {
                        if (!FullSweep() && (a.w == 0 || stop == 2 || stop == 50)) continue;
                        cases.push_back({code, a.w, a.h, s, true, src, stop});
                    }
    RunAll(cases);
}

}  // namespace
