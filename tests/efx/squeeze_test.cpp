// The squeeze (9000) and the zoom (9001), seen from outside: at every report a status
// callback samples destination pixels, which shows where each scaled copy went.
#include "sweep_frames.h"
#include "sweep_wipes.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <vector>

namespace {

using zefx::test::LeakGuard;
using zefx::test::Surface;

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00, kGrey = 0x808080;

// Left half one colour, right half another.
void Halves(Surface &s, uint32_t left, uint32_t right) {
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++) s.bits[y * s.w + x] = x < s.w / 2 ? left : right;
}

struct Probe {
    int x, y;  // in area offsets (the area sits at 0, 0)
};

// Runs one call on a W x H destination (red | green halves) from a W x H source
// (blue | yellow halves); at every report samples the probes.
struct ScaledRun {
    int32_t nResult = 0;
    std::vector<int32_t> reports;
    std::vector<std::vector<uint32_t>> samples;  // per report, per probe
    Surface *pDst = nullptr;
    const std::vector<Probe> *pProbes = nullptr;
    int nStopAt = -1;
    static int32_t WINAPI Callback(int32_t nPercent, void *pUserData) {
        auto *self = static_cast<ScaledRun *>(pUserData);
        self->reports.push_back(nPercent);
        std::vector<uint32_t> row;
        for (const Probe &p : *self->pProbes) row.push_back(self->pDst->px(p.x, p.y));
        self->samples.push_back(row);
        return static_cast<int>(self->reports.size()) - 1 == self->nStopAt ? zefx::sweep::kStopValue : EFX_SUCCESS;
    }
};

ScaledRun RunScaled(int32_t nEffect, int W, int H, int32_t nStep, const std::vector<Probe> &probes, int nStopAt = -1) {
    Surface dst(W, H), src(W, H);
    Halves(dst, kRed, kGreen);
    Halves(src, kBlue, kYellow);
    const auto dstState = zefx::test::Snapshot(dst.dc), srcState = zefx::test::Snapshot(src.dc);
    ScaledRun run;
    run.pDst = &dst;
    run.pProbes = &probes;
    run.nStopAt = nStopAt;
    Z_KrnSetStatusCallback(&ScaledRun::Callback, &run);
    run.nResult = Z_EfxEffectBlt(dst.dc, 0, 0, W, H, src.dc, 0, 0, nEffect, nStep, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    EXPECT_TRUE(zefx::test::Snapshot(dst.dc) == dstState);
    EXPECT_TRUE(zefx::test::Snapshot(src.dc) == srcState);
    std::vector<uint32_t> end;
    for (const Probe &p : probes) end.push_back(dst.px(p.x, p.y));
    run.samples.push_back(end);  // the picture after the call
    run.pDst = nullptr;
    return run;
}

struct ScaledCase {
    int32_t nEffect;
    int W, H;
    int32_t nStep;
    std::vector<Probe> probes;
    std::vector<int32_t> reports;
    std::vector<std::vector<uint32_t>> samples;  // at each report, then after the call
};

const ScaledCase kCases[] = {
    // Squeeze, 100 x 40, step 10: after step 1 the old picture fills the inner 80 x 20 at
    // (10, 10), its halves meeting at x = 50, inside a 10-pixel frame of the source; after
    // step 2 the inner rectangle has no height and the source covers the area.
    {9000, 100, 40, 10,
     {{5, 5}, {95, 35}, {12, 15}, {48, 15}, {52, 15}, {88, 15}, {25, 20}},
     {0, 50, 100},
     {{kRed, kGreen, kRed, kRed, kGreen, kGreen, kRed},
      {kBlue, kYellow, kRed, kRed, kGreen, kGreen, kRed},
      {kBlue, kYellow, kBlue, kBlue, kYellow, kYellow, kBlue},
      {kBlue, kYellow, kBlue, kBlue, kYellow, kYellow, kBlue}}},
    // Zoom, 200 x 100, step 10: the first copy goes to the 100 x 0 rectangle at (50, 50)
    // and draws nothing; the second puts the whole source, scaled, in 120 x 20 at (40, 40),
    // the third in 140 x 40 at (30, 30); the sixth (left 0) fills the area 1:1.
    {9001, 200, 100, 10,
     {{41, 45}, {158, 45}, {30, 45}, {100, 30}, {5, 5}, {195, 95}},
     {0, 16, 33, 50, 66, 83, 100},
     {{kRed, kGreen, kRed, kGreen, kRed, kGreen},
      {kRed, kGreen, kRed, kGreen, kRed, kGreen},
      {kBlue, kYellow, kRed, kGreen, kRed, kGreen},
      {kBlue, kYellow, kBlue, kYellow, kRed, kGreen},
      {kBlue, kYellow, kBlue, kYellow, kRed, kGreen},
      {kBlue, kYellow, kBlue, kYellow, kRed, kGreen},
      {kBlue, kYellow, kBlue, kYellow, kBlue, kYellow},
      {kBlue, kYellow, kBlue, kYellow, kBlue, kYellow}}},
};

TEST(Squeeze, ScaledCopiesLandWhereTheyShould) {
    for (const ScaledCase &c : kCases) {
        LeakGuard guard;
        SCOPED_TRACE(c.nEffect);
        const ScaledRun run = RunScaled(c.nEffect, c.W, c.H, c.nStep, c.probes);
        EXPECT_EQ(run.nResult, EFX_SUCCESS);
        EXPECT_EQ(run.reports, c.reports);
        EXPECT_EQ(run.samples, c.samples);
    }
}

// A stop returns the callback's value at once and leaves what was drawn.
TEST(Squeeze, AStopKeepsWhatWasDrawn) {
    struct Stop {
        int32_t nEffect;
        int nStopAt;
        std::vector<uint32_t> end;
    };
    const std::vector<Probe> probes{{5, 5}, {25, 20}};
    const Stop cases[] = {
        {9000, 0, {kRed, kRed}}, {9000, 1, {kBlue, kRed}}, {9001, 0, {kRed, kRed}}, {9001, 2, {kRed, kBlue}}};
    for (const Stop &c : cases) {
        LeakGuard guard;
        SCOPED_TRACE(testing::Message() << c.nEffect << " stopped at " << c.nStopAt);
        const ScaledRun run = RunScaled(c.nEffect, 100, 40, 10, probes, c.nStopAt);
        EXPECT_EQ(run.nResult, zefx::sweep::kStopValue);
        EXPECT_EQ(static_cast<int>(run.reports.size()), c.nStopAt + 1);
        EXPECT_EQ(run.samples.back(), c.end);
    }
}

// No width or no height: nothing is drawn; the squeeze counts 0 steps and reports only its
// start, the zoom counts one empty step.
TEST(Squeeze, AnEmptyAreaDrawsNothing) {
    struct Empty {
        int32_t nEffect, nWidth, nHeight;
        std::vector<int32_t> reports;
    };
    const Empty cases[] = {{9000, 0, 5, {0}}, {9000, 5, 0, {0}}, {9001, 0, 5, {0, 100}}, {9001, 5, 0, {0, 100}}};
    for (const Empty &c : cases) {
        LeakGuard guard;
        SCOPED_TRACE(c.nEffect);
        const zefx::sweep::WipeRun run = zefx::sweep::RunWipe({c.nEffect, c.nWidth, c.nHeight, 3});
        EXPECT_EQ(run.nResult, EFX_SUCCESS);
        EXPECT_EQ(run.reports, c.reports);
        EXPECT_EQ(run.arrival.find_first_not_of(".\n"), std::string::npos);
    }
}

}  // namespace

namespace {

// A pixel of its own at every place, as 0x00RRGGBB (the probe's RGB(x * 20 + 5, ...)).
uint32_t Distinct(int x, int y) {
    const uint32_t r = static_cast<uint32_t>(x * 20 + 5) & 0xFF, g = static_cast<uint32_t>(y * 40 + 3) & 0xFF;
    const uint32_t b = static_cast<uint32_t>(x * 7 + y * 13) & 0xFF;
    return r << 16 | g << 8 | b;
}

// The scaled copies use the surface's own stretching mode, the default one here (which
// merges the rows and columns a shrink drops with AND). Pixels drawn on the platform by
// tests/platform/probes/squeeze_on_platform.cpp.
TEST(Squeeze, ShrinkingMergesPixelsAsThePlatformDoes) {
    struct Merge {
        int32_t nEffect;
        int W, H, nStopAt;
        int x0, y0, w, h;  // the rectangle compared
        std::vector<uint32_t> want;
    };
    const Merge cases[] = {
        // The squeeze's first step, 12 x 6, step 1: the old picture onto itself, into the
        // inner 10 x 4.
        {9000, 12, 6, 1, 1, 1, 10, 4,
         {0x050300, 0x190304, 0x010300, 0x550308, 0x690320, 0x7D0322, 0x910330, 0xA10300, 0xCD0342, 0xE10348,
          0x05531A, 0x195321, 0x015328, 0x555336, 0x69533D, 0x7D5344, 0x91534B, 0xA15350, 0xCD5360, 0xE15367,
          0x052324, 0x19232A, 0x012300, 0x552340, 0x692342, 0x7D2350, 0x912340, 0xA12340, 0xCD2368, 0xE12300,
          0x05CB41, 0x19CB48, 0x01CB46, 0x55CB5D, 0x69CB64, 0x7DCB6B, 0x91CB72, 0xA1CB00, 0xCDCB87, 0xE1CB8E}},
        // The zoom's second copy, 6 x 4, step 1: the whole source into 4 x 2 at (1, 1).
        {9001, 6, 4, 2, 1, 1, 4, 2,
         {0x010300, 0x2D030A, 0x410300, 0x690320, 0x015300, 0x2D5320, 0x415300, 0x695308}},
    };
    for (const Merge &c : cases) {
        LeakGuard guard;
        SCOPED_TRACE(c.nEffect);
        Surface dst(c.W, c.H), src(c.W, c.H);
        for (int y = 0; y < c.H; y++)
            for (int x = 0; x < c.W; x++) {
                dst.bits[y * c.W + x] = Distinct(x, y);
                src.bits[y * c.W + x] = Distinct(x, y);
            }
        std::vector<uint32_t> got;
        struct Watch {
            const Merge *pCase;
            Surface *pDst;
            std::vector<uint32_t> *pGot;
            int nReports = 0;
            static int32_t WINAPI Callback(int32_t, void *pUser) {
                auto *w = static_cast<Watch *>(pUser);
                if (w->nReports++ != w->pCase->nStopAt) return EFX_SUCCESS;
                for (int y = 0; y < w->pCase->h; y++)
                    for (int x = 0; x < w->pCase->w; x++) w->pGot->push_back(w->pDst->px(w->pCase->x0 + x, w->pCase->y0 + y));
                return zefx::sweep::kStopValue;
            }
        } watch{&c, &dst, &got};
        Z_KrnSetStatusCallback(&Watch::Callback, &watch);
        EXPECT_EQ(Z_EfxEffectBlt(dst.dc, 0, 0, c.W, c.H, src.dc, 0, 0, c.nEffect, 1, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY),
                  zefx::sweep::kStopValue);
        Z_KrnSetStatusCallback(nullptr, nullptr);
        EXPECT_EQ(got, c.want);
    }
}

}  // namespace
