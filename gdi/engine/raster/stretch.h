// The geometry of StretchBlt, one axis at a time: which source pixels each destination pixel
// takes in the point-sampling modes, and the rectangles and sample positions of HALFTONE.
// Kept apart from the pixel loops so the index maps can be checked on their own.
#pragma once

#include <cstdint>
#include <optional>

namespace zefx::gdi {

// One axis of a stretch with its extents normalised: a negative extent covers the pixels
// from its origin backwards (origin + extent + 1 .. origin) and mirrors that side.
struct StretchAxis {
    int64_t dst0 = 0, dstLen = 0;  // first destination pixel and count (count > 0)
    int64_t src0 = 0, srcLen = 0;  // first source pixel and count (count > 0)
    bool mirrorDst = false, mirrorSrc = false;
    int64_t lag = 0;  // destination pixel d draws what pixel d - lag of the run would take
};
StretchAxis MakeStretchAxis(int32_t dst, int32_t dstExtent, int32_t src, int32_t srcExtent);

// When one side of a mirrored run is cut by the source bitmap, the platform places the
// visible part as if the cut were on the side it would be without the mirror: the drawing
// lags by the difference, which this sets (0 for runs not mirrored once).
void SetMirrorLag(StretchAxis &axis, int64_t srcLimit);

// Source pixels [lo, hi] (indexes into the source run, unmirrored) that destination pixel i
// of the unmirrored run collapses. Enlarging, one pixel: the one under the pixel's centre,
// ties going to the lower one. Shrinking, every source pixel whose centre falls in it; a
// single destination pixel takes all but the last source pixel.
struct SourceSpan {
    int64_t lo = 0, hi = -1;
    bool empty() const { return lo > hi; }
};
SourceSpan CollapsedSpan(int64_t i, int64_t dstLen, int64_t srcLen);

// The source pixels (absolute coordinates, lo <= hi) destination coordinate d takes, kept to
// those inside [0, srcLimit); empty when none is. `d` must lie in the destination run. A
// single destination pixel of a mirrored run takes every source pixel.
SourceSpan SourceSpanAt(const StretchAxis &axis, int64_t d, int64_t srcLimit);

// Which pixel of a span the COLORONCOLOR mode keeps: along a row the platform keeps the last
// source pixel of the unmirrored run, down a column the first.
int64_t KeptSourcePixel(const StretchAxis &axis, const SourceSpan &span, bool alongRow);

// HALFTONE: the destination pixels [dst0, dst1) drawn and the source pixels [src0, src1)
// spread over them, after each rectangle is clipped to its bitmap (the destination also to
// `dstLo`..`dstHi`, its clip box) and to the other one mapped across, one pixel wider for
// rounding. None when nothing is drawn.
struct HalftoneSpan {
    int64_t dst0, dst1, src0, src1;
    bool mirror;  // the source is read backwards
};
std::optional<HalftoneSpan> HalftoneAxis(const StretchAxis &axis, int64_t dstLo, int64_t dstHi, int64_t srcLimit);

// HALFTONE sample positions: destination pixel i of n takes source position i * step in 16.16
// fixed point, between source pixels pos >> 16 and the next one.
inline int64_t HalftoneStep(int64_t srcCount, int64_t dstCount) { return (srcCount << 16) / dstCount; }

}  // namespace zefx::gdi
