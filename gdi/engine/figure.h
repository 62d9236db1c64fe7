// What every filled figure ends with: a shape in device pixels painted through the surface's
// clip and mix mode. The caller holds the surface's lock.
#pragma once

#include "gdi/objects.h"

#include <cstdint>

namespace zefx::gdi {

// Fills `shape` with `brush` (null: the surface's selected brush).
void FillShape(Dc &dc, const Rgn &shape, const Brush *brush = nullptr);
// Fills `shape` with one pixel word of the surface's depth (a pen's colour).
void FillShapeSolid(Dc &dc, const Rgn &shape, uint32_t word);

}  // namespace zefx::gdi
