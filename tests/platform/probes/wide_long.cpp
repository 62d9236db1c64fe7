// A wide line far longer than the surface, for growing lengths: how much of it the platform
// draws on a 40 x 40 surface (the pixels of the part that falls on it, or none).
#include "probe_kit.h"
int main() {
    for (int end : {100, 20000, 2000000, 4194000, 4194310, 8388000, 8388700, 16777000, 16777300, 20000000, 2000000000}) {
        Surface s(40, 40);
        HPEN p = CreatePen(PS_SOLID, 5, 0);
        HGDIOBJ o = SelectObject(s.dc, p);
        MoveToEx(s.dc, -5, -5, nullptr);
        BOOL ok = LineTo(s.dc, end, end);
        SelectObject(s.dc, o); DeleteObject(p);
        int black = 0;
        for (int y = 0; y < s.h; y++) for (int x = 0; x < s.w; x++) black += s.px(x, y) == 0;
        printf("end=%d ok=%d black=%d\n", end, ok, black);
    }
}
