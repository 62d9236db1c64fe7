// A pattern or gradient painted off-screen and revealed on the destination through a
// transition effect.
#include "core/scoped.h"
#include "fills/draw.h"

#include <zefx/efx.h>
#include <zefx/fills.h>

namespace {

// The pattern numbers reachable through the transition: 0 solid, then the hatches in
// order; the fill's "nothing" pattern is skipped.
uint32_t PatternOfStyle(uint32_t uStyle) { return uStyle == 0 ? EFX_PATTERN_SOLID : uStyle + 1; }

}  // namespace

extern "C" int32_t WINAPI Z_EfxPaintTransition(HDC hdc, uint32_t uStyle, COLORREF crColor1, COLORREF crColor2,
                                                int32_t nBands, const RECT *pRect, int32_t nEffect, int32_t nStep,
                                                uint32_t nDelay, uint32_t nPass, uint32_t nPasses, BOOL bColorKey,
                                                COLORREF crColorKey, int32_t nBarWidth, COLORREF crBar,
                                                DWORD dwSrcRop) {
    if (hdc == nullptr || pRect == nullptr) return EFX_ERR_PARAMETER;
    if (!zefx::fills::IsDrawableSurface(hdc)) return EFX_ERR_PARAMETER;
    if (IsRectEmpty(pRect)) return EFX_SUCCESS;
    // Not empty: right is past left and bottom past top.
    int64_t nWidth = int64_t{pRect->right} - pRect->left;
    int64_t nHeight = int64_t{pRect->bottom} - pRect->top;

    // No bitmap is wider or higher than 32 bits can say.
    zefx::ScratchSurface fill;
    if (!fill.Make(hdc, nWidth, nHeight, zefx::ScratchSurface::Depth::kLike)) return EFX_ERR_RESOURCE;
    HDC hdcFill = fill.dc();

    RECT local;
    SetRect(&local, 0, 0, static_cast<int>(nWidth), static_cast<int>(nHeight));
    int32_t nResult = uStyle < 1000
                          ? Z_EfxPatternFillRect(hdcFill, &local, PatternOfStyle(uStyle), crColor1, crColor2)
                          : Z_EfxGradientFillRect(hdcFill, &local, uStyle, crColor1, crColor2, nBands);
    if (nResult == EFX_SUCCESS)
        nResult = Z_EfxEffectBlt(hdc, pRect->left, pRect->top, static_cast<int32_t>(nWidth),
                                 static_cast<int32_t>(nHeight), hdcFill, 0, 0, nEffect, nStep, nDelay, nPass,
                                 nPasses == 0 ? 1 : nPasses, bColorKey, crColorKey, nBarWidth, crBar, dwSrcRop);
    return nResult;
}
