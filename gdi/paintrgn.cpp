// Painting regions: the whole region with the selected or a given brush, or a frame inside
// its edge. All three go through the surface's mix mode, as on the platform.
#include "gdi/dclock.h"
#include "gdi/engine/figure.h"
#include "gdi/handles.h"
#include "gdi/engine/raster/raster.h"
#include "gdi/engine/reference_paths.h"
#include "gdi/engine/region.h"
#include "gdi/engine/region_ops.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace zefx::gdi;

namespace zefx::gdi {

namespace {

void FillThrough(Dc &dc, const Rgn &shape, const Pattern &pat) {
    Rgn area;
    DrawableArea(dc, shape.extents(), area);
    const pixman_box32_t &reach = area.get()->extents, &whole = shape.get()->extents;
    const bool cutsShape = area.get()->data == nullptr && (reach.x1 > whole.x1 || reach.y1 > whole.y1 ||
                                                           reach.x2 < whole.x2 || reach.y2 < whole.y2);
    if (cutsShape && !ReferencePaths()) {
        // A shape reaching past the surface: only its bands crossing the surface are read.
        Rgn cut;
        IntersectWithBox(shape, reach, cut);
        SwapRgn(area, cut);
    } else {
        pixman_region32_intersect(area.get(), area.get(), shape.mut());
    }
    FillArea(dc, area, pat, Rop2ToRop3(dc.st.rop2));
}

}  // namespace

void FillShape(Dc &dc, const Rgn &shape, const Brush *brush) { FillThrough(dc, shape, RealizeBrush(dc, brush)); }

void FillShapeSolid(Dc &dc, const Rgn &shape, uint32_t word) {
    Pattern pat;
    pat.kind = Pattern::Kind::Solid;
    pat.solid = word;
    FillThrough(dc, shape, pat);
}

}  // namespace zefx::gdi

namespace {

// Takes the surface's lock for one painting call.
void PaintShape(Dc &dc, const Rgn &shape, const Brush *brush) {
    DcLock lock(dc);
    FillShape(dc, shape, brush);
}

// `rgn` moved by (dx, dy), with what would leave the 32-bit plane cut off.
Rgn Moved(const Rgn &rgn, int64_t dx, int64_t dy) {
    auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    int n = 0;
    const pixman_box32_t *boxes = pixman_region32_rectangles(rgn.mut(), &n);
    std::vector<pixman_box32_t> moved;
    moved.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) {
        pixman_box32_t b{clamp(boxes[i].x1 + dx), clamp(boxes[i].y1 + dy), clamp(boxes[i].x2 + dx),
                         clamp(boxes[i].y2 + dy)};
        if (b.x1 < b.x2 && b.y1 < b.y2) moved.push_back(b);
    }
    Rgn out;
    RgnFromBands(moved.data(), moved.size(), out);
    return out;
}

// The part of `rgn` within w pixels of its left or right edge or h pixels of its top or
// bottom edge: the region minus what stays inside it when moved exactly w across or h up or
// down (a one-pixel hole closer than w to a pixel does not make it part of the frame).
Rgn FrameOf(const Rgn &rgn, int64_t w, int64_t h) {
    Rgn inner = rgn;
    auto keepOverlap = [&](int64_t dx, int64_t dy) {
        if (dx == 0 && dy == 0) return;
        Rgn moved = Moved(rgn, dx, dy);
        pixman_region32_intersect(inner.get(), inner.get(), moved.get());
    };
    keepOverlap(w, 0);
    keepOverlap(-w, 0);
    keepOverlap(0, h);
    keepOverlap(0, -h);
    Rgn frame;
    pixman_region32_subtract(frame.get(), rgn.mut(), inner.get());
    return frame;
}

}  // namespace

extern "C" {

BOOL WINAPI PaintRgn(HDC hdc, HRGN hrgn) {
    auto dc = Lookup<Dc>(hdc);
    std::optional<Rgn> shape = CopyRegion(hrgn);
    if (!dc || !shape) {
        SetError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    PaintShape(*dc, *shape, nullptr);
    return TRUE;
}

BOOL WINAPI FillRgn(HDC hdc, HRGN hrgn, HBRUSH hbr) {
    auto dc = Lookup<Dc>(hdc);
    auto brush = Lookup<Brush>(hbr);
    std::optional<Rgn> shape = CopyRegion(hrgn);
    if (!dc || !brush || !shape) {
        SetError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    PaintShape(*dc, *shape, brush.get());
    return TRUE;
}

BOOL WINAPI FrameRgn(HDC hdc, HRGN hrgn, HBRUSH hbr, int w, int h) {
    auto dc = Lookup<Dc>(hdc);
    auto brush = Lookup<Brush>(hbr);
    std::optional<Rgn> shape = CopyRegion(hrgn);
    if (!dc || !brush || !shape) {
        SetError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (shape->kind() == NULLREGION) return FALSE;  // the platform refuses to frame nothing
    // A negative width or height frames as its size.
    PaintShape(*dc, FrameOf(*shape, std::llabs(int64_t{w}), std::llabs(int64_t{h})), brush.get());
    return TRUE;
}

}  // extern "C"
