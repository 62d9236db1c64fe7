// Percent reports to the caller's status callback. One division per routine at the start;
// each step only adds, carrying the remainder of 100 / steps so that the last of exactly
// nSteps steps lands on 100.
#include "core/progress.h"

#include <zefx/efx.h>

namespace {

int32_t Report(EfxProgress *pProgress, uint32_t nPercent) {
    pProgress->nResult = pProgress->pfnCallback(static_cast<int32_t>(nPercent), pProgress->pUserData);
    return pProgress->nResult;
}

}  // namespace

int32_t EfxProgressStart(EfxProgress *pProgress, uint32_t nSteps) {
    if (pProgress == nullptr) return EFX_ERR_PARAMETER;
    // The callback is looked up once: one the caller installs during the run is not seen.
    pProgress->pUserData = nullptr;
    pProgress->pfnCallback = Z_KrnGetStatusCallback(&pProgress->pUserData);
    pProgress->nResult = EFX_SUCCESS;
    pProgress->nSteps = nSteps;
    pProgress->nPercent = 0;
    pProgress->nCarry = 0;
    pProgress->nQuotient = 0;
    pProgress->nRemainder = 0;
    if (pProgress->pfnCallback == nullptr) return EFX_SUCCESS;
    // A routine with nothing to do (zero steps) still reports its start, 0, so the caller
    // sees the call begin; it takes no steps, so no further report follows. The percent
    // set-up is skipped rather than divided by zero.
    if (nSteps != 0) {
        pProgress->nQuotient = 100u / nSteps;
        pProgress->nRemainder = 100u % nSteps;
    }
    return Report(pProgress, 0);
}

int32_t EfxProgressStep(EfxProgress *pProgress) {
    if (pProgress == nullptr) return EFX_ERR_PARAMETER;
    if (pProgress->pfnCallback == nullptr) return EFX_SUCCESS;
    // Once the caller asked to stop, it is never called again; the stop value stands.
    if (pProgress->nResult != EFX_SUCCESS) return pProgress->nResult;
    // Zero steps were announced: a step taken anyway has no percent to move.
    if (pProgress->nSteps == 0) return EFX_SUCCESS;
    pProgress->nPercent += pProgress->nQuotient;
    pProgress->nCarry += pProgress->nRemainder;
    if (pProgress->nCarry >= pProgress->nSteps) {
        pProgress->nPercent += 1;
        pProgress->nCarry -= pProgress->nSteps;
        return Report(pProgress, pProgress->nPercent);
    }
    // Above 100 steps the quotient is 0: only the carry moves the percent.
    if (pProgress->nQuotient != 0) return Report(pProgress, pProgress->nPercent);
    return EFX_SUCCESS;
}
