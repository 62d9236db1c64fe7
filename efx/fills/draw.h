// The drawing steps every fill shares: a surface check, solid boxes placed in 64-bit
// coordinates, and the part of a surface a call can still change.
#pragma once

#include <zefx/platform.h>

#include <cstdint>

namespace zefx::fills {

// A rectangle in 64-bit coordinates, right and bottom exclusive.
struct Box {
    int64_t left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return left >= right || top >= bottom; }
};

// A surface the fills can draw on: not null and not deleted.
bool IsDrawableSurface(HDC hdc);

// PatBlt(hdc, x, y, cx, cy, PATCOPY) with the selected brush. Zero or negative sizes draw
// nothing; coordinates beyond the 32-bit range are pulled in to it without changing which
// surface pixels are covered, so no caller's arithmetic can wrap.
void FillBox(HDC hdc, int64_t x, int64_t y, int64_t cx, int64_t cy);
inline void FillBox(HDC hdc, const Box &b) { FillBox(hdc, b.left, b.top, b.right - b.left, b.bottom - b.top); }

// Paints `outer` except `inner`, which the caller is about to cover anyway; the whole of
// `outer` when `inner` is empty or not inside it.
void FillBoxAround(HDC hdc, const Box &outer, const Box &inner);

// The pixels a drawing call on hdc can change now (its clip within the surface); empty
// when there are none or the surface cannot say.
Box VisibleBox(HDC hdc);

// v pulled into [lo, hi].
inline int64_t Clamp(int64_t v, int64_t lo, int64_t hi) { return v < lo ? lo : v > hi ? hi : v; }

// The coordinate range handed to the drawing calls: every surface lies inside it, and any
// two values in it differ by less than 2^31.
constexpr int64_t kCoordMin = -(int64_t{1} << 30);
constexpr int64_t kCoordMax = (int64_t{1} << 30) - 1;

}  // namespace zefx::fills
