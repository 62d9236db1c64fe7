// Mapping a part of a bitmap record onto a destination rectangle. Horizontally the mapping
// is anchored at the left edges, vertically at the bottom edges, the way the effect code
// computes the rectangle it paints, so both arrive at the same pixels.
#include "kernel/mapping.h"

#include <algorithm>

namespace zefx::kernel {

Box Ordered(const RECT &r) {
    Box b;
    b.left = std::min<int64_t>(r.left, r.right);
    b.right = std::max<int64_t>(r.left, r.right);
    b.top = std::min<int64_t>(r.top, r.bottom);
    b.bottom = std::max<int64_t>(r.top, r.bottom);
    return b;
}

Box Intersect(const Box &a, const Box &b) {
    Box r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (r.Empty()) return Box{};
    return r;
}

RECT ToRect(const Box &b) {
    auto c = [](int64_t v) { return static_cast<LONG>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    return RECT{c(b.left), c(b.top), c(b.right), c(b.bottom)};
}

QuotRem MulDiv(uint64_t a, uint64_t b, uint64_t c) {
    // The 128-bit product from 32-bit halves.
    uint64_t aLo = a & 0xFFFFFFFFu, aHi = a >> 32, bLo = b & 0xFFFFFFFFu, bHi = b >> 32;
    uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
    uint64_t mid = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
    uint64_t lo = (ll & 0xFFFFFFFFu) | (mid << 32);
    uint64_t hi = hh + (lh >> 32) + (hl >> 32) + (mid >> 32);
    if (hi == 0) return QuotRem{lo / c, lo % c};
    // Long division, one bit at a time; the remainder stays below c < 2^64.
    uint64_t quot = 0, rem = 0;
    for (int bit = 127; bit >= 0; --bit) {
        bool carry = (rem >> 63) != 0;
        uint64_t next = bit >= 64 ? (hi >> (bit - 64)) & 1u : (lo >> bit) & 1u;
        rem = (rem << 1) | next;
        if (carry || rem >= c) {
            rem -= c;
            if (bit < 64) quot |= uint64_t{1} << bit;
        }
    }
    return QuotRem{quot, rem};
}

namespace {

// floor(n * d / s) for n >= 0, and -ceil(n * d / s), as the two anchors need.
int64_t Scaled(int64_t n, int64_t d, int64_t s) {
    return static_cast<int64_t>(MulDiv(static_cast<uint64_t>(n), static_cast<uint64_t>(d), static_cast<uint64_t>(s)).quot);
}
int64_t ScaledUp(int64_t n, int64_t d, int64_t s) {
    QuotRem qr = MulDiv(static_cast<uint64_t>(n), static_cast<uint64_t>(d), static_cast<uint64_t>(s));
    return static_cast<int64_t>(qr.quot) + (qr.rem != 0 ? 1 : 0);
}

}  // namespace

Mapping MapOnto(const KernelBitmap *pBitmap, const RECT *pSrc, const RECT *pSrcClip, const RECT &dst) {
    Mapping m;
    // Rectangles of a bottom-up record count y from its bottom row; the whole record is
    // the same rectangle in either order.
    RECT src = pSrc != nullptr ? *pSrc : RECT{0, 0, pBitmap->nWidth, pBitmap->nHeight};
    if (pSrc != nullptr) Z_KrnConvertRect(pBitmap, KRN_RECT_TO_PICTURE, &src);
    RECT clip = src;
    if (pSrcClip != nullptr) {
        clip = *pSrcClip;
        Z_KrnConvertRect(pBitmap, KRN_RECT_TO_PICTURE, &clip);
    }
    m.src = Ordered(src);
    m.dst = Ordered(dst);
    Box bitmap{0, 0, pBitmap->nWidth, pBitmap->nHeight};
    m.vis = Intersect(Intersect(Ordered(clip), m.src), bitmap);
    if (m.vis.Empty() || m.src.Empty() || m.dst.Empty()) return m;
    int64_t sW = m.src.Width(), sH = m.src.Height(), dW = m.dst.Width(), dH = m.dst.Height();
    Box area;
    area.left = m.dst.left + Scaled(m.vis.left - m.src.left, dW, sW);
    area.right = m.dst.left + Scaled(m.vis.right - m.src.left, dW, sW);
    area.top = m.dst.bottom - ScaledUp(m.src.bottom - m.vis.top, dH, sH);
    area.bottom = m.dst.bottom - ScaledUp(m.src.bottom - m.vis.bottom, dH, sH);
    m.area = Intersect(area, m.dst);
    return m;
}

}  // namespace zefx::kernel
