// The corner patches of a rectangular bevel.
#pragma once

#include "shapes/geometry.h"

#include <zefx/platform.h>

#include <cstdint>

namespace zefx::shapes {

// Stamping a rectangle's silhouette up-left in one colour and down-right in another
// leaves a square gap 2w wide at the top-right and the bottom-left corners of `rect` (the
// up-left copy's place). Each gap is filled by two quadrilaterals split along its diagonal,
// the outer half in crTopLeft and the inner half in crBottomRight, so the bevel's
// colours meet in a mitre. Drawn with hPen, WINDING fill and a solid brush each, all put
// back afterwards. Returns 1, or -1 with nothing drawn when a brush cannot be made.
int32_t DrawBevelCorners(HDC hdc, const Box &rect, int64_t w, COLORREF crTopLeft, COLORREF crBottomRight,
                         HPEN hPen);

}  // namespace zefx::shapes
