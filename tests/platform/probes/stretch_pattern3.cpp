// The pattern shift of scaled source-and-pattern transfers for destination starts left of the
// surface, with source rectangles inside and partly outside the source bitmap.
#include "probe_kit.h"

int main() {
    HBRUSH hb = CreateHatchBrush(HS_VERTICAL, RGB(0, 0, 0));
    Surface s(64, 1);
    for (int sx : {0, -2})
        for (int xd = -9; xd <= 3; xd++) {
            Surface d(24, 1);
            HGDIOBJ ob = SelectObject(d.dc, hb);
            StretchBlt(d.dc, xd, 0, 40, 1, s.dc, sx, 0, 20, 1, MERGECOPY);
            SelectObject(d.dc, ob);
            printf("xs %2d xd %3d: ", sx, xd);
            for (int i = 0; i < 24; i++) putchar(d.px(i, 0) == 0 ? '#' : d.px(i, 0) == 0xFFFFFF ? '.' : '?');
            printf("\n");
        }
    DeleteObject(hb);
}
