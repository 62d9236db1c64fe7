// The plain copy (code 1000 and every code no class claims) and code 1001, which does
// nothing at all.
#include "core/step_pacer.h"
#include "effects/dispatch.h"

#include <zefx/efx.h>

namespace zefx::effects {

int32_t PlainCopy(EffectContext *context) {
    // One step: the whole area at once, reported as 0 and then 100. No wait follows.
    core::StepPacer pacer(context->delay);
    if (!pacer.Start(1)) return pacer.Result();
    BitBlt(context->dst, context->dstX, context->dstY, context->width, context->height, context->src, context->srcX,
           context->srcY, context->rop);
    pacer.Report();
    return pacer.Result();
}

int32_t Nothing(EffectContext *) { return EFX_SUCCESS; }

}  // namespace zefx::effects
