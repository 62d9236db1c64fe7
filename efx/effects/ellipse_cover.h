// Whether the pixels of an elliptic region hold a whole rectangle, decided from the numbers
// alone, with room to spare: a shape that holds the whole area clips a copy of the area as
// the area's own rectangle does.
#pragma once

#include <zefx/platform.h>

#include <cstdint>

namespace zefx::effects {

// True only when every pixel of [left, right) x [top, bottom) lies inside the region
// CreateEllipticRgn makes of `box` (a true answer is certain; a false one may be cautious).
bool EllipseHoldsRect(const RECT &box, int64_t left, int64_t top, int64_t right, int64_t bottom);

}  // namespace zefx::effects
