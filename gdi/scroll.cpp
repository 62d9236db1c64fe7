// ScrollDC: moves a block of a surface's pixels and reports the part of it left uncovered.
//
// The block is the scroll rectangle (or, without one, the clip rectangle, or the whole
// surface), cut to the clip rectangle, the surface and its clip region. It lands moved by
// (dx, dy), cut only to the clip rectangle, the surface and its clip region, so without a
// clip rectangle it may land outside the scroll rectangle. The uncovered part keeps its old
// pixels; it is what the update region and rectangle report, except that a scroll given
// neither rectangle reports nothing.
#include "gdi/dclock.h"
#include "gdi/handles.h"
#include "gdi/engine/raster/raster.h"

#include <climits>

using namespace zefx::gdi;

namespace {

RECT Intersect(const RECT &a, const RECT &b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

constexpr RECT kEverywhere{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};

// Moves the block and returns the uncovered part of it, in device coordinates.
Rgn ScrollPixels(Dc &dc, int dx, int dy, const RECT *scroll, const RECT *clip) {
    RECT limit = clip ? *clip : kEverywhere;
    RECT block = Intersect(scroll ? *scroll : limit, limit);
    Rgn from;
    DrawableArea(dc, block, from);
    Rgn uncovered;
    if (!pixman_region32_not_empty(from.get())) return uncovered;

    // What the block covers once moved, as far as it stays on the surface; cutting it before
    // the move keeps the translation inside the 32-bit range of the region.
    const Bitmap *bmp = dc.surface();
    Rgn covered(ClampedRect(-int64_t{dx}, -int64_t{dy}, int64_t{bmp->width} - dx, int64_t{bmp->height} - dy));
    pixman_region32_intersect(covered.get(), covered.get(), from.get());
    pixman_region32_translate(covered.get(), dx, dy);
    Rgn landing;
    DrawableArea(dc, limit, landing);
    Rgn moved;
    pixman_region32_intersect(moved.get(), covered.get(), landing.get());
    if (pixman_region32_not_empty(moved.get())) {
        DepthRule same = MakeDepthRule(dc, dc);
        BlitArea(dc, moved, *bmp, same, -dx, -dy, Pattern{}, Rop3Index(SRCCOPY));
    }
    // The block lies inside the landing area, so the part of it the move did not cover is
    // the part left with its old pixels.
    if (scroll || clip) pixman_region32_subtract(uncovered.get(), from.get(), covered.get());
    return uncovered;
}

}  // namespace

extern "C" {

BOOL WINAPI ScrollDC(HDC hDC, int dx, int dy, const RECT *lprcScroll, const RECT *lprcClip, HRGN hrgnUpdate,
                     LPRECT lprcUpdate) {
    auto dc = LookupOrFail<Dc>(hDC);
    if (!dc) return FALSE;
    Rgn uncovered;
    {
        DcLock lock(*dc);
        uncovered = ScrollPixels(*dc, dx, dy, lprcScroll, lprcClip);
    }
    // The update region is written after the surface is released: a region's lock is never
    // taken while a surface's is held here.
    if (auto region = Lookup<Region>(hrgnUpdate)) {
        std::lock_guard<SpinLock> lock(region->lock);
        region->rgn = uncovered;
    }
    if (lprcUpdate) *lprcUpdate = pixman_region32_not_empty(uncovered.get()) ? uncovered.extents() : RECT{0, 0, 0, 0};
    return TRUE;
}

}  // extern "C"
