/* zefx bitmap painting: a kernel bitmap record painted onto a surface through a transition
 * effect, and the two shorthands that run it at full speed, the second clipped to the
 * bitmap's region. */
#pragma once

#include <stdint.h>

#include <zefx/efx.h>
#include <zefx/platform.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The kernel's bitmap record (<zefx/kernel.h>); named here only by pointer, so that this
 * header can be part of <zefx/efx.h>, which the kernel header itself includes. */
struct KernelBitmap;

/* Paints the part pSrcRect of the record (null: all of it, in the record's own order)
 * scaled onto pDstRect of hdc and reveals it through Z_EfxEffectBlt. Only what is visible
 * is painted: inside hdc's clip box, pDstClipRect (null: no limit) and the part
 * pSrcClipRect of the source (null: no limit). The visible part is painted off-screen
 * first, so the transition reveals finished pixels. nEffect to dwSrcRop are Z_EfxEffectBlt's
 * arguments 9 to 18 (nPasses 0 means 1).
 * Returns EFX_SUCCESS (also when nothing is visible); EFX_ERR_PARAMETER for a null record,
 * surface or destination, a record without pixels, nStep 0, a surface handle that is not a
 * surface, or rectangles so large that the painted part cannot be expressed in 32 bits;
 * EFX_ERR_RESOURCE when the off-screen surface cannot be made; a failure code of
 * Z_DisPaintBitmap unchanged; otherwise what Z_EfxEffectBlt returns. */
ZEFX_EXPORT int32_t WINAPI Z_EfxPaintBitmap(HDC hdc, const struct KernelBitmap *pBitmap, const RECT *pSrcRect,
                                            const RECT *pSrcClipRect, const RECT *pDstRect, const RECT *pDstClipRect,
                                            int32_t nEffect, int32_t nStep, uint32_t nDelay, uint32_t nPass,
                                            uint32_t nPasses, BOOL bColorKey, COLORREF crColorKey, int32_t nBarWidth,
                                            COLORREF crBar, DWORD dwSrcRop);

/* Z_EfxPaintBitmap at full speed: one pixel a step, no wait, one pass, no colour key and
 * no edge bar. Note the order: the raster operation comes before the effect code. */
ZEFX_EXPORT int32_t WINAPI Z_PaintDCEffect(HDC hdc, const struct KernelBitmap *pBitmap, const RECT *pSrcRect,
                                           const RECT *pSrcClipRect, const RECT *pDstRect, const RECT *pDstClipRect,
                                           DWORD dwSrcRop, int32_t nEffect);

/* Z_PaintDCEffect inside the bitmap's region on the surface (Z_DisBitmapRegion): nothing
 * outside it is touched. The surface's clip region is put back before the call returns,
 * whatever the paint returned. Returns EFX_ERR_NO_BITMAP for a null record,
 * EFX_ERR_PARAMETER for a null destination or a surface whose state cannot be saved, a
 * failure code of Z_DisBitmapRegion unchanged, otherwise what Z_PaintDCEffect returns. */
ZEFX_EXPORT int32_t WINAPI Z_PaintRgnDCEffect(HDC hdc, const struct KernelBitmap *pBitmap, const RECT *pSrcRect,
                                              const RECT *pSrcClipRect, const RECT *pDstRect,
                                              const RECT *pDstClipRect, DWORD dwSrcRop, int32_t nEffect);

#ifdef __cplusplus
}
#endif
