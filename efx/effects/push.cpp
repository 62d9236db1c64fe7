// The pushes, codes 5000 to 5263: the old picture is shoved out of the area (or out of each
// half or quarter of it) while the new one follows it in edge first. Each step scrolls the
// pixels already on the destination by up to one step, clipped to the moving region so that
// nothing pushed out lands outside it, then copies the strip of the source the scroll
// uncovered. The old picture is moved on the destination itself: no scratch surface.
#include "effects/dispatch.h"
#include "effects/quadrant.h"
#include "effects/walks.h"

#include <zefx/efx.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

namespace zefx::effects {

namespace {

// Where a region's old picture moves; the source enters from the opposite edge.
enum PushDirection : int32_t { kPushLeft = 0, kPushRight = 1, kPushUp = 2, kPushDown = 3 };

// One moving region: its offset and size inside the area (the same on both surfaces), its
// direction and how far the source has come in along it.
struct PushRegion {
    int64_t x, y, w, h;
    int32_t direction;
    int64_t broughtIn = 0;  // columns or rows of the source brought in so far

    bool Horizontal() const { return direction == kPushLeft || direction == kPushRight; }
    int64_t Extent() const { return Horizontal() ? w : h; }
};

// Moves the region's old picture on by k (1 <= k <= what is left) and copies the source
// strip that follows it in. An empty region moves and copies nothing, but its step counts.
void PushStrip(const EffectContext &ctx, PushRegion &r, int64_t k) {
    if (r.w > 0 && r.h > 0) {
        // Every offset lies inside the area, whose far edges the entry keeps within 32 bits
        // on both surfaces, so the sums below fit; k never exceeds the region's extent.
        const int64_t left = ctx.dstX + r.x, top = ctx.dstY + r.y;
        RECT rc;
        SetRect(&rc, static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(left + r.w),
                static_cast<int32_t>(top + r.h));
        // Where the strip lands (offset in the region) and which source part it shows.
        int64_t dx = 0, dy = 0, cx = 0, cy = 0, cw = r.w, ch = r.h, sx = 0, sy = 0;
        switch (r.direction) {
            case kPushLeft:  // the source's left edge enters at the right and travels left
                dx = -k, cx = r.w - k, cw = k, sx = r.broughtIn;
                break;
            case kPushRight: dx = k, cw = k, sx = r.w - k - r.broughtIn; break;
            case kPushUp: dy = -k, cy = r.h - k, ch = k, sy = r.broughtIn; break;
            default:  // kPushDown
                dy = k, ch = k, sy = r.h - k - r.broughtIn;
                break;
        }
        // Clipped to the region itself: what leaves the region is gone, and the pixels the
        // scroll uncovers are overdrawn by the copy at once.
        ScrollDC(ctx.dst, static_cast<int32_t>(dx), static_cast<int32_t>(dy), &rc, &rc, nullptr, nullptr);
        BitBlt(ctx.dst, static_cast<int32_t>(left + cx), static_cast<int32_t>(top + cy), static_cast<int32_t>(cw),
               static_cast<int32_t>(ch), ctx.src, static_cast<int32_t>(ctx.srcX + r.x + sx),
               static_cast<int32_t>(ctx.srcY + r.y + sy), ctx.rop);
    }
    r.broughtIn += k;
}

// The whole area or its two halves, all regions moving in lockstep over the same extent:
// each step moves every region once, then reports and waits once.
template <size_t N>
int32_t PushTogether(EffectContext *context, std::array<PushRegion, N> parts) {
    Stepper walk(*context);
    const int64_t extent = parts[0].Extent();
    if (!walk.Start(CeilDiv(extent, walk.S))) return walk.Result();
    walk.StepAlong(extent, [&](int64_t, int64_t k) {
        for (PushRegion &r : parts) PushStrip(*context, r, k);
    });
    return walk.Result();
}

}  // namespace

int32_t Push(EffectContext *context) {
    if (!DrawableRecord(context)) return EFX_ERR_PARAMETER;
    const int64_t W = context->width, H = context->height;
    const int64_t Wl = W / 2, Wr = W - W / 2, Ht = H / 2, Hb = H - H / 2;
    // The whole area, or its halves: top and bottom for the sideways splits, left and right
    // for the vertical ones; the right and bottom halves take the odd column or row.
    auto whole = [&](int32_t d) { return PushRegion{0, 0, W, H, d}; };
    auto top = [&](int32_t d) { return PushRegion{0, 0, W, Ht, d}; };
    auto bottom = [&](int32_t d) { return PushRegion{0, Ht, W, Hb, d}; };
    auto left = [&](int32_t d) { return PushRegion{0, 0, Wl, H, d}; };
    auto right = [&](int32_t d) { return PushRegion{Wl, 0, Wr, H, d}; };
    switch (context->code) {
        case 5000: return PushTogether(context, std::array{whole(kPushLeft)});
        case 5001: return PushTogether(context, std::array{whole(kPushRight)});
        case 5002: return PushTogether(context, std::array{whole(kPushUp)});
        case 5003: return PushTogether(context, std::array{whole(kPushDown)});
        // The halves move in opposite directions, each within its own rectangle.
        case 5004: return PushTogether(context, std::array{top(kPushLeft), bottom(kPushRight)});
        case 5005: return PushTogether(context, std::array{top(kPushRight), bottom(kPushLeft)});
        case 5006: return PushTogether(context, std::array{left(kPushUp), right(kPushDown)});
        case 5007: return PushTogether(context, std::array{left(kPushDown), right(kPushUp)});
        default: return EFX_ERR_PARAMETER;  // the dispatch sends only 5000..5007 here
    }
}

int32_t PushDigits(EffectContext *context, int32_t d3, int32_t d2, int32_t d1, int32_t d0) {
    // One strip a visit, each with its own report and wait.
    return DrawQuartersInTurn(
        context, kPushLeft, kPushDown, {d3, d2, d1, d0},
        [](const Quadrant &q) {
            return PushRegion{q.x, q.y, q.width, q.height, q.mode};
        },
        [&](const PushRegion &r) { return CeilDiv(r.Extent(), context->step); },
        [&](PushRegion &r, core::StepPacer &pacer) {
            if (r.broughtIn >= r.Extent()) return QuarterVisit::Finished;
            PushStrip(*context, r, std::min<int64_t>(context->step, r.Extent() - r.broughtIn));
            return pacer.Step() ? QuarterVisit::Stepped : QuarterVisit::Stopped;
        });
}

}  // namespace zefx::effects
