// The effect-blit entry: checks the arguments, composes the source when a colour key or a
// source raster operation is asked for, restricts the transition to one stipple pass in
// multi-pass mode, runs the code's routine and releases everything it made.
#include "core/maskcopy.h"
#include "effects/dispatch.h"

#include <zefx/efx.h>

namespace {

// A surface pixels can be read from.
bool IsSurface(HDC hdc) {
    if (hdc == nullptr) return false;
    DWORD type = GetObjectType(hdc);
    return type == OBJ_DC || type == OBJ_MEMDC;
}

// A surface that can be drawn on: a metafile records the transition's copies.
bool IsDrawable(HDC hdc) {
    if (IsSurface(hdc)) return true;
    DWORD type = hdc != nullptr ? GetObjectType(hdc) : 0;
    return type == OBJ_METADC || type == OBJ_ENHMETADC;
}

// Every coordinate a routine computes inside the area, on either surface, fits 32 bits.
bool AreaAddressable(int32_t x, int32_t y, int32_t w, int32_t h) {
    return int64_t{x} + w <= INT32_MAX && int64_t{y} + h <= INT32_MAX;
}

bool IsSingleFullPassCode(uint32_t uEffect) {
    return uEffect >= EFX_RANGE_SINGLE_PASS_FIRST && uEffect <= EFX_RANGE_SINGLE_PASS_LAST;
}

// The source as the destination would show it after the composed copy, on a scratch
// surface of the area's size.
struct ComposedSource {
    HDC hdc = nullptr;
    HBITMAP hbm = nullptr;
    HGDIOBJ hbmOld = nullptr;
    void Release() {
        if (hdc == nullptr) return;
        SelectObject(hdc, hbmOld);
        DeleteObject(hbm);
        DeleteDC(hdc);
        hdc = nullptr;
    }
};

int32_t Compose(ComposedSource &out, HDC hdcDst, int32_t nDstX, int32_t nDstY, int32_t nWidth, int32_t nHeight,
                HDC hdcSrc, int32_t nSrcX, int32_t nSrcY, BOOL bColorKey, COLORREF crColorKey, DWORD dwSrcRop) {
    HDC hdc = CreateCompatibleDC(hdcDst);
    if (hdc == nullptr) return EFX_ERR_RESOURCE;
    HBITMAP hbm = CreateCompatibleBitmap(hdcDst, nWidth, nHeight);
    if (hbm == nullptr) {
        DeleteDC(hdc);
        return EFX_ERR_RESOURCE;
    }
    out.hdc = hdc;
    out.hbm = hbm;
    out.hbmOld = SelectObject(hdc, hbm);
    // Start from the destination, so key-coloured pixels and the raster operation see it.
    BitBlt(hdc, 0, 0, nWidth, nHeight, hdcDst, nDstX, nDstY, SRCCOPY);
    if (bColorKey) {
        int32_t nResult = ColorKeyCopy(hdc, 0, 0, nWidth, nHeight, hdcSrc, nSrcX, nSrcY, crColorKey, dwSrcRop);
        if (nResult != EFX_SUCCESS) {
            out.Release();
            return nResult;
        }
    } else {
        BitBlt(hdc, 0, 0, nWidth, nHeight, hdcSrc, nSrcX, nSrcY, dwSrcRop);
    }
    return EFX_SUCCESS;
}

}  // namespace

extern "C" int32_t WINAPI Z_EfxEffectBlt(HDC hdcDst, int32_t nDstX, int32_t nDstY, int32_t nWidth, int32_t nHeight,
                                         HDC hdcSrc, int32_t nSrcX, int32_t nSrcY, int32_t nEffect, int32_t nStep,
                                         uint32_t nDelay, uint32_t nPass, uint32_t nPasses, BOOL bColorKey,
                                         COLORREF crColorKey, int32_t nBarWidth, COLORREF crBar, DWORD dwSrcRop) {
    if (nPasses == 0) nPasses = 1;
    if (nEffect == EFX_CODE_DEFAULT) nEffect = EFX_CODE_PLAIN;
    uint32_t nLastIndex = nPasses - 1u;
    uint32_t nPassIndex = nPass - 1u;  // pass 0 wraps to the largest index and is refused below
    // The pushes stipple only the first pass of a sequence; any other pass runs whole.
    if (nPassIndex != 0 && IsSingleFullPassCode(static_cast<uint32_t>(nEffect))) nLastIndex = nPassIndex = 0;
    if (nLastIndex < nPassIndex) return EFX_ERR_PARAMETER;
    if (nWidth < 0 || nHeight < 0) return EFX_ERR_PARAMETER;
    // Every routine steps forward by nStep: a negative one would never reach the end.
    if (hdcDst == nullptr || nStep <= 0) return EFX_ERR_PARAMETER;
    // A transition from a surface that is not there would draw nothing and still succeed.
    if (!IsDrawable(hdcDst) || !IsSurface(hdcSrc)) return EFX_ERR_PARAMETER;
    if (!AreaAddressable(nDstX, nDstY, nWidth, nHeight) || !AreaAddressable(nSrcX, nSrcY, nWidth, nHeight))
        return EFX_ERR_PARAMETER;

    ComposedSource composed;
    if (bColorKey || dwSrcRop != SRCCOPY) {
        int32_t nResult = Compose(composed, hdcDst, nDstX, nDstY, nWidth, nHeight, hdcSrc, nSrcX, nSrcY, bColorKey,
                                  crColorKey, dwSrcRop);
        if (nResult != EFX_SUCCESS) return nResult;
    }

    EfxContext context{};
    context.hdcDst = hdcDst;
    context.nDstX = nDstX;
    context.nDstY = nDstY;
    context.nWidth = nWidth;
    context.nHeight = nHeight;
    context.hdcSrc = composed.hdc != nullptr ? composed.hdc : hdcSrc;
    context.nSrcX = composed.hdc != nullptr ? 0 : nSrcX;
    context.nSrcY = composed.hdc != nullptr ? 0 : nSrcY;
    context.nEffect = nEffect;
    context.nStep = nStep;
    context.dwRop = SRCCOPY;
    context.nDelay = nDelay;
    context.nBarWidth = nBarWidth;
    context.crBar = crBar;

    // Multi-pass: every copy goes through the pass's stipple. The brush's one-bits take the
    // destination's background colour and its zero-bits the text colour, so those are held
    // at white and black for the call, whatever the caller left on the surface.
    HBRUSH hbrPass = nullptr;
    HGDIOBJ hbrOld = nullptr;
    COLORREF crTextOld = 0, crBkOld = 0;
    if (nLastIndex != 0) {
        context.dwRop = EFX_ROP_PASS;
        hbrPass = CreatePassBrush(nPassIndex, nLastIndex);
        if (hbrPass == nullptr) {
            composed.Release();
            return EFX_ERR_RESOURCE;
        }
        hbrOld = SelectObject(hdcDst, hbrPass);
        crTextOld = SetTextColor(hdcDst, RGB(0, 0, 0));
        crBkOld = SetBkColor(hdcDst, RGB(255, 255, 255));
    }

    int32_t nResult = EfxDispatch(&context);

    if (hbrPass != nullptr) {
        SetBkColor(hdcDst, crBkOld);
        SetTextColor(hdcDst, crTextOld);
        SelectObject(hdcDst, hbrOld);
        DeleteObject(hbrPass);
    }
    composed.Release();
    return nResult;
}

#if defined(_WIN32)
// The library has no initialisation and no global state.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
#endif
