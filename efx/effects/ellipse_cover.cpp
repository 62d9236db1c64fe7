#include "effects/ellipse_cover.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zefx::effects {

bool EllipseHoldsRect(const RECT &box, int64_t left, int64_t top, int64_t right, int64_t bottom) {
    if (right <= left || bottom <= top) return true;
    const int64_t x0 = std::min<int64_t>(box.left, box.right), x1 = std::max<int64_t>(box.left, box.right);
    const int64_t y0 = std::min<int64_t>(box.top, box.bottom), y1 = std::max<int64_t>(box.top, box.bottom);
    // Two pixels of room on every side cover how the region rounds its edge to pixels.
    constexpr long double kRoom = 2;
    const long double a = (x1 - x0) / 2.0L - kRoom, b = (y1 - y0) / 2.0L - kRoom;
    if (a <= 0 || b <= 0) return false;
    const long double cx = (x0 + x1) / 2.0L, cy = (y0 + y1) / 2.0L;
    // The farthest corner of the rectangle's pixels from the centre, pushed out by the room.
    const long double dx = std::max(std::abs(left - cx), std::abs(right - cx)) + kRoom;
    const long double dy = std::max(std::abs(top - cy), std::abs(bottom - cy)) + kRoom;
    const long double u = dx / a, v = dy / b;
    return u * u + v * v <= 1;
}

}  // namespace zefx::effects
