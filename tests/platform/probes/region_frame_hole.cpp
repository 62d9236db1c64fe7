// FrameRgn around a one-pixel-wide hole with a two-pixel frame: whether the frame is the region
// minus what survives moving it by exactly w and h, or by every distance up to them. Also the
// rectangle calls and region offsets left out of the other probes.
#include "probe_kit.h"
#include <climits>
int main() {
    Surface s(12, 8);
    HRGN r = CreateRectRgn(1, 1, 11, 7);
    HRGN hole = CreateRectRgn(5, 3, 6, 5);
    CombineRgn(r, r, hole, RGN_DIFF);
    FrameRgn(s.dc, r, (HBRUSH)GetStockObject(BLACK_BRUSH), 3, 1);
    printf("frame 3x1 around a hole\n");
    s.dumpAscii();
    RECT a{0, 0, 10, 10}, d{7, 7, 7, 7};
    BOOL k = SubtractRect(&d, &a, nullptr);
    printf("subtract null second %d {%ld,%ld,%ld,%ld}\n", k, d.left, d.top, d.right, d.bottom);
    printf("getrgnbox null rect %d\n", GetRgnBox(r, nullptr));
    HRGN w = CreateRectRgn(INT_MAX - 20, 0, INT_MAX, 10);
    int t = OffsetRgn(w, 10, 0);
    RECT b;
    int kb = GetRgnBox(w, &b);
    printf("offset across the wrap %d box %d {%ld,%ld,%ld,%ld} pt %d %d\n", t, kb, b.left, b.top, b.right, b.bottom,
           PtInRegion(w, INT_MAX - 5, 5), PtInRegion(w, INT_MIN + 2, 5));
    return 0;
}
