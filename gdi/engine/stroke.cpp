// The one way outlines are drawn: by pen kind, to the cosmetic line painter or to the region
// a wide pen covers.
#include "gdi/engine/stroke.h"

#include "gdi/engine/figure.h"
#include "gdi/engine/line.h"
#include "gdi/engine/raster/raster.h"
#include "gdi/engine/widestroke_within.h"

#include <climits>

namespace zefx::gdi {

void StrokeOutline(Dc &dc, const PenUse &pen, const StrokePoint *pts, size_t n, bool closed) {
    if (!pts || n == 0) return;
    switch (pen.kind) {
    case PenUse::Kind::Null: return;
    case PenUse::Kind::Cosmetic: StrokeCosmetic(dc, pen, pts, n, closed); return;
    case PenUse::Kind::Wide: {
        Rgn covered;
        if (WideOutlineArea(dc, pen, pts, n, closed, covered)) FillShapeSolid(dc, covered, pen.word);
        return;
    }
    }
}

bool WideOutlineArea(const Dc &dc, const PenUse &pen, const StrokePoint *pts, size_t n, bool closed, Rgn &out) {
    const Area area(dc, RECT{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX});
    if (area.empty()) {
        out = Rgn();
        return true;
    }
    return WideStrokeRegionWithin(pen, pts, n, closed, area.extents(), out);
}

}  // namespace zefx::gdi
