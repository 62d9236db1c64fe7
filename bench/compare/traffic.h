// The memory traffic a walk's block transfers cannot avoid: for each BitBlt, PatBlt,
// StretchBlt and ScrollDC, the pixels it must read and write, counted on the part of the
// destination the drawing layer would actually touch (the surface and its clip region).
// Dividing the total by the memory bandwidth gives the fastest any drawing layer could run
// the same calls. Native only: it reads the drawing layer's own view of each surface.
#pragma once

#include <zefx/gdi.h>

#include <cstdint>

namespace zefx::bench {

struct Traffic {
    double bytesRead = 0;     // source pixels, and destination pixels the operation reads
    double bytesWritten = 0;  // destination pixels
    int64_t calls = 0;

    double bytes() const { return bytesRead + bytesWritten; }
};

// Adds the traffic of each call given to it, as the call would do it now (before it runs:
// a ScrollDC's pixels move, but the clip it is judged by does not).
class TrafficCounter {
public:
    void BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int xSrc, int ySrc, DWORD rop);
    void PatBlt(HDC dst, int x, int y, int w, int h, DWORD rop);
    void StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int xSrc, int ySrc, int wSrc, int hSrc, DWORD rop);
    void ScrollDC(HDC dc, int dx, int dy, const RECT *scroll, const RECT *clip);

    const Traffic &total() const { return total_; }
    void reset() { total_ = Traffic{}; }

private:
    void add(double read, double written);
    Traffic total_;
};

// The counter the linker-wrapped drawing calls add to (traffic_hooks.cpp); none, the default,
// counts nothing. Only calls from outside the drawing layer count: a transfer the layer makes
// while carrying out another one (a StretchBlt handing an unscaled copy to BitBlt) is part of
// the outer call.
void SetActiveTrafficCounter(TrafficCounter *counter);

}  // namespace zefx::bench
