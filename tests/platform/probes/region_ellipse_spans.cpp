// Elliptic regions of every box size up to 40x40: the rectangles each one holds, so the row
// rule can be checked against every size. Also a few boxes off the origin, and the empty,
// inverted and huge cases. Output: "box L T R B kind K n N" then "y1 y2 x1 x2" per rectangle.
// Seen: one rectangle per row, never merged; at the tips of tall, narrow ellipses (boxes 3 x 4,
// 4 x 9, 5 x 8, 6 x 33, 7 x 21 and taller) the rows the outline does not reach are still counted
// and still inside the region's box, but their rectangles hold leftover memory (values such as
// 1886220131, different from run to run), so they are printed as "-", "no pixels".
// scripts/probe platform only: reads regions' rectangles (GetRegionData), which zefx's layer does not hand out
#include "probe_kit.h"
#include <vector>
static void dump(int l, int t, int r, int b) {
    HRGN h = CreateEllipticRgn(l, t, r, b);
    if (!h) { printf("box %d %d %d %d null err %lu\n", l, t, r, b, GetLastError()); return; }
    RECT box;
    int k = GetRgnBox(h, &box);
    std::vector<RECT> rects = RegionRects(h);
    printf("box %d %d %d %d kind %d n %zu ext %ld %ld %ld %ld\n", l, t, r, b, k, rects.size(), box.left, box.top, box.right, box.bottom);
    for (const RECT &rc : rects)
        if (LeftoverRect(rc, box)) printf("-\n");
        else printf("%ld %ld %ld %ld\n", rc.top, rc.bottom, rc.left, rc.right);
    DeleteObject(h);
}
int main(int argc, char **argv) {
    if (argc > 1) {  // one box from the command line
        dump(atoi(argv[1]), atoi(argv[2]), atoi(argv[3]), atoi(argv[4]));
        return 0;
    }
    for (int w = 0; w <= 40; w++)
        for (int h = 0; h <= 40; h++) dump(0, 0, w, h);
    dump(-3, 5, 4, 11);
    dump(7, -9, 20, 2);
    dump(10, 10, 0, 0);
    dump(10, 0, 0, 6);
    dump(0, 0, 100, 61);
    dump(0, 0, 61, 100);
    dump(0, 0, 200, 3);
    dump(0, 0, 3, 200);
    return 0;
}
