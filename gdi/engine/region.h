// Region helpers shared by the region, clipping and painting calls.
#pragma once

#include "gdi/engine/ellipse.h"
#include "gdi/objects.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace zefx::gdi {

// The shape of a region, copied under its lock; none for a bad handle.
std::optional<Rgn> CopyRegion(HRGN h);
// Moves a region with the platform's 32-bit wrapping.
void OffsetRgnWrapped(Rgn &rgn, int32_t dx, int32_t dy);

// Makes `out` the union of `boxes`. Boxes already in band order (sorted by top, then left;
// those sharing a top share a bottom; bands not overlapping) are taken in one pass, as the
// edge walkers produce them: touching boxes of a band are joined and a band repeating the one
// just above is folded into it. Any other order is sorted out by pixman. Empty boxes are dropped.
void RgnFromBands(const pixman_box32_t *boxes, size_t count, Rgn &out);
// The same for bands of 64-bit coordinates, cut to the 32-bit plane on the way.
void RgnFromBands(const std::vector<EllipseBand> &bands, Rgn &out);

// Exchanges two regions' contents without copying their boxes.
inline void SwapRgn(Rgn &a, Rgn &b) { std::swap(*a.get(), *b.get()); }

}  // namespace zefx::gdi
