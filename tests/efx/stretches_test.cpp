// The stretches, codes 8000 to 8259, seen from outside: at every report a status callback
// notes, for each destination pixel, which source column and row it shows. The expected
// pictures were drawn on the platform by tests/platform/probes/stretches_on_platform.cpp (with the
// destination in COLORONCOLOR, whose sampling of a squeezed picture they show).
#include "sweep_stretches.h"

#include "core/pacing.h"
#include "effects/dispatch.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <climits>
#include <string>
#include <vector>

using namespace zefx::effects;

namespace {

using namespace zefx::test;

constexpr int32_t kStop = 7;

char Digit(uint32_t v) { return v < 10 ? static_cast<char>('0' + v) : static_cast<char>('a' + v - 10); }

// Each row: the source column of every pixel, two spaces, the source row ('.' untouched);
// rows joined by '|'.
std::string Frame(const Surface &d) {
    std::string out;
    for (int y = 0; y < d.h; y++) {
        for (int axis = 0; axis < 2; axis++) {
            if (axis == 1) out += "  ";
            for (int x = 0; x < d.w; x++) {
                const uint32_t v = d.px(x, y);
                out += (v & 0xFF) == 0x10 ? Digit(axis == 0 ? v >> 16 : (v >> 8) & 0xFF) : '.';
            }
        }
        out += '|';
    }
    return out;
}

struct StretchRun {
    int32_t nResult = 0;
    std::vector<int32_t> reports;
    std::vector<std::string> frames;  // at each report
    std::string end;
};

struct Watch {
    const Surface *pDst;
    StretchRun *pRun;
    int nStopAt;
    static int32_t WINAPI Callback(int32_t nPercent, void *pUserData) {
        auto *self = static_cast<Watch *>(pUserData);
        self->pRun->reports.push_back(nPercent);
        self->pRun->frames.push_back(Frame(*self->pDst));
        return static_cast<int>(self->pRun->reports.size()) - 1 == self->nStopAt ? kStop : EFX_SUCCESS;
    }
};

// One call through the entry on a white destination in COLORONCOLOR, from a source whose
// pixel (x, y) is RGB(x, y, 0x10).
StretchRun RunStretch(int32_t nEffect, int32_t w, int32_t h, int32_t s, int nStopAt = -1) {
    Surface dst(w, h), src(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) src.bits[y * w + x] = static_cast<uint32_t>(x) << 16 | static_cast<uint32_t>(y) << 8 | 0x10;
    SetStretchBltMode(dst.dc, COLORONCOLOR);
    const auto dstState = Snapshot(dst.dc), srcState = Snapshot(src.dc);
    StretchRun run;
    Watch watch{&dst, &run, nStopAt};
    Z_KrnSetStatusCallback(&Watch::Callback, &watch);
    run.nResult = Z_EfxEffectBlt(dst.dc, 0, 0, w, h, src.dc, 0, 0, nEffect, s, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    run.end = Frame(dst);
    EXPECT_TRUE(Snapshot(dst.dc) == dstState) << "destination attributes changed";
    EXPECT_TRUE(Snapshot(src.dc) == srcState) << "source attributes changed";
    return run;
}

struct FramesCase {
    int32_t nEffect, w, h, s;
    std::vector<int32_t> reports;
    std::vector<std::string> frames;  // after the report of 0, one per step
};

std::string Blank(int w, int h) {
    std::string row = std::string(static_cast<size_t>(w), '.') + "  " + std::string(static_cast<size_t>(w), '.') + "|";
    std::string out;
    for (int y = 0; y < h; y++) out += row;
    return out;
}

const FramesCase kFramesCases[] = {
    // The whole source squeezed into 4, then 8 columns from the left, then 1:1.
    {8000, 10, 7, 4, {0, 33, 66, 100},
     {"2479......  0000......|2479......  1111......|2479......  2222......|2479......  3333......|"
      "2479......  4444......|2479......  5555......|2479......  6666......|",
      "02345789..  00000000..|02345789..  11111111..|02345789..  22222222..|02345789..  33333333..|"
      "02345789..  44444444..|02345789..  55555555..|02345789..  66666666..|",
      "0123456789  0000000000|0123456789  1111111111|0123456789  2222222222|0123456789  3333333333|"
      "0123456789  4444444444|0123456789  5555555555|0123456789  6666666666|"}},
    // From the right edge: the part starts at 6, then 2, then 0.
    {8001, 10, 7, 4, {0, 33, 66, 100},
     {"......2479  ......0000|......2479  ......1111|......2479  ......2222|......2479  ......3333|"
      "......2479  ......4444|......2479  ......5555|......2479  ......6666|",
      "..02345789  ..00000000|..02345789  ..11111111|..02345789  ..22222222|..02345789  ..33333333|"
      "..02345789  ..44444444|..02345789  ..55555555|..02345789  ..66666666|",
      "0123456789  0000000000|0123456789  1111111111|0123456789  2222222222|0123456789  3333333333|"
      "0123456789  4444444444|0123456789  5555555555|0123456789  6666666666|"}},
    // From the bottom edge: seven rows into four at row 3, then all seven: two steps.
    {8003, 3, 7, 4, {0, 50, 100},
     {"...  ...|...  ...|...  ...|012  000|012  222|012  444|012  555|",
      "012  000|012  111|012  222|012  333|012  444|012  555|012  666|"}},
    // Quarters 4x3, 5x3, 4x4 and 5x4 grow leftward, rightward, upward and downward, each
    // showing its own part of the source; every step is one quarter's.
    {8031, 9, 7, 3, {0, 12, 25, 37, 50, 62, 75, 87, 100},
     {".023.....  .000.....|.023.....  .111.....|.023.....  .222.....|.........  .........|"
      ".........  .........|.........  .........|.........  .........|",
      ".023568..  .000000..|.023568..  .111111..|.023568..  .222222..|.........  .........|"
      ".........  .........|.........  .........|.........  .........|",
      ".023568..  .000000..|.023568..  .111111..|.023568..  .222222..|.........  .........|"
      "0123.....  3333.....|0123.....  4444.....|0123.....  6666.....|",
      ".023568..  .000000..|.023568..  .111111..|.023568..  .222222..|....45678  ....33333|"
      "012345678  333344444|012345678  444466666|0123.....  6666.....|",
      "0123568..  0000000..|0123568..  1111111..|0123568..  2222222..|....45678  ....33333|"
      "012345678  333344444|012345678  444466666|0123.....  6666.....|",
      "012345678  000000000|012345678  111111111|012345678  222222222|....45678  ....33333|"
      "012345678  333344444|012345678  444466666|0123.....  6666.....|",
      "012345678  000000000|012345678  111111111|012345678  222222222|012345678  333333333|"
      "012345678  444444444|012345678  555566666|0123.....  6666.....|",
      "012345678  000000000|012345678  111111111|012345678  222222222|012345678  333333333|"
      "012345678  444444444|012345678  555555555|012345678  666666666|"}},
    // Width 1: the left quarters are empty. The top-left one (leftward) ends at its first
    // visit with no step; the bottom-left one (upward) takes its two steps drawing nothing.
    {8031, 1, 4, 1, {0, 20, 40, 60, 80, 100},
     {"0  0|0  1|.  .|.  .|", "0  0|0  1|.  .|.  .|", "0  0|0  1|0  2|.  .|", "0  0|0  1|0  2|.  .|",
      "0  0|0  1|0  2|0  3|"}},
};

TEST(Stretches, EachStepScalesTheWholeSourceIntoTheRevealedPart) {
    for (const FramesCase &c : kFramesCases) {
        SCOPED_TRACE(testing::Message() << c.nEffect << " on " << c.w << "x" << c.h << ", step " << c.s);
        LeakGuard guard;
        const StretchRun run = RunStretch(c.nEffect, c.w, c.h, c.s);
        EXPECT_EQ(run.nResult, EFX_SUCCESS);
        EXPECT_EQ(run.reports, c.reports);
        ASSERT_EQ(run.frames.size(), c.frames.size() + 1);
        EXPECT_EQ(run.frames[0], Blank(c.w, c.h));
        for (size_t i = 0; i < c.frames.size(); i++) EXPECT_EQ(run.frames[i + 1], c.frames[i]) << "step " << i + 1;
        EXPECT_EQ(run.end, c.frames.back());
    }
}

// A black-and-white 4 x 1 source squeezed into 2 x 1 by the first step of 8000: the
// destination's own mode merges the columns (probe: stretches_on_platform.cpp, "mode" lines).
TEST(Stretches, TheDestinationsStretchingModeIsUsedAndLeftAsItWas) {
    struct ModeCase {
        int nMode;
        uint32_t first, second;  // the two squeezed pixels
    };
    const ModeCase cases[] = {
        {BLACKONWHITE, 0x000000, 0x000000},
        {WHITEONBLACK, 0xFFFFFF, 0xFFFFFF},
        {COLORONCOLOR, 0xFFFFFF, 0xFFFFFF},
        {HALFTONE, 0x000000, 0x000000},
    };
    for (const ModeCase &c : cases) {
        SCOPED_TRACE(c.nMode);
        LeakGuard guard;
        Surface dst(4, 1, RGB(255, 0, 0)), src(4, 1);
        src.bits[0] = src.bits[2] = 0;
        SetStretchBltMode(dst.dc, c.nMode);
        const auto state = Snapshot(dst.dc);
        StretchRun run;
        Watch watch{&dst, &run, 1};
        Z_KrnSetStatusCallback(&Watch::Callback, &watch);
        const int32_t r = Z_EfxEffectBlt(dst.dc, 0, 0, 4, 1, src.dc, 0, 0, 8000, 2, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY);
        Z_KrnSetStatusCallback(nullptr, nullptr);
        EXPECT_EQ(r, kStop);
        EXPECT_EQ(dst.px(0, 0), c.first);
        EXPECT_EQ(dst.px(1, 0), c.second);
        EXPECT_EQ(dst.px(2, 0), 0xFF0000u);
        EXPECT_EQ(dst.px(3, 0), 0xFF0000u);
        EXPECT_EQ(GetStretchBltMode(dst.dc), c.nMode);
        EXPECT_TRUE(Snapshot(dst.dc) == state);
    }
}

// A stop returns the callback's value at once and leaves what was drawn.
TEST(Stretches, AStopEndsTheTransitionAtOnce) {
    struct StopCase {
        int32_t nEffect, w, h, s;
        int nStopAt;
        size_t nReports;
    };
    const StopCase cases[] = {
        {8000, 10, 7, 4, 0, 1},  // nothing drawn
        {8000, 10, 7, 4, 1, 2},
        {8003, 3, 7, 4, 1, 2},
        {8031, 9, 7, 3, 0, 1},
        {8031, 9, 7, 3, 3, 4},
    };
    for (const StopCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.nEffect << ", stop at report " << c.nStopAt);
        LeakGuard guard;
        const StretchRun run = RunStretch(c.nEffect, c.w, c.h, c.s, c.nStopAt);
        EXPECT_EQ(run.nResult, kStop);
        EXPECT_EQ(run.reports.size(), c.nReports);
        EXPECT_EQ(run.end, run.frames.back()) << "drawn after the stop";
        if (c.nStopAt == 0) {
            EXPECT_EQ(run.end, Blank(c.w, c.h));
        }
    }
}

// The order of waits and reports, seen through a simulated clock: every wait reads the tick
// count twice (its start, then one poll that finds the time passed), and each read and each
// report is noted in one log. The whole-area members report and then wait; the quarter
// members wait and then report, so a stop skips the wait only in the first.
thread_local std::string tlsLog;
DWORD NtVersion() { return 0x1DB10106u; }
DWORD LeapingTick() {
    static thread_local DWORD tick = 0;
    tlsLog += 't';
    return tick += 1000;
}
int32_t WINAPI LogReport(int32_t, void *pUserData) {
    tlsLog += 'r';
    int &nLeft = *static_cast<int *>(pUserData);
    return nLeft-- == 0 ? kStop : EFX_SUCCESS;
}

TEST(Stretches, WaitsAndReportsComeInTheirMembersOrder) {
    struct OrderCase {
        int32_t nEffect, w, h, s;
        int nStopAt;         // -1: never
        const char *pszLog;  // 'r' a report, 'w' a wait
    };
    const OrderCase cases[] = {
        {8000, 10, 7, 4, -1, "r" "rw" "rw" "rw"},
        {8000, 10, 7, 4, 2, "r" "rw" "r"},
        {8031, 9, 7, 3, -1, "r" "wr" "wr" "wr" "wr" "wr" "wr" "wr" "wr"},
        {8031, 9, 7, 3, 2, "r" "wr" "wr"},
        {8031, 1, 4, 1, -1, "r" "wr" "wr" "wr" "wr" "wr"},  // the empty leftward quarter costs nothing
    };
    zefx::pacing::ScopedSources sources(zefx::pacing::Sources{NtVersion, LeapingTick, nullptr});
    for (const OrderCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.nEffect << ", stop at " << c.nStopAt);
        LeakGuard guard;
        Surface dst(c.w, c.h), src(c.w, c.h, RGB(0, 0, 255));
        int nLeft = c.nStopAt;
        tlsLog.clear();
        Z_KrnSetStatusCallback(&LogReport, &nLeft);
        const int32_t r = Z_EfxEffectBlt(dst.dc, 0, 0, c.w, c.h, src.dc, 0, 0, c.nEffect, c.s, 5, 1, 1, FALSE, 0, 0,
                                         0, SRCCOPY);
        Z_KrnSetStatusCallback(nullptr, nullptr);
        EXPECT_EQ(r, c.nStopAt < 0 ? EFX_SUCCESS : kStop);
        std::string log;
        for (size_t i = 0; i < tlsLog.size(); i++) {
            if (tlsLog.compare(i, 2, "tt") == 0) {
                log += 'w';
                i++;
            } else {
                log += tlsLog[i];
            }
        }
        EXPECT_EQ(log, c.pszLog);
    }
}

// Records that did not come through the entry: no step, no size, a digit no code makes.
TEST(Stretches, RecordsTheEntryWouldRefuseAreNotDrawn) {
    LeakGuard guard;
    Surface dst(4, 4), src(4, 4, RGB(0, 0, 255));
    const EffectContext good{dst.dc, 0, 0, 4, 4, src.dc, 0, 0, 8000, 1, SRCCOPY, 0, 0, 0};
    EXPECT_EQ(Stretch(nullptr), EFX_ERR_PARAMETER);
    EXPECT_EQ(StretchDigits(nullptr, 0, 0, 0, 0), EFX_ERR_PARAMETER);
    for (int32_t s : {0, -1, INT32_MIN}) {
        EffectContext c = good;
        c.step = s;
        EXPECT_EQ(Stretch(&c), EFX_ERR_PARAMETER) << s;
        EXPECT_EQ(StretchDigits(&c, 0, 1, 2, 3), EFX_ERR_PARAMETER) << s;
    }
    EffectContext negative = good;
    negative.width = -1;
    EXPECT_EQ(Stretch(&negative), EFX_ERR_PARAMETER);
    EffectContext other = good;
    other.code = 8004;
    EXPECT_EQ(Stretch(&other), EFX_ERR_PARAMETER);
    EffectContext quarters = good;
    EXPECT_EQ(StretchDigits(&quarters, 0, 4, 0, 0), EFX_ERR_PARAMETER);
    EXPECT_EQ(StretchDigits(&quarters, -1, 0, 0, 0), EFX_ERR_PARAMETER);
    EXPECT_EQ(dst.ascii(), zefx::test::Art({"....", "....", "....", "...."}));
    EXPECT_EQ(Z_EfxEffectBlt(dst.dc, 0, 0, 4, 4, src.dc, 0, 0, 8000, -4, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY),
              EFX_ERR_PARAMETER);
}

// Sizes and steps near the 32-bit limits: the counts and the walks are kept in 64 bits, so a
// step of INT32_MAX is one step and an area whose far edge is INT32_MAX draws nothing wrong.
TEST(Stretches, StepsAndPlacesNearTheLimits) {
    struct LimitCase {
        int32_t nEffect;
        int32_t x, y, w, h, s;
        std::vector<int32_t> reports;
    };
    const LimitCase cases[] = {
        {8000, 0, 0, 5, 3, INT32_MAX, {0, 100}},
        {8003, 0, 0, 5, 3, INT32_MAX, {0, 100}},
        {8031, 0, 0, 5, 3, INT32_MAX, {0, 25, 50, 75, 100}},
        {8001, INT32_MAX - 5, INT32_MAX - 3, 5, 3, 2, {0, 33, 66, 100}},
        {8259, INT32_MAX - 5, INT32_MAX - 3, 5, 3, 1, {0, 16, 33, 50, 66, 83, 100}},
        {8000, 0, 0, 0, 3, 1, {0}},   // zero width: no step
        {8002, 0, 0, 5, 0, 1, {0}},   // zero height: no step
        {8000, 0, 0, 3, 0, 1, {0, 33, 66, 100}},  // zero height across: its steps draw nothing
    };
    for (const LimitCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.nEffect << " at " << c.x << "," << c.y << " step " << c.s);
        LeakGuard guard;
        Surface dst(8, 8), src(8, 8, RGB(0, 0, 255));
        StretchRun run;
        Watch watch{&dst, &run, -1};
        Z_KrnSetStatusCallback(&Watch::Callback, &watch);
        const int32_t r = Z_EfxEffectBlt(dst.dc, c.x, c.y, c.w, c.h, src.dc, 0, 0, c.nEffect, c.s, 0, 1, 1, FALSE, 0, 0,
                                         0, SRCCOPY);
        Z_KrnSetStatusCallback(nullptr, nullptr);
        EXPECT_EQ(r, EFX_SUCCESS);
        EXPECT_EQ(run.reports, c.reports);
        if (c.x == 0 && c.w > 0 && c.h > 0) {
            for (int y = 0; y < c.h; y++)
                for (int x = 0; x < c.w; x++) EXPECT_EQ(dst.px(x, y), 0x0000FFu);
        }
    }
}

}  // namespace
