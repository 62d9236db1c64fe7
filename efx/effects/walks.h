// The walks shared by the strip, block and symmetric wipes: a stepper that copies from the
// source at the same offset on both surfaces and reports and waits after each step, the
// staircase diagonal, the interlaced strip walks, the copy-then-skip block walk and the
// edge-bar surface. Each member of the class is a short arrangement of these.
//
// All arithmetic is in int64_t: the area may reach the 32-bit limits and the step may be
// as large as INT32_MAX, so sums such as x + S or W + H must not wrap.
#pragma once

#include "core/progress.h"
#include "effects/context.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

// (a + s - 1) / s for a >= 0, s > 0, without overflow.
constexpr int64_t EfxCeilDiv(int64_t a, int64_t s) { return a <= 0 ? 0 : (a + s - 1) / s; }

// A record the entry would have refused, reached by a direct call, is not drawn: a
// negative size, or a step below 1 with which the walks would never end.
inline bool EfxDrawableRecord(const EfxContext *p) {
    return p != nullptr && p->nWidth >= 0 && p->nHeight >= 0 && p->nStep > 0;
}

// Whether the four quarter modes of a parametric code all lie in lo..hi.
inline bool EfxModesWithin(int32_t lo, int32_t hi, int32_t d3, int32_t d2, int32_t d1, int32_t d0) {
    for (int32_t m : {d3, d2, d1, d0})
        if (m < lo || m > hi) return false;
    return true;
}

// A step count as the progress reports take it (32-bit unsigned).
constexpr uint32_t EfxStepCount(int64_t n) {
    return n <= 0 ? 0u : n >= int64_t{UINT32_MAX} ? UINT32_MAX : static_cast<uint32_t>(n);
}

// One routine's drawing and pacing: copies at area offsets, and the step that ends a round.
class EfxStepper {
public:
    explicit EfxStepper(const EfxContext &context)
        : ctx_(context), W(context.nWidth), H(context.nHeight), S(context.nStep) {}

    // Looks up the callback and reports 0. False when the callback asked to stop.
    bool Start(int64_t nSteps);
    // copy(x, y, w, h): the source at the same offsets onto the destination, with the
    // record's raster operation. Empty or negative sizes draw nothing.
    void Copy(int64_t x, int64_t y, int64_t w, int64_t h) const;
    // The end of a round: report, then wait. False when the callback asked to stop; the
    // wait of that step is skipped. Steps beyond the count report nothing.
    bool Step();
    // 1, or the value with which the callback stopped the walk.
    int32_t Result() const { return nResult_; }
    const EfxContext &Context() const { return ctx_; }

private:
    const EfxContext &ctx_;
    EfxProgress progress_{};
    int32_t nResult_ = 1;
    uint32_t nTaken_ = 0;  // steps reported so far

public:
    const int64_t W, H, S;  // the area's size and the step
};

// The area seen along one axis: columns (strips across the width, full height) or rows
// (strips down the height, full width). u runs along the axis, v across it.
struct EfxAxis {
    EfxStepper &walk;
    bool bRows;
    int64_t Length() const { return bRows ? walk.H : walk.W; }
    int64_t Breadth() const { return bRows ? walk.W : walk.H; }
    // A block at (u, v) of size du x dv in axis terms.
    void Copy(int64_t u, int64_t v, int64_t du, int64_t dv) const {
        if (bRows)
            walk.Copy(v, u, dv, du);
        else
            walk.Copy(u, v, du, dv);
    }
    // The whole strip [u, u + du) across the area.
    void Strip(int64_t u, int64_t du) const { Copy(u, 0, du, Breadth()); }
};

// The last strip of a walk, for walks that turn back over what it skipped.
struct EfxStripEnd {
    bool bStopped = false;   // the callback asked to stop
    bool bAny = false;       // a strip was copied
    int64_t x = 0, w = 0;    // the last strip copied
};

// Every other strip of step s going up from x within [x, end): copy [x, x + w), step,
// skip the next strip, and so on. pfnStrip(x, w) copies one strip.
template <class F>
EfxStripEnd EfxStripsForward(EfxStepper &walk, int64_t x, int64_t end, F &&pfnStrip) {
    EfxStripEnd last;
    const int64_t s = walk.S;
    while (x < end) {
        const int64_t w = std::min(s, end - x);
        pfnStrip(x, w);
        last = {false, true, x, w};
        if (!walk.Step()) {
            last.bStopped = true;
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
EfxStripEnd EfxStripsBackward(EfxStepper &walk, int64_t r, F &&pfnStrip) {
    EfxStripEnd last;
    const int64_t s = walk.S;
    while (r > 0) {
        const int64_t w = std::min(s, r);
        const int64_t x = r - w;
        pfnStrip(x, w);
        last = {false, true, x, w};
        if (!walk.Step()) {
            last.bStopped = true;
            return last;
        }
        if (x < 1) break;
        r = x - std::min(s, x);
    }
    return last;
}

// The copy-then-skip walk of one column (or row) of blocks: from v, copy a block of up to s,
// skip the next, and so on to `length`. pfnBlock(v, dv) copies one block.
template <class F>
void EfxCopyThenSkip(int64_t v, int64_t length, int64_t s, F &&pfnBlock) {
    while (v < length) {
        const int64_t dv = std::min(s, length - v);
        pfnBlock(v, dv);
        v += dv;
        if (v >= length) break;
        v += std::min(s, length - v);
    }
}

// One anti-diagonal d of s x s blocks of the staircase over a w x h area, from its top-left
// corner: the blocks (c, r) with c + r = d, c a multiple of s from the left. With the
// rounded start (Wr = ceil(w / s) * s), a diagonal past the last block column starts there;
// without it the diagonal starts at c = d, r = 0 and blocks right of the area come out
// empty. pfnBlock(xs, r, cw, rh) receives each block clipped to the area (cw may be <= 0
// for such an empty block; the stepper's copy draws nothing then).
template <class F>
void EfxStaircaseDiagonal(int64_t w, int64_t h, int64_t s, int64_t d, bool bRoundedStart, F &&pfnBlock) {
    int64_t c = d, r = 0;
    if (bRoundedStart) {
        const int64_t wr = EfxCeilDiv(w, s) * s;
        if (d >= wr) {
            c = wr - s;
            r = d - wr + s;
        }
    }
    while (c > -s && r < h) {
        const int64_t xs = std::max<int64_t>(c, 0);
        const int64_t cw = std::min(c + s, w) - xs;
        const int64_t rh = std::min(s, h - r);
        pfnBlock(xs, r, cw, rh);
        r += rh;
        c -= s;
    }
}

// The edge-bar surface of the plain wipes: a compatible surface of bw x bh painted with the
// bar colour, kept in the record's scratch fields. Returns 1, or -1 when the surface or its
// bitmap cannot be made (nothing is left behind then).
int32_t EfxEdgeBarCreate(EfxContext *pContext, int32_t bw, int32_t bh);
// Puts the old bitmap back and deletes the bitmap and the surface; harmless when none.
void EfxEdgeBarRelease(EfxContext *pContext);

// Releases the edge-bar surface when it goes out of scope, on every return.
class EfxEdgeBarScope {
public:
    explicit EfxEdgeBarScope(EfxContext *pContext) : pContext_(pContext) {}
    ~EfxEdgeBarScope() { EfxEdgeBarRelease(pContext_); }
    EfxEdgeBarScope(const EfxEdgeBarScope &) = delete;
    EfxEdgeBarScope &operator=(const EfxEdgeBarScope &) = delete;

private:
    EfxContext *pContext_;
};
