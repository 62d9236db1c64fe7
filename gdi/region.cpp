// Region objects: making them, combining them, moving them and asking about them. The
// shapes live in pixman; what is ours is the platform's normalisation of rectangles, the
// ellipse rule and 32-bit wrapping of offsets.
#include "ellipse.h"
#include "handles.h"
#include "region.h"

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace zefx::gdi;

namespace zefx::gdi {

// Moves every box of `rgn` by (dx, dy) with 32-bit wrapping, as the platform's coordinates
// do. A box the wrap would cut in two (one edge wrapping, the other not) is dropped.
void OffsetRgnWrapped(Rgn &rgn, int32_t dx, int32_t dy) {
    if (dx == 0 && dy == 0) return;
    auto wrap = [](int32_t v, int32_t d) {
        return static_cast<int32_t>(static_cast<uint32_t>(v) + static_cast<uint32_t>(d));
    };
    int n = 0;
    const pixman_box32_t *boxes = pixman_region32_rectangles(rgn.get(), &n);
    std::vector<pixman_box32_t> moved;
    moved.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) {
        pixman_box32_t b{wrap(boxes[i].x1, dx), wrap(boxes[i].y1, dy), wrap(boxes[i].x2, dx), wrap(boxes[i].y2, dy)};
        if (b.x1 < b.x2 && b.y1 < b.y2) moved.push_back(b);
    }
    Rgn out;
    pixman_region32_fini(out.get());
    pixman_region32_init_rects(out.get(), moved.data(), static_cast<int>(moved.size()));
    rgn = out;
}

// The region's shape, copied under its lock so a caller never holds two region locks.
std::optional<Rgn> CopyRegion(HRGN h) {
    auto region = Lookup<Region>(h);
    if (!region) return std::nullopt;
    std::lock_guard<SpinLock> lock(region->lock);
    return region->rgn;
}

}  // namespace zefx::gdi

namespace {

RECT Normalised(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    return RECT{static_cast<LONG>(std::min(x1, x2)), static_cast<LONG>(std::min(y1, y2)),
                static_cast<LONG>(std::max(x1, x2)), static_cast<LONG>(std::max(y1, y2))};
}

HRGN NewRegion(Rgn shape) {
    auto region = std::make_shared<Region>();
    region->rgn = std::move(shape);
    return Register<HRGN>(std::move(region));
}

// The platform takes an elliptic region's right and bottom edges as lying outside it, so the
// ellipse fills the box one pixel smaller; a box of zero width or height comes out one pixel
// wide or high, to the left of or above the given edge.
bool EllipticShape(int x1, int y1, int x2, int y2, Rgn &out) {
    int64_t left = std::min(x1, x2), right = int64_t{std::max(x1, x2)} - 1;
    int64_t top = std::min(y1, y2), bottom = int64_t{std::max(y1, y2)} - 1;
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    std::vector<EllipseBand> bands;
    if (!EllipseBands(left, top, right - left, bottom - top, bands)) return false;
    std::vector<pixman_box32_t> boxes;
    boxes.reserve(bands.size());
    // A zero-width box at the very left edge of the coordinate range would come out one
    // pixel past it: what lies outside the 32-bit plane is cut off.
    auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    for (const EllipseBand &b : bands) {
        pixman_box32_t box{clamp(b.left), clamp(b.top), clamp(b.right), clamp(b.bottom)};
        if (box.x1 < box.x2 && box.y1 < box.y2) boxes.push_back(box);
    }
    pixman_region32_fini(out.get());
    pixman_region32_init_rects(out.get(), boxes.data(), static_cast<int>(boxes.size()));
    return true;
}

}  // namespace

extern "C" {

HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2) { return NewRegion(Rgn(Normalised(x1, y1, x2, y2))); }

HRGN WINAPI CreateRectRgnIndirect(const RECT *lprect) {
    if (!lprect) {
        SetError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateRectRgn(lprect->left, lprect->top, lprect->right, lprect->bottom);
}

HRGN WINAPI CreateEllipticRgn(int x1, int y1, int x2, int y2) {
    Rgn shape;
    if (!EllipticShape(x1, y1, x2, y2, shape)) return nullptr;  // too big to trace, as on the platform
    return NewRegion(std::move(shape));
}

HRGN WINAPI CreateEllipticRgnIndirect(const RECT *lprect) {
    if (!lprect) {
        SetError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateEllipticRgn(lprect->left, lprect->top, lprect->right, lprect->bottom);
}

BOOL WINAPI SetRectRgn(HRGN hrgn, int left, int top, int right, int bottom) {
    auto region = LookupOrFail<Region>(hrgn);
    if (!region) return FALSE;
    Rgn shape(Normalised(left, top, right, bottom));
    std::lock_guard<SpinLock> lock(region->lock);
    region->rgn = shape;
    return TRUE;
}

int WINAPI CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode) {
    auto dst = Lookup<Region>(hrgnDst);
    if (!dst || iMode < RGN_AND || iMode > RGN_COPY) {
        if (!dst) SetError(ERROR_INVALID_HANDLE);
        return ERROR;
    }
    // Copies first: the destination may be either source.
    std::optional<Rgn> a = CopyRegion(hrgnSrc1);
    std::optional<Rgn> b = iMode == RGN_COPY ? std::optional<Rgn>(Rgn()) : CopyRegion(hrgnSrc2);
    if (!a || !b) {
        SetError(ERROR_INVALID_HANDLE);
        return ERROR;
    }
    Rgn result;
    switch (iMode) {
    case RGN_AND: pixman_region32_intersect(result.get(), a->get(), b->get()); break;
    case RGN_OR: pixman_region32_union(result.get(), a->get(), b->get()); break;
    case RGN_XOR: {
        Rgn onlyA, onlyB;
        pixman_region32_subtract(onlyA.get(), a->get(), b->get());
        pixman_region32_subtract(onlyB.get(), b->get(), a->get());
        pixman_region32_union(result.get(), onlyA.get(), onlyB.get());
        break;
    }
    case RGN_DIFF: pixman_region32_subtract(result.get(), a->get(), b->get()); break;
    default: result = *a; break;
    }
    int kind = result.kind();
    std::lock_guard<SpinLock> lock(dst->lock);
    dst->rgn = std::move(result);
    return kind;
}

int WINAPI OffsetRgn(HRGN hrgn, int x, int y) {
    auto region = LookupOrFail<Region>(hrgn);
    if (!region) return ERROR;
    std::lock_guard<SpinLock> lock(region->lock);
    OffsetRgnWrapped(region->rgn, x, y);
    return region->rgn.kind();
}

int WINAPI GetRgnBox(HRGN hrgn, LPRECT lprc) {
    std::optional<Rgn> shape = CopyRegion(hrgn);
    if (!shape) {
        SetError(ERROR_INVALID_HANDLE);
        return ERROR;
    }
    if (!lprc) return ERROR;
    *lprc = shape->extents();
    return shape->kind();
}

BOOL WINAPI PtInRegion(HRGN hrgn, int x, int y) {
    auto region = Lookup<Region>(hrgn);
    if (!region) return FALSE;
    std::lock_guard<SpinLock> lock(region->lock);
    return pixman_region32_contains_point(region->rgn.get(), x, y, nullptr) ? TRUE : FALSE;
}

BOOL WINAPI RectInRegion(HRGN hrgn, const RECT *lprect) {
    auto region = Lookup<Region>(hrgn);
    if (!region || !lprect) return FALSE;
    RECT rc = Normalised(lprect->left, lprect->top, lprect->right, lprect->bottom);
    std::lock_guard<SpinLock> lock(region->lock);
    // Open-interval overlap, as the platform tests it: a zero-width rectangle lying across
    // the region counts as inside it.
    int n = 0;
    const pixman_box32_t *boxes = pixman_region32_rectangles(region->rgn.get(), &n);
    for (int i = 0; i < n; i++) {
        const pixman_box32_t &b = boxes[i];
        if (b.x2 > rc.left && b.x1 < rc.right && b.y2 > rc.top && b.y1 < rc.bottom) return TRUE;
    }
    return FALSE;
}

BOOL WINAPI EqualRgn(HRGN hrgn1, HRGN hrgn2) {
    std::optional<Rgn> a = CopyRegion(hrgn1);
    std::optional<Rgn> b = a ? CopyRegion(hrgn2) : std::nullopt;
    if (!a || !b) {
        SetError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return pixman_region32_equal(a->get(), b->get()) ? TRUE : FALSE;
}

}  // extern "C"
