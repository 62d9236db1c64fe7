// The bevelled frame's drawing steps: bands of nested one-pixel rings.
#pragma once

#include <zefx/platform.h>

#include <cstdint>

namespace zefx::fills {

// Draws nRings nested one-pixel rings from the edge of *pRect inwards (nothing on a null
// surface or an empty rectangle). Rings the surface cannot show are not drawn, so the work
// is bounded by the surface. False when a brush could not be made.
bool DrawFrameBand(HDC hdc, const RECT *pRect, uint32_t nRings, COLORREF crTopLeft, COLORREF crBottomRight);

// Draws one ring cx wide and cy high with its top-left pixel at (x, y): the top row and
// the left column, each without its last pixel, in crTopLeft; the whole right column and
// bottom row in crBottomRight. Nothing when cx or cy is not positive. False when a brush
// could not be made (nothing is then drawn).
bool DrawFrameRing(HDC hdc, int64_t x, int64_t y, int64_t cx, int64_t cy, COLORREF crTopLeft, COLORREF crBottomRight);

}  // namespace zefx::fills
