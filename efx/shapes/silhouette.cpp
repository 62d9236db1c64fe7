#include "shapes/silhouette.h"

#include "core/scoped.h"
#include "shapes/outline.h"

#include <zefx/efx.h>

#include <algorithm>

namespace zefx::shapes {
namespace {

// D where the source is 1 (white), the brush where it is 0 (black).
constexpr DWORD kStampRop = 0x00B8074A;

}  // namespace

int32_t StampSilhouette(HDC hdcWork, const Box &bounds, int64_t width, int64_t height, const Box &shapeRect,
                        const SilhouetteShape &shape, const Stamp *stamps, size_t count) {
    if (width <= 0 || height <= 0 || count == 0) return EFX_SUCCESS;
    // Only the part of the silhouette that lands on the work surface is drawn: a shape
    // squeezed out by a far shadow can measure millions of rows, nearly all of them off it.
    int64_t wl = width, wt = height, wr = 0, wb = 0;
    for (size_t i = 0; i < count; i++) {
        const Stamp &s = stamps[i];
        int64_t x0 = std::max(s.x, bounds.left), y0 = std::max(s.y, bounds.top);
        int64_t x1 = std::min(s.x + width, bounds.right), y1 = std::min(s.y + height, bounds.bottom);
        if (x0 >= x1 || y0 >= y1) continue;
        wl = std::min(wl, x0 - s.x), wt = std::min(wt, y0 - s.y);
        wr = std::max(wr, x1 - s.x), wb = std::max(wb, y1 - s.y);
    }
    if (wl >= wr || wt >= wb) wl = wt = 0, wr = wb = 1;  // nothing lands; the outline is still drawn for its result
    const Box window{wl, wt, wr, wb};
    ScratchSurface silhouette;
    if (!silhouette.Make(hdcWork, window.Width(), window.Height(), ScratchSurface::Depth::kMono))
        return EFX_ERR_RESOURCE;
    // Every brush first, so that a failure stamps nothing.
    if (count > kMaxStamps) return EFX_ERR_PARAMETER;
    OwnedBrush brushes[kMaxStamps];
    for (size_t i = 0; i < count; i++) {
        brushes[i].Reset(CreateSolidBrush(stamps[i].colour));
        if (!brushes[i]) return EFX_ERR_RESOURCE;
    }

    HDC sil = silhouette.dc();
    PatBlt(sil, 0, 0, static_cast<int>(window.Width()), static_cast<int>(window.Height()), WHITENESS);
    SetPolyFillMode(sil, WINDING);  // the silhouette's own surface: nothing to put back
    int32_t result;
    {
        const Selected brush(sil, GetStockObject(BLACK_BRUSH));
        const Selected pen(sil, shape.hPen);
        RECT r = shapeRect.Offset(-window.left, -window.top).ToRect();
        result = DrawShapeOutline(sil, shape.uShape, &r, shape.pShapeSource, shape.pCallerRect, RGB(0, 0, 0),
                                  shape.uBorderStyle, shape.nBorderWidth);
    }
    if (result != EFX_SUCCESS) return result;

    for (size_t i = 0; i < count; i++) {
        const Stamp &s = stamps[i];
        // Only the part that lands on the work surface is copied.
        int64_t x0 = std::max(s.x, bounds.left), y0 = std::max(s.y, bounds.top);
        int64_t x1 = std::min(s.x + width, bounds.right), y1 = std::min(s.y + height, bounds.bottom);
        if (x0 >= x1 || y0 >= y1) continue;
        const Selected brush(hdcWork, brushes[i].get());
        BitBlt(hdcWork, static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
               static_cast<int>(y1 - y0), sil, static_cast<int>(x0 - s.x - window.left),
               static_cast<int>(y0 - s.y - window.top), kStampRop);
    }
    return EFX_SUCCESS;
}

}  // namespace zefx::shapes
