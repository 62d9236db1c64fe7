// The edge walker limited to a window: figures drawn on a surface only need the rows and
// columns the surface can show, however far their points reach.
#pragma once

#include "gdi/objects.h"
#include "gdi/engine/stroke.h"

#include <cstdint>
#include <vector>

namespace zefx::gdi {

// Rows a region may take from sloped edges before it is refused as too large to describe;
// the platform builds regions of this many rows and refuses those of four times as many.
constexpr int64_t kMaxWalkedRows = int64_t{1} << 25;

// The same pixels as PolygonRegion, cut to `window` (device coordinates). Rows outside the
// window cost nothing, so a polygon reaching past the 32-bit plane is as cheap as its visible
// part. Returns false when the rows inside the window are too many to describe.
bool PolygonRegionWithin(const std::vector<std::vector<StrokePoint>> &rings, int fillMode, const RECT &window,
                         Rgn &out);
// The same as boxes in band order, before they are made a region (for a fill that needs
// none).
bool PolygonBoxesWithin(const std::vector<std::vector<StrokePoint>> &rings, int fillMode, const RECT &window,
                        std::vector<pixman_box32_t> &out);

}  // namespace zefx::gdi
