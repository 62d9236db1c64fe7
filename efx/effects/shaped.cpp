// Circle and ellipse reveals, codes 15000 to 15035 and 16000 to 16035: the source shows
// through the crescent between one step's shape and the next. One routine decodes the code
// into up to four shape tracks (two per pass) described by path words; the copies are
// clipped to the crescent, so each costs about the crescent, and a last unclipped copy
// leaves the whole source however the walk ended.
#include "core/scoped.h"
#include "core/step_pacer.h"
#include "core/wide_div.h"
#include "effects/dispatch.h"
#include "effects/ellipse_cover.h"
#include "effects/shaped_setups.h"

#include <zefx/efx.h>
#include <zefx/platform.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace zefx::effects {

namespace {

using namespace shaped;

// A Bresenham walk from a start point to an end point in strides of S along the major
// axis. Kept in 64 bits: the enlarged working rectangle and its products with S pass the
// 32-bit range for areas near the limits.
struct LineStepState {
    int64_t x0, y0, x1, y1, S;
    int64_t xStep, xCarry, yStep, yCarry;
    int64_t errInc, modulus;
    int64_t remaining;
    int64_t error;
    int64_t x, y;
};

void TakeStep(LineStepState &s) {
    s.x += s.xStep;
    s.y += s.yStep;
    s.error += s.errInc;
    s.remaining -= s.S;
    if (s.error >= s.modulus) {
        s.error -= s.modulus;
        s.x += s.xCarry;
        s.y += s.yCarry;
    }
}

// The largest odd number of steps the walk takes before its remainder turns negative:
// remaining after k steps is modulus - k S, so it takes modulus / S + 1 of them.
int64_t LargestOddStepCount(const LineStepState &s) {
    const int64_t n = s.remaining / s.S + 1;
    return (n % 2 == 1) ? n : n - 1;
}

// k steps at once, exactly as k calls of TakeStep: the error rises by errInc each step and
// sheds the modulus once per carry (errInc is below the modulus, so at most once a step),
// so the carries are the whole part of the accumulated error. Counting them one by one
// would cost a step per pixel of a walk billions of pixels long.
void TakeSteps(LineStepState &s, int64_t k) {
    const zefx::WideQuotient total = zefx::MulAddDiv(s.errInc, k, s.error, s.modulus);
    const int64_t carries = total.quotient;
    s.error = total.remainder;
    s.x += s.xStep * k + s.xCarry * carries;
    s.y += s.yStep * k + s.yCarry * carries;
    s.remaining -= s.S * k;
}

// Mode 0 initialises, 1 also takes a step, 2 leaves the walker after the largest odd
// number of steps that does not overrun the end. Returns 0 when there is nothing to walk.
int LineStep(LineStepState &s, int mode) {
    const int64_t dx = std::llabs(s.x1 - s.x0), dy = std::llabs(s.y1 - s.y0);
    if (dx == 0 && dy == 0) return 0;
    if (dy < dx) {
        s.xStep = s.S, s.xCarry = 0;
        s.yStep = dy * s.S / dx, s.yCarry = 1;
        s.errInc = (dy * s.S) % dx, s.modulus = dx;
    } else {
        s.xStep = dx * s.S / dy, s.xCarry = 1;
        s.yStep = s.S, s.yCarry = 0;
        s.errInc = (dx * s.S) % dy, s.modulus = dy;
    }
    if (s.x1 < s.x0) s.xStep = -s.xStep, s.xCarry = -s.xCarry;
    if (s.y0 > s.y1) s.yStep = -s.yStep, s.yCarry = -s.yCarry;
    s.remaining = s.modulus;
    s.x = s.x0, s.y = s.y0;
    s.error = s.modulus / 2;
    if (mode == 1) TakeStep(s);
    if (mode == 2) TakeSteps(s, LargestOddStepCount(s));
    return 1;
}

struct Slot {
    uint32_t path = kIdle;
    LineStepState walk{};
    int64_t counter = 0;
    OwnedRegion prev;  // the step before's shape, which the crescent is cut from
    OwnedRegion cur;   // this step's shape
};

struct Geometry {
    int64_t X, Y, W, H, L, T, R, B;
};

int ClampInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

void HalfExtents(Geometry &g, bool circle, bool centred, Grow grow) {
    if (centred && !circle) {
        const double r2 = std::sqrt(2.0);
        g.R = g.L = static_cast<int64_t>(std::trunc(static_cast<double>(g.W) / r2)) + 1;
        g.B = g.T = static_cast<int64_t>(std::trunc(static_cast<double>(g.H) / r2)) + 1;
    } else if (centred) {
        const double sq = static_cast<double>(g.W) * static_cast<double>(g.W) +
                          static_cast<double>(g.H) * static_cast<double>(g.H) + 1.0;
        const int64_t D = static_cast<int64_t>(std::trunc(std::sqrt(sq)));
        g.L = g.T = D;
        g.R = g.B = D - D / 2;
    } else if (!circle) {
        g.L = g.W / 2, g.R = g.W - g.W / 2 + 1;
        g.T = g.H / 2, g.B = g.H - g.H / 2 + 1;
    } else {
        const int64_t D = (grow == kLeftRight) ? g.W : g.H;
        g.L = g.T = D / 2;
        g.R = g.B = D - D / 2 + 1;
    }
}

void SetPoints(Slot &slot, int index, const Geometry &g) {
    LineStepState &w = slot.walk;
    const bool odd = (index % 2) == 1;
    switch (slot.path & kDirectionMask) {
        case kCentred:
            if (g.H >= g.W) w.x0 = g.R, w.y0 = 0, w.x1 = g.R, w.y1 = g.B;
            else w.x0 = 0, w.y0 = g.B, w.x1 = g.R, w.y1 = g.B;
            break;
        case kLeftToRight: w.x0 = -g.R, w.y0 = g.T, w.x1 = g.W, w.y1 = g.T; break;
        case kRightToLeft: w.x0 = g.W + g.R, w.y0 = g.T, w.x1 = 0, w.y1 = g.T; break;
        case kTopToBottom: w.x0 = g.L, w.y0 = -g.B, w.x1 = g.L, w.y1 = g.H; break;
        case kBottomToTop: w.x0 = g.L, w.y0 = g.H + g.B, w.x1 = g.L, w.y1 = 0; break;
        case kToMiddleX: w.x0 = odd ? g.W + g.R : -g.R, w.y0 = g.T, w.x1 = g.W / 2, w.y1 = g.T; break;
        case kToMiddleY: w.x0 = g.L, w.y0 = odd ? g.H + g.B : -g.B, w.x1 = g.L, w.y1 = g.H / 2; break;
        default: break;
    }
    if (slot.path & kReversed) std::swap(w.x0, w.x1), std::swap(w.y0, w.y1);
}

// Returns false when the path has nothing to walk.
bool StartWalk(Slot &slot, int64_t S) {
    LineStepState &w = slot.walk;
    w.S = S;
    const uint32_t p = slot.path;
    if ((p & kAlternate) && (p & kOdd) && (p & kPrelude)) {
        LineStepState back = w;
        std::swap(back.x0, back.x1), std::swap(back.y0, back.y1);
        if (LineStep(back, 2) == 0) return false;
        w.x0 = back.x, w.y0 = back.y;
        slot.counter = 0;
        return LineStep(w, 0) != 0;
    }
    if ((p & kAlternate) && (p & kOdd)) {
        slot.counter = 1;
        return LineStep(w, 1) != 0;
    }
    slot.counter = 0;
    return LineStep(w, 0) != 0;
}

// v * num / den rounded toward zero, for 0 <= num <= den: a huge step carries the walk and
// the sides towards 2^32, where the plain product passes 64 bits. The whole part is exact
// directly; the remainder's share is summed bit by bit of num, each partial below 2 den.
int64_t ScaleDown(int64_t v, int64_t num, int64_t den) {
    const bool negative = v < 0;
    const uint64_t a = negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    const uint64_t n = static_cast<uint64_t>(num), d = static_cast<uint64_t>(den);
    uint64_t whole = a / d * n, part = 0, rest = 0;
    const uint64_t r = a % d;
    for (int bit = 63; bit >= 0; bit--) {
        part *= 2, rest *= 2;
        if (rest >= d) part += 1, rest -= d;
        if ((n >> bit) & 1) {
            rest += r;
            if (rest >= d) part += 1, rest -= d;
        }
    }
    const uint64_t result = whole + part;
    return negative ? -static_cast<int64_t>(result) : static_cast<int64_t>(result);
}

RECT ShapeRect(const Slot &slot, const Geometry &g) {
    int64_t p = slot.walk.x, q = slot.walk.y;
    int64_t l, t, r, b;
    if (slot.path & kCentred) {
        const bool circle = (slot.path & kEllipse) == 0;
        if (g.H >= g.W)
            p = circle ? q : ScaleDown(q, g.W, g.H);
        else
            q = circle ? p : ScaleDown(p, g.H, g.W);
        l = g.X + g.W / 2 - p, t = g.Y + g.H / 2 - q;
        r = g.X + g.W - g.W / 2 + p, b = g.Y + g.H - g.H / 2 + q;
    } else {
        l = g.X + p - g.L, t = g.Y + q - g.T;
        r = g.X + p + g.R, b = g.Y + q + g.B;
    }
    return RECT{ClampInt(l), ClampInt(t), ClampInt(r), ClampInt(b)};
}

// The region of one step's shape. Every copy is of the caller's area, so a shape that holds
// that whole area clips it as the area's own rectangle does; making the ellipse itself would
// cost a band for each of its rows, millions for a large step over a small area. Only
// ellipses that can be made at all (up to 2^25 pixels across, the shorter side up to 2^20)
// are replaced, so that a shape too large to be made still opens nothing in its step.
OwnedRegion ShapeRegion(const RECT &rc, const EffectContext &area) {
    constexpr int64_t kLargestSide = int64_t{1} << 25, kLargestShortSide = int64_t{1} << 20;
    const int64_t w = std::llabs(int64_t{rc.right} - rc.left), h = std::llabs(int64_t{rc.bottom} - rc.top);
    if (std::max(w, h) <= kLargestSide && std::min(w, h) <= kLargestShortSide &&
        EllipseHoldsRect(rc, area.dstX, area.dstY, int64_t{area.dstX} + area.width, int64_t{area.dstY} + area.height))
        return OwnedRegion(CreateRectRgn(ClampInt(int64_t{area.dstX} - 1), ClampInt(int64_t{area.dstY} - 1),
                                         ClampInt(int64_t{area.dstX} + area.width + 1),
                                         ClampInt(int64_t{area.dstY} + area.height + 1)));
    return OwnedRegion(CreateEllipticRgn(rc.left, rc.top, rc.right, rc.bottom));
}

class ShapedRun {
public:
    explicit ShapedRun(const EffectContext &c) : ctx_(c) {}

    void Copy() {
        BitBlt(ctx_.dst, ctx_.dstX, ctx_.dstY, ctx_.width, ctx_.height, ctx_.src, ctx_.srcX, ctx_.srcY, ctx_.rop);
    }

    // One step of one slot. Returns false when the callback stopped the effect.
    bool StepSlot(Slot &slot, const Geometry &g, core::StepPacer &pacer, bool &finished) {
        const RECT rc = ShapeRect(slot, g);
        slot.cur = ShapeRegion(rc, ctx_);
        const bool first = !slot.prev;
        HRGN clip = slot.cur.get();
        bool open = static_cast<bool>(slot.cur);  // a shape that could not be made opens nothing
        if (!first && open) {
            const bool lastCentred = (slot.path & kCentred) && slot.walk.remaining == 0;
            int rc2 = SIMPLEREGION;
            if (slot.path & kFront)
                rc2 = CombineRgn(slot.prev.get(), slot.cur.get(), slot.prev.get(), RGN_DIFF);
            else if (!lastCentred)
                rc2 = CombineRgn(slot.prev.get(), slot.prev.get(), slot.cur.get(), RGN_DIFF);
            clip = slot.prev.get();
            open = rc2 != ERROR;
        }
        bool copy = open && (!first || (slot.path & kFront));
        if (copy && (slot.path & kAlternate)) {
            const bool even = slot.counter % 2 == 0;
            copy = ((slot.path & kEven) && even) || ((slot.path & kOdd) && !even);
        }
        if (copy) {
            SelectClipRgn(ctx_.dst, clip);
            Copy();
        }
        slot.prev = std::move(slot.cur);
        if (slot.walk.remaining == 0) {
            slot.path = kIdle;
            slot.walk.remaining = -1;
            finished = true;
            return true;
        }
        TakeStep(slot.walk);
        ++slot.counter;
        if (slot.walk.remaining < 0) {
            slot.walk.x = slot.walk.x1, slot.walk.y = slot.walk.y1;
            slot.walk.remaining = 0;
        }
        // The wait follows the step even when the callback asked to stop.
        const bool going = pacer.Report();
        pacer.Wait();
        return going;
    }

private:
    const EffectContext &ctx_;
};

}  // namespace

int32_t ShapedReveal(EffectContext *context) {
    if (context == nullptr) return EFX_ERR_PARAMETER;
    const EffectContext &c = *context;
    const ShapedCode shape = DecodeShapedCode(c.code);
    if (shape.setup < 0) return EFX_ERR_PARAMETER;
    const int k = shape.setup;
    const bool circle = shape.circle;
    if (c.width <= 0 || c.height <= 0 || c.step <= 0) return c.step <= 0 ? EFX_ERR_PARAMETER : EFX_SUCCESS;

    const CodeSetup &setup = kSetups[k];
    const int64_t S = c.step;
    Geometry g{c.dstX, c.dstY, c.width, c.height, 0, 0, 0, 0};
    if (setup.grow & kTopBottom) g.Y -= S, g.H += 2 * S;
    if (setup.grow & kLeftRight) g.X -= S, g.W += 2 * S;
    HalfExtents(g, circle, (setup.paths[0] & kDirectionMask) == kCentred, setup.grow);

    Slot slots[4];
    int64_t steps = 0;
    for (int i = 0; i < 4; ++i) {
        Slot &slot = slots[i];
        slot.path = setup.paths[i];
        if (circle && (slot.path & kEllipse)) slot.path = (slot.path & ~kEllipse) | kCircle;
        SetPoints(slot, i, g);
        if (slot.path & kIdle) {
            slot.walk.remaining = -1;
            continue;
        }
        if (!StartWalk(slot, S)) return EFX_SUCCESS;
        steps += (slot.walk.remaining + S - 1) / S;
    }

    ShapedRun run(c);
    core::StepPacer pacer(c.delay);
    if (!pacer.Start(steps)) {
        run.Copy();
        return pacer.Result();
    }
    bool going = true;
    {
        // The crescents clip the destination: its clip, and the source's state, come back
        // before the last, unclipped copy.
        const SavedState srcState(c.src), dstState(c.dst);
        for (int pass = 0; pass < 2 && going; ++pass) {
            // The second pass's tracks have not walked yet: they hold no shapes.
            if (pass == 1) slots[0] = std::move(slots[2]), slots[1] = std::move(slots[3]);
            while (going && (slots[0].walk.remaining >= 0 || slots[1].walk.remaining >= 0)) {
                for (int i = 0; i < 2 && going; ++i) {
                    if (slots[i].path & kIdle) continue;
                    bool finished = false;
                    going = run.StepSlot(slots[i], g, pacer, finished);
                    if (finished) break;
                }
            }
            slots[0].prev.Reset();
            slots[1].prev.Reset();
        }
    }
    run.Copy();
    return going ? EFX_SUCCESS : pacer.Result();
}

}  // namespace zefx::effects
