// Slides, codes 6000 to 6525: the new picture moves in over the old one, which stays where
// it is. Each step draws a larger part of the source, taken from the source's far side, at
// the edge or corner where it enters, until the whole source stands in place: from one
// side (6000..6003) or corner (6004..6007), in bands that enter from two opposite sides
// (6008, 6009), in two halves from opposite sides (6010..6013), and quarter by quarter,
// each from a side or corner of its own chosen by four digits of the code (6014..6525).
#include "effects/dispatch.h"
#include "effects/quadrant.h"
#include "effects/slide_carry.h"
#include "effects/walks.h"

#include <zefx/efx.h>

#include <algorithm>
#include <cstdint>

namespace zefx::effects {

namespace {

// ---- from one side (6000..6003) and in two halves (6010..6013) ----

// r is what is still outside: it starts at the whole extent and shrinks by a step at a
// time; every step redraws the part inside, one or two halves, with one report.
template <class F>
int32_t Shrinking(EffectContext *context, bool byRows, F &&draw) {
    Stepper walk(*context);
    const int64_t extent = byRows ? walk.H : walk.W;
    if (!walk.Start(CeilDiv(extent, walk.S))) return walk.Result();
    for (int64_t r = extent; r > 0;) {
        r -= std::min(walk.S, r);
        draw(r);
        if (!walk.Step()) return walk.Result();
    }
    return walk.Result();
}

int32_t FromSide(EffectContext *p) {
    const EffectContext &c = *p;
    const int64_t W = c.width, H = c.height;
    switch (c.code) {
        case 6000: return Shrinking(p, false, [&](int64_t r) { CopyArea(c, r, 0, W - r, H, 0, 0); });  // from the right
        case 6001: return Shrinking(p, false, [&](int64_t r) { CopyArea(c, 0, 0, W - r, H, r, 0); });  // from the left
        case 6002: return Shrinking(p, true, [&](int64_t r) { CopyArea(c, 0, r, W, H - r, 0, 0); });  // from the bottom
        default: return Shrinking(p, true, [&](int64_t r) { CopyArea(c, 0, 0, W, H - r, 0, r); });    // from the top
    }
}

// The top and bottom halves (6010, 6011) or the left and right ones (6012, 6013), from
// opposite sides; with an odd size the bottom or right half has the extra row or column.
int32_t Halves(EffectContext *p) {
    const EffectContext &c = *p;
    const int64_t W = c.width, H = c.height;
    const int64_t Ht = H / 2, Hb = H - H / 2, Wl = W / 2, Wr = W - W / 2;
    switch (c.code) {
        case 6010:  // top from the right, bottom from the left
            return Shrinking(p, false, [&](int64_t r) {
                CopyArea(c, r, 0, W - r, Ht, 0, 0);
                CopyArea(c, 0, Ht, W - r, Hb, r, Ht);
            });
        case 6011:  // top from the left, bottom from the right
            return Shrinking(p, false, [&](int64_t r) {
                CopyArea(c, 0, 0, W - r, Ht, r, 0);
                CopyArea(c, r, Ht, W - r, Hb, 0, Ht);
            });
        case 6012:  // left from the bottom, right from the top
            return Shrinking(p, true, [&](int64_t r) {
                CopyArea(c, 0, r, Wl, H - r, 0, 0);
                CopyArea(c, Wl, 0, Wr, H - r, Wl, r);
            });
        default:  // 6013: left from the top, right from the bottom
            return Shrinking(p, true, [&](int64_t r) {
                CopyArea(c, 0, 0, Wl, H - r, 0, r);
                CopyArea(c, Wl, r, Wr, H - r, Wl, 0);
            });
    }
}

// ---- from one corner (6004..6007) ----

int32_t FromCorner(EffectContext *p) {
    const EffectContext &c = *p;
    const int64_t W = c.width, H = c.height;
    // Nothing can enter an empty area: done before the callback is even looked up.
    if (W == 0 || H == 0) return EFX_SUCCESS;
    Stepper walk(c);
    if (!walk.Start(CeilDiv(std::max(W, H), walk.S))) return walk.Result();
    const bool fromRight = c.code == 6005 || c.code == 6007;
    const bool fromBottom = c.code == 6006 || c.code == 6007;
    CornerOffsets o(W, H, walk.S);
    while (o.AnyOutside()) {
        o.Advance();
        const int64_t ox = o.X(), oy = o.Y();
        // The part inside is the source's far corner, drawn at the corner it enters from.
        CopyArea(c, fromRight ? -ox : 0, fromBottom ? -oy : 0, W + ox, H + oy, fromRight ? 0 : -ox,
                 fromBottom ? 0 : -oy);
        if (!walk.Step()) return walk.Result();
    }
    return walk.Result();
}

// ---- interleaved bands (6008, 6009) ----

// Bands of one step's breadth across the area; the even ones enter from one side and the
// odd ones from the other. Each step shows n of the extent in every band.
int32_t Interleaved(EffectContext *p) {
    const EffectContext &c = *p;
    const bool columns = c.code == 6009;  // column bands entering from the top and bottom
    Stepper walk(c);
    const int64_t extent = columns ? walk.H : walk.W, breadth = columns ? walk.W : walk.H, S = walk.S;
    if (!walk.Start(CeilDiv(extent, S))) return walk.Result();
    walk.StepAlong(extent, [&](int64_t shown, int64_t k) {
        const int64_t n = shown + k;
        bool odd = false;
        for (int64_t v = 0; v < breadth; v += S, odd = !odd) {
            const int64_t b = std::min(S, breadth - v);
            // Even bands: the source's far part at the near edge; odd: its near part at the far edge.
            const int64_t at = odd ? extent - n : 0, from = odd ? 0 : extent - n;
            if (columns)
                CopyArea(c, v, at, b, n, v, from);
            else
                CopyArea(c, at, v, n, b, from, v);
        }
    });
    return walk.Result();
}

// ---- quarter by quarter (6014..6525) ----

enum SlideMode : int32_t {
    kFromRight = 0,         // enters at the quarter's right edge
    kFromLeft = 1,          // at its left edge
    kFromBottom = 2,        // at its bottom edge
    kFromTop = 3,           // at its top edge
    kFromBottomRight = 4,   // at its bottom-right corner
    kFromTopRight = 5,      // at its top-right corner
    kFromBottomLeft = 6,    // at its bottom-left corner
    kFromTopLeft = 7,       // at its top-left corner
};

bool IsCorner(int32_t mode) { return mode >= kFromBottomRight; }

struct QuarterSlide {
    Quadrant q;
    int64_t c = 0;             // side modes: what is still outside
    CornerOffsets corner;      // corner modes
    QuarterSlide(const Quadrant &quadrant, int64_t s)
        : q(quadrant),
          c(quadrant.mode == kFromRight || quadrant.mode == kFromLeft ? quadrant.width : quadrant.height),
          corner(quadrant.width, quadrant.height, s) {}
    int64_t Steps(int64_t s) const {
        if (IsCorner(q.mode)) return CeilDiv(std::max(q.width, q.height), s);
        return CeilDiv(c, s);
    }
};

// The quarter's next step. False, drawing nothing, when it has arrived. A corner quarter
// stops as soon as either offset reaches 0, so one that is empty along a side stops at
// its first visit although its steps were counted.
bool Advance(const EffectContext &ctx, QuarterSlide &s, int64_t step) {
    const int64_t x = s.q.x, y = s.q.y, w = s.q.width, h = s.q.height;
    if (!IsCorner(s.q.mode)) {
        if (s.c <= 0) return false;
        s.c -= std::min(step, s.c);
        const int64_t c = s.c;
        switch (s.q.mode) {
            case kFromRight: CopyArea(ctx, x + c, y, w - c, h, x, y); break;
            case kFromLeft: CopyArea(ctx, x, y, w - c, h, x + c, y); break;
            case kFromBottom: CopyArea(ctx, x, y + c, w, h - c, x, y); break;
            default: CopyArea(ctx, x, y, w, h - c, x, y + c); break;
        }
        return true;
    }
    if (!s.corner.BothOutside()) return false;
    s.corner.Advance();
    const int64_t ox = s.corner.X(), oy = s.corner.Y();
    const bool right = s.q.mode == kFromBottomRight || s.q.mode == kFromTopRight;
    const bool bottom = s.q.mode == kFromBottomRight || s.q.mode == kFromBottomLeft;
    // The source's near corner, drawn at the corner it enters from (the mirror of the
    // whole-area corner slides, which bring the far corner in).
    CopyArea(ctx, x - (right ? ox : 0), y - (bottom ? oy : 0), w + ox, h + oy, x - (right ? 0 : ox),
             y - (bottom ? 0 : oy));
    return true;
}

}  // namespace

int32_t Slide(EffectContext *context) {
    // A record the entry would have refused is not drawn: a step that is not positive would
    // never bring the picture in.
    if (!DrawableRecord(context)) return EFX_ERR_PARAMETER;
    switch (context->code) {
        case 6000:
        case 6001:
        case 6002:
        case 6003: return FromSide(context);
        case 6004:
        case 6005:
        case 6006:
        case 6007: return FromCorner(context);
        case 6008:
        case 6009: return Interleaved(context);
        case 6010:
        case 6011:
        case 6012:
        case 6013: return Halves(context);
        default: return PlainCopy(context);  // not a slide: the dispatch's rule for such codes
    }
}

int32_t SlideDigits(EffectContext *context, int32_t d3, int32_t d2, int32_t d1, int32_t d0) {
    // The codes give four side or four corner modes, but each quarter runs on its own, so
    // any mix works. One step a visit; an arrived quarter drops out.
    return DrawQuartersInTurn(
        context, kFromRight, kFromTopLeft, {d3, d2, d1, d0},
        [&](const Quadrant &q) { return QuarterSlide(q, context->step); },
        [&](const QuarterSlide &s) { return s.Steps(context->step); },
        [&](QuarterSlide &s, core::StepPacer &pacer) {
            if (!Advance(*context, s, context->step)) return QuarterVisit::Finished;
            return pacer.Step() ? QuarterVisit::Stepped : QuarterVisit::Stopped;
        });
}

}  // namespace zefx::effects
