// Copies through a monochrome mask: the source lands where the mask is black and the
// destination stays where it is white. The colour-keyed copy derives such a mask from
// the source itself, so that pixels of one colour are transparent.
#pragma once

#include <zefx/platform.h>

#include <cstdint>

// Copies the cx x cy rectangle of hdcSrc at (sx, sy) onto hdcDst at (x, y), combined with
// the destination by dwRop, wherever hdcMask at (mx, my) is black; elsewhere the
// destination keeps its pixels. The result is built off-screen and lands with one SRCCOPY.
// Returns 1, -13 for a missing or unusable surface or a negative size, or -1 when a
// scratch surface or bitmap cannot be made (nothing drawn, nothing left behind).
int32_t MaskedCopy(HDC hdcDst, int32_t x, int32_t y, int32_t cx, int32_t cy, HDC hdcSrc, int32_t sx, int32_t sy,
                   HDC hdcMask, int32_t mx, int32_t my, DWORD dwRop);

// Like MaskedCopy with a mask that is white exactly where the source has crKey (bit 24 set:
// an index into the source surface's palette), so key-coloured pixels keep the
// destination. Returns 1, -13 for a missing or unusable surface or a negative size, -1
// when the mask, the colour copy of the source or their objects cannot be made, or what
// MaskedCopy returns.
int32_t ColorKeyCopy(HDC hdcDst, int32_t x, int32_t y, int32_t cx, int32_t cy, HDC hdcSrc, int32_t sx, int32_t sy,
                     COLORREF crKey, DWORD dwRop);
