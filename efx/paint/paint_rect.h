// Where a bitmap record lands on a surface: the destination pixels that the visible part of
// the source covers.
#pragma once

#include <zefx/kernel.h>

#include <cstdint>

namespace zefx::paint {

// Writes to *pOut the destination rectangle that the visible part of the source covers, or
// (0, 0, 0, 0) when nothing is visible. pSrcRect null means the whole record, pSrcClipRect
// null all of the source, pClip null all of the destination. The source maps onto pDstRect
// anchored at the left and the bottom edges, and the clips are compared on the scaled
// numerators before the one division, so the edges round as the mapping does.
// Returns EFX_SUCCESS, or EFX_ERR_PARAMETER (with *pOut empty) when the rectangles are so
// large that a scaled edge leaves 64 bits or a painted edge leaves 32 bits: such a
// rectangle cannot be painted and is refused rather than wrapped.
int32_t ComputePaintRect(const KernelBitmap *pBitmap, const RECT *pSrcRect, const RECT *pSrcClipRect,
                         const RECT *pDstRect, const RECT *pClip, RECT *pOut);

}  // namespace zefx::paint
