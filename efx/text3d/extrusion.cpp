// The walk in closed form: after k steps the error term has been raised k times by the
// shorter length and lowered once per diagonal step, and it stays below the longer length,
// so the diagonal steps so far number floor(k * minor / major).
#include "text3d/extrusion.h"

#include <algorithm>

namespace zefx::text {

namespace {

int64_t Sign(int64_t v) { return (v > 0) - (v < 0); }
int64_t Abs(int64_t v) { return v < 0 ? -v : v; }

}  // namespace

void WalkExtrusion(int64_t dx, int64_t dy, const OffsetWindow &window,
                   const std::function<void(int64_t, int64_t)> &draw) {
    const int64_t a = Abs(dx), b = Abs(dy);
    if (a == 0 || b == 0) return;
    const bool alongY = b >= a;  // the longer axis; ties step diagonally every time
    const int64_t major = alongY ? b : a, minor = alongY ? a : b;
    const int64_t majorStart = alongY ? dy : dx, minorStart = alongY ? dx : dy;
    const int64_t majorSign = Sign(majorStart), minorSign = Sign(minorStart);
    const int64_t lo = alongY ? window.yLo : window.xLo, hi = alongY ? window.yHi : window.xHi;
    const int64_t minorLo = alongY ? window.xLo : window.yLo, minorHi = alongY ? window.xHi : window.yHi;

    // Step k sits at majorStart - k * majorSign on the longer axis.
    int64_t kFirst = majorSign > 0 ? majorStart - hi : lo - majorStart;
    int64_t kLast = majorSign > 0 ? majorStart - lo : hi - majorStart;
    kFirst = std::max<int64_t>(kFirst, 0);
    kLast = std::min<int64_t>(kLast, major - 1);
    for (int64_t k = kFirst; k <= kLast; k++) {
        const int64_t majorOffset = majorStart - k * majorSign;
        const int64_t minorOffset = minorStart - (k * minor / major) * minorSign;
        if (minorOffset < minorLo || minorOffset > minorHi) continue;
        if (alongY) draw(minorOffset, majorOffset);
        else draw(majorOffset, minorOffset);
    }
}

}  // namespace zefx::text
