// Copies through a monochrome mask: the source lands where the mask is black and the
// destination stays where it is white. The colour-keyed copy derives such a mask from
// the source itself, so that pixels of one colour are transparent.
#pragma once

#include <zefx/platform.h>

#include <cstdint>

namespace zefx::core {

// Copies the cx x cy rectangle of src at (sx, sy) onto dst at (x, y), combined with
// the destination by rop, wherever maskDc at (mx, my) is black; elsewhere the
// destination keeps its pixels. The result is built off-screen and lands with one SRCCOPY.
// Returns 1, -13 for a missing or unusable surface or a negative size, or -1 when a
// scratch surface or bitmap cannot be made (nothing drawn, nothing left behind).
int32_t MaskedCopy(HDC dst, int32_t x, int32_t y, int32_t cx, int32_t cy, HDC src, int32_t sx, int32_t sy, HDC maskDc,
                   int32_t mx, int32_t my, DWORD rop);

// Like MaskedCopy with a mask that is white exactly where the source has key (bit 24 set:
// an index into the source surface's palette), so key-coloured pixels keep the
// destination. Returns 1, -13 for a missing or unusable surface or a negative size, -1
// when the mask, the colour copy of the source or their objects cannot be made, or what
// MaskedCopy returns.
int32_t ColorKeyCopy(HDC dst, int32_t x, int32_t y, int32_t cx, int32_t cy, HDC src, int32_t sx, int32_t sy,
                     COLORREF key, DWORD rop);

}  // namespace zefx::core
