// A wide pen through the mix mode: R2_NOT on white, a self-overlapping polyline and a
// Rectangle outline. If the pieces were drawn one by one, overlaps would flip back to white.
#include "probe_kit.h"
int main() {
    POINT zig[] = {{20, 20}, {100, 30}, {20, 40}, {100, 50}, {60, 10}};
    for (int rop : {R2_COPYPEN, R2_NOT, R2_XORPEN}) {
        Surface s(128, 64);
        SetROP2(s.dc, rop);
        HPEN pen = CreatePen(PS_SOLID, 8, rop == R2_XORPEN ? RGB(255, 255, 255) : 0);
        HGDIOBJ o = SelectObject(s.dc, pen);
        Polyline(s.dc, zig, 5);
        SelectObject(s.dc, o); DeleteObject(pen);
        int black = 0;
        for (int y = 0; y < s.h; y++) for (int x = 0; x < s.w; x++) black += s.px(x, y) == 0;
        printf("rop %d black %d\n", rop, black);
    }
}
