/*
 * Draws a shape once as a black on white mono mask, then stamps it in several colours at several
 * places on a work surface. Mask and brushes are all made before the work surface is touched, and
 * each stamp is clipped to the bounds.
 */
#include "shapes/silhouette.h"

#include "shapes/outline.h"
#include "shapes/scratch.h"

#include <zefx/efx.h>


namespace zefx::shapes {
namespace {

// D where the source is 1 (white), the brush where it is 0 (black).
constexpr DWORD kStampRop = 0x00B8074A;

}  // namespace

int32_t StampSilhouette(HDC hdcWork, const Box &bounds, int64_t width, int64_t height, const Box &shapeRect,
                        const SilhouetteShape &shape, const Stamp *stamps, size_t count) {
    if (width <= 0 || height <= 0 || count == 0) return EFX_SUCCESS;
    ScratchSurface silhouette;
    if (!silhouette.Make(hdcWork, width, height, ScratchSurface::Depth::kMono)) return EFX_ERR_RESOURCE;
    // Every brush first, so that a failure stamps nothing.
    if (count > kMaxStamps) return EFX_ERR_PARAMETER;
    OwnedObject brushes[kMaxStamps];
    for (size_t i = 0; i < count; i++) {
        brushes[i].Reset(CreateSolidBrush(stamps[i].colour));
        if (!brushes[i]) return EFX_ERR_RESOURCE;
    }

    HDC sil = silhouette.dc();
    // White leaves the work surface as it is, so only what the outline turns black will be
    // painted.
    PatBlt(sil, 0, 0, static_cast<int>(width), static_cast<int>(height), WHITENESS);
    SetPolyFillMode(sil, WINDING);
    HGDIOBJ oldBrush = SelectObject(sil, GetStockObject(BLACK_BRUSH));
    HGDIOBJ oldPen = SelectObject(sil, shape.hPen);
    RECT r = shapeRect.ToRect();
    int32_t result = DrawShapeOutline(sil, shape.uShape, &r, shape.pShapeSource, shape.pCallerRect, RGB(0, 0, 0),
                                      shape.uBorderStyle, shape.nBorderWidth);
    // The old pen and brush go back before the result is tested, so the early return leaves
    // neither selected.
    SelectObject(sil, oldPen);
    SelectObject(sil, oldBrush);
    if (result != EFX_SUCCESS) return result;

    for (size_t i = 0; i < count; i++) {
        const Stamp &s = stamps[i];
        HGDIOBJ brush = brushes[i].get();
        // Only the part that lands on the work surface is copied.
        int64_t x0 = std::max(s.x, bounds.left), y0 = std::max(s.y, bounds.top);
        // With s.x = -10, width 50 and bounds from 0 to 30, x0 is 0 and x1 is 30: 30 columns are
        // copied, starting at mask column 10.
        int64_t x1 = std::min(s.x + width, bounds.right), y1 = std::min(s.y + height, bounds.bottom);
        if (x0 >= x1 || y0 >= y1) continue;
        HGDIOBJ old = SelectObject(hdcWork, brush);
        BitBlt(hdcWork, static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
               static_cast<int>(y1 - y0), sil, static_cast<int>(x0 - s.x), static_cast<int>(y0 - s.y), kStampRop);
        // GDI does not delete a brush that is still selected, so it is taken out before its owner
        // lets go.
        SelectObject(hdcWork, old);
    }
    return EFX_SUCCESS;
}

}  // namespace zefx::shapes
