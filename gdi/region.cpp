// Region objects: making them, combining them, moving them and asking about them. The
// shapes live in pixman; what is ours is the platform's normalisation of rectangles, the
// ellipse rule, 32-bit wrapping of offsets, and handing pixman the walkers' bands in its own
// form so that a region of thousands of rows costs one pass.
#include "gdi/engine/ellipse.h"
#include "gdi/handles.h"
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

bool SameColumns(const pixman_box32_t *a, const pixman_box32_t *b, size_t n) {
    for (size_t i = 0; i < n; i++)
        if (a[i].x1 != b[i].x1 || a[i].x2 != b[i].x2) return false;
    return true;
}

// Copies the boxes `boxAt(0 .. count - 1)` to `rects` in pixman's own form, joining touching
// boxes of a band and folding a band into the one above when it repeats its columns. Returns
// the number of boxes kept, or 0 when the boxes are not in band order.
template <class BoxAt>
size_t PackBands(BoxAt &&boxAt, size_t count, pixman_box32_t *__restrict rects) {
    constexpr size_t kNone = SIZE_MAX;
    size_t k = 0, band = 0, above = kNone;  // where the band being built and the finished one above it start
    int32_t top = 0, bottom = 0;              // the band being built
    for (size_t i = 0; i < count; i++) {
        const pixman_box32_t b = boxAt(i);
        if (b.x1 >= b.x2 || b.y1 >= b.y2) continue;
        if (k > band && b.y1 == top) {
            if (b.y2 != bottom || b.x1 < rects[k - 1].x2) return 0;
            if (b.x1 == rects[k - 1].x2) rects[k - 1].x2 = b.x2;  // touching boxes are one
            else rects[k++] = b;
            continue;
        }
        if (k > band) {
            if (b.y1 < bottom) return 0;
            // The finished band folds into the one above when it continues it with the same columns.
            const size_t n = k - band;
            if (above != kNone && band - above == n && rects[above].y2 == top &&
                SameColumns(rects + above, rects + band, n)) {
                for (size_t j = above; j < band; j++) rects[j].y2 = bottom;
                k = band;
                band = above;
            }
            above = band;
            band = k;
        }
        top = b.y1;
        bottom = b.y2;
        rects[k++] = b;
    }
    if (k > band) {
        const size_t n = k - band;
        if (above != kNone && band - above == n && rects[above].y2 == top &&
            SameColumns(rects + above, rects + band, n)) {
            for (size_t j = above; j < band; j++) rects[j].y2 = bottom;
            k = band;
        }
    }
    return k;
}

// Makes `out` from boxes in band order, written straight into the storage a region keeps (a
// header with the boxes after it, from malloc, which pixman frees): pixman's general
// constructor sorts and merges any boxes, which costs several times the copy for the
// thousands of one-row bands of a curve. Returns false, leaving `out` alone, for any other order.
template <class BoxAt>
bool TakeBandOrder(BoxAt &&boxAt, size_t count, Rgn &out) {
    auto *data = static_cast<pixman_region32_data_t *>(
        std::malloc(sizeof(pixman_region32_data_t) + count * sizeof(pixman_box32_t)));
    if (!data) return false;
    auto *rects = reinterpret_cast<pixman_box32_t *>(data + 1);
    const size_t k = PackBands(boxAt, count, rects);
    if (k == 0) {  // out of order (or all empty, which pixman's constructor takes as fast)
        std::free(data);
        return false;
    }
    pixman_region32_fini(out.get());
    if (k == 1) {
        const pixman_box32_t b = rects[0];
        std::free(data);
        pixman_region32_init_rect(out.get(), b.x1, b.y1, static_cast<unsigned>(int64_t{b.x2} - b.x1),
                                  static_cast<unsigned>(int64_t{b.y2} - b.y1));
        return true;
    }
    int32_t left = rects[0].x1, right = rects[0].x2;
    for (size_t i = 1; i < k; i++) {
        left = std::min(left, rects[i].x1);
        right = std::max(right, rects[i].x2);
    }
    data->size = static_cast<long>(count);
    data->numRects = static_cast<long>(k);
    pixman_region32_t *r = out.get();
    r->extents = pixman_box32_t{left, rects[0].y1, right, rects[k - 1].y2};
    r->data = data;
    return true;
}

}  // namespace

void RgnFromBands(const pixman_box32_t *boxes, size_t count, Rgn &out) {
    if (count > 1 && !ReferencePaths() && TakeBandOrder([boxes](size_t i) { return boxes[i]; }, count, out)) return;
    pixman_region32_fini(out.get());
    pixman_region32_init_rects(out.get(), boxes, static_cast<int>(count));
}

void RgnFromBands(const std::vector<EllipseBand> &bands, Rgn &out) {
    auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    auto boxAt = [&](size_t i) {
        const EllipseBand &b = bands[i];
        return pixman_box32_t{clamp(b.left), clamp(b.top), clamp(b.right), clamp(b.bottom)};
    };
    if (bands.size() > 1 && !ReferencePaths() && TakeBandOrder(boxAt, bands.size(), out)) return;
    std::vector<pixman_box32_t> boxes(bands.size());
    for (size_t i = 0; i < bands.size(); i++) boxes[i] = boxAt(i);
    pixman_region32_fini(out.get());
    pixman_region32_init_rects(out.get(), boxes.data(), static_cast<int>(boxes.size()));
}

// Moves every box of `rgn` by (dx, dy) with 32-bit wrapping, as the platform's coordinates
// do. A box the wrap would cut in two (one edge wrapping, the other not) is dropped.
void OffsetRgnWrapped(Rgn &rgn, int32_t dx, int32_t dy) {
    if (dx == 0 && dy == 0) return;
    const pixman_box32_t &e = rgn.get()->extents;
    auto fits = [](int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
    if (!ReferencePaths() && pixman_region32_not_empty(rgn.get()) && fits(int64_t{e.x1} + dx) &&
        fits(int64_t{e.x2} + dx) && fits(int64_t{e.y1} + dy) && fits(int64_t{e.y2} + dy)) {
        // Nothing wraps: every box keeps its place in the bands, moved where it lies.
        pixman_region32_translate(rgn.get(), dx, dy);
        return;
    }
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
    RgnFromBands(moved.data(), moved.size(), out);
    SwapRgn(rgn, out);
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

// The bands of an ellipse are in pixman's own form already (one box a band, top to bottom,
// each band's columns differing from those of the band it touches): where they lie inside the
// 32-bit plane they are written into the region's storage as they are, with no second pass.
bool AdoptEllipseBands(const std::vector<EllipseBand> &bands, Rgn &out) {
    if (bands.size() < 2) return false;
    auto *data = static_cast<pixman_region32_data_t *>(
        std::malloc(sizeof(pixman_region32_data_t) + bands.size() * sizeof(pixman_box32_t)));
    if (!data) return false;
    auto *rects = reinterpret_cast<pixman_box32_t *>(data + 1);
    int64_t left = INT64_MAX, right = INT64_MIN;
    for (size_t i = 0; i < bands.size(); i++) {
        const EllipseBand &b = bands[i];
        left = std::min(left, b.left);
        right = std::max(right, b.right);
        rects[i] = pixman_box32_t{static_cast<int32_t>(b.left), static_cast<int32_t>(b.top),
                                  static_cast<int32_t>(b.right), static_cast<int32_t>(b.bottom)};
    }
    if (left < INT32_MIN || right > INT32_MAX || bands.front().top < INT32_MIN ||
        bands.back().bottom > INT32_MAX) {
        std::free(data);
        return false;
    }
    data->size = static_cast<long>(bands.size());
    data->numRects = static_cast<long>(bands.size());
    pixman_region32_fini(out.get());
    out.get()->extents = pixman_box32_t{static_cast<int32_t>(left), rects[0].y1, static_cast<int32_t>(right),
                                        rects[bands.size() - 1].y2};
    out.get()->data = data;
    return true;
}

// The platform takes an elliptic region's right and bottom edges as lying outside it, so the
// ellipse fills the box one pixel smaller; a box of zero width or height comes out one pixel
// wide or high, to the left of or above the given edge.
bool EllipticShape(int x1, int y1, int x2, int y2, Rgn &out) {
    int64_t left = std::min(x1, x2), right = int64_t{std::max(x1, x2)} - 1;
    int64_t top = std::min(y1, y2), bottom = int64_t{std::max(y1, y2)} - 1;
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    // The bands are copied into the region: their list is kept from call to call on each
    // thread, as the reveals make an ellipse of a thousand bands or more every step, unless
    // a very large one left it holding megabytes.
    constexpr size_t kKeptBands = size_t{1} << 16;
    thread_local std::vector<EllipseBand> bands;
    const bool made = EllipseBands(left, top, right - left, bottom - top, bands);
    // A zero-width box at the very left edge of the coordinate range would come out one
    // pixel past it: what lies outside the 32-bit plane is cut off.
    if (made && !AdoptEllipseBands(bands, out)) RgnFromBands(bands, out);
    if (bands.capacity() > kKeptBands) std::vector<EllipseBand>().swap(bands);
    return made;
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
    if (iMode == RGN_COPY) SwapRgn(result, *a);
    else CombineRegions(*a, *b, iMode, result);
    int kind = result.kind();
    {
        std::lock_guard<SpinLock> lock(dst->lock);
        SwapRgn(dst->rgn, result);
    }
    return kind;  // the old shape is freed here, outside the lock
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
