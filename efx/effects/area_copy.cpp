// The effect routines' copy.
#include "effects/area_copy.h"

#include <algorithm>

namespace zefx::effects {

void CopyArea(const EffectContext &ctx, int64_t dx, int64_t dy, int64_t w, int64_t h, int64_t sx, int64_t sy) {
    if (w <= 0 || h <= 0) return;
    BitBlt(ctx.dst, static_cast<int32_t>(ctx.dstX + dx), static_cast<int32_t>(ctx.dstY + dy), static_cast<int32_t>(w),
           static_cast<int32_t>(h), ctx.src, static_cast<int32_t>(ctx.srcX + sx), static_cast<int32_t>(ctx.srcY + sy),
           ctx.rop);
}

void CopyWithinArea(const EffectContext &ctx, int64_t x, int64_t y, int64_t w, int64_t h) {
    const int64_t x0 = std::max<int64_t>(x, 0), y0 = std::max<int64_t>(y, 0);
    const int64_t x1 = std::min<int64_t>(x + w, ctx.width), y1 = std::min<int64_t>(y + h, ctx.height);
    CopyArea(ctx, x0, y0, x1 - x0, y1 - y0);
}

}  // namespace zefx::effects
