// The geometry of StretchBlt (declared in stretch.h): which source pixels each destination
// pixel takes in the point-sampling modes, and HALFTONE's rectangles.
#include "gdi/engine/raster/stretch.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace zefx::gdi {

namespace {

using Wide = __int128;  // pixel index times extent reaches 2^65 for extents near the 32-bit limits

// floor(a / b) for b > 0
int64_t FloorDiv(Wide a, Wide b) {
    if (a >= INT64_MIN && a <= INT64_MAX && b <= INT64_MAX) {
        // The common sizes: a 64-bit division, many times cheaper than a 128-bit one.
        int64_t a64 = static_cast<int64_t>(a), b64 = static_cast<int64_t>(b), q = a64 / b64;
        return (a64 % b64 != 0 && a64 < 0) ? q - 1 : q;
    }
    Wide q = a / b;
    if ((a % b != 0) && (a < 0)) q -= 1;
    return static_cast<int64_t>(q);
}

// The pixel of the shorter run that pixel i of the longer run falls in: the one under its
// centre, with a centre exactly on a boundary going to the lower pixel.
int64_t ShortIndex(int64_t i, int64_t shortLen, int64_t longLen) {
    Wide num = (Wide{2} * i + 1) * shortLen;
    Wide den = Wide{2} * longLen;
    return FloorDiv(num + den - 1, den) - 1;  // ceil(num / den) - 1
}

// The first pixel of the longer run that falls in pixel i of the shorter run or after it.
int64_t FirstLongIndex(int64_t i, int64_t shortLen, int64_t longLen) {
    // ShortIndex(j) >= i  <=>  (2j + 1) * shortLen > 2 * i * longLen
    Wide num = Wide{2} * i * longLen - shortLen;
    return std::max<int64_t>(0, FloorDiv(num, Wide{2} * shortLen) + 1);
}

}  // namespace

StretchAxis MakeStretchAxis(int32_t dst, int32_t dstExtent, int32_t src, int32_t srcExtent) {
    StretchAxis a;
    a.mirrorDst = dstExtent < 0;
    a.mirrorSrc = srcExtent < 0;
    a.dstLen = a.mirrorDst ? -int64_t{dstExtent} : dstExtent;
    a.srcLen = a.mirrorSrc ? -int64_t{srcExtent} : srcExtent;
    a.dst0 = a.mirrorDst ? int64_t{dst} + dstExtent + 1 : dst;
    a.src0 = a.mirrorSrc ? int64_t{src} + srcExtent + 1 : src;
    return a;
}

SourceSpan CollapsedSpan(int64_t i, int64_t dstLen, int64_t srcLen) {
    if (dstLen >= srcLen) {
        int64_t j = ShortIndex(i, srcLen, dstLen);
        return {j, j};
    }
    SourceSpan s{FirstLongIndex(i, dstLen, srcLen), FirstLongIndex(i + 1, dstLen, srcLen) - 1};
    s.hi = std::min(s.hi, srcLen - 1);
    if (dstLen == 1) s.hi = srcLen - 2;  // the last source pixel falls past a lone destination pixel
    return s;
}

void SetMirrorLag(StretchAxis &axis, int64_t srcLimit) {
    axis.lag = 0;
    if (axis.mirrorDst == axis.mirrorSrc) return;
    // The source pixels cut off before the bitmap's start and past its end, in destination
    // pixels: the platform rounds the two the opposite ways for the two kinds of mirror.
    Wide before = std::max<int64_t>(0, -axis.src0);
    Wide after = std::max<int64_t>(0, axis.src0 + axis.srcLen - srcLimit);
    Wide num0 = before * axis.dstLen, num1 = after * axis.dstLen, den = axis.srcLen;
    int64_t floor0 = FloorDiv(num0, den), ceil0 = FloorDiv(num0 + den - 1, den);
    int64_t floor1 = FloorDiv(num1, den), ceil1 = FloorDiv(num1 + den - 1, den);
    axis.lag = axis.mirrorSrc ? ceil0 - floor1 : floor0 - ceil1;
}

SourceSpan SourceSpanAt(const StretchAxis &axis, int64_t d, int64_t srcLimit) {
    int64_t i = d - axis.lag - axis.dst0;
    if (i < 0 || i >= axis.dstLen) return SourceSpan{};
    if (axis.mirrorDst) i = axis.dstLen - 1 - i;
    SourceSpan rel = CollapsedSpan(i, axis.dstLen, axis.srcLen);
    if (axis.dstLen == 1 && (axis.mirrorDst || axis.mirrorSrc)) rel = SourceSpan{0, axis.srcLen - 1};
    if (rel.empty()) return rel;
    const int64_t last = axis.src0 + axis.srcLen - 1;
    SourceSpan abs = axis.mirrorSrc ? SourceSpan{last - rel.hi, last - rel.lo}
                                    : SourceSpan{axis.src0 + rel.lo, axis.src0 + rel.hi};
    abs.lo = std::max<int64_t>(abs.lo, 0);
    abs.hi = std::min<int64_t>(abs.hi, srcLimit - 1);
    return abs;
}

int64_t KeptSourcePixel(const StretchAxis &axis, const SourceSpan &span, bool alongRow) {
    // The last unmirrored source pixel is the highest coordinate unless the source is mirrored.
    bool highest = alongRow != axis.mirrorSrc;
    return highest ? span.hi : span.lo;
}

std::optional<HalftoneSpan> HalftoneAxis(const StretchAxis &axis, int64_t dstLo, int64_t dstHi, int64_t srcLimit) {
    const int64_t d0 = axis.dst0, d1 = axis.dst0 + axis.dstLen;
    const int64_t s0 = axis.src0, s1 = axis.src0 + axis.srcLen;
    HalftoneSpan h{std::max(d0, dstLo), std::min(d1, dstHi), std::max<int64_t>(s0, 0), std::min(s1, srcLimit),
                   axis.mirrorDst != axis.mirrorSrc};
    if (h.dst0 >= h.dst1 || h.src0 >= h.src1) return std::nullopt;
    // Edge `e` of one run carried to the other run, measured from that run's near end (its far
    // end when the transfer mirrors).
    auto carry = [&](int64_t e, int64_t from0, int64_t fromLen, int64_t to0, int64_t to1, int64_t toLen) {
        int64_t off = static_cast<int64_t>(Wide{e - from0} * toLen / fromLen);
        return h.mirror ? to1 - off : to0 + off;
    };
    int64_t a = carry(h.src0, s0, axis.srcLen, d0, d1, axis.dstLen);
    int64_t b = carry(h.src1, s0, axis.srcLen, d0, d1, axis.dstLen);
    h.dst0 = std::max(h.dst0, std::min(a, b) - 1);
    h.dst1 = std::min(h.dst1, std::max(a, b) + 1);
    if (h.dst0 >= h.dst1) return std::nullopt;
    a = carry(h.dst0, d0, axis.dstLen, s0, s1, axis.srcLen);
    b = carry(h.dst1, d0, axis.dstLen, s0, s1, axis.srcLen);
    h.src0 = std::max(h.src0, std::min(a, b) - 1);
    h.src1 = std::min(h.src1, std::max(a, b) + 1);
    if (h.src0 >= h.src1) return std::nullopt;
    return h;
}

}  // namespace zefx::gdi
