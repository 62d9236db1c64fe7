// Turning a bitmap upright by its EXIF orientation.
#include <zefx/image.h>

#include "kernel/record.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// Where the upright picture's pixel (x, y) lies in the stored one, as a word offset from the
// stored top-left pixel: origin + x * alongX + y * alongY. row is the distance between
// stored rows in words (negative for bottom-up storage); w and h are the stored size.
struct Walk {
    ptrdiff_t origin, alongX, alongY;
};
Walk WalkOf(int32_t orientation, ptrdiff_t row, ptrdiff_t w, ptrdiff_t h) {
    const ptrdiff_t right = w - 1, bottom = (h - 1) * row;
    switch (orientation) {
    case 2: return {right, -1, row};             // mirrored left to right
    case 3: return {right + bottom, -1, -row};   // half a turn
    case 4: return {bottom, 1, -row};            // flipped top to bottom
    case 5: return {0, row, 1};                  // transposed
    case 6: return {bottom, -row, 1};            // stored a quarter turn anticlockwise
    case 7: return {right + bottom, -row, -1};   // transposed the other way
    case 8: return {right, row, -1};             // stored a quarter turn clockwise
    default: return {0, 1, row};
    }
}

// Square tiles keep both the rows written and the columns read of a quarter turn in cache.
constexpr int32_t kTile = 64;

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
    // Rows are a fixed number of words apart in both records (a negative number for
    // bottom-up storage), so every pixel is found without a call per pixel.
    const uint32_t *stored = Z_KrnBitmapRow(pBitmap, 0);
    const ptrdiff_t storedRow = h > 1 ? Z_KrnBitmapRow(pBitmap, 1) - stored : 0;
    uint32_t *out = Z_KrnBitmapRow(&turned, 0);
    const ptrdiff_t outRow = turned.nHeight > 1 ? Z_KrnBitmapRow(&turned, 1) - out : 0;
    const Walk walk = WalkOf(nOrientation, storedRow, w, h);
    for (int32_t ty = 0; ty < turned.nHeight; ty += kTile) {
        const int32_t yEnd = std::min(ty + kTile, turned.nHeight);
        for (int32_t tx = 0; tx < turned.nWidth; tx += kTile) {
            const int32_t xEnd = std::min(tx + kTile, turned.nWidth);
            for (int32_t y = ty; y < yEnd; y++) {
                uint32_t *to = out + y * outRow;
                const uint32_t *from = stored + walk.origin + y * walk.alongY;
                for (int32_t x = tx; x < xEnd; x++) to[x] = from[x * walk.alongX];
            }
        }
    }
    turned.nXResolution = quarterTurn ? pBitmap->nYResolution : pBitmap->nXResolution;
    turned.nYResolution = quarterTurn ? pBitmap->nXResolution : pBitmap->nYResolution;
    std::swap(*pBitmap, turned);
    Z_KrnFreeBitmap(&turned);
    return EFX_SUCCESS;
}
