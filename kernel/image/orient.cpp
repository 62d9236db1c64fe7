// Turning a bitmap upright by its EXIF orientation.
#include <zefx/image.h>

#include "kernel/record.h"

#include <cstddef>
#include <utility>

namespace {

// Where the upright picture's pixel (x, y) lies in the stored one of width w and height h.
struct Source {
    int32_t x, y;
};
Source StoredPixel(int32_t orientation, int32_t x, int32_t y, int32_t w, int32_t h) {
    switch (orientation) {
    case 2: return {w - 1 - x, y};
    case 3: return {w - 1 - x, h - 1 - y};
    case 4: return {x, h - 1 - y};
    case 5: return {y, x};
    case 6: return {y, h - 1 - x};
    case 7: return {w - 1 - y, h - 1 - x};
    case 8: return {w - 1 - y, x};
    default: return {x, y};
    }
}

}  // namespace

extern "C" int32_t Z_KrnOrientBitmap(KernelBitmap *pBitmap, int32_t nOrientation) {
    if (!zefx::kernel::RecordUsable(pBitmap) || pBitmap->hMask != nullptr || nOrientation < 1 || nOrientation > 8)
        return EFX_ERR_PARAMETER;
    if (nOrientation == 1) return EFX_SUCCESS;
    const int32_t w = pBitmap->nWidth, h = pBitmap->nHeight;
    const bool quarterTurn = nOrientation >= 5;
    KernelBitmap turned;
    int32_t flags = KRN_ALLOC_MEMORY | (pBitmap->uBottomUp == KRN_ORDER_BOTTOM_UP ? KRN_ALLOC_BOTTOM_UP : 0);
    int32_t result = Z_KrnAllocateBitmap(&turned, quarterTurn ? h : w, quarterTurn ? w : h, flags);
    if (result != EFX_SUCCESS) return result;
    // Rows are a fixed number of words apart (a negative one for bottom-up storage), so a
    // pixel is found without a call per pixel.
    const uint32_t *top = Z_KrnBitmapRow(pBitmap, 0);
    const ptrdiff_t rowStep = h > 1 ? Z_KrnBitmapRow(pBitmap, 1) - top : 0;
    for (int32_t y = 0; y < turned.nHeight; y++) {
        uint32_t *out = Z_KrnBitmapRow(&turned, y);
        for (int32_t x = 0; x < turned.nWidth; x++) {
            Source s = StoredPixel(nOrientation, x, y, w, h);
            out[x] = top[s.y * rowStep + s.x];
        }
    }
    turned.nXResolution = quarterTurn ? pBitmap->nYResolution : pBitmap->nXResolution;
    turned.nYResolution = quarterTurn ? pBitmap->nXResolution : pBitmap->nYResolution;
    std::swap(*pBitmap, turned);
    Z_KrnFreeBitmap(&turned);
    return EFX_SUCCESS;
}
