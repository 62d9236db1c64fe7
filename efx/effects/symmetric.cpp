// Symmetric wipes, codes 2022 to 2042: interlaced strips converging on the centre or
// diverging from it, mirrored halves, double staircases and chevrons, split wipes and
// cross-shaped openings. One function per code; the walks they share are in walks.h.
#include "effects/dispatch.h"
#include "effects/walks.h"

#include <zefx/efx.h>

namespace zefx::effects {

namespace {

// ---- converging and diverging interlaced strips (2022..2025) ----

// From both edges toward the centre: each step one strip on each side, then one skipped on
// each side; pass 2 walks the strips left out the same way.
int32_t Converge(EffectContext *context, bool byRows) {
    Stepper walk(*context);
    Axis axis{walk, byRows};
    const int64_t L = axis.Length(), S = walk.S;
    auto pass = [&](int64_t lo, int64_t hi) {
        while (hi > lo) {
            const int64_t w = std::min(S, hi - lo);
            axis.Strip(lo, w);
            lo += w;
            const int64_t w2 = std::min(S, hi - lo);
            if (w2 != 0) {
                hi -= w2;
                axis.Strip(hi, w2);
            }
            if (hi > lo) {
                lo += std::min(S, hi - lo);
                hi -= std::min(S, hi - lo);
            }
            if (!walk.Step()) return false;
        }
        return true;
    };
    if (!walk.Start((CeilDiv(L, S) + 1) / 2)) return walk.Result();
    if (pass(0, L)) pass(S, L - S);
    return walk.Result();
}

// From the centre toward both edges: the centre strip first, then a strip on each side
// every step with one skipped between; pass 2 fills the strips left out.
int32_t Diverge(EffectContext *context, bool byRows) {
    Stepper walk(*context);
    Axis axis{walk, byRows};
    const int64_t L = axis.Length(), S = walk.S;
    const int64_t m = std::max<int64_t>(L - S, 0) / 2;
    auto pass = [&](int64_t l, int64_t r) {
        while (l > 0 || r < L) {
            const int64_t w = std::min(S, l);
            if (w != 0) {
                l -= w;
                axis.Strip(l, w);
            }
            const int64_t w2 = std::min(S, L - r);
            if (w2 != 0) {
                if (r > l) axis.Strip(r, w2);  // the centre strip is copied once, on the left
                r += w2;
            }
            l -= std::min(S, l);
            r += std::min(S, L - r);
            if (!walk.Step()) return false;
        }
        return true;
    };
    if (!walk.Start(CeilDiv(L - m, S))) return walk.Result();
    const int64_t l0 = std::min(S + m, L);
    if (pass(l0, m)) pass(l0 - std::min(l0, S), m + std::min(L - m, S));
    return walk.Result();
}

int32_t Wipe2022(EffectContext *p) { return Converge(p, false); }
int32_t Wipe2023(EffectContext *p) { return Diverge(p, false); }
int32_t Wipe2024(EffectContext *p) { return Converge(p, true); }
int32_t Wipe2025(EffectContext *p) { return Diverge(p, true); }

// ---- mirrored halves (2026..2029) ----

// Walks strips in the first half [0, half) and copies each with its mirror in the second.
// Toward the centre and back (2026, 2028), or from the centre out and back (2027, 2029).
int32_t MirroredHalves(EffectContext *context, bool byRows, bool fromCentre) {
    Stepper walk(*context);
    Axis axis{walk, byRows};
    const int64_t L = axis.Length(), S = walk.S;
    const int64_t half = (L + 1) / 2;
    auto mirrored = [&](int64_t x, int64_t w) {
        axis.Strip(x, w);
        axis.Strip(L - w - x, w);
    };
    if (!walk.Start((CeilDiv(L, S) + 1) / 2)) return walk.Result();
    if (half == 0) return walk.Result();

    if (!fromCentre) {
        const StripEnd last = StripsForward(walk, 0, half, mirrored);
        if (last.stopped) return walk.Result();
        // Back from the centre over the strips skipped. When pass 1 ended with a skip, the
        // first strip back starts one step beyond the skipped one's left edge, keeping the
        // walk on pass 1's grid; its extra width, past the centre, lies over the mirror side's
        // pixels already revealed or revealed by this same step.
        const int64_t e = last.x + last.w;
        const int64_t start = e >= half ? last.x : e + S;
        StripsBackward(walk, start, mirrored);
        return walk.Result();
    }

    // Pass 1: a half-width first strip at the centre, which with its mirror makes one strip
    // of about a step, then every other strip toward the edge.
    const int64_t f = std::min((S + 1) / 2, half);
    StripEnd last{false, true, half - f, f};
    mirrored(last.x, last.w);
    if (!walk.Step()) return walk.Result();
    if (last.x >= 1) {
        const StripEnd more = StripsBackward(walk, last.x - std::min(S, last.x), mirrored);
        if (more.stopped) return walk.Result();
        if (more.any) last = more;
    }
    // Pass 2: from the edge back to the centre. A strip pass 1 skipped at the edge may be
    // narrower than a step: it goes first, with its own width.
    int64_t x = last.x + last.w;
    if (last.x >= 1) {
        mirrored(0, last.x);
        if (!walk.Step()) return walk.Result();
    }
    StripsForward(walk, x, half, mirrored);
    return walk.Result();
}

int32_t Wipe2026(EffectContext *p) { return MirroredHalves(p, false, false); }
int32_t Wipe2027(EffectContext *p) { return MirroredHalves(p, false, true); }
int32_t Wipe2028(EffectContext *p) { return MirroredHalves(p, true, false); }
int32_t Wipe2029(EffectContext *p) { return MirroredHalves(p, true, true); }

// ---- double diagonals and chevrons (2030..2037) ----

// Where a staircase block and its partner land, from the block (xs, r, cw, rh).
enum class Pair {
    TopLeftBottomRight,  // (xs, r) and (W - cw - xs, H - rh - r)
    BottomLeftTopRight,  // (xs, H - rh - r) and (W - cw - xs, r)
    BothBottom,          // (xs, H - rh - r) and (W - cw - xs, H - rh - r)
    BothTop,             // (xs, r) and (W - cw - xs, r)
    BothRight,           // (W - cw - xs, r) and (W - cw - xs, H - rh - r)
    BothLeft,            // (xs, r) and (xs, H - rh - r)
};

void CopyPair(const Stepper &walk, Pair pair, int64_t xs, int64_t r, int64_t cw, int64_t rh) {
    const int64_t W = walk.W, H = walk.H;
    const int64_t left = xs, right = W - cw - xs, top = r, bottom = H - rh - r;
    switch (pair) {
        case Pair::TopLeftBottomRight: walk.Copy(left, top, cw, rh), walk.Copy(right, bottom, cw, rh); break;
        case Pair::BottomLeftTopRight: walk.Copy(left, bottom, cw, rh), walk.Copy(right, top, cw, rh); break;
        case Pair::BothBottom: walk.Copy(left, bottom, cw, rh), walk.Copy(right, bottom, cw, rh); break;
        case Pair::BothTop: walk.Copy(left, top, cw, rh), walk.Copy(right, top, cw, rh); break;
        case Pair::BothRight: walk.Copy(right, top, cw, rh), walk.Copy(right, bottom, cw, rh); break;
        case Pair::BothLeft: walk.Copy(left, top, cw, rh), walk.Copy(left, bottom, cw, rh); break;
    }
}

// The staircase over a w x h part of the area (the whole, or a half for the chevrons),
// every block copied with its partner: diagonals d = 0, S, ... while d < end, the grid
// anchored at the corner; or, backward, the same count of diagonals from end - S down,
// each starting at its own column (the grid anchored at the diagonal `end`).
int32_t PairedStaircase(EffectContext *context, int64_t w, int64_t h, int64_t end, bool backward, Pair pair) {
    Stepper walk(*context);
    const int64_t S = walk.S;
    if (!walk.Start(CeilDiv(end, S))) return walk.Result();
    for (int64_t d = backward ? end - S : 0; backward ? d > -S : d < end; d += backward ? -S : S) {
        StaircaseDiagonal(w, h, S, d, !backward,
                          [&](int64_t xs, int64_t r, int64_t cw, int64_t rh) { CopyPair(walk, pair, xs, r, cw, rh); });
        if (!walk.Step()) return walk.Result();
    }
    return walk.Result();
}

// From two opposite corners to the middle diagonal: the diagonals up to half of W + H.
int32_t ToMiddleDiagonal(EffectContext *context, Pair pair) {
    const int64_t W = context->width, H = context->height;
    return PairedStaircase(context, W, H, (W + H + 1) / 2, false, pair);
}

// From the middle diagonal out to two opposite corners: the same diagonals in reverse
// order, each starting at its own column (the grid is anchored at the middle diagonal).
int32_t FromMiddleDiagonal(EffectContext *context, Pair pair) {
    const int64_t W = context->width, H = context->height;
    return PairedStaircase(context, W, H, (W + H + 1) / 2, true, pair);
}

// Chevrons: the staircase confined to the left half (or top half), mirrored into the other.
int32_t Chevron(EffectContext *context, Pair pair) {
    const int64_t W = context->width, H = context->height;
    const int64_t half = (W + 1) / 2;
    return PairedStaircase(context, half, H, H + half, false, pair);
}
int32_t SidewaysChevron(EffectContext *context, Pair pair) {
    const int64_t W = context->width, H = context->height;
    const int64_t halfH = (H + 1) / 2;
    return PairedStaircase(context, W, halfH, W + halfH, false, pair);
}

int32_t Wipe2030(EffectContext *p) { return ToMiddleDiagonal(p, Pair::TopLeftBottomRight); }
int32_t Wipe2031(EffectContext *p) { return ToMiddleDiagonal(p, Pair::BottomLeftTopRight); }
int32_t Wipe2032(EffectContext *p) { return FromMiddleDiagonal(p, Pair::TopLeftBottomRight); }
int32_t Wipe2033(EffectContext *p) { return FromMiddleDiagonal(p, Pair::BottomLeftTopRight); }
int32_t Wipe2034(EffectContext *p) { return Chevron(p, Pair::BothBottom); }         // up to the top centre
int32_t Wipe2035(EffectContext *p) { return Chevron(p, Pair::BothTop); }            // down to the bottom centre
int32_t Wipe2036(EffectContext *p) { return SidewaysChevron(p, Pair::BothRight); }  // to the left middle
int32_t Wipe2037(EffectContext *p) { return SidewaysChevron(p, Pair::BothLeft); }   // to the right middle

// ---- split wipes (2038, 2039) ----

// The two halves wipe in opposite directions; with an odd size the second half is the
// wider by one.
int32_t Split(EffectContext *context, bool byRows) {
    return WalkAlongAxis(*context, byRows, [](const Axis &axis, int64_t u, int64_t du) {
        const int64_t L = axis.Length(), B = axis.Breadth();
        axis.Copy(u, 0, du, B / 2);
        axis.Copy(L - du - u, B / 2, du, B - B / 2);
    });
}

int32_t Wipe2038(EffectContext *p) { return Split(p, true); }   // left half down, right half up
int32_t Wipe2039(EffectContext *p) { return Split(p, false); }  // top half right, bottom half left

// ---- cross openings (2040..2042) ----

// A plus sign centred on the area that widens by a step on each of its four sides.
int32_t Wipe2040(EffectContext *context) {
    Stepper walk(*context);
    const int64_t W = walk.W, H = walk.H, S = walk.S;
    const int64_t m = std::max<int64_t>(W - S, 0) / 2, n = std::max<int64_t>(H - S, 0) / 2;
    int64_t l = std::min(S + m, W), r = m, t = std::min(S + n, H), b = n;
    // One step per widening of the slowest of the four arms. (Half the strips across the
    // larger side undercounts: the arms grow from a centre strip that is not centred on the
    // grid, and e.g. W = 10, S = 3 takes 3 steps where that would count 2.)
    const int64_t steps = std::max({CeilDiv(l, S), CeilDiv(W - r, S), CeilDiv(t, S), CeilDiv(H - b, S)});
    if (!walk.Start(steps)) return walk.Result();
    while (l >= 1 || r < W || t > 0 || b < H) {
        // The vertical arm: a column on each side, above and below the horizontal arm.
        const int64_t w1 = std::min(S, l);
        l -= w1;
        walk.Copy(l, 0, w1, t);
        walk.Copy(l, b, w1, H - b);
        const int64_t w2 = std::min(S, W - r);
        walk.Copy(r, 0, w2, t);
        walk.Copy(r, b, w2, H - b);
        r += w2;
        // The horizontal arm: a row above and below, left and right of the vertical arm.
        const int64_t h1 = std::min(S, t);
        t -= h1;
        walk.Copy(0, t, l, h1);
        walk.Copy(r, t, W - r, h1);
        const int64_t h2 = std::min(S, H - b);
        walk.Copy(0, b, l, h2);
        walk.Copy(r, b, W - r, h2);
        b += h2;
        if (!walk.Step()) return walk.Result();
    }
    return walk.Result();
}

// The quarter lines of the height. 3H / 4 is taken in 64 bits: in 32 bits 3H wraps for
// heights above a third of the range and the band would come out wrong.
int64_t Quarter(int64_t H) { return H / 4; }
int64_t ThreeQuarters(int64_t H) { return H * 3 / 4; }

// The middle band [H/4, 3H/4) opens from the centre column to both sides; then the parts
// above and below grow outward from it.
int32_t Wipe2041(EffectContext *context) {
    Stepper walk(*context);
    const int64_t W = walk.W, H = walk.H, S = walk.S;
    int64_t q = Quarter(H), q3 = ThreeQuarters(H);
    const int64_t m = std::max<int64_t>(W - S, 0) / 2;
    int64_t l = std::min(S + m, W), r = m;
    if (!walk.Start(CeilDiv(std::max(H - q3, q), S) + CeilDiv(std::max(W - m, l), S))) return walk.Result();
    const int64_t band = q3 - q;
    while (l >= 1 || r < W) {
        const int64_t w1 = std::min(S, l);
        l -= w1;
        walk.Copy(l, q, w1, band);
        const int64_t w2 = std::min(S, W - r);
        walk.Copy(r, q, w2, band);
        r += w2;
        if (!walk.Step()) return walk.Result();
    }
    while (q >= 1 || q3 < H) {
        const int64_t h1 = std::min(S, q);
        q -= h1;
        walk.Copy(0, q, W, h1);
        const int64_t h2 = std::min(S, H - q3);
        walk.Copy(0, q3, W, h2);
        q3 += h2;
        if (!walk.Step()) return walk.Result();
    }
    return walk.Result();
}

// The top and bottom quarter bands close in from the edges; then the middle band closes
// from both sides, a strip on each side per step.
int32_t Wipe2042(EffectContext *context) {
    Stepper walk(*context);
    const int64_t W = walk.W, H = walk.H, S = walk.S;
    const int64_t q = Quarter(H), q3 = ThreeQuarters(H);
    const int64_t middleSteps = q3 != q ? (CeilDiv(W, S) + 1) / 2 : 0;
    if (!walk.Start(CeilDiv(std::max(H - q3, q), S) + middleSteps)) return walk.Result();
    for (int64_t t = 0, bt = H; t < q || bt > q3;) {
        const int64_t h = std::min(S, q - t);
        if (h != 0) {
            walk.Copy(0, t, W, h);
            t += h;
        }
        const int64_t h2 = std::min(S, bt - q3);
        if (h2 != 0) {
            bt -= h2;
            walk.Copy(0, bt, W, h2);
        }
        if (!walk.Step()) return walk.Result();
    }
    if (q3 == q) return walk.Result();
    for (int64_t lo = 0, hi = W; hi > lo;) {
        const int64_t w = std::min(S, hi - lo);
        walk.Copy(lo, q, w, q3 - q);
        lo += w;
        const int64_t w2 = std::min(S, hi - lo);
        if (w2 != 0) {
            hi -= w2;
            walk.Copy(hi, q, w2, q3 - q);
        }
        if (!walk.Step()) return walk.Result();
    }
    return walk.Result();
}

}  // namespace

int32_t SymmetricWipe(EffectContext *context) {
    // One routine per code, 2022 to 2042.
    static constexpr Routine kMembers[] = {Wipe2022, Wipe2023, Wipe2024, Wipe2025, Wipe2026, Wipe2027, Wipe2028,
                                           Wipe2029, Wipe2030, Wipe2031, Wipe2032, Wipe2033, Wipe2034, Wipe2035,
                                           Wipe2036, Wipe2037, Wipe2038, Wipe2039, Wipe2040, Wipe2041, Wipe2042};
    return RunMember(kMembers, 2022, context);
}

}  // namespace zefx::effects
