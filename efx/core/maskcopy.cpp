// Masked and colour-keyed copies. Both work on scratch surfaces compatible with the
// destination and touch the destination only with the final copy, so a failure to make a
// scratch object leaves it untouched.
#include "core/maskcopy.h"

#include <zefx/efx.h>

namespace {

constexpr DWORD kMaskOutSource = 0x00220326;  // D and not S: black where the mask is white
constexpr COLORREF kPaletteIndexBit = 0x01000000;

bool IsSurface(HDC hdc) {
    if (hdc == nullptr) return false;
    DWORD type = GetObjectType(hdc);
    return type == OBJ_DC || type == OBJ_MEMDC;
}

// A logical palette of two entries, laid out as LOGPALETTE with room for both.
struct TwoEntryPalette {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[2];
};

}  // namespace

int32_t MaskedCopy(HDC hdcDst, int32_t x, int32_t y, int32_t cx, int32_t cy, HDC hdcSrc, int32_t sx, int32_t sy,
                   HDC hdcMask, int32_t mx, int32_t my, DWORD dwRop) {
    if (!IsSurface(hdcDst) || !IsSurface(hdcSrc) || !IsSurface(hdcMask)) return EFX_ERR_PARAMETER;
    if (cx < 0 || cy < 0) return EFX_ERR_PARAMETER;

    HDC hdcKeep = CreateCompatibleDC(hdcDst);  // the destination outside the mask
    if (hdcKeep == nullptr) return EFX_ERR_RESOURCE;
    HDC hdcPut = CreateCompatibleDC(hdcDst);  // the source inside the mask
    if (hdcPut == nullptr) {
        DeleteDC(hdcKeep);
        return EFX_ERR_RESOURCE;
    }
    HBITMAP hbmKeep = CreateCompatibleBitmap(hdcDst, cx, cy);
    if (hbmKeep == nullptr) {
        DeleteDC(hdcPut);
        DeleteDC(hdcKeep);
        return EFX_ERR_RESOURCE;
    }
    HBITMAP hbmPut = CreateCompatibleBitmap(hdcDst, cx, cy);
    if (hbmPut == nullptr) {
        DeleteObject(hbmKeep);
        DeleteDC(hdcPut);
        DeleteDC(hdcKeep);
        return EFX_ERR_RESOURCE;
    }
    HGDIOBJ hbmKeepOld = SelectObject(hdcKeep, hbmKeep);
    HGDIOBJ hbmPutOld = SelectObject(hdcPut, hbmPut);

    // New surfaces have black text and white background, so the mask's one-bits read as
    // white and its zero-bits as black in the colour scratch surfaces.
    BitBlt(hdcKeep, 0, 0, cx, cy, hdcDst, x, y, SRCCOPY);
    BitBlt(hdcKeep, 0, 0, cx, cy, hdcMask, mx, my, SRCAND);
    // An operation other than a plain copy combines with the real destination.
    if (dwRop != SRCCOPY) BitBlt(hdcPut, 0, 0, cx, cy, hdcDst, x, y, SRCCOPY);
    BitBlt(hdcPut, 0, 0, cx, cy, hdcSrc, sx, sy, dwRop);
    BitBlt(hdcPut, 0, 0, cx, cy, hdcMask, mx, my, kMaskOutSource);
    BitBlt(hdcKeep, 0, 0, cx, cy, hdcPut, 0, 0, SRCPAINT);
    BitBlt(hdcDst, x, y, cx, cy, hdcKeep, 0, 0, SRCCOPY);

    SelectObject(hdcPut, hbmPutOld);
    SelectObject(hdcKeep, hbmKeepOld);
    DeleteObject(hbmPut);
    DeleteObject(hbmKeep);
    DeleteDC(hdcPut);
    DeleteDC(hdcKeep);
    return EFX_SUCCESS;
}

int32_t ColorKeyCopy(HDC hdcDst, int32_t x, int32_t y, int32_t cx, int32_t cy, HDC hdcSrc, int32_t sx, int32_t sy,
                     COLORREF crKey, DWORD dwRop) {
    if (!IsSurface(hdcDst) || !IsSurface(hdcSrc)) return EFX_ERR_PARAMETER;
    if (cx < 0 || cy < 0) return EFX_ERR_PARAMETER;

    HDC hdcMask = CreateCompatibleDC(hdcDst);
    if (hdcMask == nullptr) return EFX_ERR_RESOURCE;
    HBITMAP hbmMask = CreateBitmap(cx, cy, 1, 1, nullptr);
    if (hbmMask == nullptr) {
        DeleteDC(hdcMask);
        return EFX_ERR_RESOURCE;
    }
    HGDIOBJ hbmMaskOld = SelectObject(hdcMask, hbmMask);

    // A colour copy of the source, so the key is compared on full colours even when the
    // destination is monochrome. Without it the mask would come out wrong while the call
    // reported success, so each of these objects is checked.
    HDC hdcRef = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    HDC hdcCopy = hdcRef != nullptr ? CreateCompatibleDC(hdcDst) : nullptr;
    HBITMAP hbmCopy = hdcCopy != nullptr ? CreateCompatibleBitmap(hdcRef, cx, cy) : nullptr;
    HPALETTE hpalTwo = nullptr;
    if (hbmCopy != nullptr && (crKey & kPaletteIndexBit) != 0) {
        TwoEntryPalette lp = {0x300, 2, {{0, 0, 0, 0}, {255, 255, 255, 0}}};
        hpalTwo = CreatePalette(reinterpret_cast<const LOGPALETTE *>(&lp));
    }
    if (hbmCopy == nullptr || ((crKey & kPaletteIndexBit) != 0 && hpalTwo == nullptr)) {
        if (hbmCopy != nullptr) DeleteObject(hbmCopy);
        if (hdcCopy != nullptr) DeleteDC(hdcCopy);
        if (hdcRef != nullptr) DeleteDC(hdcRef);
        SelectObject(hdcMask, hbmMaskOld);
        DeleteObject(hbmMask);
        DeleteDC(hdcMask);
        return EFX_ERR_RESOURCE;
    }
    HGDIOBJ hbmCopyOld = SelectObject(hdcCopy, hbmCopy);

    // A palette-index key names an entry of the source's own palette: that palette is
    // lent to the copy (taken out of the source first, as a palette may be selected into
    // one surface only) and realised there, where the key is resolved.
    HPALETTE hpalSrcOld = nullptr, hpalCopyOld = nullptr;
    if (hpalTwo != nullptr) {
        hpalSrcOld = SelectPalette(hdcSrc, hpalTwo, FALSE);
        if (hpalSrcOld != nullptr) {
            hpalCopyOld = SelectPalette(hdcCopy, hpalSrcOld, TRUE);
            RealizePalette(hdcCopy);
        }
    }

    BitBlt(hdcCopy, 0, 0, cx, cy, hdcSrc, sx, sy, SRCCOPY);
    // Colour to one bit: white exactly where the copy has its background colour, the key.
    COLORREF crBkOld = SetBkColor(hdcCopy, crKey);
    BitBlt(hdcMask, 0, 0, cx, cy, hdcCopy, 0, 0, SRCCOPY);
    SetBkColor(hdcCopy, crBkOld);

    if (hpalSrcOld != nullptr) {
        SelectPalette(hdcSrc, hpalSrcOld, FALSE);
        if (hpalCopyOld != nullptr) SelectPalette(hdcCopy, hpalCopyOld, FALSE);
    }
    // Deleted whether or not it was selected: the source may have refused it.
    if (hpalTwo != nullptr) DeleteObject(hpalTwo);

    SelectObject(hdcCopy, hbmCopyOld);
    DeleteObject(hbmCopy);
    DeleteDC(hdcCopy);
    DeleteDC(hdcRef);

    int32_t nResult = MaskedCopy(hdcDst, x, y, cx, cy, hdcSrc, sx, sy, hdcMask, 0, 0, dwRop);

    SelectObject(hdcMask, hbmMaskOld);
    DeleteObject(hbmMask);
    DeleteDC(hdcMask);
    return nResult;
}
