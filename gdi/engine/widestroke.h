// The area a wide pen covers along an outline.
#pragma once

#include "gdi/objects.h"
#include "gdi/engine/pen.h"
#include "gdi/engine/stroke.h"

#include <cstddef>

namespace zefx::gdi {

// The pixels a pen `pen.width` wide covers along the outline through `pts` (round joins and
// ends, as the platform's default wide pen), as a region in device coordinates. Returns false
// when the outline is too large to describe.
bool WideStrokeRegion(const PenUse &pen, const StrokePoint *pts, size_t n, bool closed, Rgn &out);

}  // namespace zefx::gdi
