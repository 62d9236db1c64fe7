// Set operations on regions in one band sweep, writing straight into the storage a region
// keeps. They give box for box, extents and all, what pixman's own operations give into a
// fresh region (the reference paths use those), at a fraction of the cost for the shapes
// the drawing calls make most: curves of one or two spans a row, thousands of rows tall.
#pragma once

#include "gdi/objects.h"

namespace zefx::gdi {

// out = a AND / OR / DIFF / XOR b, `mode` being RGN_AND, RGN_OR, RGN_DIFF or RGN_XOR. `out`
// may be neither source.
void CombineRegions(const Rgn &a, const Rgn &b, int mode, Rgn &out);

// out = the part of `rgn` inside `box`: the bands crossing the box found by halving, so the
// cost is that of the part kept however many rows lie outside. `out` may not be `rgn`.
void IntersectWithBox(const Rgn &rgn, const pixman_box32_t &box, Rgn &out);

}  // namespace zefx::gdi
