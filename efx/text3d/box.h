// A rectangle held in 64-bit coordinates, so that shrinking, moving and centring the
// caller's 32-bit rectangle near the limits cannot overflow; it goes back to a RECT only
// when it fits.
#pragma once

#include <zefx/platform.h>

#include <algorithm>
#include <cstdint>

namespace zefx::text {

struct Box {
    int64_t left = 0, top = 0, right = 0, bottom = 0;

    static Box Of(const RECT &r) { return {r.left, r.top, r.right, r.bottom}; }
    int64_t width() const { return right - left; }
    int64_t height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    Box moved(int64_t dx, int64_t dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Box grown(int64_t by) const { return {left - by, top - by, right + by, bottom + by}; }
    Box intersect(const Box &o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
};

inline bool Fits32(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// The box as a RECT; false when a coordinate does not fit in 32 bits.
inline bool ToRect(const Box &b, RECT *r) {
    if (!Fits32(b.left) || !Fits32(b.top) || !Fits32(b.right) || !Fits32(b.bottom)) return false;
    *r = {static_cast<LONG>(b.left), static_cast<LONG>(b.top), static_cast<LONG>(b.right),
          static_cast<LONG>(b.bottom)};
    return true;
}

// The part of the surface that drawing can reach; the whole 32-bit plane when it cannot
// be asked.
inline Box VisibleBox(HDC hdc) {
    RECT r{};
    int kind = GetClipBox(hdc, &r);
    if (kind == NULLREGION) return {};
    if (kind == ERROR) return {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    return Box::Of(r);
}

}  // namespace zefx::text
