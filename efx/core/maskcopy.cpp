// Masked and colour-keyed copies. Both work on scratch surfaces compatible with the
// destination and touch the destination only with the final copy, so a failure to make a
// scratch object leaves it untouched.
#include "core/maskcopy.h"

#include <zefx/efx.h>

namespace zefx::core {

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

int32_t MaskedCopy(HDC dst, int32_t x, int32_t y, int32_t cx, int32_t cy, HDC src, int32_t sx, int32_t sy, HDC maskDc,
                   int32_t mx, int32_t my, DWORD rop) {
    if (!IsSurface(dst) || !IsSurface(src) || !IsSurface(maskDc)) return EFX_ERR_PARAMETER;
    if (cx < 0 || cy < 0) return EFX_ERR_PARAMETER;

    HDC keepDc = CreateCompatibleDC(dst);  // the destination outside the mask
    if (keepDc == nullptr) return EFX_ERR_RESOURCE;
    HDC putDc = CreateCompatibleDC(dst);  // the source inside the mask
    if (putDc == nullptr) {
        DeleteDC(keepDc);
        return EFX_ERR_RESOURCE;
    }
    HBITMAP keepBitmap = CreateCompatibleBitmap(dst, cx, cy);
    if (keepBitmap == nullptr) {
        DeleteDC(putDc);
        DeleteDC(keepDc);
        return EFX_ERR_RESOURCE;
    }
    HBITMAP putBitmap = CreateCompatibleBitmap(dst, cx, cy);
    if (putBitmap == nullptr) {
        DeleteObject(keepBitmap);
        DeleteDC(putDc);
        DeleteDC(keepDc);
        return EFX_ERR_RESOURCE;
    }
    HGDIOBJ keepBitmapBefore = SelectObject(keepDc, keepBitmap);
    HGDIOBJ putBitmapBefore = SelectObject(putDc, putBitmap);

    // New surfaces have black text and white background, so the mask's one-bits read as
    // white and its zero-bits as black in the colour scratch surfaces.
    BitBlt(keepDc, 0, 0, cx, cy, dst, x, y, SRCCOPY);
    BitBlt(keepDc, 0, 0, cx, cy, maskDc, mx, my, SRCAND);
    // An operation other than a plain copy combines with the real destination.
    if (rop != SRCCOPY) BitBlt(putDc, 0, 0, cx, cy, dst, x, y, SRCCOPY);
    BitBlt(putDc, 0, 0, cx, cy, src, sx, sy, rop);
    BitBlt(putDc, 0, 0, cx, cy, maskDc, mx, my, kMaskOutSource);
    BitBlt(keepDc, 0, 0, cx, cy, putDc, 0, 0, SRCPAINT);
    BitBlt(dst, x, y, cx, cy, keepDc, 0, 0, SRCCOPY);

    SelectObject(putDc, putBitmapBefore);
    SelectObject(keepDc, keepBitmapBefore);
    DeleteObject(putBitmap);
    DeleteObject(keepBitmap);
    DeleteDC(putDc);
    DeleteDC(keepDc);
    return EFX_SUCCESS;
}

int32_t ColorKeyCopy(HDC dst, int32_t x, int32_t y, int32_t cx, int32_t cy, HDC src, int32_t sx, int32_t sy,
                     COLORREF key, DWORD rop) {
    if (!IsSurface(dst) || !IsSurface(src)) return EFX_ERR_PARAMETER;
    if (cx < 0 || cy < 0) return EFX_ERR_PARAMETER;

    HDC maskDc = CreateCompatibleDC(dst);
    if (maskDc == nullptr) return EFX_ERR_RESOURCE;
    HBITMAP maskBitmap = CreateBitmap(cx, cy, 1, 1, nullptr);
    if (maskBitmap == nullptr) {
        DeleteDC(maskDc);
        return EFX_ERR_RESOURCE;
    }
    HGDIOBJ maskBitmapBefore = SelectObject(maskDc, maskBitmap);

    // A colour copy of the source, so the key is compared on full colours even when the
    // destination is monochrome. Without it the mask would come out wrong while the call
    // reported success, so each of these objects is checked.
    HDC refDc = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    HDC copyDc = refDc != nullptr ? CreateCompatibleDC(dst) : nullptr;
    HBITMAP copyBitmap = copyDc != nullptr ? CreateCompatibleBitmap(refDc, cx, cy) : nullptr;
    HPALETTE hpalTwo = nullptr;
    if (copyBitmap != nullptr && (key & kPaletteIndexBit) != 0) {
        TwoEntryPalette lp = {0x300, 2, {{0, 0, 0, 0}, {255, 255, 255, 0}}};
        hpalTwo = CreatePalette(reinterpret_cast<const LOGPALETTE *>(&lp));
    }
    if (copyBitmap == nullptr || ((key & kPaletteIndexBit) != 0 && hpalTwo == nullptr)) {
        if (copyBitmap != nullptr) DeleteObject(copyBitmap);
        if (copyDc != nullptr) DeleteDC(copyDc);
        if (refDc != nullptr) DeleteDC(refDc);
        SelectObject(maskDc, maskBitmapBefore);
        DeleteObject(maskBitmap);
        DeleteDC(maskDc);
        return EFX_ERR_RESOURCE;
    }
    HGDIOBJ copyBitmapBefore = SelectObject(copyDc, copyBitmap);

    // A palette-index key names an entry of the source's own palette: that palette is
    // lent to the copy (taken out of the source first, as a palette may be selected into
    // one surface only) and realised there, where the key is resolved.
    HPALETTE hpalSrcOld = nullptr, hpalCopyOld = nullptr;
    if (hpalTwo != nullptr) {
        hpalSrcOld = SelectPalette(src, hpalTwo, FALSE);
        if (hpalSrcOld != nullptr) {
            hpalCopyOld = SelectPalette(copyDc, hpalSrcOld, TRUE);
            RealizePalette(copyDc);
        }
    }

    BitBlt(copyDc, 0, 0, cx, cy, src, sx, sy, SRCCOPY);
    // Colour to one bit: white exactly where the copy has its background colour, the key.
    COLORREF bkColourBefore = SetBkColor(copyDc, key);
    BitBlt(maskDc, 0, 0, cx, cy, copyDc, 0, 0, SRCCOPY);
    SetBkColor(copyDc, bkColourBefore);

    if (hpalSrcOld != nullptr) {
        SelectPalette(src, hpalSrcOld, FALSE);
        if (hpalCopyOld != nullptr) SelectPalette(copyDc, hpalCopyOld, FALSE);
    }
    // Deleted whether or not it was selected: the source may have refused it.
    if (hpalTwo != nullptr) DeleteObject(hpalTwo);

    SelectObject(copyDc, copyBitmapBefore);
    DeleteObject(copyBitmap);
    DeleteDC(copyDc);
    DeleteDC(refDc);

    int32_t result = MaskedCopy(dst, x, y, cx, cy, src, sx, sy, maskDc, 0, 0, rop);

    SelectObject(maskDc, maskBitmapBefore);
    DeleteObject(maskBitmap);
    DeleteDC(maskDc);
    return result;
}

}  // namespace zefx::core
