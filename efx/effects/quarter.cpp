// The quarter wipes, codes 2043..2554: the area's four quarters each wiped on its own, the
// quarters taking turns strip by strip. Four digits of the code give each quarter its mode:
// a straight wipe from one of its edges (0..3) or a staircase of square blocks from one of
// its corners (4..7).
#include "core/progress.h"
#include "effects/dispatch.h"
#include "effects/quadrant.h"
#include "effects/walks.h"

#include <zefx/efx.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

enum QuarterMode : int32_t {
    kLeftward = 0,          // from the quarter's right edge
    kRightward = 1,         // from its left edge
    kUpward = 2,            // from its bottom edge
    kDownward = 3,          // from its top edge
    kFromBottomRight = 4,   // diagonal staircases from a corner
    kFromTopRight = 5,
    kFromBottomLeft = 6,
    kFromTopLeft = 7,
};

bool IsDiagonal(int32_t nMode) { return nMode >= kFromBottomRight && nMode <= kFromTopLeft; }

// One quarter's progress. Counters are kept in 64 bits: a quarter near the 32-bit limits
// plus a step near them would overflow the rounding and the diagonal's advance.
struct QuarterWipe {
    EfxQuadrant q;
    bool bActive;
    int64_t c;   // columns: the next column to copy (rightward) or the last copied (leftward)
    int64_t r;   // rows, likewise
    int64_t d;   // the diagonal reached, in pixels along the width
    int64_t wr;  // the width rounded up to whole blocks
};

// ceil(a / s) for a >= 0 and s > 0.
int64_t CeilDiv(int64_t a, int64_t s) { return (a + s - 1) / s; }

int64_t QuarterSteps(const EfxQuadrant &q, int64_t s) {
    switch (q.nMode) {
        case kLeftward:
        case kRightward: return CeilDiv(q.nWidth, s);
        case kUpward:
        case kDownward: return CeilDiv(q.nHeight, s);
        default: return CeilDiv(int64_t{q.nWidth} + q.nHeight, s);
    }
}

void Start(QuarterWipe &w, const EfxQuadrant &q, int64_t s) {
    w = {q, true, 0, 0, 0, 0};
    if (q.nMode == kLeftward) w.c = q.nWidth;
    if (q.nMode == kUpward) w.r = q.nHeight;
    if (IsDiagonal(q.nMode)) w.wr = CeilDiv(q.nWidth, s) * s;
}

// Copies the block at offset (a, b) inside the quarter, the same offset on both surfaces.
// Every offset lies inside the area, whose far edges the entry keeps within 32 bits.
void CopyBlock(const EfxContext &ctx, const EfxQuadrant &q, int64_t a, int64_t b, int64_t cw, int64_t ch) {
    const int64_t ox = int64_t{q.nX} + a, oy = int64_t{q.nY} + b;
    BitBlt(ctx.hdcDst, static_cast<int32_t>(ctx.nDstX + ox), static_cast<int32_t>(ctx.nDstY + oy),
           static_cast<int32_t>(cw), static_cast<int32_t>(ch), ctx.hdcSrc, static_cast<int32_t>(ctx.nSrcX + ox),
           static_cast<int32_t>(ctx.nSrcY + oy), ctx.dwRop);
}

// One anti-diagonal of S x S blocks, walked from the top-left corner's point of view and
// mirrored for the other corners. Past the last block column the diagonal starts lower down
// that column; the last column may be narrower than a block.
void CopyDiagonal(const EfxContext &ctx, QuarterWipe &w, int64_t s) {
    const int64_t width = w.q.nWidth, height = w.q.nHeight;
    const bool bFromRight = w.q.nMode == kFromBottomRight || w.q.nMode == kFromTopRight;
    const bool bFromBottom = w.q.nMode == kFromBottomRight || w.q.nMode == kFromBottomLeft;
    int64_t c = w.d, r = 0;
    if (w.d >= w.wr) {
        c = w.wr - s;
        r = w.d - w.wr + s;
    }
    for (; c > -s && r < height; r += s, c -= s) {
        const int64_t xs = std::max<int64_t>(c, 0);
        const int64_t cw = std::min(c + s, width) - xs;
        const int64_t rh = std::min(s, height - r);
        const int64_t a = bFromRight ? width - cw - xs : xs;
        const int64_t b = bFromBottom ? height - r - rh : r;
        CopyBlock(ctx, w.q, a, b, cw, rh);
    }
    w.d += s;
}

// Copies the quarter's next strip or diagonal. Returns false, copying nothing, when the
// quarter was already finished.
bool Advance(const EfxContext &ctx, QuarterWipe &w, int64_t s) {
    const int64_t width = w.q.nWidth, height = w.q.nHeight;
    switch (w.q.nMode) {
        case kRightward: {
            if (w.c >= width) return false;
            const int64_t k = std::min(s, width - w.c);
            CopyBlock(ctx, w.q, w.c, 0, k, height);
            w.c += k;
            return true;
        }
        case kLeftward: {
            if (w.c < 1) return false;
            const int64_t k = std::min(s, w.c);
            w.c -= k;
            CopyBlock(ctx, w.q, w.c, 0, k, height);
            return true;
        }
        case kDownward: {
            if (w.r >= height) return false;
            const int64_t k = std::min(s, height - w.r);
            CopyBlock(ctx, w.q, 0, w.r, width, k);
            w.r += k;
            return true;
        }
        case kUpward: {
            if (w.r < 1) return false;
            const int64_t k = std::min(s, w.r);
            w.r -= k;
            CopyBlock(ctx, w.q, 0, w.r, width, k);
            return true;
        }
        default: {
            if (w.d >= width + height) return false;
            CopyDiagonal(ctx, w, s);
            return true;
        }
    }
}

}  // namespace

int32_t EfxQuarterWipe(EfxContext *pContext, int32_t d3, int32_t d2, int32_t d1, int32_t d0) {
    // The codes give four straight or four diagonal modes, but every quarter runs on its
    // own, so any mix works. A mode no code makes, or a record the entry would have refused,
    // is not drawn.
    if (!EfxDrawableRecord(pContext) || !EfxModesWithin(kLeftward, kFromTopLeft, d3, d2, d1, d0))
        return EFX_ERR_PARAMETER;
    const EfxContext &ctx = *pContext;
    const int64_t s = ctx.nStep;

    EfxQuadrant quadrants[4];
    QuadrantSetup(pContext, d3, d2, d1, d0, quadrants);
    QuarterWipe wipes[4];
    int64_t nTotal = 0;
    for (int i = 0; i < 4; i++) {
        Start(wipes[i], quadrants[i], s);
        nTotal += QuarterSteps(quadrants[i], s);
    }
    // Only an area far beyond any bitmap walks more steps than a 32-bit count holds; the
    // reports then stop at the count rather than run past 100.
    const uint32_t nSteps = static_cast<uint32_t>(std::min<int64_t>(nTotal, std::numeric_limits<uint32_t>::max()));

    EfxProgress progress{};
    int32_t nResult = EfxProgressStart(&progress, nSteps);
    if (nResult != EFX_SUCCESS) return nResult;

    // Rounds over the quarters in order, one strip or diagonal each; a finished quarter
    // drops out at its next visit without taking a step.
    int64_t nTaken = 0;
    for (bool bAnyActive = true; bAnyActive;) {
        bAnyActive = false;
        for (QuarterWipe &w : wipes) {
            if (!w.bActive) continue;
            if (!Advance(ctx, w, s)) {
                w.bActive = false;
                continue;
            }
            bAnyActive = true;
            if (nTaken++ < nSteps) {
                nResult = EfxProgressStep(&progress);
                if (nResult != EFX_SUCCESS) return nResult;
            }
            EfxDelay(ctx.nDelay);
        }
    }
    return nResult;
}
