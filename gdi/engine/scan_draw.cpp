// Filling a figure and drawing its outlines.
#include "gdi/engine/scan_draw.h"

#include "gdi/engine/figure.h"
#include "gdi/engine/raster/figure_fill.h"
#include "gdi/engine/raster/raster.h"

#include <climits>

namespace zefx::gdi {

void FillAndOutline(Dc &dc, Rgn interior, const PenUse &pen, const std::vector<std::vector<StrokePoint>> &outlines) {
    if (pen.kind == PenUse::Kind::Wide) {
        // Each outline painted on its own, as the platform strokes them one by one.
        std::vector<Rgn> covered(outlines.size());
        for (size_t i = 0; i < outlines.size(); i++) {
            // An outline whose area is too large to describe is skipped: its region stays empty,
            // so it neither cuts the fill nor paints.
            if (!WideOutlineArea(dc, pen, outlines[i].data(), outlines[i].size(), true, covered[i])) continue;
            // `interior` was passed by value, so the caller's region stays whole. The cuts for all
            // outlines must come before the fill below.
            pixman_region32_subtract(interior.get(), interior.get(), covered[i].get());
        }
        if (pixman_region32_not_empty(interior.get())) FillShape(dc, interior);
        for (const Rgn &area : covered) FillShapeSolid(dc, area, pen.word);
        return;
    }
    FillFigureRegion(dc, interior);
    // The fill above has already run, so a null pen still leaves a filled figure.
    if (pen.kind == PenUse::Kind::Null) return;
    for (const auto &ring : outlines)
        if (!ring.empty()) StrokeOutline(dc, pen, ring.data(), ring.size(), true);
}

RECT FigureWindow(const Dc &dc) {
    Rgn area;
    // Asking for the whole plane leaves the drawable area as the limit.
    DrawableArea(dc, RECT{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, area);
    return area.extents();
}

}  // namespace zefx::gdi
