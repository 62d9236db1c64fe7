// Repeated strips, codes 10000 to 10003: the picture is finished strip by strip from one
// edge, and before a strip is finished it is copied again and again over the whole part
// not yet finished, so the picture seems smeared toward the far edge and retreats one
// strip a step. No edge bar.
//
// The cost is quadratic by design: strip r copies about r / S tiles, so the whole effect
// makes about L * L / (2 * S * S) copies for an extent L, each followed by the wait.
#include "effects/dispatch.h"
#include "effects/walks.h"

#include <zefx/efx.h>

#include <algorithm>

namespace {

enum class Edge { Bottom, Top, Right, Left };  // the edge the finished part grows from

int32_t RepeatedStrips(EfxContext *pContext, Edge edge) {
    const EfxContext &c = *pContext;
    const bool bRows = edge == Edge::Bottom || edge == Edge::Top;
    const bool bMirrored = edge == Edge::Top || edge == Edge::Left;
    // The entry guarantees both areas end at or below INT32_MAX; all sums stay in int64_t.
    const int64_t L = bRows ? c.nHeight : c.nWidth;    // the extent walked
    const int64_t B = bRows ? c.nWidth : c.nHeight;    // every tile spans the full breadth
    const int64_t S = c.nStep;

    // An empty extent announces zero steps: the start (0) is reported and nothing follows.
    EfxProgress progress{};
    int32_t nResult = EfxProgressStart(&progress, EfxStepCount(EfxCeilDiv(L, S)));
    if (nResult != EFX_SUCCESS) return nResult;

    // A tile of height h at offset u along the axis, from source offset su.
    auto tile = [&](int64_t u, int64_t su, int64_t h) {
        if (B <= 0) return;  // a zero breadth draws nothing, but the pacing stays
        const int32_t len = static_cast<int32_t>(h), span = static_cast<int32_t>(B);
        if (bRows)
            BitBlt(c.hdcDst, c.nDstX, static_cast<int32_t>(c.nDstY + u), span, len, c.hdcSrc, c.nSrcX,
                   static_cast<int32_t>(c.nSrcY + su), c.dwRop);
        else
            BitBlt(c.hdcDst, static_cast<int32_t>(c.nDstX + u), c.nDstY, len, span, c.hdcSrc,
                   static_cast<int32_t>(c.nSrcX + su), c.nSrcY, c.dwRop);
    };

    for (int64_t r = L; r > 0;) {
        const int64_t d = std::min(S, r);
        const int64_t k = r % d;
        // Tiles run from the far edge toward the strip; the first absorbs the remainder so
        // that the last one lands exactly on the strip being finished. Every tile copies the
        // source strip next to be finished: it ends at r (or, mirrored, starts at L - r).
        for (int64_t y = 0, h = k != 0 ? k : d; y < r; y += h, h = d) {
            if (!bMirrored)
                tile(y, r - h, h);
            else
                tile(L - y - h, L - r, h);
            EfxDelay(c.nDelay);
        }
        nResult = EfxProgressStep(&progress);
        if (nResult != EFX_SUCCESS) return nResult;
        r -= d;
    }
    return EFX_SUCCESS;
}

}  // namespace

int32_t EfxRepeatedStrips(EfxContext *pContext) {
    switch (pContext->nEffect) {
        case 10000: return RepeatedStrips(pContext, Edge::Bottom);  // rows, finished part grows upward
        case 10001: return RepeatedStrips(pContext, Edge::Top);     // rows, grows downward
        case 10002: return RepeatedStrips(pContext, Edge::Right);   // columns, grows leftward
        case 10003: return RepeatedStrips(pContext, Edge::Left);    // columns, grows rightward
        default: return EfxPlainCopy(pContext);  // not a member: never reached through the table
    }
}
