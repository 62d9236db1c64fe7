// The pattern shift of source-and-pattern operations when the destination rectangle starts
// outside the surface, is mirrored, or is clipped by a clip region.
#include "probe_kit.h"

int main() {
    HBRUSH hb = CreateHatchBrush(HS_VERTICAL, RGB(0, 0, 0));
    Surface s(32, 1);
    struct Case { const char *name; int x, w, sw, clipLeft; };
    Case cases[] = {{"x -2 w 18 sw 9", -2, 18, 9, -1}, {"x -3 w 19 sw 19 (equal)", -3, 19, 19, -1},
                    {"x 15 w -16 sw 8 (mirror)", 15, -16, 8, -1}, {"x 16 w -16 sw 8 (mirror)", 16, -16, 8, -1},
                    {"x 1 w 14 sw 7 clip from 5", 1, 14, 7, 5}, {"x 1 w 15 sw 15 clip from 5", 1, 15, 15, 5}};
    for (auto &c : cases) {
        Surface d(16, 1);
        HGDIOBJ ob = SelectObject(d.dc, hb);
        if (c.clipLeft >= 0) IntersectClipRect(d.dc, c.clipLeft, 0, 16, 1);
        StretchBlt(d.dc, c.x, 0, c.w, 1, s.dc, 0, 0, c.sw, 1, MERGECOPY);
        SelectObject(d.dc, ob);
        printf("%-32s", c.name);
        for (int i = 0; i < 16; i++) putchar(d.px(i, 0) == 0 ? '#' : '.');
        printf("\n");
    }
    DeleteObject(hb);
}
