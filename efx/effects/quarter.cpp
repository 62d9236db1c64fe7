// The quarter wipes, codes 2043..2554: the area's four quarters each wiped on its own, the
// quarters taking turns strip by strip. Four digits of the code give each quarter its mode:
// a straight wipe from one of its edges (0..3) or a staircase of square blocks from one of
// its corners (4..7).
#include "effects/dispatch.h"
#include "effects/quadrant.h"
#include "effects/walks.h"

#include <zefx/efx.h>

#include <algorithm>
#include <cstdint>

namespace zefx::effects {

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

// One quarter's progress. Counters are kept in 64 bits: a quarter near the 32-bit limits
// plus a step near them would overflow the rounding and the diagonal's advance.
struct WipingQuarter {
    Quadrant q;
    int64_t c;   // columns: the next column to copy (rightward) or the last copied (leftward)
    int64_t r;   // rows, likewise
    int64_t d;   // the diagonal reached, in pixels along the width
};

int64_t QuarterSteps(const Quadrant &q, int64_t s) {
    switch (q.mode) {
        case kLeftward:
        case kRightward: return CeilDiv(q.width, s);
        case kUpward:
        case kDownward: return CeilDiv(q.height, s);
        default: return CeilDiv(int64_t{q.width} + q.height, s);
    }
}

WipingQuarter StartWipe(const Quadrant &q) {
    WipingQuarter w{q, 0, 0, 0};
    if (q.mode == kLeftward) w.c = q.width;
    if (q.mode == kUpward) w.r = q.height;
    return w;
}

// Copies the block at offset (a, b) inside the quarter, the same offset on both surfaces.
// Every offset lies inside the area, whose far edges the entry keeps within 32 bits.
void CopyBlock(const EffectContext &ctx, const Quadrant &q, int64_t a, int64_t b, int64_t cw, int64_t ch) {
    CopyArea(ctx, int64_t{q.x} + a, int64_t{q.y} + b, cw, ch);
}

// One anti-diagonal of S x S blocks, walked from the top-left corner's point of view and
// mirrored for the other corners. Past the last block column the diagonal starts lower down
// that column; the last column may be narrower than a block.
void CopyDiagonal(const EffectContext &ctx, WipingQuarter &w, int64_t s) {
    const int64_t width = w.q.width, height = w.q.height;
    const bool fromRight = w.q.mode == kFromBottomRight || w.q.mode == kFromTopRight;
    const bool fromBottom = w.q.mode == kFromBottomRight || w.q.mode == kFromBottomLeft;
    StaircaseDiagonal(width, height, s, w.d, true, [&](int64_t xs, int64_t r, int64_t cw, int64_t rh) {
        const int64_t a = fromRight ? width - cw - xs : xs;
        const int64_t b = fromBottom ? height - r - rh : r;
        CopyBlock(ctx, w.q, a, b, cw, rh);
    });
    w.d += s;
}

// The next strip of a straight wipe across `extent`: forward from 0, or backward from the
// far edge; `at` is where the strips copied so far end. copy(at, k) copies k from at.
// False, copying nothing, when the wipe has arrived.
template <class F>
bool NextStrip(int64_t &at, int64_t extent, bool forward, int64_t s, F &&copy) {
    if (forward ? at >= extent : at < 1) return false;
    const int64_t k = std::min(s, forward ? extent - at : at);
    if (!forward) at -= k;
    copy(at, k);
    if (forward) at += k;
    return true;
}

// Copies the quarter's next strip or diagonal. Returns false, copying nothing, when the
// quarter was already finished.
bool Advance(const EffectContext &ctx, WipingQuarter &w, int64_t s) {
    const int64_t width = w.q.width, height = w.q.height;
    switch (w.q.mode) {
        case kRightward:
        case kLeftward:
            return NextStrip(w.c, width, w.q.mode == kRightward, s,
                             [&](int64_t x, int64_t k) { CopyBlock(ctx, w.q, x, 0, k, height); });
        case kDownward:
        case kUpward:
            return NextStrip(w.r, height, w.q.mode == kDownward, s,
                             [&](int64_t y, int64_t k) { CopyBlock(ctx, w.q, 0, y, width, k); });
        default: {
            if (w.d >= width + height) return false;
            CopyDiagonal(ctx, w, s);
            return true;
        }
    }
}

}  // namespace

int32_t QuarterWipe(EffectContext *context, int32_t d3, int32_t d2, int32_t d1, int32_t d0) {
    // The codes give four straight or four diagonal modes, but every quarter runs on its
    // own, so any mix works. One strip or diagonal a visit.
    return DrawQuartersInTurn(
        context, kLeftward, kFromTopLeft, {d3, d2, d1, d0}, StartWipe,
        [&](const WipingQuarter &w) { return QuarterSteps(w.q, context->step); },
        [&](WipingQuarter &w, core::StepPacer &pacer) {
            if (!Advance(*context, w, context->step)) return QuarterVisit::Finished;
            return pacer.Step() ? QuarterVisit::Stepped : QuarterVisit::Stopped;
        });
}

}  // namespace zefx::effects
