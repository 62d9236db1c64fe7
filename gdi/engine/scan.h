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

// `ring` without the points that lie on a straight run between their neighbours and carry it
// on the same way (a curve passed as a chain of pixels is mostly such runs). The walker takes
// exactly the same pixels from it: the runs' edges meet each row in the same crossings,
// through a fraction of the edges.
void DropPointsAlongRuns(const std::vector<StrokePoint> &ring, std::vector<StrokePoint> &out);

}  // namespace zefx::gdi
