/*
 * Paints solid boxes with whatever brush the caller has selected, and answers what a surface is
 * and which part of it shows. Both painters end in the same clamped PatBlt.
 */
#include "fills/draw.h"

namespace zefx::fills {

bool IsDrawableSurface(HDC hdc) {
    if (hdc == nullptr) return false;
    // A deleted handle yields type 0 and is refused, as are metafile contexts.
    DWORD type = GetObjectType(hdc);
    return type == OBJ_DC || type == OBJ_MEMDC;
}

void FillBox(HDC hdc, int64_t x, int64_t y, int64_t cx, int64_t cy) {
    if (cx <= 0 || cy <= 0) return;
    // Clamping the edges, not the size, keeps the visible part in place; the widest result, 2^31 -
    // 1, still fits an int.
    int64_t left = Clamp(x, kCoordMin, kCoordMax), right = Clamp(x + cx, kCoordMin, kCoordMax);
    int64_t top = Clamp(y, kCoordMin, kCoordMax), bottom = Clamp(y + cy, kCoordMin, kCoordMax);
    if (left >= right || top >= bottom) return;
    PatBlt(hdc, static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
           static_cast<int>(bottom - top), PATCOPY);
}

void FillBoxAround(HDC hdc, const Box &outer, const Box &inner) {
    bool inside = !inner.empty() && inner.left >= outer.left && inner.right <= outer.right &&
                  inner.top >= outer.top && inner.bottom <= outer.bottom;
    if (!inside) {
        FillBox(hdc, outer);
        return;
    }
    // The four pieces never overlap; where inner touches an outer edge, that piece is empty and
    // FillBox drops it.
    FillBox(hdc, Box{outer.left, outer.top, outer.right, inner.top});
    FillBox(hdc, Box{outer.left, inner.top, inner.left, inner.bottom});
    FillBox(hdc, Box{inner.right, inner.top, outer.right, inner.bottom});
    FillBox(hdc, Box{outer.left, inner.bottom, outer.right, outer.bottom});
}

Box VisibleBox(HDC hdc) {
    RECT clip{};
    int kind = GetClipBox(hdc, &clip);
    if (kind == ERROR || kind == NULLREGION) return Box{};
    return Box{clip.left, clip.top, clip.right, clip.bottom};
}

}  // namespace zefx::fills
