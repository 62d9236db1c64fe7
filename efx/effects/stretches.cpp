// The stretches, codes 8000 to 8259: the whole source picture squeezed into a part of the
// area that grows from one edge until it fills the area, so the new picture seems to unfold
// from a thin strip. 8000..8003 grow the whole area from one of its edges; 8004..8259 grow
// each quarter from an edge of its own, chosen by four digits of the code.
//
// The scaling is the destination's: no stretching mode is set, so whatever mode the caller
// gave the surface decides how squeezed pixels merge. The last step of every part copies
// 1:1, so the end picture does not depend on that mode.
#include "effects/dispatch.h"
#include "effects/quadrant.h"
#include "effects/walks.h"

#include <zefx/efx.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace zefx::effects {

namespace {

// How a part grows: along the width or the height, from the near edge (left, top) or the far
// one (right, bottom).
struct Growth {
    bool byRows;   // grows down or up the height; otherwise across the width
    bool fromFar;  // grows from the right or bottom edge toward the left or top
};

// The whole-area members, 8000..8003.
constexpr Growth kWholeArea[] = {
    {false, false},  // 8000: from the left edge
    {false, true},   // 8001: from the right edge
    {true, false},   // 8002: from the top edge
    {true, true},    // 8003: from the bottom edge
};

// The quarter modes, the digits of 8004..8259.
enum StretchMode : int32_t {
    kLeftward = 0,   // from the quarter's right edge
    kRightward = 1,  // from its left edge
    kUpward = 2,     // from its bottom edge
    kDownward = 3,   // from its top edge
};

constexpr Growth GrowthOf(int32_t mode) {
    return {mode == kUpward || mode == kDownward, mode == kLeftward || mode == kUpward};
}

// A rectangle at offsets from the area's top-left corner.
struct Part {
    int64_t x, y, w, h;
};

// The whole of `from` on the source, scaled into `to` on the destination, with the record's
// raster operation. Every offset lies inside the area, whose far edges the entry keeps
// within 32 bits, so the sums fit. An empty part draws nothing.
void StretchPart(const EffectContext &ctx, const Part &to, const Part &from) {
    if (to.w <= 0 || to.h <= 0 || from.w <= 0 || from.h <= 0) return;
    StretchBlt(ctx.dst, static_cast<int32_t>(ctx.dstX + to.x), static_cast<int32_t>(ctx.dstY + to.y),
               static_cast<int32_t>(to.w), static_cast<int32_t>(to.h), ctx.src, static_cast<int32_t>(ctx.srcX + from.x),
               static_cast<int32_t>(ctx.srcY + from.y), static_cast<int32_t>(from.w), static_cast<int32_t>(from.h),
               ctx.rop);
}

// The part of `whole` revealed once `n` pixels along the growth axis are shown.
Part Revealed(const Part &whole, Growth g, int64_t n) {
    Part p = whole;
    if (g.byRows) {
        p.h = n;
        if (g.fromFar) p.y = whole.y + whole.h - n;
    } else {
        p.w = n;
        if (g.fromFar) p.x = whole.x + whole.w - n;
    }
    return p;
}

// One quarter's growth: `shown` pixels revealed so far along its axis.
struct QuarterStretch {
    Part whole;
    Growth g;
    int64_t shown;
    int64_t Length() const { return g.byRows ? whole.h : whole.w; }
};

}  // namespace

int32_t Stretch(EffectContext *context) {
    // A negative step would never end the walk; the entry refuses it, and so does the routine
    // for a record that did not come through the entry.
    if (!DrawableRecord(context)) return EFX_ERR_PARAMETER;
    const int64_t member = int64_t{context->code} - EFX_RANGE_STRETCH_FIRST;
    if (member < 0 || member >= static_cast<int64_t>(std::size(kWholeArea))) return EFX_ERR_PARAMETER;
    const Growth g = kWholeArea[member];
    const EffectContext &ctx = *context;

    Stepper walk(ctx);
    const Part whole{0, 0, walk.W, walk.H};
    const int64_t length = g.byRows ? walk.H : walk.W;
    if (!walk.Start(CeilDiv(length, walk.S))) return walk.Result();
    // The revealed part grows by a step each time (the last by what is left) and always
    // shows the whole source, squeezed along the growth axis; the last step is 1:1.
    walk.StepAlong(length, [&](int64_t shown, int64_t k) { StretchPart(ctx, Revealed(whole, g, shown + k), whole); });
    return walk.Result();
}

int32_t StretchDigits(EffectContext *context, int32_t d3, int32_t d2, int32_t d1, int32_t d0) {
    // The codes give modes 0..3 only. A quarter that has grown to its full size drops out
    // without a wait or a report; here the wait comes before the report.
    return DrawQuartersInTurn(
        context, kLeftward, kDownward, {d3, d2, d1, d0},
        [](const Quadrant &q) {
            return QuarterStretch{{q.x, q.y, q.width, q.height}, GrowthOf(q.mode), 0};
        },
        [&](const QuarterStretch &q) { return CeilDiv(q.Length(), context->step); },
        [&](QuarterStretch &q, core::StepPacer &pacer) {
            const int64_t length = q.Length();
            if (q.shown >= length) return QuarterVisit::Finished;
            q.shown += std::min<int64_t>(context->step, length - q.shown);
            StretchPart(*context, Revealed(q.whole, q.g, q.shown), q.whole);
            pacer.Wait();
            return pacer.Report() ? QuarterVisit::Stepped : QuarterVisit::Stopped;
        });
}

}  // namespace zefx::effects
