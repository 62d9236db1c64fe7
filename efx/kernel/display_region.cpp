// Regions of bitmap records: the rectangle a record covers when painted, and the region of
// a record's non-black pixels.
#include <zefx/kernel.h>

#include "core/scoped.h"
#include "kernel/bands.h"
#include "kernel/display_mask.h"
#include "kernel/mapping.h"
#include "kernel/memory_block.h"
#include "kernel/record.h"

namespace zefx::kernel {
namespace {

bool ScaleUsable(const DisScale *pScale) {
    return pScale != nullptr && pScale->nNumX > 0 && pScale->nDenX > 0 && pScale->nNumY > 0 && pScale->nDenY > 0;
}

// A record pixel edge mapped back into the caller's space.
int64_t BackX(const DisScale &s, int64_t x) { return FloorDiv(x * s.nDenX, s.nNumX) - s.nOffsetX; }
int64_t BackY(const DisScale &s, int64_t y) { return FloorDiv(y * s.nDenY, s.nNumY) - s.nOffsetY; }

// The non-black runs of one row, as [start, end) pairs; returns how many.
uint32_t RowRuns(const uint32_t *row, int32_t width, int32_t *runs) {
    uint32_t n = 0;
    for (int32_t x = 0; x < width;) {
        while (x < width && (row[x] & 0xFFFFFFu) == 0) ++x;
        if (x == width) break;
        int32_t start = x;
        while (x < width && (row[x] & 0xFFFFFFu) != 0) ++x;
        runs[2 * n] = start;
        runs[2 * n + 1] = x;
        ++n;
    }
    return n;
}

// Adds the runs as rectangles spanning record rows [y0, y1) to the region.
bool AddBand(RegionBuilder &region, const DisScale &s, const int32_t *runs, uint32_t n, int64_t y0, int64_t y1) {
    for (uint32_t i = 0; i < n; ++i) {
        RECT r = ToRect(Box{BackX(s, runs[2 * i]), BackY(s, y0), BackX(s, runs[2 * i + 1]), BackY(s, y1)});
        if (r.left >= r.right || r.top >= r.bottom) continue;
        if (!region.Add(r)) return false;
    }
    return true;
}

}  // namespace
}  // namespace zefx::kernel

extern "C" {

int32_t Z_DisBitmapRegion(const KernelBitmap *pBitmap, const RECT *pSrc, const RECT *pDst, HRGN *phRgn,
                          int32_t *pbDelete) {
    using namespace zefx::kernel;
    if (phRgn != nullptr) *phRgn = nullptr;
    if (pbDelete != nullptr) *pbDelete = 0;
    if (!RecordUsable(pBitmap) || pDst == nullptr || phRgn == nullptr || pbDelete == nullptr) {
        return EFX_ERR_PARAMETER;
    }
    // The record's own rectangle, where the source reaches past it, limits the region.
    const Mapping m = MapOnto(pBitmap, pSrc, nullptr, *pDst);
    RECT r = ToRect(m.area);
    zefx::OwnedRegion region(CreateRectRgn(r.left, r.top, r.right, r.bottom));
    if (!region) return EFX_ERR_RESOURCE;
    if (pBitmap->hMask != nullptr && !m.area.Empty()) {
        HRGN hMasked = nullptr;
        int32_t result = MaskOnto(pBitmap->hMask, m, &hMasked);
        const zefx::OwnedRegion masked(hMasked);
        if (result == EFX_SUCCESS && CombineRgn(region.get(), region.get(), masked.get(), RGN_AND) == ERROR)
            result = EFX_ERR_RESOURCE;
        if (result != EFX_SUCCESS) return result;
    }
    *phRgn = region.Release();
    *pbDelete = 1;
    return EFX_SUCCESS;
}

int32_t Z_DisRegionFromBitmap(const KernelBitmap *pBitmap, const DisScale *pScale, HRGN *phRgn) {
    using namespace zefx::kernel;
    if (phRgn != nullptr) *phRgn = nullptr;
    if (!RecordUsable(pBitmap) || !ScaleUsable(pScale) || phRgn == nullptr) return EFX_ERR_PARAMETER;
    int32_t width = pBitmap->nWidth;
    // Two run lists, the band's and the row's; a row has at most (width + 1) / 2 runs.
    uint32_t pairs = static_cast<uint32_t>(width / 2 + 1);
    MemoryBlock band, row;
    if (!band.Allocate<int32_t>(pairs * 2u) || !row.Allocate<int32_t>(pairs * 2u)) return EFX_ERR_RESOURCE;
    RegionBuilder region;
    if (!region.Make()) return EFX_ERR_RESOURCE;
    const bool ok = JoinRowsIntoBands(
        static_cast<uint32_t>(pBitmap->nHeight), band.As<int32_t>(), row.As<int32_t>(),
        [&](uint32_t y, int32_t *runs) { return RowRuns(Z_KrnBitmapRow(pBitmap, static_cast<int32_t>(y)), width, runs); },
        [](uint32_t y) { return int64_t{y}; }, pBitmap->nHeight,
        [&](const int32_t *runs, uint32_t n, int64_t top, int64_t bottom) {
            return AddBand(region, *pScale, runs, n, top, bottom);
        });
    if (!ok) return EFX_ERR_RESOURCE;
    *phRgn = region.Take();
    return EFX_SUCCESS;
}

}  // extern "C"
