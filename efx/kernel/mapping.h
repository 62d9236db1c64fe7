// How the display services map a part of a bitmap record onto a destination rectangle:
// the rectangles in picture order, the visible part of the source, and the destination
// pixels it covers. Shared by painting and by the bitmap's region so both agree.
#pragma once

#include <zefx/kernel.h>

#include <cstdint>

namespace zefx::kernel {

// A rectangle in 64-bit coordinates, so edges and sizes near the 32-bit limits never wrap.
struct Box {
    int64_t left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return left >= right || top >= bottom; }
    int64_t Width() const { return right - left; }
    int64_t Height() const { return bottom - top; }
};

Box Ordered(const RECT &r);
Box Intersect(const Box &a, const Box &b);
// The box clamped to the 32-bit range, as a RECT.
RECT ToRect(const Box &b);

struct Mapping {
    Box src;   // the source rectangle, top-down picture order
    Box vis;   // the part of it that is inside the bitmap and the source clip
    Box dst;   // the destination rectangle
    Box area;  // the destination pixels the visible source covers (empty: nothing)
};

// pSrc (null: the whole record) and pSrcClip (null: no limit) are in the record's own
// order; pDst is required. Rectangles given with their edges reversed are taken in order.
Mapping MapOnto(const KernelBitmap *pBitmap, const RECT *pSrc, const RECT *pSrcClip, const RECT &dst);

// floor(a * b / c) with its remainder, through a 128-bit product: a, b below 2^63, c
// positive, the quotient below 2^64.
struct QuotRem {
    uint64_t quot, rem;
};
QuotRem MulDiv(uint64_t a, uint64_t b, uint64_t c);

}  // namespace zefx::kernel
