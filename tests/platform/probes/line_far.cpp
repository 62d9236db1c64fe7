// Lines that start and end far outside the surface, solid and dashed, each on its own surface
// (printed as rows), and an XOR dashed OPAQUE polyline that crosses itself, dash over gap.
// The platform's lines go wrong where its clipping overflows 32 bits (dx * dy beyond 2^31).
#include "probe_kit.h"

int main() {
    const int lines[][4] = {{-100000, -30000, 100000, 30011}, {-1000000, 47, 1000000, -3},
                            {20, -300000000, 40, 300000000}, {-300000000, 300000000, 300000000, -299999950},
                            {70000, 10, -70000, 20}, {5, 100000, 6, -100000},
                            {-10000, -3000, 10000, 3011}, {20, -30000, 40, 30000},
                            {-123456, -98765, 123456, 98765}, {-40000, 60, 40000, -12}};
    for (auto &l : lines) {
        Surface s(64, 48);
        Selected use(s.dc, CreatePen(PS_DASHDOT, 0, RGB(0, 0, 0)));
        SetBkColor(s.dc, RGB(255, 0, 0));
        MoveToEx(s.dc, l[0], l[1], nullptr);
        LineTo(s.dc, l[2], l[3]);
        printf("line %d,%d to %d,%d dx*dy=%.3g\n", l[0], l[1], l[2], l[3], double(l[2] - l[0]) * double(l[3] - l[1]));
        s.dumpAscii();
    }
    Surface s(32, 20);
    Selected use(s.dc, CreatePen(PS_DASHDOT, 0, RGB(0, 0, 255)));
    SetBkColor(s.dc, RGB(255, 0, 0));
    SetROP2(s.dc, R2_XORPEN);
    POINT cross[] = {{2, 4}, {30, 4}, {16, 18}, {16, 0}, {30, 14}, {2, 14}};
    Polyline(s.dc, cross, 6);
    s.dumpAscii();
}
