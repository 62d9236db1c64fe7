// The repeated strips, codes 10000 to 10003, seen from outside: at every report a status
// callback notes which source row (or column) each destination row (column) shows, and a
// simulated tick count tells how many waits have passed. The strip pictures were drawn on the
// platform by tests/platform/probes/strips_on_platform.cpp, copy by copy (10000 and 10002 with 10
// lines, S = 4: 8967896789 4523456789 0123456789; 10001 and 10003: 0123012301 0123456745
// 0123456789; 6 lines, S = 2: 454545 232345 012345; 10001 with 3 lines, S = 1: 000 011 012).
#include "sweep_strips.h"

#include "core/pacing.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using namespace zefx::test;

// Every tick read advances the clock by one: a wait of 5 ms reads it exactly six times
// (its start and five polls), so the reads count the waits.
thread_local DWORD tTicks = 0;
DWORD CountingTick() { return tTicks++; }
DWORD NtVersion() { return 0; }
constexpr uint32_t kDelay = 5, kReadsPerWait = 6;

struct StripCall {
    int32_t nEffect, nWidth, nHeight, nStep;
    int nStopAt = -1;  // the report (from 0) answered with 7
};

struct StripRun {
    int32_t nResult = 0;
    std::vector<int32_t> reports;
    // At each report, one character per destination line along the walked axis: the source
    // line it shows ('0'..'9', then 'a'..), '.' still the old picture, '?' anything else.
    std::vector<std::string> frames;
    std::vector<uint32_t> waits;  // waits passed before each report
    std::string end;
    uint32_t totalWaits = 0;
    bool bUntouched = false;  // the whole destination surface is still the old picture
};

// The source encodes its own coordinates: red x + 1, green y + 1, blue 7.
COLORREF SourceColour(int x, int y) { return RGB(x + 1, y + 1, 7); }

struct Watch {
    const StripCall *pCall;
    const Surface *pDst;
    StripRun *pRun;
    std::string Frame() const {
        const bool rows = pCall->nEffect <= 10001;
        const int n = rows ? pCall->nHeight : pCall->nWidth, m = rows ? pCall->nWidth : pCall->nHeight;
        std::string out;
        for (int u = 0; u < n; u++) {
            char c = 0;
            for (int v = 0; v < m; v++) {
                const int x = rows ? v : u, y = rows ? u : v;
                const uint32_t p = pDst->px(x, y);
                char here = '?';
                if (p == 0xFFFFFF) {
                    here = '.';
                } else if ((p & 0xFF) == 7) {
                    // 0x00RRGGBB: red in bits 16..23.
                    const int sx = static_cast<int>(p >> 16 & 0xFF) - 1, sy = static_cast<int>(p >> 8 & 0xFF) - 1;
                    const int line = rows ? sy : sx, across = rows ? sx : sy;
                    if (across == v) here = static_cast<char>(line < 10 ? '0' + line : 'a' + line - 10);
                }
                if (c == 0) c = here;
                if (c != here) c = '?';
            }
            out += c;
        }
        return out;
    }
    static int32_t WINAPI Callback(int32_t nPercent, void *pUserData) {
        auto *self = static_cast<Watch *>(pUserData);
        self->pRun->reports.push_back(nPercent);
        self->pRun->frames.push_back(self->Frame());
        self->pRun->waits.push_back(tTicks / kReadsPerWait);
        return static_cast<int>(self->pRun->reports.size()) - 1 == self->pCall->nStopAt ? 7 : EFX_SUCCESS;
    }
};

StripRun RunStrips(const StripCall &c) {
    Surface dst(std::max(c.nWidth, 1), std::max(c.nHeight, 1)), src(std::max(c.nWidth, 1), std::max(c.nHeight, 1));
    for (int y = 0; y < src.h; y++)
        for (int x = 0; x < src.w; x++) SetPixel(src.dc, x, y, SourceColour(x, y));
    const auto dstState = Snapshot(dst.dc), srcState = Snapshot(src.dc);
    StripRun run;
    Watch watch{&c, &dst, &run};
    zefx::pacing::ScopedSources clock({NtVersion, CountingTick, nullptr});
    tTicks = 0;
    Z_KrnSetStatusCallback(&Watch::Callback, &watch);
    run.nResult = Z_EfxEffectBlt(dst.dc, 0, 0, c.nWidth, c.nHeight, src.dc, 0, 0, c.nEffect, c.nStep, kDelay, 1, 1,
                                 FALSE, 0, 0, 0, SRCCOPY);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    run.totalWaits = tTicks / kReadsPerWait;
    run.end = watch.Frame();
    run.bUntouched = true;
    for (int y = 0; y < dst.h; y++)
        for (int x = 0; x < dst.w; x++) run.bUntouched = run.bUntouched && dst.px(x, y) == 0xFFFFFF;
    EXPECT_TRUE(Snapshot(dst.dc) == dstState) << "destination attributes changed";
    EXPECT_TRUE(Snapshot(src.dc) == srcState) << "source attributes changed";
    return run;
}

struct StripCase {
    StripCall call;
    std::vector<int32_t> reports;
    std::vector<std::string> frames;  // at each report
    std::vector<uint32_t> waits;      // waits passed at each report: one after every tile
};

const StripCase kCases[] = {
    // H = 10, S = 4: strip r = 10 is tiled 2, 4, 4 from the top, every tile from source rows
    // ending at 10; r = 6 tiled 2, 4; r = 2 one tile. Six waits, one per tile.
    {{10000, 3, 10, 4}, {0, 33, 66, 100},
     {"..........", "8967896789", "4523456789", "0123456789"}, {0, 3, 5, 6}},
    // Mirrored: the first tile lies at rows 8 to 10 and copies source rows 0 to 2.
    {{10001, 3, 10, 4}, {0, 33, 66, 100},
     {"..........", "0123012301", "0123456745", "0123456789"}, {0, 3, 5, 6}},
    {{10002, 10, 2, 4}, {0, 33, 66, 100},
     {"..........", "8967896789", "4523456789", "0123456789"}, {0, 3, 5, 6}},
    {{10003, 10, 2, 4}, {0, 33, 66, 100},
     {"..........", "0123012301", "0123456745", "0123456789"}, {0, 3, 5, 6}},
    // An even split: every tile is a whole strip.
    {{10000, 2, 6, 2}, {0, 33, 66, 100}, {"......", "454545", "232345", "012345"}, {0, 3, 5, 6}},
    // A step larger than the area: one strip, one tile of the whole area.
    {{10000, 2, 5, 9}, {0, 100}, {".....", "01234"}, {0, 1}},
    {{10003, 5, 2, INT32_MAX}, {0, 100}, {".....", "01234"}, {0, 1}},
    // S = 1: every strip is smeared over the whole rest, one row a tile.
    {{10001, 1, 3, 1}, {0, 33, 66, 100}, {"...", "000", "011", "012"}, {0, 3, 5, 6}},
};

TEST(RepeatedStrips, EachStripIsSmearedOverTheRestThenFinished) {
    for (const StripCase &c : kCases) {
        LeakGuard guard;
        SCOPED_TRACE(testing::Message() << "code " << c.call.nEffect << ", " << c.call.nWidth << "x"
                                        << c.call.nHeight << ", step " << c.call.nStep);
        StripRun run = RunStrips(c.call);
        EXPECT_EQ(run.nResult, EFX_SUCCESS);
        EXPECT_EQ(run.reports, c.reports);
        EXPECT_EQ(run.frames, c.frames);
        EXPECT_EQ(run.waits, c.waits);
        EXPECT_EQ(run.end, c.frames.back());
        EXPECT_EQ(run.totalWaits, c.waits.back()) << "no wait follows the last report";
    }
}

struct StopCase {
    StripCall call;
    std::vector<int32_t> reports;
    std::string end;
    uint32_t waits;
};

// A stop ends the call at once with the callback's value; what was drawn stays.
const StopCase kStops[] = {
    {{10000, 3, 10, 4, 0}, {0}, "..........", 0},
    {{10000, 3, 10, 4, 1}, {0, 33}, "8967896789", 3},
    {{10001, 3, 10, 4, 2}, {0, 33, 66}, "0123456745", 5},
    {{10002, 10, 2, 4, 3}, {0, 33, 66, 100}, "0123456789", 6},
};

TEST(RepeatedStrips, AStopEndsTheCallAndKeepsWhatWasDrawn) {
    for (const StopCase &c : kStops) {
        LeakGuard guard;
        SCOPED_TRACE(testing::Message() << "code " << c.call.nEffect << ", stop at " << c.call.nStopAt);
        StripRun run = RunStrips(c.call);
        EXPECT_EQ(run.nResult, 7);
        EXPECT_EQ(run.reports, c.reports);
        EXPECT_EQ(run.end, c.end);
        EXPECT_EQ(run.totalWaits, c.waits);
    }
}

struct EmptyCase {
    StripCall call;
    std::vector<int32_t> reports;
    uint32_t waits;
};

// No extent: zero steps, only the start is reported, nothing is drawn and nothing waits.
// No breadth: the strips still walk their steps and waits but draw nothing.
const EmptyCase kEmpty[] = {
    {{10000, 5, 0, 3}, {0}, 0},
    {{10001, 5, 0, 1}, {0}, 0},
    {{10002, 0, 5, 3}, {0}, 0},
    {{10003, 0, 0, INT32_MAX}, {0}, 0},
    {{10000, 0, 10, 4}, {0, 33, 66, 100}, 6},
    {{10003, 10, 0, 4}, {0, 33, 66, 100}, 6},
};

TEST(RepeatedStrips, AnEmptyAreaDrawsNothing) {
    for (const EmptyCase &c : kEmpty) {
        LeakGuard guard;
        SCOPED_TRACE(testing::Message() << "code " << c.call.nEffect << ", " << c.call.nWidth << "x" << c.call.nHeight);
        StripRun run = RunStrips(c.call);
        EXPECT_EQ(run.nResult, EFX_SUCCESS);
        EXPECT_EQ(run.reports, c.reports);
        EXPECT_EQ(run.totalWaits, c.waits);
        EXPECT_TRUE(run.bUntouched);
    }
}

}  // namespace
