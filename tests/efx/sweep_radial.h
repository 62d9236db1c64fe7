// Sweep expectations of the radial sweeps (codes 4000 to 4029): every member reveals the
// whole area and reports the percent walk of the class's step count, computed from the
// centre grid of the unmirrored pivot. Where an area is not much larger than the step in
// one direction, members 4000, 4003, 4005, 4006, 4021, 4023, 4025 and 4027 count more
// steps than they walk, and their reports end below 100 (4000 on 8 x 8 with step 7 counts
// 5 and walks 4: 0 20 40 60 80). RadialWalked counts the lines of each walk from its
// segments, so the sweep expects the counted walk cut where the hands run out.
#pragma once

#include "sweep.h"

#include <algorithm>
#include <cstdint>

namespace zefx::sweep {

struct RadialGrid {
    int64_t S, cx, cy, Lg, Rg, Tg, Bg, xE, yE;
    RadialGrid(int64_t W, int64_t H, int64_t s) : S(s) {
        const auto lo = [&](int64_t p) { return p + ((1 - S - p) / S) * S; };
        const auto hi = [&](int64_t p, int64_t l) { return p + ((S - p + l - 1) / S) * S; };
        cx = (W - S) / 2;
        cy = (H - S) / 2;
        Lg = lo(cx);
        Rg = hi(cx, W);
        Tg = lo(cy);
        Bg = hi(cy, H);
        xE = (W - S) - lo(W - S);
        yE = (H - S) - lo(H - S);
    }
    int64_t Ceil(int64_t a) const { return (a + S - 1) / S; }
    int64_t Pos(int64_t a) const { return std::max<int64_t>(a / S, 0); }
};

// The steps a member counts (its reports are the percent walk of this count).
inline uint32_t RadialSteps(int32_t nEffect, int32_t nWidth, int32_t nHeight, int32_t nStep) {
    if (nWidth <= 0 || nHeight <= 0) return 0;
    const RadialGrid g(nWidth, nHeight, nStep);
    const int64_t S = g.S;
    int64_t n = 0;
    if (nEffect <= 4003) {
        n = g.Ceil(g.Bg - g.cy) + 2 * g.Pos(g.Rg - g.Lg - 1) + g.Pos(g.cy - g.Tg - 1) + g.Pos(g.Bg - g.Tg - 1);
    } else if (nEffect <= 4007) {
        n = g.Ceil(g.Rg - g.cx) + 2 * g.Pos(g.Bg - g.Tg - 1) + g.Pos(g.Rg - g.Lg - 1) + g.Pos(g.cx - g.Lg - 1);
    } else if (nEffect <= 4011) {
        n = g.Ceil(g.xE + S) + g.Pos(g.xE + S - 1) + g.Pos(g.Bg - g.Tg - 1);
    } else if (nEffect <= 4015) {
        n = g.Ceil(g.yE + S) + g.Pos(g.Rg - g.Lg - 1) + g.Pos(g.yE + S - 1);
    } else if (nEffect <= 4017) {
        const int64_t d = std::max(g.Bg - g.cy, g.cy - g.Tg);
        n = g.Pos(g.Rg - g.Lg - 1) + g.Pos(d - S - 1) + g.Ceil(d);
    } else if (nEffect <= 4019) {
        const int64_t d = std::max(g.Rg - g.cx, g.cx - g.Lg);
        n = g.Pos(g.Bg - g.Tg - 1) + g.Pos(d - S - 1) + g.Ceil(d);
    } else if (nEffect <= 4023) {
        n = g.Pos(std::max(g.Bg - g.cy - 1, g.cy - g.Tg - 1)) + g.Ceil(g.xE + S);
    } else if (nEffect <= 4027) {
        n = g.Pos(std::max(g.Rg - g.cx - 1, g.cx - g.Lg - 1)) + g.Ceil(g.yE + S);
    } else if (nEffect == 4028) {
        n = g.Ceil(std::max(g.Bg - g.cy, g.cy - g.Tg)) + g.Pos(std::max(g.Rg - g.cx, g.cx - g.Lg) - 1);
    } else {
        n = g.Ceil(std::max(g.Rg - g.cx, g.cx - g.Lg)) + g.Pos(std::max(g.Bg - g.cy, g.cy - g.Tg) - 1);
    }
    return static_cast<uint32_t>(std::clamp<int64_t>(n, 0, UINT32_MAX));
}

// The steps a member walks: the number of grid values in each segment of its hands, the
// longest hand of each phase.
inline uint32_t RadialWalked(int32_t nEffect, int32_t nWidth, int32_t nHeight, int32_t nStep) {
    if (nWidth <= 0 || nHeight <= 0) return 0;
    const RadialGrid g(nWidth, nHeight, nStep);
    const int64_t S = g.S, cx = g.cx, cy = g.cy, xL = g.Lg, xR = g.Rg - S, yT = g.Tg, yB = g.Bg - S;
    const int64_t xE = g.xE, yE = g.yE;
    // from a up (or left) to b, from a down (or right) to b, and from a while v > c, >= c,
    // < c, <= c.
    const auto up = [&](int64_t a, int64_t b) { return a >= b ? (a - b) / S + 1 : 0; };
    const auto dn = [&](int64_t a, int64_t b) { return b >= a ? (b - a) / S + 1 : 0; };
    const auto gt = [&](int64_t a, int64_t c) { return a > c ? (a - c - 1) / S + 1 : 0; };
    const auto ge = [&](int64_t a, int64_t c) { return a >= c ? (a - c) / S + 1 : 0; };
    const auto lt = [&](int64_t a, int64_t c) { return a < c ? (c - a - 1) / S + 1 : 0; };
    const auto le = [&](int64_t a, int64_t c) { return a <= c ? (c - a) / S + 1 : 0; };
    int64_t n = 0;
    switch (nEffect) {
        case 4000: case 4003: n = up(cy, yT) + dn(xL + S, xR) + dn(yT + S, yB) + up(xR - S, xL) + gt(yB - S, cy); break;
        case 4001: case 4002: n = dn(cy, yB) + dn(xL + S, xR) + up(yB - S, yT) + up(xR - S, xL) + lt(yT + S, cy); break;
        case 4004: case 4007: n = dn(cx, xR) + dn(yT + S, yB) + up(xR - S, xL) + up(yB - S, yT) + lt(xL + S, cx); break;
        case 4005: case 4006: n = up(cx, xL) + dn(yT + S, yB) + dn(xL + S, xR) + up(yB - S, yT) + gt(xR - S, cx); break;
        case 4008: case 4010: n = dn(0, xE) + up(yB - S, yT) + up(xE - S, 0); break;
        case 4009: case 4011: n = dn(0, xE) + dn(yT + S, yB) + up(xE - S, 0); break;
        case 4012: case 4014: n = dn(0, yE) + dn(xL + S, xR) + up(yE - S, 0); break;
        case 4013: case 4015: n = dn(0, yE) + up(xR - S, xL) + up(yE - S, 0); break;
        case 4016: case 4017:
            n = std::max(dn(cy, yB), up(cy, yT)) + std::max(dn(xL + S, xR), up(xR - S, xL)) +
                std::max(gt(yB - S, cy), lt(yT + S, cy));
            break;
        case 4018: case 4019:
            n = std::max(dn(cx, xR), up(cx, xL)) + std::max(dn(yT + S, yB), up(yB - S, yT)) +
                std::max(gt(xR - S, cx), lt(xL + S, cx));
            break;
        case 4020: case 4022: n = dn(0, xE) + std::max(lt(yT + S, cy), ge(yB - S, cy)); break;
        case 4021: case 4023: n = std::max(up(cy, yT), dn(cy + S, yB)) + up(xE - S, 0); break;
        case 4024: case 4026: n = dn(0, yE) + std::max(lt(xL + S, cx), ge(xR - S, cx)); break;
        case 4025: case 4027: n = std::max(up(cx, xL), dn(cx + S, xR)) + up(yE - S, 0); break;
        case 4028: n = std::max(ge(cy, yT), le(cy, yB)) + std::max(lt(xL + S, cx), ge(xR - S, cx)); break;
        default: n = std::max(ge(cx, xL), le(cx, xR)) + std::max(lt(yT + S, cy), ge(yB - S, cy)); break;
    }
    return static_cast<uint32_t>(std::clamp<int64_t>(n, 0, UINT32_MAX - 1));
}

inline const Expectation kRadialExpectations[] = {
    {Drawing::Everything, true, RadialSteps, RadialWalked},
};

}  // namespace zefx::sweep
