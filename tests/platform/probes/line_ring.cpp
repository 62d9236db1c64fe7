// Which pixels a cosmetic line takes: from the centre of a 17x17 surface to every point on the
// square ring of radius R around it, and back from that point to the centre. Prints one line
// per segment: "out dx dy : x,y x,y ..." (pixels relative to the start point, in row order).
// Arguments: the radius (7) and the pen's width (0: the default pen; 1: a width-1 pen).
#include "probe_kit.h"
#include <cstdlib>

static int penWidth = 0;

static void one(const char *tag, int x0, int y0, int x1, int y1, int cx, int cy, int size) {
    Surface s(size, size);
    HPEN pen = CreatePen(PS_SOLID, penWidth, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(s.dc, pen);
    MoveToEx(s.dc, x0, y0, nullptr);
    LineTo(s.dc, x1, y1);
    printf("%s %d %d :", tag, x1 - x0, y1 - y0);
    for (int y = 0; y < size; y++)
        for (int x = 0; x < size; x++)
            if (s.px(x, y) == 0) printf(" %d,%d", x - x0, y - y0);
    printf("\n");
    SelectObject(s.dc, old);
    DeleteObject(pen);
    (void)cx; (void)cy;
}

int main(int argc, char **argv) {
    int R = argc > 1 ? atoi(argv[1]) : 7;
    penWidth = argc > 2 ? atoi(argv[2]) : 0;
    int size = 2 * R + 3, c = R + 1;
    for (int dy = -R; dy <= R; dy++)
        for (int dx = -R; dx <= R; dx++) {
            if (abs(dx) != R && abs(dy) != R) continue;
            one("out", c, c, c + dx, c + dy, c, c, size);
            one("in", c + dx, c + dy, c, c, c, c, size);
        }
}
