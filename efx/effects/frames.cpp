// The frame effects, codes 3000 to 3005: the source revealed as concentric rectangular rings
// a step thick, closing from the border toward the centre, opening from the centre toward
// the border, every other ring first and then the rings left out, or out and back. All six
// are arrangements of three ring operations: the closing ring, the closing skip and the
// opening ring.
//
// Rings are kept in int64_t: opening rings grow past the area by up to a step on each side
// and the step may be as large as INT32_MAX. Every copy is clipped to the area first.
#include "effects/dispatch.h"
#include "effects/walks.h"

#include <zefx/efx.h>

#include <algorithm>
#include <cstdint>

namespace zefx::effects {

namespace {

// A ring's outer rectangle in area offsets, right and bottom exclusive.
struct Ring {
    int64_t l, t, r, b;
};

// One routine's copies, reports and waits.
class FrameWalk {
public:
    explicit FrameWalk(const EffectContext &context)
        : ctx_(context),
          pacer_(context.delay),
          W(context.width),
          H(context.height),
          S(context.step),
          m(std::min(W, H) / 2) {}

    bool Start(int64_t steps) { return pacer_.Start(steps); }

    // The source at the same offsets, clipped to the area; nothing when nothing is left.
    void Copy(int64_t x, int64_t y, int64_t w, int64_t h) const { CopyWithinArea(ctx_, x, y, w, h); }

    // Report, then wait. False when the callback asked to stop (the wait is skipped then).
    // A walk that takes more steps than it counted reports nothing past 100.
    bool Step() { return pacer_.Step(); }
    // Steps left before the count is reached (the percent is below 100 until then).
    bool BelowCount() const { return pacer_.BelowCount(); }

    // Draws the ring and moves the rectangle inward past it.
    void ClosingRing(Ring &q) const {
        const int64_t w = q.r - q.l;
        const int64_t h1 = std::min(S, q.b - q.t);
        Copy(q.l, q.t, w, h1);
        q.t += h1;
        const int64_t h2 = std::min(S, q.b - q.t);
        q.b -= h2;
        Copy(q.l, q.b, w, h2);
        const int64_t g = q.b - q.t;
        const int64_t w1 = std::min(S, w);
        Copy(q.l, q.t, w1, g);
        q.l += w1;
        const int64_t w2 = std::min(S, q.r - q.l);
        q.r -= w2;
        Copy(q.r, q.t, w2, g);
    }
    // Moves the rectangle inward past one ring without drawing.
    void ClosingSkip(Ring &q) const {
        q.t += std::min(S, q.b - q.t);
        q.b -= std::min(S, q.b - q.t);
        q.l += std::min(S, q.r - q.l);
        q.r -= std::min(S, q.r - q.l);
    }
    // Draws the ring at a fixed rectangle: top and bottom strips, then left and right.
    void OpeningRing(const Ring &q) const {
        const int64_t h = std::min(S, q.b - q.t);
        Copy(q.l, q.t, q.r - q.l, h);
        Copy(q.l, q.b - h, q.r - q.l, h);
        const int64_t t2 = q.t + h, g = q.b - h - t2, w = std::min(S, q.r - q.l);
        Copy(q.l, t2, w, g);
        Copy(q.r - w, t2, w, g);
    }
    void Grow(Ring &q) const {
        q.l -= S;
        q.t -= S;
        q.r += S;
        q.b += S;
    }

    Ring Whole() const { return {0, 0, W, H}; }
    Ring Centre() const { return {m, m, W - m, H - m}; }
    // The ring one in from the border, where the rings the first interlaced pass skipped begin.
    Ring OneIn() const {
        const int64_t t = std::min(H, S), l = std::min(W, S);
        return {l, t, W - std::min(W - l, S), H - std::min(H - t, S)};
    }

    // Every other ring closing from q: ring, skip, step. False when stopped. When asked,
    // *inside gets the rectangle the last ring drawn left inside it, and *drew whether any
    // ring was drawn.
    bool ClosingInterlaced(Ring q, Ring *inside = nullptr, bool *drew = nullptr) {
        while (q.l < q.r) {
            if (q.b <= q.t) break;
            ClosingRing(q);
            if (inside) *inside = q;
            if (drew) *drew = true;
            ClosingSkip(q);
            if (!Step()) return false;
        }
        return true;
    }
    // Every other ring opening from q outward. False when stopped; *last gets the last
    // ring drawn.
    bool OpeningInterlaced(Ring q, Ring *last = nullptr) {
        while (q.l > -S) {
            OpeningRing(q);
            if (last) *last = q;
            Grow(q);
            if (q.l > -S) Grow(q);
            if (!Step()) return false;
        }
        return true;
    }

    int32_t Result() const { return pacer_.Result(); }

    // ((min(W, H) + S - 1) / S + 1) / 2 and (m + 2S - 1) / S.
    int64_t ClosingCount() const { return (CeilDiv(std::min(W, H), S) + 1) / 2; }
    int64_t OpeningCount() const { return (m + 2 * S - 1) / S; }

private:
    const EffectContext &ctx_;
    core::StepPacer pacer_;

public:
    const int64_t W, H, S, m;
};

// 3000: rings close from the border to the centre.
int32_t Closing(FrameWalk &walk) {
    if (!walk.Start(walk.ClosingCount())) return walk.Result();
    if (walk.W <= 0) return walk.Result();
    Ring q = walk.Whole();
    do {
        if (q.b <= q.t) break;
        walk.ClosingRing(q);
        if (!walk.Step()) return walk.Result();
    } while (q.r > q.l);
    return walk.Result();
}

// 3001: rings open from the centre to the border.
int32_t Opening(FrameWalk &walk) {
    if (!walk.Start(walk.OpeningCount())) return walk.Result();
    Ring q = walk.Centre();
    while (q.l > -walk.S) {
        walk.OpeningRing(q);
        walk.Grow(q);
        if (!walk.Step()) return walk.Result();
    }
    return walk.Result();
}

// 3002: every other ring closes from the border, then the rings left out.
int32_t ClosingTwice(FrameWalk &walk) {
    if (!walk.Start(walk.ClosingCount())) return walk.Result();
    if (walk.W <= 0) return walk.Result();
    if (walk.ClosingInterlaced(walk.Whole())) walk.ClosingInterlaced(walk.OneIn());
    return walk.Result();
}

// 3003: every other ring opens from the centre, then the rings left out.
int32_t OpeningTwice(FrameWalk &walk) {
    if (!walk.Start(walk.OpeningCount())) return walk.Result();
    Ring q = walk.Centre();
    if (!walk.OpeningInterlaced(q)) return walk.Result();
    walk.Grow(q);
    walk.OpeningInterlaced(q);
    return walk.Result();
}

// 3004: every other ring closes from the border, then the rings left out open from the
// innermost of them back to the border.
int32_t ClosingThenOpening(FrameWalk &walk) {
    if (!walk.Start(walk.ClosingCount())) return walk.Result();
    if (walk.W <= 0) return walk.Result();
    Ring inside{};
    bool drew = false;
    if (!walk.ClosingInterlaced(walk.Whole(), &inside, &drew)) return walk.Result();
    // An empty area has no rings at all: nothing to open.
    if (!drew) return walk.Result();
    // The innermost ring pass 1 skipped: walk inward over the skipped rings, drawing nothing.
    Ring q = walk.OneIn(), start = inside;
    while (q.l < q.r && q.t < q.b) {
        start = q;
        const int64_t h1 = std::min(walk.S, q.b - q.t);
        q.t += h1;
        q.b -= std::min(walk.S, q.b - q.t);
        const int64_t w1 = std::min(walk.S, q.r - q.l);
        q.l += w1;
        q.r -= std::min(walk.S, q.r - q.l);
        walk.ClosingSkip(q);
    }
    // With no skipped ring, the ring opened first is the empty inside of pass 1's last
    // ring: the walk still takes its step, one past the count, which only waits.
    walk.OpeningInterlaced(start);
    return walk.Result();
}

// 3005: every other ring opens from the centre, then the rings left out close from the
// border. The rings of the second pass are the first pass's grid one ring further out.
int32_t OpeningThenClosing(FrameWalk &walk) {
    if (!walk.Start(walk.OpeningCount())) return walk.Result();
    const Ring centre = walk.Centre();
    Ring last = centre;
    if (!walk.OpeningInterlaced(centre, &last)) return walk.Result();
    const int64_t S = walk.S;
    Ring q;
    if (last.l == centre.l && last.t == centre.t) {
        // Pass 1 drew only the central line (or point): a ring that thin cannot say how far
        // the next one reaches, so pass 2 starts at the ring a step outside it, the one pass
        // 1 skipped, which with the line covers the area.
        q = centre;
        walk.Grow(q);
    } else {
        q.t = last.t - std::min(S, last.b - last.t);
        q.b = last.b + std::min(S, last.b - q.t);
        q.l = last.l - std::min(S, last.r - last.l);
        q.r = last.r + std::min(S, last.r - q.l);
    }
    // The first ring may lie wholly outside the area: it copies nothing but is a step. The
    // walk may take one step more than it counted; once the count is reached, the rings
    // left are drawn without report or wait.
    while (q.l < q.r) {
        if (q.b <= q.t) break;
        walk.ClosingRing(q);
        walk.ClosingSkip(q);
        if (walk.BelowCount() && !walk.Step()) return walk.Result();
    }
    return walk.Result();
}

}  // namespace

int32_t Frame(EffectContext *context) {
    FrameWalk walk(*context);
    switch (context->code) {
        case 3000: return Closing(walk);
        case 3001: return Opening(walk);
        case 3002: return ClosingTwice(walk);
        case 3003: return OpeningTwice(walk);
        case 3004: return ClosingThenOpening(walk);
        case 3005: return OpeningThenClosing(walk);
        default: return EFX_ERR_PARAMETER;
    }
}

}  // namespace zefx::effects
