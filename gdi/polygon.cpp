// Polygons: drawn on a surface (filled with the brush in the surface's fill mode, outlined
// with the pen) and made into regions. A filled polygon takes exactly the pixels of the
// region made from the same points.
#include "gdi/dclock.h"
#include "gdi/engine/raster/figure_fill.h"
#include "gdi/handles.h"
#include "gdi/engine/scan.h"
#include "gdi/engine/scan_draw.h"
#include "gdi/engine/scan_window.h"

#include <cstdint>
#include <memory>
#include <vector>

using namespace zefx::gdi;

namespace {

using Rings = std::vector<std::vector<StrokePoint>>;

// Splits the points into rings by their counts; a count below one makes an empty ring.
Rings MakeRings(const POINT *pts, const INT *counts, int rings) {
    Rings out(static_cast<size_t>(rings));
    size_t at = 0;
    for (int i = 0; i < rings; i++) {
        if (counts[i] <= 0) continue;
        auto &ring = out[static_cast<size_t>(i)];
        ring.reserve(static_cast<size_t>(counts[i]));
        for (int k = 0; k < counts[i]; k++, at++) ring.push_back(StrokePoint{pts[at].x, pts[at].y});
    }
    return out;
}

int ModeOf(int mode) { return mode == WINDING ? WINDING : ALTERNATE; }

HRGN NewRegion(Rgn shape) {
    auto region = std::make_shared<Region>();
    region->rgn = std::move(shape);
    return Register<HRGN>(std::move(region));
}

HRGN RegionOf(const POINT *pts, const INT *counts, int rings, int mode) {
    if (rings <= 0) return NewRegion(Rgn());
    if (!pts || !counts) {
        SetError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Rgn shape;
    if (!PolygonRegion(MakeRings(pts, counts, rings), ModeOf(mode), shape)) return nullptr;  // too large
    return NewRegion(std::move(shape));
}

// Every polygon has been checked to have at least two points.
BOOL DrawPolygons(const std::shared_ptr<Dc> &dc, const POINT *pts, const INT *counts, int rings) {
    const Rings outlines = MakeRings(pts, counts, rings);
    DcLock lock(*dc);
    const PenUse pen = RealizePen(*dc);
    // What the surface cannot show is never walked; the rows it can show are far fewer than
    // the limit, so the walk always succeeds.
    if (pen.kind == PenUse::Kind::Wide) {
        // The pen's area is taken out of the fill: that needs the interior as a region.
        Rgn interior;
        PolygonRegionWithin(outlines, dc->st.polyFillMode, FigureWindow(*dc), interior);
        FillAndOutline(*dc, std::move(interior), pen, outlines);
        return TRUE;
    }
    std::vector<pixman_box32_t> interior;
    PolygonBoxesWithin(outlines, dc->st.polyFillMode, FigureWindow(*dc), interior);
    FillFigureBoxes(*dc, interior);
    FillAndOutline(*dc, Rgn(), pen, outlines);
    return TRUE;
}

}  // namespace

extern "C" {

BOOL WINAPI Polygon(HDC hdc, const POINT *apt, int cpt) {
    auto dc = LookupOrFail<Dc>(hdc);
    if (!dc) return FALSE;
    if (cpt < 2) return FALSE;  // the platform refuses without an error code
    if (!apt) {
        SetError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const INT count = cpt;
    return DrawPolygons(dc, apt, &count, 1);
}

BOOL WINAPI PolyPolygon(HDC hdc, const POINT *apt, const INT *asz, int csz) {
    auto dc = LookupOrFail<Dc>(hdc);
    if (!dc) return FALSE;
    if (csz < 0) return FALSE;
    if (csz == 0) return TRUE;
    if (!apt || !asz) {
        SetError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // One polygon of fewer than two points refuses the whole call, drawing nothing.
    for (int i = 0; i < csz; i++)
        if (asz[i] < 2) return FALSE;
    return DrawPolygons(dc, apt, asz, csz);
}

HRGN WINAPI CreatePolygonRgn(const POINT *pptl, int cPoint, int iMode) {
    if (cPoint < 0) return nullptr;
    if (cPoint < 3) return NewRegion(Rgn());  // fewer than three points enclose nothing
    const INT count = cPoint;
    return RegionOf(pptl, &count, 1, iMode);
}

HRGN WINAPI CreatePolyPolygonRgn(const POINT *pptl, const INT *pc, int cPoly, int iMode) {
    return RegionOf(pptl, pc, cPoly, iMode);
}

}  // extern "C"
