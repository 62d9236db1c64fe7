// Rectangle boxes of zero and one pixel across with wide and inside-frame pens.
#include "probe_kit.h"
int main() {
    struct { int l, t, r, b; } boxes[] = {{4, 4, 4, 8}, {4, 4, 8, 4}, {4, 4, 5, 8}, {4, 4, 5, 5}};
    for (int style : {PS_SOLID, PS_INSIDEFRAME})
        for (int width : {2, 3})
            for (auto &bx : boxes) {
                Surface s(12, 12);
                Selected use(s.dc, CreatePen(style, width, RGB(0, 0, 0)));
                SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
                Rectangle(s.dc, bx.l, bx.t, bx.r, bx.b);
                printf("== style %d width %d box %d %d %d %d\n", style, width, bx.l, bx.t, bx.r, bx.b);
                s.dumpAscii();
            }
}
