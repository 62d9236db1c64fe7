// Rolls, codes 7000 to 7263: the source unrolls over the old picture. Ahead of the moving
// edge a band shows the next part of the source mirrored, like the back of a rolled sheet;
// behind the edge the source stands as it is. From one side (7000..7003), the two halves
// from opposite sides (7004..7007), and quarter by quarter, each from a side of its own
// chosen by four digits of the code (7008..7263). The record's bar width sets the size of
// the roll here; no bar is drawn.
#include "effects/dispatch.h"
#include "effects/quadrant.h"
#include "effects/walks.h"

#include <zefx/efx.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace zefx::effects {

namespace {

// The width of the roll: twice the record's size when one is given (negative: no band at
// all), else a fifth of the area's longer side, at most 80. In 64 bits, as twice a size
// near the 32-bit limits does not fit 32.
int64_t RollBand(const EffectContext &ctx) {
    if (ctx.barWidth != 0) return 2 * int64_t{ctx.barWidth};
    return std::min<int64_t>(std::max(ctx.width, ctx.height) / 5, 80);
}

// Where the roll stands in one step across an extent e, with p already shown correctly:
// the band covers [p, m) and mirrors the source's [m, m + half) about m; the true copy
// shows k more.
struct RollAt {
    int64_t p, half, m, k;
    RollAt(int64_t e, int64_t pos, int64_t B, int64_t S) : p(pos) {
        const int64_t b = std::min(e - pos, B);
        half = b / 2;
        m = pos + half;
        k = std::min(S, e - pos);
    }
};

// The side a part rolls from.
enum Side : int32_t { kFromLeft, kFromRight, kFromTop, kFromBottom };

// A rectangle of the area (offsets) rolled from one side.
struct RollPart {
    int64_t x, y, w, h;
    Side side;
    int64_t Extent() const { return side == kFromLeft || side == kFromRight ? w : h; }
};

// Band column (or row) j: the source just past the band's far edge, mirrored onto it.
void BandLine(const EffectContext &ctx, const RollPart &r, const RollAt &a, int64_t j) {
    switch (r.side) {
        case kFromLeft: CopyArea(ctx, r.x + a.m - 1 - j, r.y, 1, r.h, r.x + a.m + j, r.y); break;
        case kFromRight: CopyArea(ctx, r.x + r.w - a.m + j, r.y, 1, r.h, r.x + r.w - a.m - 1 - j, r.y); break;
        case kFromTop: CopyArea(ctx, r.x, r.y + a.m - 1 - j, r.w, 1, r.x, r.y + a.m + j); break;
        case kFromBottom: CopyArea(ctx, r.x, r.y + r.h - a.m + j, r.w, 1, r.x, r.y + r.h - a.m - 1 - j); break;
    }
}

// The k columns (or rows) at the moving edge, the source unmirrored.
void TrueCopy(const EffectContext &ctx, const RollPart &r, const RollAt &a) {
    switch (r.side) {
        case kFromLeft: CopyArea(ctx, r.x + a.p, r.y, a.k, r.h, r.x + a.p, r.y); break;
        case kFromRight: CopyArea(ctx, r.x + r.w - a.p - a.k, r.y, a.k, r.h, r.x + r.w - a.p - a.k, r.y); break;
        case kFromTop: CopyArea(ctx, r.x, r.y + a.p, r.w, a.k, r.x, r.y + a.p); break;
        case kFromBottom: CopyArea(ctx, r.x, r.y + r.h - a.p - a.k, r.w, a.k, r.x, r.y + r.h - a.p - a.k); break;
    }
}

// One or two parts rolled across the same extent together: each step draws the parts'
// bands line by line, interleaved, waits, makes their true copies and then reports, so a
// watcher sees the step's band where the true copy has not reached yet.
int32_t RollParts(const EffectContext &ctx, std::initializer_list<RollPart> parts, int64_t extent) {
    const int64_t B = RollBand(ctx), S = ctx.step;
    core::StepPacer pacer(ctx.delay);
    if (!pacer.Start(CeilDiv(extent, S))) return pacer.Result();
    for (int64_t p = 0; p < extent;) {
        const RollAt a(extent, p, B, S);
        for (int64_t j = 0; j < a.half; j++)
            for (const RollPart &r : parts) BandLine(ctx, r, a, j);
        pacer.Wait();
        for (const RollPart &r : parts) TrueCopy(ctx, r, a);
        p += a.k;
        if (!pacer.Report()) return pacer.Result();
    }
    return pacer.Result();
}

// The quarter modes of the digits.
enum RollMode : int32_t {
    kLeftward = 0,   // from the quarter's right edge
    kRightward = 1,  // from its left edge
    kUpward = 2,     // from its bottom edge
    kDownward = 3,   // from its top edge
};

Side SideOf(int32_t mode) {
    switch (mode) {
        case kLeftward: return kFromRight;
        case kRightward: return kFromLeft;
        case kUpward: return kFromBottom;
        default: return kFromTop;
    }
}

}  // namespace

int32_t Roll(EffectContext *context) {
    // A record the entry would have refused is not drawn: a step that is not positive would
    // never reach the far edge.
    if (!DrawableRecord(context)) return EFX_ERR_PARAMETER;
    const EffectContext &c = *context;
    const int64_t W = c.width, H = c.height;
    const int64_t Ht = H / 2, Hb = H - H / 2, Wl = W / 2, Wr = W - W / 2;
    switch (c.code) {
        case 7000: return RollParts(c, {{0, 0, W, H, kFromLeft}}, W);
        case 7001: return RollParts(c, {{0, 0, W, H, kFromRight}}, W);
        case 7002: return RollParts(c, {{0, 0, W, H, kFromTop}}, H);
        case 7003: return RollParts(c, {{0, 0, W, H, kFromBottom}}, H);
        // The halves: with an odd size the bottom or right one has the extra row or column.
        case 7004: return RollParts(c, {{0, 0, W, Ht, kFromRight}, {0, Ht, W, Hb, kFromLeft}}, W);
        case 7005: return RollParts(c, {{0, 0, W, Ht, kFromLeft}, {0, Ht, W, Hb, kFromRight}}, W);
        case 7006: return RollParts(c, {{0, 0, Wl, H, kFromBottom}, {Wl, 0, Wr, H, kFromTop}}, H);
        case 7007: return RollParts(c, {{0, 0, Wl, H, kFromTop}, {Wl, 0, Wr, H, kFromBottom}}, H);
        default: return PlainCopy(context);  // not a roll: the dispatch's rule for such codes
    }
}

int32_t RollDigits(EffectContext *context, int32_t d3, int32_t d2, int32_t d1, int32_t d0) {
    struct QuarterRoll {
        RollPart part;
        int64_t c;  // columns or rows shown correctly
    };
    // Here the report comes between the band and the true copy, so a stop leaves the step's
    // band showing without its copy.
    return DrawQuartersInTurn(
        context, kLeftward, kDownward, {d3, d2, d1, d0},
        [](const Quadrant &q) {
            return QuarterRoll{{q.x, q.y, q.width, q.height, SideOf(q.mode)}, 0};
        },
        [&](const QuarterRoll &r) { return CeilDiv(r.part.Extent(), context->step); },
        [&](QuarterRoll &r, core::StepPacer &pacer) {
            const int64_t e = r.part.Extent();
            if (r.c >= e) return QuarterVisit::Finished;
            const RollAt a(e, r.c, RollBand(*context), context->step);
            for (int64_t j = 0; j < a.half; j++) BandLine(*context, r.part, a, j);
            pacer.Wait();
            if (!pacer.Report()) return QuarterVisit::Stopped;
            TrueCopy(*context, r.part, a);
            r.c += a.k;
            return QuarterVisit::Stepped;
        });
}

}  // namespace zefx::effects
