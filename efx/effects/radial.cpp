// The radial sweeps, codes 4000 to 4029: thick block lines from a pivot block to the blocks
// of the area's border, one or more hands a step, so that the revealed part grows as a fan.
//
// Every member is data: a pivot, mirroring, and up to three phases of up to four hands, each
// hand a run of border segments. One walker draws them all. Step i of a phase draws the
// i-th line of each hand in turn; a phase lasts as long as its longest hand.
#include "effects/blockline.h"
#include "effects/dispatch.h"
#include "effects/walks.h"

#include <zefx/efx.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace zefx::effects {

namespace {

// ---- the grid ----

// The named positions of the border grid, and the pivot coordinates.
enum Sym : uint8_t { kZero, kCx, kCy, kXL, kXR, kYT, kYB, kXE, kYE };

struct Grid {
    int64_t S, W, H;
    int64_t cx, cy;          // centre block
    int64_t Lg, Rg, Tg, Bg;  // the centre grid's bounds
    int64_t xE, yE;          // last column and row counted from 0

    // The grid position nearest above -S: the first block that still reaches into the area.
    int64_t Lo(int64_t p) const { return p + ((1 - S - p) / S) * S; }
    // The first grid position at or past l.
    int64_t Hi(int64_t p, int64_t l) const { return p + ((S - p + l - 1) / S) * S; }

    Grid(int64_t w, int64_t h, int64_t s) : S(s), W(w), H(h) {
        cx = (W - S) / 2;
        cy = (H - S) / 2;
        Lg = Lo(cx);
        Rg = Hi(cx, W);
        Tg = Lo(cy);
        Bg = Hi(cy, H);
        xE = (W - S) - Lo(W - S);
        yE = (H - S) - Lo(H - S);
    }

    int64_t Value(Sym sym) const {
        switch (sym) {
            case kZero: return 0;
            case kCx: return cx;
            case kCy: return cy;
            case kXL: return Lg;
            case kXR: return Rg - S;
            case kYT: return Tg;
            case kYB: return Bg - S;
            case kXE: return xE;
            case kYE: return yE;
        }
        return 0;
    }
    // ceil(a) and pos(a) of the step counts.
    int64_t Ceil(int64_t a) const { return (a + S - 1) / S; }
    int64_t Pos(int64_t a) const { return std::max<int64_t>(a / S, 0); }
};

// A grid value: a named position plus a number of steps.
struct At {
    Sym sym;
    int8_t k = 0;
    int64_t Of(const Grid &g) const { return g.Value(sym) + k * g.S; }
};

// ---- members as data ----

enum class Axis : uint8_t { Column, Row };  // Column: x fixed, walking y. Row: y fixed, walking x.
// How a segment ends: To runs up to and including its limit in its direction; the others
// stop before the first value that fails the comparison.
enum class Until : uint8_t { To, Lt, Gt, Le, Ge };

struct Segment {
    Axis axis;
    At fixed;
    At from;
    int8_t dir;  // +1 right or down, -1 left or up
    Until until;
    At limit;
};

struct HandSegments {
    std::array<Segment, 5> seg;
    uint8_t n = 0;
};
struct PhaseHands {
    std::array<HandSegments, 4> hand;
    uint8_t n = 0;
};

enum class Count : uint8_t { Centre1, Centre1Top, EdgeLeft1, EdgeTop1, Two1716, Two1819, Fan2023, Fan2427, Four28, Four29 };

struct SweepMember {
    At px, py;  // the unmirrored pivot
    bool mirrorX, mirrorY;
    Count count;
    std::array<PhaseHands, 3> phase;
    uint8_t n;
};

constexpr int8_t kUp = -1, kDown = 1, kLeft = -1, kRight = 1;

constexpr Segment Col(At x, At from, int8_t dir, Until u, At limit) { return {Axis::Column, x, from, dir, u, limit}; }
constexpr Segment Row(At y, At from, int8_t dir, Until u, At limit) { return {Axis::Row, y, from, dir, u, limit}; }

// A hand: the border segments it sweeps, in order.
template <class... S>
constexpr HandSegments Hand(S... segments) {
    return {{segments...}, static_cast<uint8_t>(sizeof...(S))};
}
// A phase: the hands that take their steps in turn until the longest has finished.
template <class... H>
constexpr PhaseHands Phase(H... hands) {
    return {{hands...}, static_cast<uint8_t>(sizeof...(H))};
}
// A member: its pivot, its mirroring, its step count and its phases, one after the other.
template <class... P>
constexpr SweepMember SweepAbout(At pivotX, At pivotY, bool mirrorX, bool mirrorY, Count count, P... phases) {
    return {pivotX, pivotY, mirrorX, mirrorY, count, {phases...}, static_cast<uint8_t>(sizeof...(P))};
}

// The named positions as grid values: Zero is the first row or column.
constexpr At Zero{kZero}, CX{kCx}, CY{kCy}, XL{kXL}, XR{kXR}, YT{kYT}, YB{kYB}, XE{kXE}, YE{kYE};
constexpr At operator+(At a, int b) { return {a.sym, static_cast<int8_t>(a.k + b)}; }
constexpr At operator-(At a, int b) { return {a.sym, static_cast<int8_t>(a.k - b)}; }
constexpr Until To = Until::To, Lt = Until::Lt, Gt = Until::Gt, Le = Until::Le, Ge = Until::Ge;

// One hand round the centre, from nine o'clock clockwise and counter-clockwise.
constexpr PhaseHands kNineCw =
    Phase(Hand(Col(XL, CY, kUp, To, YT), Row(YT, XL + 1, kRight, To, XR), Col(XR, YT + 1, kDown, To, YB),
               Row(YB, XR - 1, kLeft, To, XL), Col(XL, YB - 1, kUp, Gt, CY)));
constexpr PhaseHands kNineCcw =
    Phase(Hand(Col(XL, CY, kDown, To, YB), Row(YB, XL + 1, kRight, To, XR), Col(XR, YB - 1, kUp, To, YT),
               Row(YT, XR - 1, kLeft, To, XL), Col(XL, YT + 1, kDown, Lt, CY)));
// From twelve o'clock.
constexpr PhaseHands kTwelveCw =
    Phase(Hand(Row(YT, CX, kRight, To, XR), Col(XR, YT + 1, kDown, To, YB), Row(YB, XR - 1, kLeft, To, XL),
               Col(XL, YB - 1, kUp, To, YT), Row(YT, XL + 1, kRight, Lt, CX)));
constexpr PhaseHands kTwelveCcw =
    Phase(Hand(Row(YT, CX, kLeft, To, XL), Col(XL, YT + 1, kDown, To, YB), Row(YB, XL + 1, kRight, To, XR),
               Col(XR, YB - 1, kUp, To, YT), Row(YT, XR - 1, kLeft, Gt, CX)));
// One hand from the left edge middle over three sides, and from the top edge middle.
constexpr PhaseHands kLeftCcw =
    Phase(Hand(Row(YB, Zero, kRight, To, XE), Col(XE, YB - 1, kUp, To, YT), Row(YT, XE - 1, kLeft, To, Zero)));
constexpr PhaseHands kLeftCw =
    Phase(Hand(Row(YT, Zero, kRight, To, XE), Col(XE, YT + 1, kDown, To, YB), Row(YB, XE - 1, kLeft, To, Zero)));
constexpr PhaseHands kTopCcw =
    Phase(Hand(Col(XL, Zero, kDown, To, YE), Row(YE, XL + 1, kRight, To, XR), Col(XR, YE - 1, kUp, To, Zero)));
constexpr PhaseHands kTopCw =
    Phase(Hand(Col(XR, Zero, kDown, To, YE), Row(YE, XR - 1, kLeft, To, XL), Col(XL, YE - 1, kUp, To, Zero)));

// Two opposite hands, each sweeping half the border.
constexpr SweepMember kTwo4017 = SweepAbout(
    CX, CY, false, false, Count::Two1716, Phase(Hand(Col(XL, CY, kDown, To, YB)), Hand(Col(XR, CY, kUp, To, YT))),
    Phase(Hand(Row(YB, XL + 1, kRight, To, XR)), Hand(Row(YT, XR - 1, kLeft, To, XL))),
    Phase(Hand(Col(XR, YB - 1, kUp, Gt, CY)), Hand(Col(XL, YT + 1, kDown, Lt, CY))));
constexpr SweepMember kTwo4018 = SweepAbout(
    CX, CY, false, false, Count::Two1819, Phase(Hand(Row(YT, CX, kRight, To, XR)), Hand(Row(YB, CX, kLeft, To, XL))),
    Phase(Hand(Col(XR, YT + 1, kDown, To, YB)), Hand(Col(XL, YB - 1, kUp, To, YT))),
    Phase(Hand(Row(YB, XR - 1, kLeft, Gt, CX)), Hand(Row(YT, XL + 1, kRight, Lt, CX))));
// Fans from an edge middle that close toward the opposite edge's middle, and the reverse.
constexpr SweepMember kFan4020 =
    SweepAbout(Zero, CY, false, false, Count::Fan2023,
               Phase(Hand(Row(YT, Zero, kRight, To, XE)), Hand(Row(YB, Zero, kRight, To, XE))),
               Phase(Hand(Col(XE, YT + 1, kDown, Lt, CY)), Hand(Col(XE, YB - 1, kUp, Ge, CY))));
constexpr SweepMember kFan4021 = SweepAbout(
    Zero, CY, false, false, Count::Fan2023, Phase(Hand(Col(XE, CY, kUp, To, YT)), Hand(Col(XE, CY + 1, kDown, To, YB))),
    Phase(Hand(Row(YT, XE - 1, kLeft, To, Zero)), Hand(Row(YB, XE - 1, kLeft, To, Zero))));
constexpr SweepMember kFan4024 =
    SweepAbout(CX, Zero, false, false, Count::Fan2427,
               Phase(Hand(Col(XL, Zero, kDown, To, YE)), Hand(Col(XR, Zero, kDown, To, YE))),
               Phase(Hand(Row(YE, XL + 1, kRight, Lt, CX)), Hand(Row(YE, XR - 1, kLeft, Ge, CX))));
constexpr SweepMember kFan4025 =
    SweepAbout(CX, Zero, false, false, Count::Fan2427,
               Phase(Hand(Row(YE, CX, kLeft, To, XL)), Hand(Row(YE, CX + 1, kRight, To, XR))),
               Phase(Hand(Col(XL, YE - 1, kUp, To, Zero)), Hand(Col(XR, YE - 1, kUp, To, Zero))));

constexpr SweepMember Mirrored(SweepMember m, bool mx, bool my) {
    m.mirrorX = mx;
    m.mirrorY = my;
    return m;
}

constexpr SweepMember kMembers[30] = {
    /* 4000 */ SweepAbout(CX, CY, false, false, Count::Centre1, kNineCw),
    /* 4001 */ SweepAbout(CX, CY, false, false, Count::Centre1, kNineCcw),
    /* 4002 */ SweepAbout(CX, CY, true, false, Count::Centre1, kNineCcw),
    /* 4003 */ SweepAbout(CX, CY, true, false, Count::Centre1, kNineCw),
    /* 4004 */ SweepAbout(CX, CY, false, false, Count::Centre1Top, kTwelveCw),
    /* 4005 */ SweepAbout(CX, CY, false, false, Count::Centre1Top, kTwelveCcw),
    /* 4006 */ SweepAbout(CX, CY, false, true, Count::Centre1Top, kTwelveCcw),
    /* 4007 */ SweepAbout(CX, CY, false, true, Count::Centre1Top, kTwelveCw),
    /* 4008 */ SweepAbout(Zero, CY, false, false, Count::EdgeLeft1, kLeftCcw),
    /* 4009 */ SweepAbout(Zero, CY, false, false, Count::EdgeLeft1, kLeftCw),
    /* 4010 */ SweepAbout(Zero, CY, true, false, Count::EdgeLeft1, kLeftCcw),
    /* 4011 */ SweepAbout(Zero, CY, true, false, Count::EdgeLeft1, kLeftCw),
    /* 4012 */ SweepAbout(CX, Zero, false, false, Count::EdgeTop1, kTopCcw),
    /* 4013 */ SweepAbout(CX, Zero, false, false, Count::EdgeTop1, kTopCw),
    /* 4014 */ SweepAbout(CX, Zero, false, true, Count::EdgeTop1, kTopCcw),
    /* 4015 */ SweepAbout(CX, Zero, false, true, Count::EdgeTop1, kTopCw),
    /* 4016 */ Mirrored(kTwo4017, true, false),
    /* 4017 */ kTwo4017,
    /* 4018 */ kTwo4018,
    /* 4019 */ Mirrored(kTwo4018, false, true),
    /* 4020 */ kFan4020,
    /* 4021 */ kFan4021,
    /* 4022 */ Mirrored(kFan4020, true, false),
    /* 4023 */ Mirrored(kFan4021, true, false),
    /* 4024 */ kFan4024,
    /* 4025 */ kFan4025,
    /* 4026 */ Mirrored(kFan4024, false, true),
    /* 4027 */ Mirrored(kFan4025, false, true),
    // Four hands: from nine and three o'clock up and down to the corners, closing at twelve
    // and six; the first step draws the two lines along the pivot's row twice.
    /* 4028 */
    SweepAbout(CX, CY, false, false, Count::Four28,
               Phase(Hand(Col(XL, CY, kUp, Ge, YT)), Hand(Col(XR, CY, kUp, Ge, YT)), Hand(Col(XL, CY, kDown, Le, YB)),
                     Hand(Col(XR, CY, kDown, Le, YB))),
               Phase(Hand(Row(YT, XL + 1, kRight, Lt, CX)), Hand(Row(YB, XL + 1, kRight, Lt, CX)),
                     Hand(Row(YT, XR - 1, kLeft, Ge, CX)), Hand(Row(YB, XR - 1, kLeft, Ge, CX)))),
    // The same with the axes exchanged: from twelve and six, closing at nine and three.
    /* 4029 */
    SweepAbout(CX, CY, false, false, Count::Four29,
               Phase(Hand(Row(YT, CX, kLeft, Ge, XL)), Hand(Row(YB, CX, kLeft, Ge, XL)),
                     Hand(Row(YT, CX, kRight, Le, XR)), Hand(Row(YB, CX, kRight, Le, XR))),
               Phase(Hand(Col(XL, YT + 1, kDown, Lt, CY)), Hand(Col(XR, YT + 1, kDown, Lt, CY)),
                     Hand(Col(XL, YB - 1, kUp, Ge, CY)), Hand(Col(XR, YB - 1, kUp, Ge, CY)))),
};

// The steps a member reports, from the unmirrored grid. For areas not much larger than the
// step in one direction some walks take fewer steps than this; their reports end below 100.
int64_t StepCount(Count c, const Grid &g) {
    const int64_t S = g.S, cx = g.cx, cy = g.cy, Lg = g.Lg, Rg = g.Rg, Tg = g.Tg, Bg = g.Bg;
    switch (c) {
        case Count::Centre1: return g.Ceil(Bg - cy) + 2 * g.Pos(Rg - Lg - 1) + g.Pos(cy - Tg - 1) + g.Pos(Bg - Tg - 1);
        case Count::Centre1Top:
            return g.Ceil(Rg - cx) + 2 * g.Pos(Bg - Tg - 1) + g.Pos(Rg - Lg - 1) + g.Pos(cx - Lg - 1);
        case Count::EdgeLeft1: return g.Ceil(g.xE + S) + g.Pos(g.xE + S - 1) + g.Pos(Bg - Tg - 1);
        case Count::EdgeTop1: return g.Ceil(g.yE + S) + g.Pos(Rg - Lg - 1) + g.Pos(g.yE + S - 1);
        case Count::Two1716: {
            const int64_t d = std::max(Bg - cy, cy - Tg);
            return g.Pos(Rg - Lg - 1) + g.Pos(d - S - 1) + g.Ceil(d);
        }
        case Count::Two1819: {
            const int64_t d = std::max(Rg - cx, cx - Lg);
            return g.Pos(Bg - Tg - 1) + g.Pos(d - S - 1) + g.Ceil(d);
        }
        case Count::Fan2023: return g.Pos(std::max(Bg - cy - 1, cy - Tg - 1)) + g.Ceil(g.xE + S);
        case Count::Fan2427: return g.Pos(std::max(Rg - cx - 1, cx - Lg - 1)) + g.Ceil(g.yE + S);
        case Count::Four28: return g.Ceil(std::max(Bg - cy, cy - Tg)) + g.Pos(std::max(Rg - cx, cx - Lg) - 1);
        case Count::Four29: return g.Ceil(std::max(Rg - cx, cx - Lg)) + g.Pos(std::max(Bg - cy, cy - Tg) - 1);
    }
    return 0;
}

// ---- the walker ----

// One hand's border blocks, segment after segment.
class HandWalk {
public:
    HandWalk(const HandSegments &hand, const Grid &g) : hand_(hand), g_(g) { Enter(0); }
    // The next border block (unmirrored); false when the hand has drawn its last line.
    bool Next(int64_t &x, int64_t &y) {
        while (i_ < hand_.n) {
            const Segment &s = hand_.seg[i_];
            if (Holds(s, v_)) {
                const int64_t fixed = s.fixed.Of(g_);
                x = s.axis == Axis::Column ? fixed : v_;
                y = s.axis == Axis::Column ? v_ : fixed;
                v_ += s.dir * g_.S;
                return true;
            }
            Enter(i_ + 1);
        }
        return false;
    }

private:
    void Enter(uint8_t i) {
        i_ = i;
        if (i_ < hand_.n) v_ = hand_.seg[i_].from.Of(g_);
    }
    bool Holds(const Segment &s, int64_t v) const {
        const int64_t l = s.limit.Of(g_);
        switch (s.until) {
            case Until::To: return s.dir > 0 ? v <= l : v >= l;
            case Until::Lt: return v < l;
            case Until::Gt: return v > l;
            case Until::Le: return v <= l;
            case Until::Ge: return v >= l;
        }
        return false;
    }
    const HandSegments &hand_;
    const Grid &g_;
    uint8_t i_ = 0;
    int64_t v_ = 0;
};

// The whole transition of one member.
int32_t Sweep(const EffectContext &ctx, const SweepMember &m) {
    Stepper walk(ctx);
    if (walk.W <= 0 || walk.H <= 0) {
        // Nothing to reveal: the start is reported, no step is taken.
        walk.Start(0);
        return walk.Result();
    }
    const Grid g(walk.W, walk.H, walk.S);
    if (!walk.Start(StepCount(m.count, g))) return walk.Result();

    const auto mirrorX = [&](int64_t x) { return m.mirrorX ? (g.W - g.S) - x : x; };
    const auto mirrorY = [&](int64_t y) { return m.mirrorY ? (g.H - g.S) - y : y; };
    const int64_t px = mirrorX(m.px.Of(g)), py = mirrorY(m.py.Of(g));
    BlockMemo memo(ctx);
    const auto line = [&](int64_t bx, int64_t by) {
        bx = mirrorX(bx);
        by = mirrorY(by);
        // A hand of no length still stands on its pivot block: where the whole border is
        // the pivot block (an area no larger than one block), that block is the reveal.
        if (bx == px && by == py)
            DrawBlock(&ctx, px, py);
        else
            DrawBlockLine(&ctx, px, py, bx, by, &memo);
    };

    for (uint8_t p = 0; p < m.n; p++) {
        const PhaseHands &phase = m.phase[p];
        std::array<HandWalk, 4> hands = {HandWalk(phase.hand[0], g), HandWalk(phase.hand[1], g),
                                         HandWalk(phase.hand[2], g), HandWalk(phase.hand[3], g)};
        for (;;) {
            bool drew = false;
            for (uint8_t h = 0; h < phase.n; h++) {
                int64_t x, y;
                if (!hands[h].Next(x, y)) continue;
                line(x, y);
                drew = true;
            }
            if (!drew) break;
            if (!walk.Step()) return walk.Result();
        }
    }
    return walk.Result();
}

}  // namespace

int32_t RadialSweep(EffectContext *context) {
    // The entry refuses a zero step; a negative one would never end a walk.
    if (context == nullptr || context->step <= 0) return EFX_ERR_PARAMETER;
    const int32_t k = context->code - EFX_RANGE_RADIAL_FIRST;
    if (k < 0 || k >= static_cast<int32_t>(std::size(kMembers))) return EFX_ERR_PARAMETER;
    return Sweep(*context, kMembers[k]);
}

}  // namespace zefx::effects
