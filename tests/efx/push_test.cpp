// The pushes (codes 5000..5263): the old picture shoved out of the area, or out of each
// half or quarter, with the new one following it in. Each transition is watched from
// outside: at every report the callback draws the area as text, so the frames show where
// every old and new pixel stands after each step. The frames of the table were drawn on the
// platform too, by tests/platform/probes/push_on_platform.cpp (these effect sources built against the
// real API), and match it character for character.
#include "effect_record.h"
#include "support.h"
#include "sweep.h"
#include "sweep_push.h"

#include "effects/dispatch.h"
#include "gdi/faults.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

using namespace zefx::effects;

namespace {

using namespace zefx::test;

constexpr int32_t kStopValue = 9;
constexpr uint32_t kMargin = 0x000000;  // black round the area
constexpr uint32_t kOldTag = 0x20, kSourceTag = 0x10;

// Pixel (x, y) of either surface, as the DIB holds it: x in red, y in green and the picture
// in blue, so that any pixel read back tells which picture and which place it came from.
uint32_t Pixel(int x, int y, uint32_t tag) {
    return static_cast<uint32_t>(x) << 16 | static_cast<uint32_t>(y) << 8 | tag;
}

// How a frame is drawn. Letters: for each pixel the coordinate along the push of the pixel
// it shows ('a'.. from the old picture, 'A'.. from the source; '?' when it came from
// another row or column, '#' from outside both). Moves: 'o' old, 'S' a source pixel at its
// home, or 1..9 for how far a source pixel still is from home.
enum class View { Columns, Rows, Moves };

struct Watch {
    const Surface *pDst = nullptr;
    int w = 0, h = 0;
    View view = View::Columns;
    int stopAt = -1;
    std::vector<int32_t> reports;
    std::vector<std::string> frames;

    // The area is at (1, 1) on both surfaces.
    std::string Frame() const {
        std::string out;
        for (int y = 0; y < h; y++) {
            for (int x = 0; x < w; x++) {
                const uint32_t v = pDst->px(1 + x, 1 + y);
                const int vx = static_cast<int>(v >> 16 & 0xFF) - 1, vy = static_cast<int>(v >> 8 & 0xFF) - 1;
                const uint32_t tag = v & 0xFF;
                char c = '#';
                if (view == View::Moves) {
                    if (tag == kOldTag) c = 'o';
                    if (tag == kSourceTag) {
                        const int d = std::abs(vx - x) + std::abs(vy - y);
                        c = d == 0 ? 'S' : static_cast<char>('0' + std::min(d, 9));
                    }
                } else {
                    const bool rows = view == View::Rows;
                    const bool same = rows ? vx == x : vy == y;
                    const int along = rows ? vy : vx;
                    if (tag == kOldTag) c = same ? static_cast<char>('a' + along) : '?';
                    if (tag == kSourceTag) c = same ? static_cast<char>('A' + along) : '?';
                }
                out += c;
            }
            out += '|';
        }
        return out;
    }
    static int32_t WINAPI Callback(int32_t nPercent, void *pUserData) {
        auto *self = static_cast<Watch *>(pUserData);
        const int report = static_cast<int>(self->reports.size());
        self->reports.push_back(nPercent);
        self->frames.push_back(self->Frame());
        return report == self->stopAt ? kStopValue : EFX_SUCCESS;
    }
};

struct Outcome {
    int32_t result = 0;
    std::vector<int32_t> reports;
    std::vector<std::string> frames;  // at every report
    std::string end;                  // after the call
    bool marginUntouched = true;      // nothing pushed out landed round the area
};

struct Call {
    int32_t nEffect;
    int w, h;
    int32_t nStep;
    View view = View::Columns;
    int stopAt = -1;
    uint32_t nPass = 1, nPasses = 1;
};

// Runs one code through the entry with a recording callback on a w x h area at (1, 1) of
// both surfaces, a one-pixel black margin round it on the destination. Checks on the way
// that the call leaves no object and puts both surfaces back.
Outcome RunPush(const Call &c) {
    LeakGuard guard;
    Surface dst(c.w + 2, c.h + 2), src(c.w + 2, c.h + 2);
    for (int y = 0; y < c.h + 2; y++)
        for (int x = 0; x < c.w + 2; x++) {
            const bool inside = x >= 1 && y >= 1 && x <= c.w && y <= c.h;
            dst.bits[y * dst.w + x] = inside ? Pixel(x, y, kOldTag) : kMargin;
            src.bits[y * src.w + x] = Pixel(x, y, kSourceTag);
        }
    const auto dstState = Snapshot(dst.dc), srcState = Snapshot(src.dc);
    Watch watch;
    watch.pDst = &dst;
    watch.w = c.w;
    watch.h = c.h;
    watch.view = c.view;
    watch.stopAt = c.stopAt;
    Z_KrnSetStatusCallback(&Watch::Callback, &watch);
    Outcome o;
    o.result = Z_EfxEffectBlt(dst.dc, 1, 1, c.w, c.h, src.dc, 1, 1, c.nEffect, c.nStep, 0, c.nPass, c.nPasses, FALSE,
                              0, 0, 0, SRCCOPY);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    o.reports = watch.reports;
    o.frames = watch.frames;
    o.end = watch.Frame();
    for (int y = 0; y < dst.h; y++)
        for (int x = 0; x < dst.w; x++)
            if ((x == 0 || y == 0 || x == dst.w - 1 || y == dst.h - 1) && dst.px(x, y) != kMargin)
                o.marginUntouched = false;
    EXPECT_TRUE(Snapshot(dst.dc) == dstState) << "destination attributes changed";
    EXPECT_TRUE(Snapshot(src.dc) == srcState) << "source attributes changed";
    return o;
}

struct FrameCase {
    const char *what;
    Call call;
    std::vector<int32_t> reports;
    std::vector<std::string> frames;  // the first is the old picture, before any step
};

// The frames as the platform drew them (tests/platform/probes/push_on_platform.cpp).
const FrameCase kFrameCases[] = {
    {"5000, W 10, S 4: scrolls by 4, 4, 2; the source's left edge enters at the right",
     {5000, 10, 1, 4},
     {0, 33, 66, 100},
     {"abcdefghij|", "efghijABCD|", "ijABCDEFGH|", "ABCDEFGHIJ|"}},
    {"5001: pushed right, the source's right edge first",
     {5001, 10, 1, 4},
     {0, 33, 66, 100},
     {"abcdefghij|", "GHIJabcdef|", "CDEFGHIJab|", "ABCDEFGHIJ|"}},
    {"5002: pushed up", {5002, 1, 5, 2, View::Rows}, {0, 33, 66, 100}, {"a|b|c|d|e|", "c|d|e|A|B|", "e|A|B|C|D|", "A|B|C|D|E|"}},
    {"5003: pushed down", {5003, 1, 5, 2, View::Rows}, {0, 33, 66, 100}, {"a|b|c|d|e|", "D|E|a|b|c|", "B|C|D|E|a|", "A|B|C|D|E|"}},
    {"a step wider than the area: everything leaves in one step", {5000, 10, 1, 50}, {0, 100}, {"abcdefghij|", "ABCDEFGHIJ|"}},
    {"5004, H 5: the top 2 rows go left, the bottom 3 right",
     {5004, 6, 5, 4},
     {0, 50, 100},
     {"abcdef|abcdef|abcdef|abcdef|abcdef|", "efABCD|efABCD|CDEFab|CDEFab|CDEFab|", "ABCDEF|ABCDEF|ABCDEF|ABCDEF|ABCDEF|"}},
    {"5005: the top goes right, the bottom left", {5005, 6, 2, 4}, {0, 50, 100}, {"abcdef|abcdef|", "CDEFab|efABCD|", "ABCDEF|ABCDEF|"}},
    {"5006, W 11: the left 5 columns go up, the right 6 down",
     {5006, 11, 3, 2, View::Rows},
     {0, 50, 100},
     {"aaaaaaaaaaa|bbbbbbbbbbb|ccccccccccc|", "cccccBBBBBB|AAAAACCCCCC|BBBBBaaaaaa|",
      "AAAAAAAAAAA|BBBBBBBBBBB|CCCCCCCCCCC|"}},
    {"5007: the left half goes down, the right up", {5007, 2, 3, 2, View::Rows}, {0, 50, 100}, {"aa|bb|cc|", "Bc|CA|aB|", "AA|BB|CC|"}},
    {"5035 on 9 x 7, S 3: quarters 4x3 left, 5x3 right, 4x4 up, 5x4 down; two cycles of four, "
     "the second's strips 1, 2, 1 and 1",
     {5035, 9, 7, 3, View::Moves},
     {0, 12, 25, 37, 50, 62, 75, 87, 100},
     {"ooooooooo|ooooooooo|ooooooooo|ooooooooo|ooooooooo|ooooooooo|ooooooooo|",
      "o111ooooo|o111ooooo|o111ooooo|ooooooooo|ooooooooo|ooooooooo|ooooooooo|",
      "o111222oo|o111222oo|o111222oo|ooooooooo|ooooooooo|ooooooooo|ooooooooo|",
      "o111222oo|o111222oo|o111222oo|ooooooooo|1111ooooo|1111ooooo|1111ooooo|",
      "o111222oo|o111222oo|o111222oo|oooo11111|111111111|111111111|1111ooooo|",
      "SSSS222oo|SSSS222oo|SSSS222oo|oooo11111|111111111|111111111|1111ooooo|",
      "SSSSSSSSS|SSSSSSSSS|SSSSSSSSS|oooo11111|111111111|111111111|1111ooooo|",
      "SSSSSSSSS|SSSSSSSSS|SSSSSSSSS|SSSS11111|SSSS11111|SSSS11111|SSSSooooo|",
      "SSSSSSSSS|SSSSSSSSS|SSSSSSSSS|SSSSSSSSS|SSSSSSSSS|SSSSSSSSS|SSSSSSSSS|"}},
    {"W 1, quarters pushed left: the empty left quarters drop out without a step",
     {5008, 1, 3, 1, View::Moves},
     {0, 50, 100},
     {"o|o|o|", "S|o|o|", "S|S|S|"}},
    {"W 1, quarters pushed up: the empty left quarters still take their steps",
     {5178, 1, 3, 1, View::Moves},
     {0, 16, 33, 50, 66, 83, 100},
     {"o|o|o|", "o|o|o|", "S|o|o|", "S|o|o|", "S|o|1|", "S|o|1|", "S|S|S|"}},
    {"zero width, pushed sideways: no step", {5001, 0, 4, 2}, {0}, {"||||"}},
    {"zero height, halves pushed up and down: no step", {5007, 4, 0, 2, View::Rows}, {0}, {""}},
    {"zero width, pushed up: empty strips, each a step", {5002, 0, 4, 2, View::Rows}, {0, 50, 100}, {"||||", "||||", "||||"}},
};

TEST(Push, FramesOfEachStep) {
    for (const FrameCase &fc : kFrameCases) {
        SCOPED_TRACE(fc.what);
        const Outcome o = RunPush(fc.call);
        EXPECT_EQ(o.result, EFX_SUCCESS);
        EXPECT_EQ(o.reports, fc.reports);
        EXPECT_EQ(o.frames, fc.frames);
        EXPECT_EQ(o.end, fc.frames.back());
        EXPECT_TRUE(o.marginUntouched);
    }
}

// A stop ends the push at once: the frame the callback saw is what stays, nothing is drawn
// after it, the stop value comes back and no object is left.
TEST(Push, AStopKeepsWhatWasPushed) {
    struct StopCase {
        Call call;
        size_t reports;
        std::string end;
    };
    const StopCase cases[] = {
        {{5000, 10, 1, 4, View::Columns, 0}, 1, "abcdefghij|"},
        {{5000, 10, 1, 4, View::Columns, 1}, 2, "efghijABCD|"},
        {{5004, 6, 5, 4, View::Columns, 1}, 2, "efABCD|efABCD|CDEFab|CDEFab|CDEFab|"},
        {{5035, 9, 7, 3, View::Moves, 3}, 4,
         "o111222oo|o111222oo|o111222oo|ooooooooo|1111ooooo|1111ooooo|1111ooooo|"},
    };
    for (const StopCase &sc : cases) {
        SCOPED_TRACE(testing::Message() << "code " << sc.call.nEffect << ", stop at report " << sc.call.stopAt);
        const Outcome o = RunPush(sc.call);
        EXPECT_EQ(o.result, kStopValue);
        EXPECT_EQ(o.reports.size(), sc.reports);
        EXPECT_EQ(o.end, sc.end);
        EXPECT_TRUE(o.marginUntouched);
    }
}

// Only the first pass of a multi-pass sequence is stippled; any other pass number, 0
// included, runs as one full pass. The scroll moves every pixel of the area while the
// stippled copies bring in only the pass's cells, so with steps of 8 (the stipple's period)
// the cells stay on the stipple: pass 1 of 2 leaves the old picture's last strip on the
// others, a checkerboard with the source where x + y is even (as the platform drew it in
// tests/platform/probes/push_on_platform.cpp).
TEST(Push, OnlyTheFirstPassIsStippled) {
    struct PassCase {
        int32_t nEffect;
        uint32_t nPass, nPasses;
        int32_t result;
        bool checkerboard;  // else the whole source, home
    };
    const PassCase cases[] = {
        {5000, 1, 2, EFX_SUCCESS, true},  {5100, 1, 2, EFX_SUCCESS, true},
        {5000, 2, 2, EFX_SUCCESS, false}, {5100, 0, 2, EFX_SUCCESS, false},
        {5000, 0, 1, EFX_SUCCESS, false}, {5263, 3, 2, EFX_SUCCESS, false},
        {5264, 0, 1, EFX_ERR_PARAMETER, false},  // past the pushes the pass rule holds
    };
    for (const PassCase &pc : cases) {
        SCOPED_TRACE(testing::Message() << "code " << pc.nEffect << ", pass " << pc.nPass << " of " << pc.nPasses);
        LeakGuard guard;
        // The area at (8, 8) keeps the stipple's cells where the area's own would be.
        Surface dst(32, 32, RGB(255, 255, 255)), src(32, 32, RGB(0, 0, 255));
        const auto before = Snapshot(dst.dc);
        const int32_t r = Z_EfxEffectBlt(dst.dc, 8, 8, 16, 16, src.dc, 8, 8, pc.nEffect, 8, 0, pc.nPass, pc.nPasses,
                                         FALSE, 0, 0, 0, SRCCOPY);
        EXPECT_EQ(r, pc.result);
        EXPECT_TRUE(Snapshot(dst.dc) == before);
        if (r != EFX_SUCCESS) continue;
        int wrong = 0;
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 32; x++) {
                const bool inside = x >= 8 && x < 24 && y >= 8 && y < 24;
                const bool source = inside && (!pc.checkerboard || (x + y) % 2 == 0);
                if (dst.px(x, y) != (source ? 0x0000FFu : 0xFFFFFFu)) wrong++;
            }
        EXPECT_EQ(wrong, 0) << dst.ascii();
    }
}

// Pass 1 of 2 followed by pass 2 of 2 ends showing the source with any step: the second
// pass runs whole and pushes the stippled picture out.
TEST(Push, TwoPassesEndOnTheSource) {
    for (int32_t nEffect : {5000, 5003, 5006, 5035, 5113}) {
        SCOPED_TRACE(nEffect);
        LeakGuard guard;
        Surface dst(21, 13, RGB(255, 255, 255)), src(21, 13, RGB(0, 0, 255));
        for (uint32_t pass : {1u, 2u})
            EXPECT_EQ(Z_EfxEffectBlt(dst.dc, 1, 1, 19, 11, src.dc, 1, 1, nEffect, 3, 0, pass, 2, FALSE, 0, 0, 0, SRCCOPY),
                      EFX_SUCCESS);
        int wrong = 0;
        for (int y = 0; y < 13; y++)
            for (int x = 0; x < 21; x++) {
                const bool inside = x >= 1 && x < 20 && y >= 1 && y < 12;
                if (dst.px(x, y) != (inside ? 0x0000FFu : 0xFFFFFFu)) wrong++;
            }
        EXPECT_EQ(wrong, 0) << dst.ascii();
    }
}

// The pushes make nothing of their own; the pass brush the entry makes for them is released
// when it fails, and nothing is drawn.
TEST(Push, AFailedPassBrushDrawsNothing) {
    LeakGuard guard;
    Surface dst(12, 12, RGB(255, 255, 255)), src(12, 12, RGB(0, 0, 255));
    const std::string before = dst.ascii();
    for (uint32_t n = 1; n <= 2; n++) {
        zefx::gdi::faults::FailNthCreation(n);
        const int32_t r = Z_EfxEffectBlt(dst.dc, 1, 1, 10, 10, src.dc, 1, 1, 5100, 3, 0, 1, 2, FALSE, 0, 0, 0, SRCCOPY);
        zefx::gdi::faults::FailNthCreation(0);
        EXPECT_EQ(r, EFX_ERR_RESOURCE) << "creation " << n;
        EXPECT_EQ(dst.ascii(), before);
    }
}

// Records the entry would refuse and digits no code makes are refused by the routines
// themselves, drawing nothing: a step below 1 would never end the walks.
TEST(Push, RecordsTheEntryWouldRefuse) {
    Surface dst(8, 8, RGB(255, 255, 255)), src(8, 8, RGB(0, 0, 255));
    EffectContext ctx = zefx::test::EffectRecord(dst.dc, src.dc, 6, 6, 0, 5000);
    for (int32_t step : {0, -1, INT32_MIN}) {
        ctx.step = step;
        EXPECT_EQ(Push(&ctx), EFX_ERR_PARAMETER) << step;
        EXPECT_EQ(PushDigits(&ctx, 0, 1, 2, 3), EFX_ERR_PARAMETER) << step;
    }
    ctx.step = 2;
    EXPECT_EQ(PushDigits(&ctx, 0, 4, 2, 3), EFX_ERR_PARAMETER);
    EXPECT_EQ(PushDigits(&ctx, -1, 0, 0, 0), EFX_ERR_PARAMETER);
    ctx.code = 5008;  // not one of the eight whole-area and half pushes
    EXPECT_EQ(Push(&ctx), EFX_ERR_PARAMETER);
    EXPECT_EQ(Push(nullptr), EFX_ERR_PARAMETER);
    int changed = 0;
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) changed += dst.px(x, y) != 0xFFFFFFu;
    EXPECT_EQ(changed, 0);
}

// Areas far beyond the bitmap and steps near the 32-bit limit: the sums stay in range, the
// walk ends, and the reports are those of the counted steps.
TEST(Push, ExtremeAreasAndSteps) {
    struct Extreme {
        int32_t nEffect, x, y, w, h, step;
        std::vector<int32_t> reports;
    };
    const Extreme cases[] = {
        {5000, INT32_MAX - 10, 0, 10, 4, INT32_MAX, {0, 100}},
        {5003, 0, INT32_MAX - 4, 4, 4, 3, {0, 50, 100}},
        {5035, INT32_MAX - 9, INT32_MAX - 7, 9, 7, INT32_MAX, {0, 25, 50, 75, 100}},
        {5006, -2000000000, -2000000000, 7, 5, 1000000000, {0, 100}},
    };
    for (const Extreme &e : cases) {
        SCOPED_TRACE(e.nEffect);
        LeakGuard guard;
        Surface dst(8, 8), src(8, 8, RGB(0, 0, 255));
        Watch watch;
        watch.pDst = &dst;
        Z_KrnSetStatusCallback(&Watch::Callback, &watch);
        EXPECT_EQ(Z_EfxEffectBlt(dst.dc, e.x, e.y, e.w, e.h, src.dc, 0, 0, e.nEffect, e.step, 0, 1, 1, FALSE, 0, 0, 0,
                                 SRCCOPY),
                  EFX_SUCCESS);
        Z_KrnSetStatusCallback(nullptr, nullptr);
        EXPECT_EQ(watch.reports, e.reports);
    }
}

}  // namespace
