// Scan conversion of polygons: one edge walker for polygons, pies, chords and polygon regions.
#pragma once

#include "gdi/objects.h"
#include "gdi/engine/stroke.h"

#include <cstddef>
#include <vector>

namespace zefx::gdi {

// The pixels inside the polygons `rings` (each implicitly closed) under the fill mode
// (ALTERNATE or WINDING), with the platform's rules for which pixels an edge takes, as a
// region in device coordinates. Returns false when the polygon is too large to describe.
bool PolygonRegion(const std::vector<std::vector<StrokePoint>> &rings, int fillMode, Rgn &out);

}  // namespace zefx::gdi
