// The area of a wide pen described only inside a box: what a caller that knows its surface
// uses, so that a long or huge outline costs only the rows it can show.
#pragma once

#include "gdi/objects.h"
#include "gdi/engine/pen.h"
#include "gdi/engine/stroke.h"

#include <cstddef>
#include <cstdint>

namespace zefx::gdi {

// WideStrokeRegion's pixels that lie inside `bound`. Returns false (and an empty region) when
// even that part is too large to describe: points beyond +-kWideMaxCoordinate, a pen wider
// than kWideMaxWidth, or more than kWideMaxRowWork rows of pieces to walk.
bool WideStrokeRegionWithin(const PenUse &pen, const StrokePoint *pts, size_t n, bool closed, const RECT &bound,
                            Rgn &out);

constexpr int64_t kWideMaxCoordinate = int64_t{1} << 40;
constexpr int64_t kWideMaxWidth = int64_t{1} << 20;
constexpr int64_t kWideMaxRowWork = int64_t{1} << 26;

}  // namespace zefx::gdi
