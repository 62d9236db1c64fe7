// What the kernel and display services check before they touch a bitmap record's pixels.
#pragma once

#include <zefx/kernel.h>

#include <cstdint>

namespace zefx::kernel {

// True when the record holds pixels whose layout fits its own block, so that every row
// Z_KrnBitmapRow hands out lies inside the block even for a record the caller altered.
inline bool RecordUsable(const KernelBitmap *pBitmap) {
    if (pBitmap == nullptr || (pBitmap->uFlags & KRN_BITMAP_ALLOCATED) == 0 || pBitmap->pBits == nullptr) {
        return false;
    }
    if (pBitmap->nWidth < 1 || pBitmap->nHeight < 1 || pBitmap->nBytesPerLine < 1) return false;
    uint64_t rowBytes = static_cast<uint64_t>(pBitmap->nWidth) * sizeof(uint32_t);
    uint64_t blockBytes = static_cast<uint64_t>(pBitmap->nBytesPerLine) * static_cast<uint64_t>(pBitmap->nHeight);
    return rowBytes <= static_cast<uint64_t>(pBitmap->nBytesPerLine) && blockBytes <= pBitmap->uBytes;
}

// Floor division for the rectangle mappings (the divisor is positive).
inline int64_t FloorDiv(int64_t n, int64_t d) {
    int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

}  // namespace zefx::kernel
