// Masked and colour-keyed copies. Both work on scratch surfaces compatible with the
// destination and touch the destination only with the final copy, so a failure to make a
// scratch object leaves it untouched.
#include "core/maskcopy.h"

#include "core/scoped.h"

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

// Draws the cx x cy mask onto maskDc: white exactly where src at (sx, sy) has key. The key
// is compared on a colour copy of the source, so that it sees full colours even when the
// destination is monochrome. Without that copy the mask would come out wrong while the call
// reported success, so each of its objects is checked: false when one cannot be made.
bool DrawKeyMask(HDC maskDc, HDC dst, int32_t cx, int32_t cy, HDC src, int32_t sx, int32_t sy, COLORREF key) {
    const OwnedDC refDc(CreateDCA("DISPLAY", nullptr, nullptr, nullptr));
    if (!refDc) return false;
    const OwnedDC copyDc(CreateCompatibleDC(dst));
    if (!copyDc) return false;
    const OwnedBitmap copyBitmap(CreateCompatibleBitmap(refDc.get(), cx, cy));
    if (!copyBitmap) return false;
    const bool paletteKey = (key & kPaletteIndexBit) != 0;
    // Deleted after both palette selections below are undone, whether or not the source
    // took it.
    OwnedPalette twoEntries;
    if (paletteKey) {
        TwoEntryPalette lp = {0x300, 2, {{0, 0, 0, 0}, {255, 255, 255, 0}}};
        twoEntries.Reset(CreatePalette(reinterpret_cast<const LOGPALETTE *>(&lp)));
        if (!twoEntries) return false;
    }
    const Selected copySelection(copyDc.get(), copyBitmap.get());

    // A palette-index key names an entry of the source's own palette: that palette is
    // lent to the copy (taken out of the source first, as a palette may be selected into
    // one surface only) and realised there, where the key is resolved. The copy gives it
    // back before the source takes it again.
    SelectedPalette sourceOut, lentToCopy;
    if (paletteKey) {
        sourceOut.Select(src, twoEntries.get(), FALSE);
        if (sourceOut.previous() != nullptr) {
            lentToCopy.Select(copyDc.get(), sourceOut.previous(), TRUE);
            RealizePalette(copyDc.get());
        }
    }

    BitBlt(copyDc.get(), 0, 0, cx, cy, src, sx, sy, SRCCOPY);
    // Colour to one bit: white exactly where the copy has its background colour, the key.
    const KeptAttribute<COLORREF> background(copyDc.get(), SetBkColor, key);
    BitBlt(maskDc, 0, 0, cx, cy, copyDc.get(), 0, 0, SRCCOPY);
    return true;
}

}  // namespace

int32_t MaskedCopy(HDC dst, int32_t x, int32_t y, int32_t cx, int32_t cy, HDC src, int32_t sx, int32_t sy, HDC maskDc,
                   int32_t mx, int32_t my, DWORD rop) {
    if (!IsSurface(dst) || !IsSurface(src) || !IsSurface(maskDc)) return EFX_ERR_PARAMETER;
    if (cx < 0 || cy < 0) return EFX_ERR_PARAMETER;

    // Made one by one rather than as two ScratchSurfaces, so that an empty copy still
    // succeeds (on the default one-pixel bitmaps) as a copy of nothing does. The owners go
    // in reverse order: the selections are undone before the bitmaps and the surfaces go.
    const OwnedDC keepDc(CreateCompatibleDC(dst));  // the destination outside the mask
    if (!keepDc) return EFX_ERR_RESOURCE;
    const OwnedDC putDc(CreateCompatibleDC(dst));  // the source inside the mask
    if (!putDc) return EFX_ERR_RESOURCE;
    const OwnedBitmap keepBitmap(CreateCompatibleBitmap(dst, cx, cy));
    if (!keepBitmap) return EFX_ERR_RESOURCE;
    const OwnedBitmap putBitmap(CreateCompatibleBitmap(dst, cx, cy));
    if (!putBitmap) return EFX_ERR_RESOURCE;
    const Selected keepSelection(keepDc.get(), keepBitmap.get());
    const Selected putSelection(putDc.get(), putBitmap.get());
    const HDC keep = keepDc.get(), put = putDc.get();

    // New surfaces have black text and white background, so the mask's one-bits read as
    // white and its zero-bits as black in the colour scratch surfaces.
    BitBlt(keep, 0, 0, cx, cy, dst, x, y, SRCCOPY);
    BitBlt(keep, 0, 0, cx, cy, maskDc, mx, my, SRCAND);
    // An operation other than a plain copy combines with the real destination.
    if (rop != SRCCOPY) BitBlt(put, 0, 0, cx, cy, dst, x, y, SRCCOPY);
    BitBlt(put, 0, 0, cx, cy, src, sx, sy, rop);
    BitBlt(put, 0, 0, cx, cy, maskDc, mx, my, kMaskOutSource);
    BitBlt(keep, 0, 0, cx, cy, put, 0, 0, SRCPAINT);
    BitBlt(dst, x, y, cx, cy, keep, 0, 0, SRCCOPY);
    return EFX_SUCCESS;
}

int32_t ColorKeyCopy(HDC dst, int32_t x, int32_t y, int32_t cx, int32_t cy, HDC src, int32_t sx, int32_t sy,
                     COLORREF key, DWORD rop) {
    if (!IsSurface(dst) || !IsSurface(src)) return EFX_ERR_PARAMETER;
    if (cx < 0 || cy < 0) return EFX_ERR_PARAMETER;

    const OwnedDC maskDc(CreateCompatibleDC(dst));
    if (!maskDc) return EFX_ERR_RESOURCE;
    const OwnedBitmap maskBitmap(CreateBitmap(cx, cy, 1, 1, nullptr));
    if (!maskBitmap) return EFX_ERR_RESOURCE;
    const Selected maskSelection(maskDc.get(), maskBitmap.get());
    if (!DrawKeyMask(maskDc.get(), dst, cx, cy, src, sx, sy, key)) return EFX_ERR_RESOURCE;
    return MaskedCopy(dst, x, y, cx, cy, src, sx, sy, maskDc.get(), 0, 0, rop);
}

}  // namespace zefx::core
