// The stepper and the edge-bar surface shared by the strip, block and symmetric wipes.
#include "effects/walks.h"

#include <zefx/efx.h>

bool EfxStepper::Start(int64_t nSteps) {
    nResult_ = EfxProgressStart(&progress_, EfxStepCount(nSteps));
    return nResult_ == EFX_SUCCESS;
}

void EfxStepper::Copy(int64_t x, int64_t y, int64_t w, int64_t h) const {
    if (w <= 0 || h <= 0) return;
    // The entry guarantees that both areas end at or below INT32_MAX, and every copy lies
    // inside the area, so these sums fit.
    BitBlt(ctx_.hdcDst, static_cast<int32_t>(ctx_.nDstX + x), static_cast<int32_t>(ctx_.nDstY + y),
           static_cast<int32_t>(w), static_cast<int32_t>(h), ctx_.hdcSrc, static_cast<int32_t>(ctx_.nSrcX + x),
           static_cast<int32_t>(ctx_.nSrcY + y), ctx_.dwRop);
}

bool EfxStepper::Step() {
    // A walk that takes more steps than it counted would report past 100; the percent is
    // the part done, so once it has reached 100 the remaining steps only wait.
    if (nTaken_ < progress_.nSteps) {
        nTaken_++;
        nResult_ = EfxProgressStep(&progress_);
        if (nResult_ != EFX_SUCCESS) return false;
    }
    EfxDelay(ctx_.nDelay);
    return true;
}

int32_t EfxEdgeBarCreate(EfxContext *pContext, int32_t bw, int32_t bh) {
    pContext->hdcBar = nullptr;
    pContext->hbmBar = nullptr;
    pContext->hbmBarOld = nullptr;
    HDC hdc = CreateCompatibleDC(pContext->hdcDst);
    if (hdc == nullptr) return EFX_ERR_RESOURCE;
    HBITMAP hbm = CreateCompatibleBitmap(pContext->hdcDst, bw, bh);
    if (hbm == nullptr) {
        DeleteDC(hdc);
        return EFX_ERR_RESOURCE;
    }
    pContext->hdcBar = hdc;
    pContext->hbmBar = hbm;
    pContext->hbmBarOld = SelectObject(hdc, hbm);
    // A bar without its colour would show whatever the new bitmap holds: fail instead.
    HBRUSH hbr = CreateSolidBrush(pContext->crBar);
    if (hbr == nullptr) {
        EfxEdgeBarRelease(pContext);
        return EFX_ERR_RESOURCE;
    }
    HGDIOBJ hbrOld = SelectObject(hdc, hbr);
    PatBlt(hdc, 0, 0, bw, bh, PATCOPY);
    SelectObject(hdc, hbrOld);
    DeleteObject(hbr);
    return EFX_SUCCESS;
}

void EfxEdgeBarRelease(EfxContext *pContext) {
    if (pContext->hdcBar == nullptr) return;
    SelectObject(pContext->hdcBar, pContext->hbmBarOld);
    DeleteObject(pContext->hbmBar);
    DeleteDC(pContext->hdcBar);
    pContext->hdcBar = nullptr;
    pContext->hbmBar = nullptr;
    pContext->hbmBarOld = nullptr;
}
