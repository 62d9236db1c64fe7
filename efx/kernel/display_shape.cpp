// Drawing a shape source into a bitmap record: the record becomes the source's silhouette,
// white inside, black outside, scaled from the caller's space by the block.
#include <zefx/kernel.h>

#include "kernel/mapping.h"
#include "kernel/record.h"

#include <algorithm>

namespace {

// The caller's-space pixel under the centre of record pixel i along one axis.
int32_t CentreBack(int64_t i, int32_t num, int32_t den, int32_t offset) {
    int64_t v = zefx::kernel::FloorDiv((2 * i + 1) * den, 2 * int64_t{num}) - offset;
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

extern "C" int32_t Z_DisDrawShapeSource(KernelBitmap *pBitmap, const DisScale *pScale, const void *pSource,
                                        int32_t nKind) {
    using namespace zefx::kernel;
    if (!RecordUsable(pBitmap) || pScale == nullptr || nKind != DIS_SOURCE_REGION) return EFX_ERR_PARAMETER;
    if (pScale->nNumX <= 0 || pScale->nDenX <= 0 || pScale->nNumY <= 0 || pScale->nDenY <= 0) {
        return EFX_ERR_PARAMETER;
    }
    HRGN hrgn = static_cast<HRGN>(const_cast<void *>(pSource));
    if (hrgn == nullptr || GetObjectType(hrgn) != OBJ_REGION) return EFX_ERR_PARAMETER;
    RECT box{};
    GetRgnBox(hrgn, &box);
    // Record rows whose centres fall on the same caller row look the same: an enlarged
    // source is tested once per caller row, not once per record row.
    const uint32_t *previous = nullptr;
    int32_t previousCy = 0;
    for (int32_t y = 0; y < pBitmap->nHeight; ++y) {
        uint32_t *row = Z_KrnBitmapRow(pBitmap, y);
        int32_t cy = CentreBack(y, pScale->nNumY, pScale->nDenY, pScale->nOffsetY);
        if (previous != nullptr && cy == previousCy) {
            std::copy(previous, previous + pBitmap->nWidth, row);
            continue;
        }
        bool rowMayHit = cy >= box.top && cy < box.bottom;
        for (int32_t x = 0; x < pBitmap->nWidth; ++x) {
            int32_t cx = CentreBack(x, pScale->nNumX, pScale->nDenX, pScale->nOffsetX);
            bool inside = rowMayHit && cx >= box.left && cx < box.right && PtInRegion(hrgn, cx, cy);
            row[x] = inside ? 0xFFFFFFu : 0u;
        }
        previous = row;
        previousCy = cy;
    }
    return EFX_SUCCESS;
}
