// Small elliptic regions filled black on white surfaces: the fixtures of the ellipse tests.
#include "probe_kit.h"
// Fills each listed elliptic region black on its own new surface and prints the box coordinates,
// then the pixels, so one case never paints over another.
int main() {
    // One row gives its corners inverted (9, 9 to 1, 1), another starts left of and above the
    // surface (-3, -2).
    struct { int w, h, x1, y1, x2, y2; } cases[] = {
        {9, 9, 1, 1, 8, 8},    {10, 10, 1, 1, 9, 9},  {11, 11, 0, 0, 11, 11}, {10, 10, 9, 9, 1, 1},
        {13, 7, 0, 0, 12, 6},  {7, 13, 0, 0, 6, 12},  {6, 6, 1, 1, 5, 5},     {4, 8, 1, 1, 3, 7},
        {10, 4, 1, 1, 9, 4},   {6, 9, 4, 4, 4, 8},    {4, 7, 1, 1, 2, 6},     {8, 8, -3, -2, 5, 6},
        {17, 10, 0, 0, 17, 10},
    };
    HBRUSH blk = (HBRUSH)GetStockObject(BLACK_BRUSH);
    for (auto &c : cases) {
        Surface s(c.w, c.h);
        HRGN r = CreateEllipticRgn(c.x1, c.y1, c.x2, c.y2);
        FillRgn(s.dc, r, blk);
        printf("ellipse %d %d %d %d on %dx%d\n", c.x1, c.y1, c.x2, c.y2, c.w, c.h);
        s.dumpAscii();
        DeleteObject(r);
    }
    return 0;
}
