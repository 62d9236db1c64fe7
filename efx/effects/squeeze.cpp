// The squeeze and the zoom, codes 9000 and 9001, both scaled copies. 9000 squeezes the
// picture already on the destination toward the centre, scaling the destination onto itself,
// while the source shows at its own place in the frame freed around it. 9001 grows the
// whole source out of a line through the centre until it fills the area.
//
// The scaling is the destination's: no stretching mode is set, so the mode the caller gave
// the surface decides how squeezed pixels merge. The end picture never depends on it: the
// squeeze ends with the frame covering the area and the zoom's last copy is 1:1.
#include "core/progress.h"
#include "effects/dispatch.h"
#include "effects/walks.h"

#include <zefx/efx.h>

#include <algorithm>
#include <cstdint>

namespace zefx::effects {

namespace {

// Every rectangle below lies inside the area, whose far edges the entry keeps within 32 bits.
int32_t At(int32_t base, int64_t offset) { return static_cast<int32_t>(base + offset); }

// 9000: the old picture squeezed into the inner rectangle as the frame closes in.
int32_t SqueezeAway(EffectContext *context) {
    const EffectContext &c = *context;
    Stepper walk(c);
    const int64_t W = walk.W, H = walk.H, S = walk.S;
    // A zero side gives a count of 0: the start is reported and nothing else happens.
    if (!walk.Start((CeilDiv(std::min(W, H), S) + 1) / 2)) return walk.Result();
    if (W <= 0) return walk.Result();
    int64_t left = 0, top = 0, right = W, bottom = H;
    do {
        if (top >= bottom) break;
        const int64_t dx1 = std::min(S, right - left);
        left += dx1;
        const int64_t dx2 = std::min(S, right - left);
        right -= dx2;
        const int64_t dy1 = std::min(S, bottom - top);
        top += dy1;
        const int64_t dy2 = std::min(S, bottom - top);
        bottom -= dy2;
        const int64_t w = right - left, h = bottom - top;
        const int64_t prevW = dx1 + w + dx2, prevH = dy1 + h + dy2;
        // The destination is its own source; the copy reads the old rectangle as a whole
        // before writing, so the overlap is harmless. An empty rectangle has nothing to show.
        if (w > 0 && h > 0)
            StretchBlt(c.dst, At(c.dstX, left), At(c.dstY, top), static_cast<int32_t>(w), static_cast<int32_t>(h),
                       c.dst, At(c.dstX, left - dx1), At(c.dstY, top - dy1), static_cast<int32_t>(prevW),
                       static_cast<int32_t>(prevH), c.rop);
        walk.Copy(left - dx1, top - dy1, prevW, dy1);  // top band
        walk.Copy(left - dx1, bottom, prevW, dy2);     // bottom band
        walk.Copy(left - dx1, top, dx1, h);            // left band
        walk.Copy(right, top, dx2, h);                 // right band
        if (!walk.Step()) return walk.Result();
    } while (right > left);
    return walk.Result();
}

// 9001: the whole source scaled into a rectangle growing from the centre line.
int32_t Zoom(EffectContext *context) {
    const EffectContext &c = *context;
    Stepper walk(c);
    const int64_t W = walk.W, H = walk.H, S = walk.S;
    const int64_t m = std::min(W, H) / 2;
    if (!walk.Start((m + 2 * S - 1) / S)) return walk.Result();
    int64_t left = m, top = m, right = W - m, bottom = H - m;
    while (left > -S) {
        const int64_t x = std::max<int64_t>(left, 0), y = std::max<int64_t>(top, 0);
        const int64_t x2 = std::min(right, W), y2 = std::min(bottom, H);
        if (x2 > x && y2 > y)
            StretchBlt(c.dst, At(c.dstX, x), At(c.dstY, y), static_cast<int32_t>(x2 - x), static_cast<int32_t>(y2 - y),
                       c.src, c.srcX, c.srcY, c.width, c.height, c.rop);
        left -= S;
        top -= S;
        right += S;
        bottom += S;
        if (!walk.Step()) return walk.Result();
    }
    return walk.Result();
}

}  // namespace

int32_t Squeeze(EffectContext *context) {
    switch (context->code) {
        case 9000: return SqueezeAway(context);
        case 9001: return Zoom(context);
        default: return EFX_ERR_PARAMETER;
    }
}

}  // namespace zefx::effects
