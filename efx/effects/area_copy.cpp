// The effect routines' copy.
#include "effects/area_copy.h"

namespace zefx::effects {

void CopyArea(const EffectContext &ctx, int64_t dx, int64_t dy, int64_t w, int64_t h, int64_t sx, int64_t sy) {
    if (w <= 0 || h <= 0) return;
    BitBlt(ctx.dst, static_cast<int32_t>(ctx.dstX + dx), static_cast<int32_t>(ctx.dstY + dy), static_cast<int32_t>(w),
           static_cast<int32_t>(h), ctx.src, static_cast<int32_t>(ctx.srcX + sx), static_cast<int32_t>(ctx.srcY + sy),
           ctx.rop);
}

}  // namespace zefx::effects
