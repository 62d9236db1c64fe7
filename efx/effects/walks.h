// The walks shared by the strip, block and symmetric wipes: a stepper that copies from the
// source at the same offset on both surfaces and reports and waits after each step, the
// staircase diagonal, the interlaced strip walks, the copy-then-skip block walk and the
// edge-bar surface. Each member of the class is a short arrangement of these.
//
// All arithmetic is in int64_t: the area may reach the 32-bit limits and the step may be
// as large as INT32_MAX, so sums such as x + S or W + H must not wrap.
#pragma once

#include "core/scoped.h"
#include "core/step_pacer.h"
#include "effects/area_copy.h"
#include "effects/context.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace zefx::effects {

// (a + s - 1) / s for a >= 0, s > 0, without overflow.
constexpr int64_t CeilDiv(int64_t a, int64_t s) { return a <= 0 ? 0 : (a + s - 1) / s; }

// A record the entry would have refused, reached by a direct call, is not drawn: a
// negative size, or a step below 1 with which the walks would never end.
inline bool DrawableRecord(const EffectContext *p) {
    return p != nullptr && p->width >= 0 && p->height >= 0 && p->step > 0;
}

// Whether the four quarter modes of a parametric code all lie in lo..hi.
inline bool ModesWithin(int32_t lo, int32_t hi, int32_t d3, int32_t d2, int32_t d1, int32_t d0) {
    for (int32_t m : {d3, d2, d1, d0})
        if (m < lo || m > hi) return false;
    return true;
}

// One routine's drawing and pacing: copies at area offsets, and the step that ends a round.
class Stepper {
public:
    explicit Stepper(const EffectContext &context)
        : ctx_(context), pacer_(context.delay), W(context.width), H(context.height), S(context.step) {}

    // Looks up the callback and reports 0. False when the callback asked to stop.
    bool Start(int64_t steps) { return pacer_.Start(steps); }
    // copy(x, y, w, h): the source at the same offsets onto the destination, with the
    // record's raster operation. Empty or negative sizes draw nothing.
    void Copy(int64_t x, int64_t y, int64_t w, int64_t h) const { CopyArea(ctx_, x, y, w, h); }
    // The end of a round: report, then wait. False when the callback asked to stop; the
    // wait of that step is skipped. Steps beyond the count report nothing.
    bool Step() { return pacer_.Step(); }
    // 1, or the value with which the callback stopped the walk.
    int32_t Result() const { return pacer_.Result(); }
    const EffectContext &Context() const { return ctx_; }
    // Strips of up to a step from 0 to `length`, in order, each followed by a step:
    // strip(u, du) draws the one at u. False when the callback stopped the walk.
    template <class F>
    bool StepAlong(int64_t length, F &&strip) {
        for (int64_t u = 0; u < length;) {
            const int64_t du = std::min(S, length - u);
            strip(u, du);
            u += du;
            if (!Step()) return false;
        }
        return true;
    }

private:
    const EffectContext &ctx_;
    core::StepPacer pacer_;

public:
    const int64_t W, H, S;  // the area's size and the step
};

// The area seen along one axis: columns (strips across the width, full height) or rows
// (strips down the height, full width). u runs along the axis, v across it.
struct Axis {
    Stepper &walk;
    bool byRows;
    int64_t Length() const { return byRows ? walk.H : walk.W; }
    int64_t Breadth() const { return byRows ? walk.W : walk.H; }
    // A block at (u, v) of size du x dv in axis terms.
    void Copy(int64_t u, int64_t v, int64_t du, int64_t dv) const {
        if (byRows)
            walk.Copy(v, u, dv, du);
        else
            walk.Copy(u, v, du, dv);
    }
    // The whole strip [u, u + du) across the area.
    void Strip(int64_t u, int64_t du) const { Copy(u, 0, du, Breadth()); }
};

// A walk of one strip a step along an axis, from 0 to its length: strip(axis, u, du) draws
// the strip at u, and a report and wait follow it. Returns 1 or the callback's stop value.
template <class F>
int32_t WalkAlongAxis(const EffectContext &context, bool byRows, F &&strip) {
    Stepper walk(context);
    const Axis axis{walk, byRows};
    if (!walk.Start(CeilDiv(axis.Length(), walk.S))) return walk.Result();
    walk.StepAlong(axis.Length(), [&](int64_t u, int64_t du) { strip(axis, u, du); });
    return walk.Result();
}

// The last strip of a walk, for walks that turn back over what it skipped.
struct StripEnd {
    bool stopped = false;    // the callback asked to stop
    bool any = false;        // a strip was copied
    int64_t x = 0, w = 0;    // the last strip copied
};

// Every other strip of step s going up from x within [x, end): copy [x, x + w), step,
// skip the next strip, and so on. strip(x, w) copies one strip.
template <class F>
StripEnd StripsForward(Stepper &walk, int64_t x, int64_t end, F &&strip) {
    StripEnd last;
    const int64_t s = walk.S;
    while (x < end) {
        const int64_t w = std::min(s, end - x);
        strip(x, w);
        last = {false, true, x, w};
        if (!walk.Step()) {
            last.stopped = true;
            return last;
        }
        const int64_t e = x + w;
        if (e >= end) break;
        x = e + std::min(s, end - e);
    }
    return last;
}

// Every other strip going down from r within [0, r): copy [r - w, r), step, skip one.
template <class F>
StripEnd StripsBackward(Stepper &walk, int64_t r, F &&strip) {
    StripEnd last;
    const int64_t s = walk.S;
    while (r > 0) {
        const int64_t w = std::min(s, r);
        const int64_t x = r - w;
        strip(x, w);
        last = {false, true, x, w};
        if (!walk.Step()) {
            last.stopped = true;
            return last;
        }
        if (x < 1) break;
        r = x - std::min(s, x);
    }
    return last;
}

// The copy-then-skip walk of one column (or row) of blocks: from v, copy a block of up to s,
// skip the next, and so on to `length`. block(v, dv) copies one block.
template <class F>
void CopyThenSkip(int64_t v, int64_t length, int64_t s, F &&block) {
    while (v < length) {
        const int64_t dv = std::min(s, length - v);
        block(v, dv);
        v += dv;
        if (v >= length) break;
        v += std::min(s, length - v);
    }
}

// One anti-diagonal d of s x s blocks of the staircase over a w x h area, from its top-left
// corner: the blocks (c, r) with c + r = d, c a multiple of s from the left. With the
// rounded start (Wr = ceil(w / s) * s), a diagonal past the last block column starts there;
// without it the diagonal starts at c = d, r = 0 and blocks right of the area come out
// empty. block(xs, r, cw, rh) receives each block clipped to the area (cw may be <= 0
// for such an empty block; the stepper's copy draws nothing then).
template <class F>
void StaircaseDiagonal(int64_t w, int64_t h, int64_t s, int64_t d, bool roundedStart, F &&block) {
    int64_t c = d, r = 0;
    if (roundedStart) {
        const int64_t wr = CeilDiv(w, s) * s;
        if (d >= wr) {
            c = wr - s;
            r = d - wr + s;
        }
    }
    while (c > -s && r < h) {
        const int64_t xs = std::max<int64_t>(c, 0);
        const int64_t cw = std::min(c + s, w) - xs;
        const int64_t rh = std::min(s, h - r);
        block(xs, r, cw, rh);
        r += rh;
        c -= s;
    }
}

// The edge-bar surface of the plain wipes: a compatible surface of bw x bh painted with the
// bar colour, owned by the wipe that draws it and released with it on every return.
class EdgeBar {
public:
    // Returns 1, or -1 when the surface, its bitmap or the bar's brush cannot be made
    // (nothing is left behind then).
    int32_t Make(HDC like, int32_t bw, int32_t bh, COLORREF colour);
    // The bar's surface; null until Make succeeds.
    HDC dc() const { return surface_.dc(); }

private:
    ScratchSurface surface_;
};

}  // namespace zefx::effects
