// Bitmap records: allocation, release, row access and the conversion of rectangles
// between the record's storage order and top-down picture order.
#include <zefx/kernel.h>

#include "core/scoped.h"
#include "kernel/record.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int32_t kBitsPerPixel = 32;
constexpr int32_t kPixelsPerInch = 96;

int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

extern "C" {

int32_t Z_KrnAllocateBitmap(KernelBitmap *pBitmap, int32_t nWidth, int32_t nHeight, int32_t nFlags) {
    if (pBitmap == nullptr) return EFX_ERR_PARAMETER;
    std::memset(pBitmap, 0, sizeof(*pBitmap));
    constexpr int32_t kKnownFlags = KRN_ALLOC_MEMORY | KRN_ALLOC_BOTTOM_UP;
    if ((nFlags & KRN_ALLOC_MEMORY) == 0 || (nFlags & ~kKnownFlags) != 0) return EFX_ERR_PARAMETER;
    if (nWidth < 1 || nHeight < 1) return EFX_ERR_PARAMETER;
    // Both are below 2^31, so the product of the row size and the height fits 64 bits.
    uint64_t rowBytes = static_cast<uint64_t>(nWidth) * sizeof(uint32_t);
    uint64_t bytes = rowBytes * static_cast<uint64_t>(nHeight);
    if (bytes > KRN_MAX_BLOCK_BYTES) return EFX_ERR_PARAMETER;
    void *pBits = Z_KrnAllocMemory(static_cast<uint32_t>(bytes), KRN_MEM_ZEROED);
    if (pBits == nullptr) return EFX_ERR_RESOURCE;
    pBitmap->uStructSize = sizeof(KernelBitmap);
    pBitmap->nBitsPerPixel = kBitsPerPixel;
    pBitmap->nWidth = nWidth;
    pBitmap->nHeight = nHeight;
    pBitmap->nBytesPerLine = static_cast<int32_t>(rowBytes);
    pBitmap->uBytes = static_cast<uint32_t>(bytes);
    pBitmap->nXResolution = kPixelsPerInch;
    pBitmap->nYResolution = kPixelsPerInch;
    pBitmap->uBottomUp = (nFlags & KRN_ALLOC_BOTTOM_UP) != 0 ? KRN_ORDER_BOTTOM_UP : KRN_ORDER_TOP_DOWN;
    pBitmap->pBits = pBits;
    pBitmap->uFlags = KRN_BITMAP_ALLOCATED;
    return EFX_SUCCESS;
}

void Z_KrnFreeBitmap(KernelBitmap *pBitmap) {
    if (pBitmap == nullptr) return;
    if ((pBitmap->uFlags & KRN_BITMAP_ALLOCATED) != 0) {
        Z_KrnFreeMemory(pBitmap->pBits);
        if (pBitmap->hMask != nullptr) DeleteObject(pBitmap->hMask);
    }
    std::memset(pBitmap, 0, sizeof(*pBitmap));
}

int32_t Z_KrnSetBitmapMask(KernelBitmap *pBitmap, HRGN hMask) {
    if (!zefx::kernel::RecordUsable(pBitmap)) return EFX_ERR_PARAMETER;
    if (hMask != nullptr && GetObjectType(hMask) != OBJ_REGION) return EFX_ERR_PARAMETER;
    zefx::OwnedRegion copy;
    if (hMask != nullptr) {
        copy.Reset(CreateRectRgn(0, 0, 0, 0));
        if (!copy || CombineRgn(copy.get(), hMask, nullptr, RGN_COPY) == ERROR) return EFX_ERR_RESOURCE;
    }
    if (pBitmap->hMask != nullptr) DeleteObject(pBitmap->hMask);
    pBitmap->hMask = copy.Release();
    return EFX_SUCCESS;
}

uint32_t *Z_KrnBitmapRow(const KernelBitmap *pBitmap, int32_t y) {
    if (!zefx::kernel::RecordUsable(pBitmap) || y < 0 || y >= pBitmap->nHeight) return nullptr;
    // The word at offset 44 says how the rows are stored.
    int32_t stored = pBitmap->uBottomUp != KRN_ORDER_TOP_DOWN ? pBitmap->nHeight - 1 - y : y;
    auto *pBase = static_cast<unsigned char *>(pBitmap->pBits);
    return reinterpret_cast<uint32_t *>(pBase + static_cast<size_t>(stored) * static_cast<size_t>(pBitmap->nBytesPerLine));
}

int32_t Z_KrnConvertRect(const KernelBitmap *pBitmap, int32_t nDirection, RECT *pRect) {
    if (!zefx::kernel::RecordUsable(pBitmap) || pRect == nullptr) return EFX_ERR_PARAMETER;
    if (nDirection != KRN_RECT_TO_PICTURE && nDirection != KRN_RECT_TO_RECORD) return EFX_ERR_PARAMETER;
    if (pBitmap->uBottomUp == KRN_ORDER_TOP_DOWN) return EFX_SUCCESS;
    // y counted from the bottom row and y counted from the top row mirror each other about
    // the bitmap's middle; top and bottom swap so that an ordered rectangle stays ordered.
    int64_t height = pBitmap->nHeight;
    int32_t top = Clamp32(height - pRect->bottom);
    int32_t bottom = Clamp32(height - pRect->top);
    pRect->top = top;
    pRect->bottom = bottom;
    return EFX_SUCCESS;
}

}  // extern "C"
