// The rolls (codes 7000 to 7263), watched from outside: every source pixel has its own
// colour, so at each report the callback can tell, for every destination pixel, which
// source pixel it shows (or that it still shows the old picture). Each case lists what a
// step draws, as (x, y, w, h) on the destination from (sx, sy) on the source, offsets from
// the area's corner: its mirrored band, one column or row a copy, and its true copy.
// Painting them in order onto a model of the area must give the picture seen at the
// step's report; the whole-area and half rolls report after the true copy, the quarter
// rolls between the band and the true copy.
#include "effect_record.h"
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

using zefx::sweep::PercentWalk;
using zefx::test::LeakGuard;
using zefx::test::Snapshot;
using zefx::test::Surface;

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int32_t kStopValue = 9;
// The area sits at different places on the two surfaces.
constexpr int kDstX = 2, kDstY = 1, kSrcX = 3, kSrcY = 2;
constexpr int kOld = -1;  // a pixel that still shows the old picture

// A colour for every source pixel (surfaces up to 2047 x 255), none of them white.
uint32_t SourceColour(int x, int y) { return 0x100000u | static_cast<uint32_t>(y) << 11 | static_cast<uint32_t>(x); }

// What one area pixel shows: kOld, or the source pixel's area offset as sy * 4096 + sx.
using Frame = std::vector<int>;

Frame Capture(const Surface &dst, int w, int h) {
    Frame f(static_cast<size_t>(w) * h, kOld);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const uint32_t v = dst.px(kDstX + x, kDstY + y);
            if (v == kWhite) continue;
            const int sx = static_cast<int>(v & 0x7FF) - kSrcX, sy = static_cast<int>(v >> 11 & 0xFF) - kSrcY;
            f[static_cast<size_t>(y) * w + x] = sy * 4096 + sx;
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
        else if (f[i] == y * 4096 + x)
            o << " =";
        else
            o << " " << f[i] % 4096 << "," << f[i] / 4096;
        if (x == w - 1) o << "\n";
    }
    return o.str();
}

struct Copy {
    int x, y, w, h, sx, sy;
};
struct Step {
    std::vector<Copy> band;    // in the order drawn
    std::vector<Copy> truths;  // the true copies, one a rolled part
};

void Paint(Frame &f, int w, int h, const Copy &c) {
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            const int dx = c.x + x, dy = c.y + y;
            ASSERT_TRUE(dx >= 0 && dy >= 0 && dx < w && dy < h) << "a copy outside the area in the table";
            f[static_cast<size_t>(dy) * w + dx] = (c.sy + y) * 4096 + c.sx + x;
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
Outcome RunCode(int32_t nEffect, int w, int h, int32_t nStep, int32_t nBarWidth, int stopAt = -1) {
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
    out.result = Z_EfxEffectBlt(dst.dc, kDstX, kDstY, w, h, src.dc, kSrcX, kSrcY, nEffect, nStep, 0, 1, 1, FALSE, 0,
                                nBarWidth, RGB(255, 0, 0), SRCCOPY);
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
        for (int x = 0; x < w; x++) f[static_cast<size_t>(y) * w + x] = y * 4096 + x;
    return f;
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

TEST(Roll, EveryMemberRevealsTheWholeAreaInEverySetUp) {
    // The conformance harness over the class: odd areas, steps from 1 to INT32_MAX, every
    // way of composing the source (two stipple passes included), stops at the first reports.
    struct Area {
        int32_t w, h;
    };
    const Area areas[] = {{0, 0}, {1, 1}, {1, 9}, {9, 1}, {10, 7}, {33, 21}};
    std::vector<int32_t> codes;
    for (int32_t code = 7000; code <= 7007; code++) codes.push_back(code);
    for (int32_t code : {7008, 7035, 7093, 7113, 7178, 7263}) codes.push_back(code);
    int failures = 0, cases = 0;
    for (int32_t code : codes) {
        const zefx::sweep::Expectation &e = kRollExpectations[code < 7008 ? 0 : 1];
        for (const Area &a : areas)
            for (int32_t s : {1, 2, 7, INT32_MAX})
                for (bool cb : {false, true})
                    for (auto src : {zefx::sweep::Source::Plain, zefx::sweep::Source::ColorKey,
                                     zefx::sweep::Source::SourceRop, zefx::sweep::Source::TwoPasses})
                        for (int stop : {-1, 0, 2}) {
                            if (!cb && stop >= 0) continue;
                            const zefx::sweep::Case c{code, a.w, a.h, s, cb, src, stop};
                            cases++;
                            const std::string what = zefx::sweep::Run(c, e);
                            if (!what.empty() && ++failures <= 20) ADD_FAILURE() << c.Describe() << ": " << what;
                        }
    }
    // Every quarter code, in a few set-ups.
    for (int32_t code = EFX_RANGE_ROLL_DIGITS_FIRST; code <= EFX_RANGE_ROLL_DIGITS_LAST; code++)
        for (const Area &a : {Area{1, 9}, Area{9, 1}, Area{10, 7}})
            for (int32_t s : {1, 3})
                for (auto src : {zefx::sweep::Source::Plain, zefx::sweep::Source::TwoPasses}) {
                    const zefx::sweep::Case c{code, a.w, a.h, s, true, src, -1};
                    cases++;
                    const std::string what = zefx::sweep::Run(c, kRollExpectations[1]);
                    if (!what.empty() && ++failures <= 20) ADD_FAILURE() << c.Describe() << ": " << what;
                }
    EXPECT_EQ(failures, 0) << "of " << cases << " cases";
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

TEST(Roll, AreasAtTheEdgesOfTheCoordinateRangeAreSafe) {
    // Nothing of these areas lies on the bitmaps; the call must still walk them and end.
    LeakGuard guard;
    Surface dst(8, 6), src(8, 6, RGB(0, 0, 255));
    struct Case {
        int32_t x, y, sx, sy, w, h, step, barWidth;
    } cases[] = {
        {INT32_MAX - 9, INT32_MAX - 7, 0, 0, 9, 7, 2, 0},
        {0, 0, INT32_MAX - 9, INT32_MAX - 7, 9, 7, 3, INT32_MAX},
        {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, 9, 7, 1, INT32_MIN},
        {INT32_MAX - 40, 0, 0, 0, 40, 1, INT32_MAX, 5},
    };
    for (const Case &c : cases)
        for (int32_t code : {7000, 7001, 7002, 7003, 7004, 7006, 7008, 7035, 7263}) {
            EXPECT_EQ(Z_EfxEffectBlt(dst.dc, c.x, c.y, c.w, c.h, src.dc, c.sx, c.sy, code, c.step, 0, 1, 1, FALSE, 0,
                                     c.barWidth, 0, SRCCOPY),
                      EFX_SUCCESS)
                << code;
        }
    EXPECT_EQ(dst.ascii(), Surface(8, 6).ascii());
}

TEST(Roll, RecordsTheEntryWouldRefuseAndUnknownModesAreNotDrawn) {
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
        {"a mode past the sides", 8, 6, 1, {4, 0, 0, 0}},
        {"a negative mode", 8, 6, 1, {0, 1, 2, -1}},
        {"a negative width", -8, 6, 1, {0, 0, 0, 0}},
        {"a negative height", 8, -6, 1, {3, 3, 3, 3}},
        {"a step of 0", 8, 6, 0, {0, 0, 0, 0}},
        {"a negative step", 8, 6, -2, {1, 1, 1, 1}},
    };
    for (const Case &c : cases) {
        EffectContext context = record(c.w, c.h, c.step, 7008);
        EXPECT_EQ(RollDigits(&context, c.d[0], c.d[1], c.d[2], c.d[3]), EFX_ERR_PARAMETER) << c.name;
        EXPECT_EQ(dst.ascii(), blank) << c.name;
    }
    for (int32_t code : {7000, 7003, 7004, 7007}) {
        EffectContext context = record(8, 6, -3, code);
        EXPECT_EQ(Roll(&context), EFX_ERR_PARAMETER) << code;
        EXPECT_EQ(dst.ascii(), blank) << code;
    }
    EXPECT_EQ(Roll(nullptr), EFX_ERR_PARAMETER);
    EXPECT_EQ(RollDigits(nullptr, 0, 0, 0, 0), EFX_ERR_PARAMETER);
    // Through the entry a negative step is refused before anything is drawn.
    EXPECT_EQ(Z_EfxEffectBlt(dst.dc, 0, 0, 8, 6, src.dc, 0, 0, 7000, -1, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY),
              EFX_ERR_PARAMETER);
    EXPECT_EQ(dst.ascii(), blank);
}

}  // namespace
