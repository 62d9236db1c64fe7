/*
 * Works out four corner polygons in 64-bit coordinates, then narrows and draws each under its own
 * temporary fill mode, brush and pen.
 */
#include "shapes/bevel_corners.h"

#include "core/scoped.h"

#include <zefx/efx.h>

namespace zefx::shapes {

int32_t DrawBevelCorners(HDC hdc, const Box &rect, int64_t w, COLORREF crTopLeft, COLORREF crBottomRight,
                         HPEN hPen) {
    const int64_t L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    struct Patch {
        int64_t xy[8];
        bool topLeftColour;
    };
    // Each pair shares the slanted edge where the colours meet and leaves out the quarter next to
    // the rectangle: with R = 10, T = 0, w = 3 the top-right pair meets from (16, 0) to (13, 3)
    // and skips x 10 to 13, y 3 to 6.
    const Patch patches[4] = {
        {{R, T, R + 2 * w, T, R + w, T + w, R, T + w}, true},                      // top-right, outer half
        {{R + 2 * w, T, R + 2 * w, T + 2 * w, R + w, T + 2 * w, R + w, T + w}, false},  // top-right, inner half
        {{L, B, L, B + 2 * w, L + w, B + w, L + w, B}, true},                      // bottom-left, outer half
        {{L, B + 2 * w, L + 2 * w, B + 2 * w, L + 2 * w, B + w, L + w, B + w}, false},  // bottom-left, inner half
    };
    // Both brushes outlive the loop, so each is deleted only after its selections are undone.
    const OwnedBrush topLeft(CreateSolidBrush(crTopLeft));
    const OwnedBrush bottomRight(CreateSolidBrush(crBottomRight));
    if (!topLeft || !bottomRight) return EFX_ERR_RESOURCE;
    for (const Patch &p : patches) {
        POINT pts[4];
        for (int i = 0; i < 4; i++) pts[i] = {Clamp32(p.xy[2 * i]), Clamp32(p.xy[2 * i + 1])};
        const KeptAttribute mode(hdc, SetPolyFillMode, WINDING);
        const Selected brush(hdc, p.topLeftColour ? topLeft.get() : bottomRight.get());
        const Selected pen(hdc, hPen);
        Polygon(hdc, pts, 4);
    }
    return EFX_SUCCESS;
}

}  // namespace zefx::shapes
