// Strip and block wipes, codes 2000 to 2021: plain wipes from one edge with the edge bar,
// staircase diagonals from a corner, two-pass interlaced blocks and strips, and alternating
// blocks from both sides. One function per code; the walks they share are in walks.h.
#include "effects/dispatch.h"
#include "effects/walks.h"

#include <zefx/efx.h>

#include <algorithm>

namespace {

// ---- plain wipes with the edge bar (2000..2003) ----

// A wipe along the axis from its start (or, backward, from its end). With a bar, a strip of
// the bar colour stands just ahead of the moving edge, on the side not yet revealed; the
// next step overdraws it, and after the last step it has no room left.
int32_t EdgeBarWipe(EfxContext *pContext, bool bRows, bool bBackward) {
    // A negative width would draw the bar behind the edge, over revealed pixels, and leave
    // it standing at the end: refuse it before anything is made.
    if (pContext->nBarWidth < 0) return EFX_ERR_PARAMETER;
    const int64_t length = bRows ? pContext->nHeight : pContext->nWidth;
    const int64_t breadth = bRows ? pContext->nWidth : pContext->nHeight;
    // The bar is never wider than the area, so its surface need not be either: a huge bar
    // width costs no memory and cannot fail for size alone. Its pixels are all one colour.
    const int64_t bar = std::min<int64_t>(pContext->nBarWidth, length);
    // The scratch fields are this routine's alone: start them empty so that the release on
    // return never meets handles it did not make.
    pContext->hdcBar = nullptr;
    pContext->hbmBar = nullptr;
    pContext->hbmBarOld = nullptr;
    EfxEdgeBarScope release(pContext);
    // Only the part of the bar's breadth the destination can show is made and drawn: the
    // rest would be clipped away, and for an area far larger than its surface the whole bar
    // would be a bitmap of millions of rows.
    int64_t shownFrom = 0, shownTo = breadth;
    RECT clip;
    const int clipKind = GetClipBox(pContext->hdcDst, &clip);
    if (clipKind == NULLREGION) {
        shownTo = 0;
    } else if (clipKind != ERROR) {
        const int64_t origin = bRows ? pContext->nDstX : pContext->nDstY;
        shownFrom = std::clamp<int64_t>(int64_t{bRows ? clip.left : clip.top} - origin, 0, breadth);
        shownTo = std::clamp<int64_t>(int64_t{bRows ? clip.right : clip.bottom} - origin, shownFrom, breadth);
    }
    if (pContext->nBarWidth != 0 && shownTo > shownFrom) {
        const int32_t b = static_cast<int32_t>(bar), span = static_cast<int32_t>(shownTo - shownFrom);
        int32_t nResult = bRows ? EfxEdgeBarCreate(pContext, span, b) : EfxEdgeBarCreate(pContext, b, span);
        if (nResult != EFX_SUCCESS) return nResult;
    }
    EfxStepper walk(*pContext);
    EfxAxis axis{walk, bRows};
    auto drawBar = [&](int64_t u, int64_t du, int64_t barU) {
        if (pContext->hdcBar == nullptr || du <= 0) return;
        const int64_t shown = shownTo - shownFrom;
        const int32_t x = static_cast<int32_t>(pContext->nDstX + (bRows ? shownFrom : u));
        const int32_t y = static_cast<int32_t>(pContext->nDstY + (bRows ? u : shownFrom));
        const int32_t w = static_cast<int32_t>(bRows ? shown : du), h = static_cast<int32_t>(bRows ? du : shown);
        const int32_t bx = static_cast<int32_t>(bRows ? 0 : barU), by = static_cast<int32_t>(bRows ? barU : 0);
        BitBlt(pContext->hdcDst, x, y, w, h, pContext->hdcBar, bx, by, pContext->dwRop);
    };
    if (!walk.Start(EfxCeilDiv(length, walk.S))) return walk.Result();
    if (!bBackward) {
        for (int64_t p = 0; p < length;) {
            const int64_t w = std::min(walk.S, length - p);
            axis.Strip(p, w);
            p += w;
            drawBar(p, std::min(bar, length - p), 0);
            if (!walk.Step()) return walk.Result();
        }
    } else {
        for (int64_t r = length; r > 0;) {
            const int64_t w = std::min(walk.S, r);
            r -= w;
            axis.Strip(r, w);
            const int64_t b = std::min(bar, r);
            drawBar(r - b, b, bar - b);
            if (!walk.Step()) return walk.Result();
        }
    }
    return walk.Result();
}

int32_t Wipe2000(EfxContext *p) { return EdgeBarWipe(p, false, false); }  // from the left
int32_t Wipe2001(EfxContext *p) { return EdgeBarWipe(p, false, true); }   // from the right
int32_t Wipe2002(EfxContext *p) { return EdgeBarWipe(p, true, false); }   // from the top
int32_t Wipe2003(EfxContext *p) { return EdgeBarWipe(p, true, true); }    // from the bottom

// ---- staircase diagonals (2004..2007) ----

// One anti-diagonal of blocks per step, from the chosen corner.
int32_t CornerStaircase(EfxContext *pContext, bool bFromRight, bool bFromBottom) {
    EfxStepper walk(*pContext);
    const int64_t W = walk.W, H = walk.H, S = walk.S;
    if (!walk.Start(EfxCeilDiv(W + H, S))) return walk.Result();
    for (int64_t d = 0; d < W + H; d += S) {
        EfxStaircaseDiagonal(W, H, S, d, true, [&](int64_t xs, int64_t r, int64_t cw, int64_t rh) {
            walk.Copy(bFromRight ? W - cw - xs : xs, bFromBottom ? H - rh - r : r, cw, rh);
        });
        if (!walk.Step()) return walk.Result();
    }
    return walk.Result();
}

int32_t Wipe2004(EfxContext *p) { return CornerStaircase(p, false, false); }  // from the top-left
int32_t Wipe2005(EfxContext *p) { return CornerStaircase(p, false, true); }   // from the bottom-left
int32_t Wipe2006(EfxContext *p) { return CornerStaircase(p, true, false); }   // from the top-right
int32_t Wipe2007(EfxContext *p) { return CornerStaircase(p, true, true); }    // from the bottom-right

// ---- interlaced blocks, two passes (2008..2011) ----

// Pass 1 takes every other block of each column (row) from the start; pass 2 the blocks
// left out, the columns again from the start or from the end. One step per column a pass.
int32_t InterlacedBlocks(EfxContext *pContext, bool bRows, bool bSecondFromEnd) {
    EfxStepper walk(*pContext);
    EfxAxis axis{walk, bRows};
    const int64_t L = axis.Length(), B = axis.Breadth(), S = walk.S;
    auto column = [&](int64_t c, int64_t cw, int64_t first) {
        EfxCopyThenSkip(first, B, S, [&](int64_t v, int64_t dv) { axis.Copy(c, v, cw, dv); });
        return walk.Step();
    };
    if (!walk.Start(2 * EfxCeilDiv(L, S))) return walk.Result();
    for (int64_t c = 0; c < L;) {
        const int64_t cw = std::min(S, L - c);
        if (!column(c, cw, 0)) return walk.Result();
        c += cw;
    }
    if (!bSecondFromEnd) {
        for (int64_t c = 0; c < L;) {
            const int64_t cw = std::min(S, L - c);
            if (!column(c, cw, S)) return walk.Result();
            c += cw;
        }
    } else {
        for (int64_t rem = L; rem > 0;) {
            const int64_t cw = std::min(S, rem);
            rem -= cw;
            if (!column(rem, cw, S)) return walk.Result();
        }
    }
    return walk.Result();
}

int32_t Wipe2008(EfxContext *p) { return InterlacedBlocks(p, false, false); }
int32_t Wipe2009(EfxContext *p) { return InterlacedBlocks(p, true, false); }
int32_t Wipe2010(EfxContext *p) { return InterlacedBlocks(p, false, true); }
int32_t Wipe2011(EfxContext *p) { return InterlacedBlocks(p, true, true); }

// ---- interlaced strips, two passes (2012..2019) ----

enum class Pass { FromStart, FromEnd };

// Pass 1 takes every other strip walking one way; pass 2 the strips left out, walking the
// same way again or turning back. One step per strip.
int32_t InterlacedStrips(EfxContext *pContext, bool bRows, Pass first, Pass second) {
    EfxStepper walk(*pContext);
    EfxAxis axis{walk, bRows};
    const int64_t L = axis.Length(), S = walk.S;
    auto strip = [&](int64_t u, int64_t du) { axis.Strip(u, du); };
    if (!walk.Start(EfxCeilDiv(L, S))) return walk.Result();

    const EfxStripEnd last = first == Pass::FromStart ? EfxStripsForward(walk, 0, L, strip)
                                                       : EfxStripsBackward(walk, L, strip);
    if (last.bStopped) return walk.Result();
    if (first == second) {
        // The same way again, shifted by one strip.
        if (first == Pass::FromStart)
            EfxStripsForward(walk, S, L, strip);
        else
            EfxStripsBackward(walk, L - S, strip);
        return walk.Result();
    }
    if (!last.bAny) return walk.Result();
    if (second == Pass::FromEnd) {
        // Back from the far end. When pass 1 stopped short of the edge, the strip it skipped
        // there may be narrower than a step: it goes first, with its own width.
        const int64_t e = last.x + last.w;
        int64_t r = last.x;
        if (e < L) {
            strip(e, L - e);
            if (!walk.Step()) return walk.Result();
            r = e - std::min(S, e);
        }
        EfxStripsBackward(walk, r, strip);
    } else {
        // Out again from the start, likewise with the narrow skipped strip at the start first.
        const int64_t k = last.x;
        int64_t x = last.x + last.w;
        if (k >= 1) {
            strip(0, k);
            if (!walk.Step()) return walk.Result();
            x = k + std::min(S, L - k);
        }
        EfxStripsForward(walk, x, L, strip);
    }
    return walk.Result();
}

int32_t Wipe2012(EfxContext *p) { return InterlacedStrips(p, false, Pass::FromStart, Pass::FromStart); }
int32_t Wipe2013(EfxContext *p) { return InterlacedStrips(p, false, Pass::FromEnd, Pass::FromEnd); }
int32_t Wipe2014(EfxContext *p) { return InterlacedStrips(p, true, Pass::FromStart, Pass::FromStart); }
int32_t Wipe2015(EfxContext *p) { return InterlacedStrips(p, true, Pass::FromEnd, Pass::FromEnd); }
int32_t Wipe2016(EfxContext *p) { return InterlacedStrips(p, false, Pass::FromStart, Pass::FromEnd); }
int32_t Wipe2017(EfxContext *p) { return InterlacedStrips(p, false, Pass::FromEnd, Pass::FromStart); }
int32_t Wipe2018(EfxContext *p) { return InterlacedStrips(p, true, Pass::FromStart, Pass::FromEnd); }
int32_t Wipe2019(EfxContext *p) { return InterlacedStrips(p, true, Pass::FromEnd, Pass::FromStart); }

// ---- alternating blocks from both sides (2020, 2021) ----

// Each step: the even blocks of column (row band) c from the start and the odd blocks of
// its mirror from the end. The mirrors tile the area from the end, so both sets together
// cover it whole.
int32_t AlternatingBlocks(EfxContext *pContext, bool bRows) {
    EfxStepper walk(*pContext);
    EfxAxis axis{walk, bRows};
    const int64_t L = axis.Length(), B = axis.Breadth(), S = walk.S;
    if (!walk.Start(EfxCeilDiv(L, S))) return walk.Result();
    for (int64_t c = 0; c < L;) {
        const int64_t cw = std::min(S, L - c);
        for (int64_t v = 0; v < B;) {
            const int64_t dv = std::min(S, B - v);
            axis.Copy(c, v, cw, dv);
            v += dv;
            if (v >= B) break;
            const int64_t dv2 = std::min(S, B - v);
            axis.Copy(L - cw - c, v, cw, dv2);
            v += dv2;
        }
        if (!walk.Step()) return walk.Result();
        c += cw;
    }
    return walk.Result();
}

int32_t Wipe2020(EfxContext *p) { return AlternatingBlocks(p, false); }
int32_t Wipe2021(EfxContext *p) { return AlternatingBlocks(p, true); }

}  // namespace

int32_t EfxWipe(EfxContext *pContext) {
    switch (pContext->nEffect) {
        case 2000: return Wipe2000(pContext);
        case 2001: return Wipe2001(pContext);
        case 2002: return Wipe2002(pContext);
        case 2003: return Wipe2003(pContext);
        case 2004: return Wipe2004(pContext);
        case 2005: return Wipe2005(pContext);
        case 2006: return Wipe2006(pContext);
        case 2007: return Wipe2007(pContext);
        case 2008: return Wipe2008(pContext);
        case 2009: return Wipe2009(pContext);
        case 2010: return Wipe2010(pContext);
        case 2011: return Wipe2011(pContext);
        case 2012: return Wipe2012(pContext);
        case 2013: return Wipe2013(pContext);
        case 2014: return Wipe2014(pContext);
        case 2015: return Wipe2015(pContext);
        case 2016: return Wipe2016(pContext);
        case 2017: return Wipe2017(pContext);
        case 2018: return Wipe2018(pContext);
        case 2019: return Wipe2019(pContext);
        case 2020: return Wipe2020(pContext);
        case 2021: return Wipe2021(pContext);
        default: return EfxPlainCopy(pContext);  // not a member: never reached through the table
    }
}
