// Silhouettes: a shape drawn black on a white one-bit surface, then stamped onto the work
// surface in one colour, at an offset, for shadows and bevels.
#pragma once

#include "shapes/geometry.h"

#include <zefx/platform.h>

#include <cstdint>
#include <cstddef>

namespace zefx::shapes {

// The shape as DrawShapeOutline draws it, with the pen that outlines it.
struct SilhouetteShape {
    uint32_t uShape;
    const void *pShapeSource;
    const RECT *pCallerRect;
    HPEN hPen;  // black, of the border's style and width
    uint32_t uBorderStyle;
    int32_t nBorderWidth;
};

// One stamp: the silhouette's top-left corner on the work surface and its colour.
struct Stamp {
    int64_t x, y;
    COLORREF colour;
};

// The most stamps one silhouette takes.
constexpr size_t kMaxStamps = 4;

// Draws the shape into `shapeRect` of a width x height silhouette and stamps it at each
// of the `count` places in turn: its black pixels take the stamp's colour (through a solid brush and
// raster operation 0xB8074A), its white ones leave the work surface as it is. Stamps
// are clipped to `bounds`, the work surface's rectangle. A silhouette of no area stamps
// nothing. Returns 1, -1 when an object cannot be made, or what DrawShapeOutline
// returns for an unusable shape source; nothing is stamped on failure.
int32_t StampSilhouette(HDC hdcWork, const Box &bounds, int64_t width, int64_t height, const Box &shapeRect,
                        const SilhouetteShape &shape, const Stamp *stamps, size_t count);

}  // namespace zefx::shapes
