// The effect-blit entry: checks the arguments, composes the source when a colour key or a
// source raster operation is asked for (only what the destination's clip lets show),
// restricts the transition to one stipple pass in multi-pass mode, runs the code's routine
// and releases everything it made.
#include "core/maskcopy.h"
#include "core/scoped.h"
#include "effects/dispatch.h"

#include <zefx/efx.h>

#include <algorithm>
#include <optional>

namespace zefx::effects {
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

bool IsSingleFullPassCode(uint32_t code) {
    return code >= EFX_RANGE_SINGLE_PASS_FIRST && code <= EFX_RANGE_SINGLE_PASS_LAST;
}

// A part of the area, as offsets from its top-left corner.
struct AreaPart {
    int32_t x, y, width, height;
    bool empty() const { return width <= 0 || height <= 0; }
};

// The part of the area the destination's clip lets change: its clip box on the area. A
// metafile has no clip box and records every copy, so there it is the whole area.
AreaPart ChangeablePart(HDC dst, int32_t dstX, int32_t dstY, int32_t width, int32_t height) {
    const AreaPart whole{0, 0, width, height};
    if (!IsSurface(dst)) return whole;
#if defined(_WIN32)
    // The clip box is in logical units: under a scaling map mode or a world transform the
    // copies stretch, and a part's edges could round differently from the whole area's.
    if (GetMapMode(dst) != MM_TEXT || GetGraphicsMode(dst) == GM_ADVANCED) return whole;
#endif
    RECT box;
    const int kind = GetClipBox(dst, &box);
    if (kind == ERROR) return whole;
    if (kind == NULLREGION) return {0, 0, 0, 0};
    // In 64 bits: the area's corner may be far from the surface's.
    const int64_t left = std::max<int64_t>(int64_t{box.left} - dstX, 0);
    const int64_t top = std::max<int64_t>(int64_t{box.top} - dstY, 0);
    const int64_t right = std::min<int64_t>(int64_t{box.right} - dstX, width);
    const int64_t bottom = std::min<int64_t>(int64_t{box.bottom} - dstY, height);
    if (left >= right || top >= bottom) return {0, 0, 0, 0};
    return {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right - left),
            static_cast<int32_t>(bottom - top)};
}

// What of the composed source can reach the destination for this code: its class's reach,
// said on its dispatch line, decides.
AreaPart PartToCompose(int32_t code, AreaPart changeable, AreaPart whole) {
    const AreaReach reach = ReachOf(code);
    if (reach.replacesDestinationClip) return whole;
    if (changeable.empty()) return changeable;
    return reach.movesSourcePixels ? whole : changeable;
}

// The source as the destination would show it after the composed copy, on a scratch
// surface of the area's size. Not a ScratchSurface: an empty area still composes (onto the
// default one-pixel bitmap), as the routines then draw nothing but still report.
struct ComposedSource {
    OwnedDC dc;
    OwnedBitmap bitmap;
    Selected selection;  // declared last, so undone before the bitmap and the surface go
};

// Only `part` of the scratch surface is composed: the rest never reaches a pixel the clip
// lets change, and the walk still reads it as before. An empty part composes nothing.
int32_t Compose(ComposedSource &out, HDC dst, int32_t dstX, int32_t dstY, int32_t width, int32_t height, AreaPart part,
                HDC src, int32_t srcX, int32_t srcY, bool useColourKey, COLORREF colourKey, DWORD srcRop) {
    out.dc.Reset(CreateCompatibleDC(dst));
    if (!out.dc) return EFX_ERR_RESOURCE;
    out.bitmap.Reset(CreateCompatibleBitmap(dst, width, height));
    if (!out.bitmap) return EFX_ERR_RESOURCE;
    out.selection.Select(out.dc.get(), out.bitmap.get());
    if (part.empty()) return EFX_SUCCESS;
    const HDC hdc = out.dc.get();
    const int32_t x = part.x, y = part.y, cx = part.width, cy = part.height;
    // Start from the destination, so key-coloured pixels and the raster operation see it.
    BitBlt(hdc, x, y, cx, cy, dst, dstX + x, dstY + y, SRCCOPY);
    if (useColourKey) return core::ColorKeyCopy(hdc, x, y, cx, cy, src, srcX + x, srcY + y, colourKey, srcRop);
    BitBlt(hdc, x, y, cx, cy, src, srcX + x, srcY + y, srcRop);
    return EFX_SUCCESS;
}

}  // namespace
}  // namespace zefx::effects

extern "C" int32_t WINAPI Z_EfxEffectBlt(HDC hdcDst, int32_t nDstX, int32_t nDstY, int32_t nWidth, int32_t nHeight,
                                         HDC hdcSrc, int32_t nSrcX, int32_t nSrcY, int32_t nEffect, int32_t nStep,
                                         uint32_t nDelay, uint32_t nPass, uint32_t nPasses, BOOL bColorKey,
                                         COLORREF crColorKey, int32_t nBarWidth, COLORREF crBar, DWORD dwSrcRop) {
    using namespace zefx::effects;
    if (nPasses == 0) nPasses = 1;
    if (nEffect == EFX_CODE_DEFAULT) nEffect = EFX_CODE_PLAIN;
    uint32_t lastIndex = nPasses - 1u;
    uint32_t passIndex = nPass - 1u;  // pass 0 wraps to the largest index and is refused below
    // The pushes stipple only the first pass of a sequence; any other pass runs whole.
    if (passIndex != 0 && IsSingleFullPassCode(static_cast<uint32_t>(nEffect))) lastIndex = passIndex = 0;
    if (lastIndex < passIndex) return EFX_ERR_PARAMETER;
    if (nWidth < 0 || nHeight < 0) return EFX_ERR_PARAMETER;
    // Every routine steps forward by nStep: a negative one would never reach the end.
    if (hdcDst == nullptr || nStep <= 0) return EFX_ERR_PARAMETER;
    // A transition from a surface that is not there would draw nothing and still succeed.
    if (!IsDrawable(hdcDst) || !IsSurface(hdcSrc)) return EFX_ERR_PARAMETER;
    if (!AreaAddressable(nDstX, nDstY, nWidth, nHeight) || !AreaAddressable(nSrcX, nSrcY, nWidth, nHeight))
        return EFX_ERR_PARAMETER;

    // Declared before the pass brush, so released after it, on every return.
    ComposedSource composed;
    if (bColorKey || dwSrcRop != SRCCOPY) {
        const AreaPart part = PartToCompose(nEffect, ChangeablePart(hdcDst, nDstX, nDstY, nWidth, nHeight),
                                            AreaPart{0, 0, nWidth, nHeight});
        int32_t result = Compose(composed, hdcDst, nDstX, nDstY, nWidth, nHeight, part, hdcSrc, nSrcX, nSrcY,
                                 bColorKey != FALSE, crColorKey, dwSrcRop);
        if (result != EFX_SUCCESS) return result;
    }
    const HDC composedDc = composed.dc.get();

    EffectContext context{};
    context.dst = hdcDst;
    context.dstX = nDstX;
    context.dstY = nDstY;
    context.width = nWidth;
    context.height = nHeight;
    context.src = composedDc != nullptr ? composedDc : hdcSrc;
    context.srcX = composedDc != nullptr ? 0 : nSrcX;
    context.srcY = composedDc != nullptr ? 0 : nSrcY;
    context.code = nEffect;
    context.step = nStep;
    context.rop = SRCCOPY;
    context.delay = nDelay;
    context.barWidth = nBarWidth;
    context.barColour = crBar;

    // Multi-pass: every copy goes through the pass's stipple. The brush's one-bits take the
    // destination's background colour and its zero-bits the text colour, so those are held
    // at white and black for the call, whatever the caller left on the surface. They go back
    // in reverse order: the colours, then the old brush selected, then the stipple deleted.
    zefx::OwnedBrush passBrush;
    zefx::Selected passSelection;
    std::optional<zefx::KeptAttribute<COLORREF>> textColour, bkColour;
    if (lastIndex != 0) {
        context.rop = EFX_ROP_PASS;
        passBrush.Reset(CreatePassBrush(passIndex, lastIndex));
        if (!passBrush) return EFX_ERR_RESOURCE;
        passSelection.Select(hdcDst, passBrush.get());
        textColour.emplace(hdcDst, SetTextColor, RGB(0, 0, 0));
        bkColour.emplace(hdcDst, SetBkColor, RGB(255, 255, 255));
    }

    return Dispatch(&context);
}

#if defined(_WIN32)
// The library has no initialisation and no global state.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
#endif
