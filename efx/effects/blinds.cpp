// Line blinds, codes 11000 to 11006: the area is divided into blinds nStep lines thick and
// the source is revealed one pixel line at a time. The interlaced members (11000, 11001,
// 11006) open every blind at once, one line per phase; the staircase members (11002 to
// 11005) open each blind one step after its neighbour. No edge bar.
//
// A step larger than the extent is taken as the extent: the lines open in the same order
// and the same steps, and only the empty steps past the last line are left out. Taken as
// given, a large step would walk one empty phase (or staircase step) per unit of the step,
// up to 2^31 of them with a quadratic inner walk, and the reports would sit at 0 while the
// picture is already whole. An empty extent announces zero steps: the start (0) is
// reported and nothing follows.
#include "effects/dispatch.h"
#include "effects/walks.h"

#include <zefx/efx.h>

#include <algorithm>

namespace {

// One-pixel line copies at area offsets. A zero breadth draws nothing; the pacing stays.
struct LineCopier {
    const EfxContext &c;
    void Row(int64_t y) const {
        if (c.nWidth <= 0) return;
        BitBlt(c.hdcDst, c.nDstX, static_cast<int32_t>(c.nDstY + y), c.nWidth, 1, c.hdcSrc, c.nSrcX,
               static_cast<int32_t>(c.nSrcY + y), c.dwRop);
    }
    void Column(int64_t x) const {
        if (c.nHeight <= 0) return;
        BitBlt(c.hdcDst, static_cast<int32_t>(c.nDstX + x), c.nDstY, 1, c.nHeight, c.hdcSrc,
               static_cast<int32_t>(c.nSrcX + x), c.nSrcY, c.dwRop);
    }
};

// ---- interlaced (11000, 11001, 11006) ----

// Phase i opens line i of every blind; the wait follows every single line and the report
// closes the phase without a further wait.
int32_t InterlacedBlinds(EfxContext *pContext, bool bRows, bool bColumns) {
    const EfxContext &c = *pContext;
    const LineCopier copy{c};
    const int64_t W = c.nWidth, H = c.nHeight;
    const int64_t extent = std::max(bRows ? H : 0, bColumns ? W : 0);
    const int64_t S = std::min<int64_t>(c.nStep, extent);
    EfxProgress progress{};
    int32_t nResult = EfxProgressStart(&progress, EfxStepCount(S));
    if (nResult != EFX_SUCCESS) return nResult;
    auto lines = [&](int64_t first, int64_t length, bool bRow) {
        for (int64_t v = first; v < length; v += std::min(S, length - v)) {
            if (bRow)
                copy.Row(v);
            else
                copy.Column(v);
            EfxDelay(c.nDelay);
        }
    };
    for (int64_t i = 0; i < S; i++) {
        if (bRows) lines(i, H, true);
        if (bColumns) lines(i, W, false);
        nResult = EfxProgressStep(&progress);
        if (nResult != EFX_SUCCESS) return nResult;
    }
    return EFX_SUCCESS;
}

// ---- staircase (11002 to 11005) ----

// Line c opens at step c / S + c mod S: each blind opens one line a step from its start
// side, one step after the blind before it; within a step the lines go from the far end
// back (decreasing offset). bFromEnd mirrors every line to length - 1 - offset.
int32_t StaircaseBlinds(EfxContext *pContext, bool bRows, bool bFromEnd) {
    const EfxContext &c = *pContext;
    const LineCopier copy{c};
    const int64_t L = bRows ? c.nHeight : c.nWidth;
    const int64_t S = std::min<int64_t>(c.nStep, L);
    // T and the count in int64_t: (S - 1) * S overflows 32 bits for steps above 46341.
    const int64_t T = (S - 1) * S + L;
    EfxStepper walk(c);
    if (!walk.Start(S > 0 ? (S + T - 1) / S : 0)) return walk.Result();
    for (int64_t b = 0; b < T; b += S) {
        // x = b - j * (S - 1) for j = 0 .. S - 1, down to 0; the first j values give
        // offsets at or past the end, so start at the first inside.
        int64_t j = 0;
        if (S > 1 && b >= L) j = (b - L) / (S - 1) + 1;
        for (; j < S; j++) {
            const int64_t x = b - j * (S - 1);
            if (x < 0) break;
            if (x >= L) continue;
            const int64_t line = bFromEnd ? L - x - 1 : x;
            if (bRows)
                copy.Row(line);
            else
                copy.Column(line);
        }
        if (!walk.Step()) return walk.Result();
    }
    return walk.Result();
}

}  // namespace

int32_t EfxBlinds(EfxContext *pContext) {
    switch (pContext->nEffect) {
        case 11000: return InterlacedBlinds(pContext, true, false);   // rows
        case 11001: return InterlacedBlinds(pContext, false, true);   // columns
        case 11002: return StaircaseBlinds(pContext, false, false);   // columns from the left
        case 11003: return StaircaseBlinds(pContext, false, true);    // columns from the right
        case 11004: return StaircaseBlinds(pContext, true, false);    // rows from the top
        case 11005: return StaircaseBlinds(pContext, true, true);     // rows from the bottom
        case 11006: return InterlacedBlinds(pContext, true, true);    // rows, then columns, each phase
        default: return EfxPlainCopy(pContext);  // not a member: never reached through the table
    }
}
