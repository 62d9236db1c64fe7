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
#include "effect_record.h"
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

using zefx::sweep::PercentWalk;
using zefx::test::LeakGuard;
using zefx::test::Snapshot;
using zefx::test::Surface;

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int32_t kStopValue = 9;
// The area sits at different places on the two surfaces.
constexpr int kDstX = 2, kDstY = 1, kSrcX = 3, kSrcY = 2;
constexpr int kOld = -1;  // a pixel that still shows the old picture

// A colour for every source pixel (surfaces up to 255 x 255), none of them white.
uint32_t SourceColour(int x, int y) { return 0x100000u | static_cast<uint32_t>(y) << 8 | static_cast<uint32_t>(x); }

// What one area pixel shows: kOld, or the source pixel's area offset as sy * 256 + sx.
using Frame = std::vector<int>;

Frame Capture(const Surface &dst, int w, int h) {
    Frame f(static_cast<size_t>(w) * h, kOld);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const uint32_t v = dst.px(kDstX + x, kDstY + y);
            if ((v & 0xFF0000) == 0x100000) f[y * w + x] = (static_cast<int>(v >> 8 & 0xFF) - kSrcY) * 256 + static_cast<int>(v & 0xFF) - kSrcX;
        }
    return f;
}

// A frame as text, one row a line: '.' old, '=' the pixel's own source pixel, otherwise
// the source offset it shows as "sx,sy".
std::string Show(const Frame &f, int w) {
    std::ostringstream o;
    for (size_t i = 0; i < f.size(); i++) {
        const int x = static_cast<int>(i) % w, y = static_cast<int>(i) / w;
        if (f[i] == kOld)
            o << " .";
        else if (f[i] == y * 256 + x)
            o << " =";
        else
            o << " " << f[i] % 256 << "," << f[i] / 256;
        if (x == w - 1) o << "\n";
    }
    return o.str();
}

struct Copy {
    int x, y, w, h, sx, sy;
};
using Step = std::vector<Copy>;

void Paint(Frame &f, int w, int h, const Copy &c) {
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            const int dx = c.x + x, dy = c.y + y;
            ASSERT_TRUE(dx >= 0 && dy >= 0 && dx < w && dy < h) << "a copy outside the area in the table";
            f[dy * w + dx] = (c.sy + y) * 256 + c.sx + x;
        }
}

struct Watch {
    const Surface *pDst = nullptr;
    int w = 0, h = 0;
    int stopAt = -1;
    std::vector<int32_t> reports;
    std::vector<Frame> frames;  // at each report
    static int32_t WINAPI Callback(int32_t nPercent, void *pUserData) {
        auto *self = static_cast<Watch *>(pUserData);
        const int report = static_cast<int>(self->reports.size());
        self->reports.push_back(nPercent);
        self->frames.push_back(Capture(*self->pDst, self->w, self->h));
        return report == self->stopAt ? kStopValue : EFX_SUCCESS;
    }
};

struct Outcome {
    int32_t result;
    std::vector<int32_t> reports;
    std::vector<Frame> frames;
    Frame end;
    bool outsideUntouched;
};

// Runs one code through the entry with a recording callback, on a white destination.
// Checks on the way that the call leaves no object and puts both surfaces back.
Outcome RunCode(int32_t nEffect, int w, int h, int32_t nStep, int stopAt = -1) {
    LeakGuard guard;
    Surface dst(w + kDstX + 2, h + kDstY + 2), src(w + kSrcX + 1, h + kSrcY + 1);
    for (int y = 0; y < src.h; y++)
        for (int x = 0; x < src.w; x++) src.bits[y * src.w + x] = SourceColour(x, y);
    const auto dstState = Snapshot(dst.dc), srcState = Snapshot(src.dc);
    Watch watch;
    watch.pDst = &dst;
    watch.w = w;
    watch.h = h;
    watch.stopAt = stopAt;
    Z_KrnSetStatusCallback(&Watch::Callback, &watch);
    Outcome out;
    out.result = Z_EfxEffectBlt(dst.dc, kDstX, kDstY, w, h, src.dc, kSrcX, kSrcY, nEffect, nStep, 0, 1, 1, FALSE, 0, 0,
                                0, SRCCOPY);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    EXPECT_TRUE(Snapshot(dst.dc) == dstState) << "destination attributes, code " << nEffect;
    EXPECT_TRUE(Snapshot(src.dc) == srcState) << "source attributes, code " << nEffect;
    out.reports = watch.reports;
    out.frames = watch.frames;
    out.end = Capture(dst, w, h);
    out.outsideUntouched = true;
    for (int y = 0; y < dst.h; y++)
        for (int x = 0; x < dst.w; x++) {
            const bool inside = x >= kDstX && y >= kDstY && x < kDstX + w && y < kDstY + h;
            if (!inside && dst.px(x, y) != kWhite) out.outsideUntouched = false;
        }
    return out;
}

// The whole source in place.
Frame Arrived(int w, int h) {
    Frame f(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) f[y * w + x] = y * 256 + x;
    return f;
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

TEST(Slide, AreasAtTheEdgesOfTheCoordinateRangeAreSafe) {
    // Nothing of these areas lies on the bitmaps; the call must still walk them and end.
    LeakGuard guard;
    Surface dst(8, 6), src(8, 6, RGB(0, 0, 255));
    struct Case {
        int32_t x, y, sx, sy, w, h, step;
    } cases[] = {
        {INT32_MAX - 9, INT32_MAX - 7, 0, 0, 9, 7, 2},
        {0, 0, INT32_MAX - 9, INT32_MAX - 7, 9, 7, 3},
        {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, 9, 7, 1},
        {INT32_MAX - 40, 0, 0, 0, 40, 1, INT32_MAX},
    };
    for (const Case &c : cases)
        for (int32_t code : {6000, 6004, 6007, 6008, 6009, 6013, 6014, 6269, 6270, 6297, 6525}) {
            EXPECT_EQ(Z_EfxEffectBlt(dst.dc, c.x, c.y, c.w, c.h, src.dc, c.sx, c.sy, code, c.step, 0, 1, 1, FALSE, 0,
                                     0, 0, SRCCOPY),
                      EFX_SUCCESS)
                << code;
        }
    EXPECT_EQ(dst.ascii(), Surface(8, 6).ascii());
}

TEST(Slide, RecordsTheEntryWouldRefuseAndUnknownModesAreNotDrawn) {
    Surface dst(8, 6), src(8, 6, RGB(0, 0, 255));
    const std::string blank = Surface(8, 6).ascii();
    auto record = [&](int32_t w, int32_t h, int32_t step, int32_t code) {
        return zefx::test::EffectRecord(dst.dc, src.dc, w, h, step, code);
    };
    struct Case {
        const char *name;
        int32_t w, h, step;
        int32_t d[4];
    } cases[] = {
        {"a mode past the corners", 8, 6, 1, {8, 0, 0, 0}},
        {"a negative mode", 8, 6, 1, {4, 4, 4, -1}},
        {"a negative width", -8, 6, 1, {0, 0, 0, 0}},
        {"a negative height", 8, -6, 1, {4, 4, 4, 4}},
        {"a step of 0", 8, 6, 0, {0, 0, 0, 0}},
        {"a negative step", 8, 6, -2, {4, 4, 4, 4}},
    };
    for (const Case &c : cases) {
        EffectContext context = record(c.w, c.h, c.step, 6014);
        EXPECT_EQ(SlideDigits(&context, c.d[0], c.d[1], c.d[2], c.d[3]), EFX_ERR_PARAMETER) << c.name;
        EXPECT_EQ(dst.ascii(), blank) << c.name;
    }
    for (int32_t code : {6000, 6004, 6008, 6010}) {
        EffectContext context = record(8, 6, -3, code);
        EXPECT_EQ(Slide(&context), EFX_ERR_PARAMETER) << code;
        EXPECT_EQ(dst.ascii(), blank) << code;
    }
    EXPECT_EQ(Slide(nullptr), EFX_ERR_PARAMETER);
    EXPECT_EQ(SlideDigits(nullptr, 0, 0, 0, 0), EFX_ERR_PARAMETER);

    // No code mixes side and corner modes, but the quarters are independent: a mix called
    // directly slides each quarter its own way.
    EffectContext context = record(8, 6, 2, 6014);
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
    using zefx::sweep::Case;
    using zefx::sweep::Source;
    struct Area {
        int32_t w, h;
    } const areas[] = {{0, 0}, {1, 1}, {1, 9}, {9, 1}, {0, 5}, {6, 0}, {8, 8}, {9, 7}, {23, 10}, {64, 3}, {41, 29}};
    const Source sources[] = {Source::Plain, Source::ColorKey, Source::SourceRop, Source::TwoPasses};
    auto steps = [](const Area &a) { return std::vector<int32_t>{1, 2, 3, 4, 7, std::max(a.w, a.h) + 5, INT32_MAX}; };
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
        const uint32_t k = static_cast<uint32_t>(code);
        const Area &a = areas[k % std::size(areas)];
        const std::vector<int32_t> s = steps(a);
        Case c{code, a.w, a.h, s[(k / 3) % s.size()], (k / 2) % 2 == 0, sources[(k / 5) % std::size(sources)]};
        if (k % 7 == 0) c.nStopAt = static_cast<int>(k / 7 % 5);
        check(c);
    }
    std::vector<int32_t> pinned;
    for (int32_t code = EFX_RANGE_SLIDE_FIRST; code <= EFX_RANGE_SLIDE_LAST; code++) pinned.push_back(code);
    for (int32_t code : {6014, 6099, 6184, 6269, 6041, 6270, 6355, 6440, 6525, 6297}) pinned.push_back(code);
    for (int32_t code : pinned)
        for (const Area &a : areas)
            for (int32_t st : steps(a))
                for (Source src : sources)
                    for (int stop : {-1, 1}) check(Case{code, a.w, a.h, st, true, src, stop});
}

}  // namespace
