// The full-speed shorthands over the bitmap paint, the second inside the bitmap's region.

#include "core/scoped.h"

#include <zefx/kernel.h>
#include <zefx/paint.h>

extern "C" int32_t WINAPI Z_PaintDCEffect(HDC hdc, const KernelBitmap *pBitmap, const RECT *pSrcRect,
                                           const RECT *pSrcClipRect, const RECT *pDstRect, const RECT *pDstClipRect,
                                           DWORD dwSrcRop, int32_t nEffect) {
    // One pixel a step, no wait, one pass, no key, no bar; the effect code goes before the
    // raster operation in the full call.
    return Z_EfxPaintBitmap(hdc, pBitmap, pSrcRect, pSrcClipRect, pDstRect, pDstClipRect, nEffect, 1, 0, 1, 1, FALSE,
                            0, 0, 0, dwSrcRop);
}

extern "C" int32_t WINAPI Z_PaintRgnDCEffect(HDC hdc, const KernelBitmap *pBitmap, const RECT *pSrcRect,
                                              const RECT *pSrcClipRect, const RECT *pDstRect,
                                              const RECT *pDstClipRect, DWORD dwSrcRop, int32_t nEffect) {
    if (pBitmap == nullptr) return EFX_ERR_NO_BITMAP;
    if (pDstRect == nullptr) return EFX_ERR_PARAMETER;
    HRGN hRgn = nullptr;
    int32_t bDeleteRgn = 0;
    int32_t result = Z_DisBitmapRegion(pBitmap, pSrcRect, pDstRect, &hRgn, &bDeleteRgn);
    if (result != EFX_SUCCESS) return result;
    zefx::OwnedRegion owned(bDeleteRgn != 0 ? hRgn : nullptr);

    // Without a saved state the clip could not be put back, so nothing is painted. The
    // saved state puts back the clip region the surface had, whatever the paint did.
    const zefx::SavedState saved(hdc);
    if (!saved.ok()) return EFX_ERR_PARAMETER;
    // The bitmap's region narrows the clip the surface already has rather than replacing
    // it, so pixels the caller clipped away stay untouched; the surface keeps its own copy.
    ExtSelectClipRgn(hdc, hRgn, RGN_AND);
    owned.Reset();
    return Z_PaintDCEffect(hdc, pBitmap, pSrcRect, pSrcClipRect, pDstRect, pDstClipRect, dwSrcRop, nEffect);
}
