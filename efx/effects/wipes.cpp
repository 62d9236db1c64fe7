// Strip and block wipes, codes 2000 to 2021: plain wipes from one edge with the edge bar,
// staircase diagonals from a corner, two-pass interlaced blocks and strips, and alternating
// blocks from both sides. One function per code; the walks they share are in walks.h.
#include "effects/dispatch.h"
#include "effects/walks.h"

#include <zefx/efx.h>

#include <algorithm>

namespace zefx::effects {

namespace {

// ---- plain wipes with the edge bar (2000..2003) ----

// A wipe along the axis from its start (or, backward, from its end). With a bar, a strip of
// the bar colour stands just ahead of the moving edge, on the side not yet revealed; the
// next step overdraws it, and after the last step it has no room left.
int32_t EdgeBarWipe(EffectContext *context, bool byRows, bool backward) {
    // A negative width would draw the bar behind the edge, over revealed pixels, and leave
    // it standing at the end: refuse it before anything is made.
    if (context->barWidth < 0) return EFX_ERR_PARAMETER;
    const int64_t length = byRows ? context->height : context->width;
    const int64_t breadth = byRows ? context->width : context->height;
    // The bar is never wider than the area, so its surface need not be either: a huge bar
    // width costs no memory and cannot fail for size alone. Its pixels are all one colour.
    const int64_t bar = std::min<int64_t>(context->barWidth, length);
    // Only the part of the bar's breadth the destination can show is made and drawn: the
    // rest would be clipped away, and for an area far larger than its surface the whole bar
    // would be a bitmap of millions of rows.
    int64_t shownFrom = 0, shownTo = breadth;
    RECT clip;
    const int clipKind = GetClipBox(context->dst, &clip);
    if (clipKind == NULLREGION) {
        shownTo = 0;
    } else if (clipKind != ERROR) {
        const int64_t origin = byRows ? context->dstX : context->dstY;
        shownFrom = std::clamp<int64_t>(int64_t{byRows ? clip.left : clip.top} - origin, 0, breadth);
        shownTo = std::clamp<int64_t>(int64_t{byRows ? clip.right : clip.bottom} - origin, shownFrom, breadth);
    }
    // An empty area has no edge for a bar to stand ahead of: none is made for it.
    EdgeBar barSurface;
    if (bar > 0 && shownTo > shownFrom) {
        const int32_t b = static_cast<int32_t>(bar), span = static_cast<int32_t>(shownTo - shownFrom);
        const int32_t result = byRows ? barSurface.Make(context->dst, span, b, context->barColour)
                                      : barSurface.Make(context->dst, b, span, context->barColour);
        if (result != EFX_SUCCESS) return result;
    }
    Stepper walk(*context);
    Axis axis{walk, byRows};
    auto drawBar = [&](int64_t u, int64_t du, int64_t barU) {
        if (barSurface.dc() == nullptr || du <= 0) return;
        const int64_t shown = shownTo - shownFrom;
        const int32_t x = static_cast<int32_t>(context->dstX + (byRows ? shownFrom : u));
        const int32_t y = static_cast<int32_t>(context->dstY + (byRows ? u : shownFrom));
        const int32_t w = static_cast<int32_t>(byRows ? shown : du), h = static_cast<int32_t>(byRows ? du : shown);
        const int32_t bx = static_cast<int32_t>(byRows ? 0 : barU), by = static_cast<int32_t>(byRows ? barU : 0);
        BitBlt(context->dst, x, y, w, h, barSurface.dc(), bx, by, context->rop);
    };
    if (!walk.Start(CeilDiv(length, walk.S))) return walk.Result();
    if (!backward) {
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

int32_t Wipe2000(EffectContext *p) { return EdgeBarWipe(p, false, false); }  // from the left
int32_t Wipe2001(EffectContext *p) { return EdgeBarWipe(p, false, true); }   // from the right
int32_t Wipe2002(EffectContext *p) { return EdgeBarWipe(p, true, false); }   // from the top
int32_t Wipe2003(EffectContext *p) { return EdgeBarWipe(p, true, true); }    // from the bottom

// ---- staircase diagonals (2004..2007) ----

// One anti-diagonal of blocks per step, from the chosen corner.
int32_t CornerStaircase(EffectContext *context, bool fromRight, bool fromBottom) {
    Stepper walk(*context);
    const int64_t W = walk.W, H = walk.H, S = walk.S;
    if (!walk.Start(CeilDiv(W + H, S))) return walk.Result();
    for (int64_t d = 0; d < W + H; d += S) {
        StaircaseDiagonal(W, H, S, d, true, [&](int64_t xs, int64_t r, int64_t cw, int64_t rh) {
            walk.Copy(fromRight ? W - cw - xs : xs, fromBottom ? H - rh - r : r, cw, rh);
        });
        if (!walk.Step()) return walk.Result();
    }
    return walk.Result();
}

int32_t Wipe2004(EffectContext *p) { return CornerStaircase(p, false, false); }  // from the top-left
int32_t Wipe2005(EffectContext *p) { return CornerStaircase(p, false, true); }   // from the bottom-left
int32_t Wipe2006(EffectContext *p) { return CornerStaircase(p, true, false); }   // from the top-right
int32_t Wipe2007(EffectContext *p) { return CornerStaircase(p, true, true); }    // from the bottom-right

// ---- interlaced blocks, two passes (2008..2011) ----

// Pass 1 takes every other block of each column (row) from the start; pass 2 the blocks
// left out, the columns again from the start or from the end. One step per column a pass.
int32_t InterlacedBlocks(EffectContext *context, bool byRows, bool secondFromEnd) {
    Stepper walk(*context);
    Axis axis{walk, byRows};
    const int64_t L = axis.Length(), B = axis.Breadth(), S = walk.S;
    auto column = [&](int64_t c, int64_t cw, int64_t first) {
        CopyThenSkip(first, B, S, [&](int64_t v, int64_t dv) { axis.Copy(c, v, cw, dv); });
        return walk.Step();
    };
    if (!walk.Start(2 * CeilDiv(L, S))) return walk.Result();
    for (int64_t c = 0; c < L;) {
        const int64_t cw = std::min(S, L - c);
        if (!column(c, cw, 0)) return walk.Result();
        c += cw;
    }
    if (!secondFromEnd) {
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

int32_t Wipe2008(EffectContext *p) { return InterlacedBlocks(p, false, false); }
int32_t Wipe2009(EffectContext *p) { return InterlacedBlocks(p, true, false); }
int32_t Wipe2010(EffectContext *p) { return InterlacedBlocks(p, false, true); }
int32_t Wipe2011(EffectContext *p) { return InterlacedBlocks(p, true, true); }

// ---- interlaced strips, two passes (2012..2019) ----

enum class Pass { FromStart, FromEnd };

// Pass 1 takes every other strip walking one way; pass 2 the strips left out, walking the
// same way again or turning back. One step per strip.
int32_t InterlacedStrips(EffectContext *context, bool byRows, Pass first, Pass second) {
    Stepper walk(*context);
    Axis axis{walk, byRows};
    const int64_t L = axis.Length(), S = walk.S;
    auto strip = [&](int64_t u, int64_t du) { axis.Strip(u, du); };
    if (!walk.Start(CeilDiv(L, S))) return walk.Result();

    const StripEnd last = first == Pass::FromStart ? StripsForward(walk, 0, L, strip) : StripsBackward(walk, L, strip);
    if (last.stopped) return walk.Result();
    if (first == second) {
        // The same way again, shifted by one strip.
        if (first == Pass::FromStart)
            StripsForward(walk, S, L, strip);
        else
            StripsBackward(walk, L - S, strip);
        return walk.Result();
    }
    if (!last.any) return walk.Result();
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
        StripsBackward(walk, r, strip);
    } else {
        // Out again from the start, likewise with the narrow skipped strip at the start first.
        const int64_t k = last.x;
        int64_t x = last.x + last.w;
        if (k >= 1) {
            strip(0, k);
            if (!walk.Step()) return walk.Result();
            x = k + std::min(S, L - k);
        }
        StripsForward(walk, x, L, strip);
    }
    return walk.Result();
}

int32_t Wipe2012(EffectContext *p) { return InterlacedStrips(p, false, Pass::FromStart, Pass::FromStart); }
int32_t Wipe2013(EffectContext *p) { return InterlacedStrips(p, false, Pass::FromEnd, Pass::FromEnd); }
int32_t Wipe2014(EffectContext *p) { return InterlacedStrips(p, true, Pass::FromStart, Pass::FromStart); }
int32_t Wipe2015(EffectContext *p) { return InterlacedStrips(p, true, Pass::FromEnd, Pass::FromEnd); }
int32_t Wipe2016(EffectContext *p) { return InterlacedStrips(p, false, Pass::FromStart, Pass::FromEnd); }
int32_t Wipe2017(EffectContext *p) { return InterlacedStrips(p, false, Pass::FromEnd, Pass::FromStart); }
int32_t Wipe2018(EffectContext *p) { return InterlacedStrips(p, true, Pass::FromStart, Pass::FromEnd); }
int32_t Wipe2019(EffectContext *p) { return InterlacedStrips(p, true, Pass::FromEnd, Pass::FromStart); }

// ---- alternating blocks from both sides (2020, 2021) ----

// Each step: the even blocks of column (row band) c from the start and the odd blocks of
// its mirror from the end. The mirrors tile the area from the end, so both sets together
// cover it whole.
int32_t AlternatingBlocks(EffectContext *context, bool byRows) {
    return WalkAlongAxis(*context, byRows, [](const Axis &axis, int64_t c, int64_t cw) {
        const int64_t L = axis.Length(), B = axis.Breadth(), S = axis.walk.S;
        for (int64_t v = 0; v < B;) {
            const int64_t dv = std::min(S, B - v);
            axis.Copy(c, v, cw, dv);
            v += dv;
            if (v >= B) break;
            const int64_t dv2 = std::min(S, B - v);
            axis.Copy(L - cw - c, v, cw, dv2);
            v += dv2;
        }
    });
}

int32_t Wipe2020(EffectContext *p) { return AlternatingBlocks(p, false); }
int32_t Wipe2021(EffectContext *p) { return AlternatingBlocks(p, true); }

}  // namespace

int32_t Wipe(EffectContext *context) {
    // One routine per code, 2000 to 2021.
    static constexpr Routine kMembers[] = {
        Wipe2000, Wipe2001, Wipe2002, Wipe2003, Wipe2004, Wipe2005, Wipe2006, Wipe2007, Wipe2008, Wipe2009, Wipe2010,
        Wipe2011, Wipe2012, Wipe2013, Wipe2014, Wipe2015, Wipe2016, Wipe2017, Wipe2018, Wipe2019, Wipe2020, Wipe2021};
    return RunMember(kMembers, 2000, context);
}

}  // namespace zefx::effects
