// The four transfers, taken over at link time (-Wl,--wrap=BitBlt,... in bench/CMakeLists.txt):
// every call reaching the drawing layer from another object file comes here first, is counted
// by the active counter and handed on to the layer's own function. A transfer the layer makes
// from inside another one is left to the outer call, which already counted its pixels.
#include "traffic.h"

extern "C" {
BOOL __real_BitBlt(HDC, int, int, int, int, HDC, int, int, DWORD);
BOOL __real_PatBlt(HDC, int, int, int, int, DWORD);
BOOL __real_StretchBlt(HDC, int, int, int, int, HDC, int, int, int, int, DWORD);
BOOL __real_ScrollDC(HDC, int, int, const RECT *, const RECT *, HRGN, LPRECT);
}

namespace zefx::bench {

namespace {

TrafficCounter *active = nullptr;
thread_local int depth = 0;  // transfers under way on this thread

// Counts a call only when it is the outermost transfer, and marks the ones it makes inside.
class Outermost {
public:
    Outermost() { depth++; }
    ~Outermost() { depth--; }
    Outermost(const Outermost &) = delete;
    Outermost &operator=(const Outermost &) = delete;
    TrafficCounter *counter() const { return depth == 1 ? active : nullptr; }
};

}  // namespace

void SetActiveTrafficCounter(TrafficCounter *counter) { active = counter; }

}  // namespace zefx::bench

using zefx::bench::Outermost;

extern "C" {

BOOL __wrap_BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int xSrc, int ySrc, DWORD rop) {
    Outermost call;
    if (auto *counter = call.counter()) counter->BitBlt(dst, x, y, w, h, src, xSrc, ySrc, rop);
    return __real_BitBlt(dst, x, y, w, h, src, xSrc, ySrc, rop);
}

BOOL __wrap_PatBlt(HDC dst, int x, int y, int w, int h, DWORD rop) {
    Outermost call;
    if (auto *counter = call.counter()) counter->PatBlt(dst, x, y, w, h, rop);
    return __real_PatBlt(dst, x, y, w, h, rop);
}

BOOL __wrap_StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int xSrc, int ySrc, int wSrc, int hSrc,
                       DWORD rop) {
    Outermost call;
    if (auto *counter = call.counter()) counter->StretchBlt(dst, x, y, w, h, src, xSrc, ySrc, wSrc, hSrc, rop);
    return __real_StretchBlt(dst, x, y, w, h, src, xSrc, ySrc, wSrc, hSrc, rop);
}

BOOL __wrap_ScrollDC(HDC dc, int dx, int dy, const RECT *scroll, const RECT *clip, HRGN update, LPRECT updateRect) {
    Outermost call;
    if (auto *counter = call.counter()) counter->ScrollDC(dc, dx, dy, scroll, clip);
    return __real_ScrollDC(dc, dx, dy, scroll, clip, update, updateRect);
}

}  // extern "C"
