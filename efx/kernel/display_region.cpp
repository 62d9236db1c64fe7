// Regions of bitmap records: the rectangle a record covers when painted, and the region of
// a record's non-black pixels.
#include <zefx/kernel.h>

#include "core/scoped.h"
#include "kernel/display_mask.h"
#include "kernel/mapping.h"
#include "kernel/record.h"

#include <algorithm>

namespace zefx::kernel {
namespace {

bool ScaleUsable(const DisScale *pScale) {
    return pScale != nullptr && pScale->nNumX > 0 && pScale->nDenX > 0 && pScale->nNumY > 0 && pScale->nDenY > 0;
}

// A record pixel edge mapped back into the caller's space.
int64_t BackX(const DisScale &s, int64_t x) { return FloorDiv(x * s.nDenX, s.nNumX) - s.nOffsetX; }
int64_t BackY(const DisScale &s, int64_t y) { return FloorDiv(y * s.nDenY, s.nNumY) - s.nOffsetY; }

// The non-black runs of one row, as [start, end) pairs; returns how many.
int32_t RowRuns(const uint32_t *row, int32_t width, int32_t *runs) {
    int32_t n = 0;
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
bool AddBand(HRGN hrgn, HRGN hrgnPiece, const DisScale &s, const int32_t *runs, int32_t n, int32_t y0, int32_t y1) {
    for (int32_t i = 0; i < n; ++i) {
        RECT r = ToRect(Box{BackX(s, runs[2 * i]), BackY(s, y0), BackX(s, runs[2 * i + 1]), BackY(s, y1)});
        if (r.left >= r.right || r.top >= r.bottom) continue;
        SetRectRgn(hrgnPiece, r.left, r.top, r.right, r.bottom);
        if (CombineRgn(hrgn, hrgn, hrgnPiece, RGN_OR) == ERROR) return false;
    }
    return true;
}

struct Block {
    void *p = nullptr;
    ~Block() { Z_KrnFreeMemory(p); }
};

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
    Block band, row;
    band.p = Z_KrnAllocArray(pairs * 2u, sizeof(int32_t));
    row.p = Z_KrnAllocArray(pairs * 2u, sizeof(int32_t));
    if (band.p == nullptr || row.p == nullptr) return EFX_ERR_RESOURCE;
    HRGN hrgn = CreateRectRgn(0, 0, 0, 0);
    if (hrgn == nullptr) return EFX_ERR_RESOURCE;
    HRGN hrgnPiece = CreateRectRgn(0, 0, 0, 0);
    if (hrgnPiece == nullptr) {
        DeleteObject(hrgn);
        return EFX_ERR_RESOURCE;
    }
    // Rows with the same runs are joined into one band, so a shape costs one rectangle per
    // change of outline rather than one per row.
    auto *bandRuns = static_cast<int32_t *>(band.p);
    auto *rowRuns = static_cast<int32_t *>(row.p);
    int32_t bandCount = 0, bandTop = 0;
    bool ok = true;
    for (int32_t y = 0; y < pBitmap->nHeight && ok; ++y) {
        int32_t n = RowRuns(Z_KrnBitmapRow(pBitmap, y), width, rowRuns);
        if (n == bandCount && std::equal(rowRuns, rowRuns + 2 * n, bandRuns)) continue;
        ok = AddBand(hrgn, hrgnPiece, *pScale, bandRuns, bandCount, bandTop, y);
        std::swap(bandRuns, rowRuns);
        bandCount = n;
        bandTop = y;
    }
    if (ok) ok = AddBand(hrgn, hrgnPiece, *pScale, bandRuns, bandCount, bandTop, pBitmap->nHeight);
    DeleteObject(hrgnPiece);
    if (!ok) {
        DeleteObject(hrgn);
        return EFX_ERR_RESOURCE;
    }
    *phRgn = hrgn;
    return EFX_SUCCESS;
}

}  // extern "C"
