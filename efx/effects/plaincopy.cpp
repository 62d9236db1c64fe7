// The plain copy (code 1000 and every code no class claims) and code 1001, which does
// nothing at all.
#include "core/progress.h"
#include "effects/dispatch.h"

#include <zefx/efx.h>

int32_t EfxPlainCopy(EfxContext *pContext) {
    // One step: the whole area at once, reported as 0 and then 100. No wait follows.
    EfxProgress progress{};
    int32_t nResult = EfxProgressStart(&progress, 1);
    if (nResult != EFX_SUCCESS) return nResult;
    BitBlt(pContext->hdcDst, pContext->nDstX, pContext->nDstY, pContext->nWidth, pContext->nHeight, pContext->hdcSrc,
           pContext->nSrcX, pContext->nSrcY, pContext->dwRop);
    return EfxProgressStep(&progress);
}

int32_t EfxNothing(EfxContext *) { return EFX_SUCCESS; }
