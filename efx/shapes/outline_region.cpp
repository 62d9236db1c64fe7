// Shape 6005: a region the caller gives, in the coordinates of the caller's rectangle,
// fitted into the shape's box. The display services render it, scaled, into a kernel
// bitmap used as a mask (white inside, black outside) and turn the mask back into a
// region of the box's pixels, which is painted with the selected brush and framed.
#include "shapes/outline_parts.h"

#include "core/scoped.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

namespace zefx::shapes {
namespace {

bool IsRegion(const void *p) {
    return p != nullptr && GetObjectType(static_cast<HGDIOBJ>(const_cast<void *>(p))) == OBJ_REGION;
}

// A side the display services can scale: positive and within 32 bits.
bool UsableSide(int64_t v) { return v > 0 && v <= INT32_MAX; }

// The record's pixels, released on every path.
struct MaskRecord {
    KernelBitmap record{};
    ~MaskRecord() { Z_KrnFreeBitmap(&record); }
};

}  // namespace

int32_t DrawRegionShape(HDC hdc, const Box &rect, const void *pShapeSource, const RECT *pCallerRect,
                        COLORREF crFrame, uint32_t uBorderStyle, int32_t nBorderWidth) {
    if (!IsRegion(pShapeSource) || pCallerRect == nullptr) return EFX_ERR_PARAMETER;
    // The box grows by the border width, so the frame drawn inside the region's edge
    // lies where a pen of that width would have drawn the outline.
    Box rc = rect.Inflate(nBorderWidth, nBorderWidth);
    Box caller = Box::From(*pCallerRect);
    if (!UsableSide(rc.Width()) || !UsableSide(rc.Height()) || !UsableSide(caller.Width()) ||
        !UsableSide(caller.Height()) || caller.left == INT32_MIN || caller.top == INT32_MIN) {
        return EFX_ERR_PARAMETER;
    }
    bool framed = uBorderStyle != 0 && nBorderWidth != 0;
    OwnedBrush frame;
    if (framed) {
        frame.Reset(CreateSolidBrush(crFrame));
        if (!frame) return EFX_ERR_RESOURCE;
    }

    MaskRecord mask;
    auto width = static_cast<int32_t>(rc.Width()), height = static_cast<int32_t>(rc.Height());
    int32_t result = Z_KrnAllocateBitmap(&mask.record, width, height, KRN_ALLOC_MEMORY);
    if (result != EFX_SUCCESS) return result;
    mask.record.uBottomUp = KRN_ORDER_TOP_DOWN;  // the box's rows, top first, need no conversion
    DisScale fit{0, width, static_cast<int32_t>(caller.Width()), height, static_cast<int32_t>(caller.Height()),
                 -pCallerRect->left, -pCallerRect->top};
    result = Z_DisDrawShapeSource(&mask.record, &fit, pShapeSource, DIS_SOURCE_REGION);
    if (result != EFX_SUCCESS) return result;
    const DisScale pixels{0, 1, 1, 1, 1, 0, 0};
    HRGN made = nullptr;
    result = Z_DisRegionFromBitmap(&mask.record, &pixels, &made);
    const OwnedRegion region(made);
    if (result != EFX_SUCCESS) return result;
    OffsetRgn(region.get(), Clamp32(rc.left), Clamp32(rc.top));
    PaintRgn(hdc, region.get());
    if (framed) {
        const Selected brush(hdc, frame.get());
        FrameRgn(hdc, region.get(), frame.get(), nBorderWidth, nBorderWidth);
    }
    return EFX_SUCCESS;
}

}  // namespace zefx::shapes
