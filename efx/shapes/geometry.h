// Rectangles in 64-bit arithmetic for the shape code, so that widths, offsets and bevel
// sums of values near the 32-bit limits never wrap; they become platform RECTs and POINTs
// only when handed to a drawing call, clamped to the 32-bit range.
#pragma once

#include <zefx/platform.h>

#include <algorithm>
#include <cstdint>

namespace zefx::shapes {

inline int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

inline int64_t Abs64(int64_t v) { return v < 0 ? -v : v; }

struct Box {
    int64_t left = 0, top = 0, right = 0, bottom = 0;

    static Box From(const RECT &r) { return {r.left, r.top, r.right, r.bottom}; }
    int64_t Width() const { return right - left; }
    int64_t Height() const { return Abs64(bottom - top); }  // as the shape rules measure it
    bool Empty() const { return right <= left || bottom <= top; }
    Box Offset(int64_t dx, int64_t dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Box Inflate(int64_t dx, int64_t dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    // The same box with its top-left corner at (0, 0).
    Box AtOrigin() const { return Offset(-left, -top); }
    RECT ToRect() const { return {Clamp32(left), Clamp32(top), Clamp32(right), Clamp32(bottom)}; }
    bool operator==(const Box &) const = default;
};

}  // namespace zefx::shapes
