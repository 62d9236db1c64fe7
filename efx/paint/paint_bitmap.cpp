// A bitmap record painted through a transition: the visible part is painted off-screen at
// its final size with the display service, then revealed on the destination by the effect
// blit. The destination is touched only by the effect blit.
#include "paint/paint_rect.h"

#include "core/scoped.h"

#include <zefx/kernel.h>
#include <zefx/paint.h>

#include <cstdlib>

namespace {

// A handle the paint can work with: a surface, or a metafile recording one.
bool IsDrawable(HDC hdc) {
    DWORD type = GetObjectType(hdc);
    return type == OBJ_DC || type == OBJ_MEMDC || type == OBJ_METADC || type == OBJ_ENHMETADC;
}

// The clip the painted rectangle must stay within: the surface's clip box, narrowed by the
// caller's clip; the caller's clip alone when the surface reports no box. bEmptyClip tells
// that the surface's clip is empty.
const RECT *ChooseClip(HDC hdc, const RECT *pDstClipRect, RECT &box, bool &bEmptyClip) {
    int kind = GetClipBox(hdc, &box);
    bEmptyClip = kind == NULLREGION;
    if (kind != SIMPLEREGION && kind != COMPLEXREGION) return pDstClipRect;
    if (pDstClipRect != nullptr) {
        RECT narrowed;
        IntersectRect(&narrowed, &box, pDstClipRect);
        box = narrowed;
    }
    return &box;
}

// The circle and ellipse reveals select clip regions of their own on the surface, which
// replace the clip it had; every other transition draws within that clip.
bool SetsItsOwnClip(int32_t nEffect) {
    return (nEffect >= 15000 && nEffect <= 15035) || (nEffect >= 16000 && nEffect <= 16035);
}

// The pixels of the surface's bitmap, when the surface has one; otherwise everything.
RECT SurfaceBounds(HDC hdc) {
    BITMAP bm{};
    HGDIOBJ hbm = GetCurrentObject(hdc, OBJ_BITMAP);
    if (hbm == nullptr || GetObjectA(hbm, sizeof bm, &bm) == 0) return RECT{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    return RECT{0, 0, static_cast<LONG>(bm.bmWidth), static_cast<LONG>(bm.bmHeight)};
}

// The part of the painted rectangle that can reach the surface: all of it, as it lies in
// the clip; none when the clip is empty, unless the transition replaces the clip, and then
// what lies on the surface's bitmap.
RECT ReachablePart(HDC hdc, const RECT &rcPaint, bool bEmptyClip, int32_t nEffect) {
    RECT reach{};
    if (!bEmptyClip) return rcPaint;
    if (!SetsItsOwnClip(nEffect)) return reach;
    const RECT bounds = SurfaceBounds(hdc);
    IntersectRect(&reach, &rcPaint, &bounds);
    return reach;
}

}  // namespace

extern "C" int32_t WINAPI Z_EfxPaintBitmap(HDC hdc, const KernelBitmap *pBitmap, const RECT *pSrcRect,
                                            const RECT *pSrcClipRect, const RECT *pDstRect, const RECT *pDstClipRect,
                                            int32_t nEffect, int32_t nStep, uint32_t nDelay, uint32_t nPass,
                                            uint32_t nPasses, BOOL bColorKey, COLORREF crColorKey, int32_t nBarWidth,
                                            COLORREF crBar, DWORD dwSrcRop) {
    if (nPasses == 0) nPasses = 1;
    if (pBitmap == nullptr || hdc == nullptr || pDstRect == nullptr || (pBitmap->uFlags & KRN_BITMAP_ALLOCATED) == 0 ||
        nStep == 0) {
        return EFX_ERR_PARAMETER;
    }
    // A deleted or foreign handle is refused before anything is made.
    if (!IsDrawable(hdc)) return EFX_ERR_PARAMETER;

    RECT box;
    bool bEmptyClip = false;
    const RECT *pClip = ChooseClip(hdc, pDstClipRect, box, bEmptyClip);
    RECT rcPaint;
    int32_t result = zefx::paint::ComputePaintRect(pBitmap, pSrcRect, pSrcClipRect, pDstRect, pClip, &rcPaint);
    if (result != EFX_SUCCESS) return result;
    if (IsRectEmpty(&rcPaint)) return EFX_SUCCESS;

    // Not empty: right is past left and bottom past top. The destination rectangle in the
    // off-screen surface's coordinates, whose origin is the painted rectangle's top-left
    // corner; with a huge destination and a small visible part its edges may not fit 32
    // bits, and then the paint cannot be asked for.
    const int64_t paintWidth = int64_t{rcPaint.right} - rcPaint.left;
    const int64_t paintHeight = int64_t{rcPaint.bottom} - rcPaint.top;
    const int64_t localLeft = int64_t{pDstRect->left} - rcPaint.left;
    const int64_t localTop = int64_t{pDstRect->top} - rcPaint.top;
    const int64_t localRight = localLeft + (int64_t{pDstRect->right} - pDstRect->left);
    const int64_t localBottom = localTop + std::llabs(int64_t{pDstRect->bottom} - pDstRect->top);
    auto fits = [](int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
    if (!(fits(paintWidth) && fits(paintHeight) && fits(localLeft) && fits(localTop) && fits(localRight) &&
          fits(localBottom))) {
        return EFX_ERR_PARAMETER;
    }

    // The transition runs over the whole painted rectangle, for its reports, but the picture
    // is made only from its corner to the far edges of the part that can reach the surface,
    // and painted only in that part: a surface with an empty clip may be given a rectangle
    // billions of pixels large. When no part can reach it, one pixel stands for the picture,
    // and the key and the raster operation are not composed over it either.
    const RECT reach = ReachablePart(hdc, rcPaint, bEmptyClip, nEffect);
    const bool bShowsNothing = IsRectEmpty(&reach) != FALSE;
    const int pictureWidth = bShowsNothing ? 1 : static_cast<int>(int64_t{reach.right} - rcPaint.left);
    const int pictureHeight = bShowsNothing ? 1 : static_cast<int>(int64_t{reach.bottom} - rcPaint.top);
    zefx::ScratchSurface off;
    if (!off.Make(hdc, pictureWidth, pictureHeight, zefx::ScratchSurface::Depth::kLike)) return EFX_ERR_RESOURCE;

    // The mode is the display library's; it is switched for the paint only, and put back
    // before the transition runs.
    const uint32_t uModeBefore = Z_DisSetModeBits(DIS_MODE_HALFTONE, 0);
    const zefx::OwnedPalette palette(Z_DisCreateBitmapPalette(hdc, pBitmap));
    zefx::SelectedPalette paletteSelected;  // after the palette: selected out before it is deleted
    if (palette) {
        paletteSelected.Select(off.dc(), palette.get(), TRUE);
        RealizePalette(off.dc());
    }
    RECT rcLocalDst, rcLocalClip;
    SetRect(&rcLocalDst, static_cast<int>(localLeft), static_cast<int>(localTop), static_cast<int>(localRight),
            static_cast<int>(localBottom));
    if (bShowsNothing) SetRect(&rcLocalClip, 0, 0, 1, 1);
    else SetRect(&rcLocalClip, static_cast<int>(int64_t{reach.left} - rcPaint.left),
                 static_cast<int>(int64_t{reach.top} - rcPaint.top), pictureWidth, pictureHeight);
    result = Z_DisPaintBitmap(off.dc(), pBitmap, pSrcRect, pSrcClipRect, &rcLocalDst, &rcLocalClip, SRCCOPY);
    Z_DisSetModeBits(0xFFFFFFFFu, uModeBefore);

    if (result == EFX_SUCCESS) {
        result = Z_EfxEffectBlt(hdc, rcPaint.left, rcPaint.top, static_cast<int32_t>(paintWidth),
                                static_cast<int32_t>(paintHeight), off.dc(), 0, 0, nEffect, nStep, nDelay, nPass,
                                nPasses, bShowsNothing ? FALSE : bColorKey, crColorKey, nBarWidth, crBar,
                                bShowsNothing ? SRCCOPY : dwSrcRop);
    }
    return result;
}
