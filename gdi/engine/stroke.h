// Outlines drawn with a pen: lines, polylines and the edges of figures. The caller holds the
// surface's lock.
#pragma once

#include "gdi/objects.h"
#include "gdi/engine/pen.h"

#include <cstddef>
#include <cstdint>

namespace zefx::gdi {

struct StrokePoint {
    int64_t x, y;
};

// Draws the outline through `pts` with `pen`; `closed` adds the segment from the last point
// back to the first. A cosmetic pen gives each segment the platform's line pixels with its
// last point left out (so a closed outline meets itself exactly) and runs the dash pattern on
// from segment to segment; a wide pen draws the segments with round joins and ends. A curve
// is passed as the chain of its pixels, one point per pixel.
void StrokeOutline(Dc &dc, const PenUse &pen, const StrokePoint *pts, size_t n, bool closed);

// The pixels a wide pen covers along the outline, worked out only where the surface can draw,
// so a huge outline costs what it shows. False (and an empty region) when even that part is
// too large to describe.
bool WideOutlineArea(const Dc &dc, const PenUse &pen, const StrokePoint *pts, size_t n, bool closed, Rgn &out);

}  // namespace zefx::gdi
