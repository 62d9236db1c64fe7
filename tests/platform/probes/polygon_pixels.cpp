// Polygon regions and null-pen Polygon fills: the region's boxes for hand-picked and random
// polygons in both fill modes, and whether Polygon with the null pen paints the same pixels.
// scripts/probe platform only: reads regions' rectangles (GetRegionData), which zefx's layer does not hand out
#include "probe_kit.h"
#include <vector>
// Puts each polygon through two routes and prints both for comparison: R lists the rectangles of
// the region built from it, P the spans that PolyPolygon paints. main sends a table of shapes
// through run in both fill modes, then 400 random single rings in one mode each. The random shapes
// share this fixed seed, which each rnd call advances, so adding, dropping or reordering a call
// changes the shapes after it.
static unsigned seed = 12345;
// Returns 0 to n - 1, so n must be above zero. The unsigned product wraps by definition, and the
// shift drops the low 16 bits, which repeat quickly in a generator of this kind.
static int rnd(int n) { seed = seed * 1103515245u + 12345u; return (int)((seed >> 16) % (unsigned)n); }
static void rects(HRGN h) {
    // The call without a buffer returns the size in bytes, header included; the second call fills
    // a buffer of that size. A region with no rectangles prints nothing after R, unlike a failed
    // creation, which prints null.
    DWORD n = GetRegionData(h, 0, nullptr);
    std::vector<char> b(n);
    RGNDATA *d = (RGNDATA *)b.data();
    GetRegionData(h, n, d);
    RECT *r = (RECT *)d->Buffer;
    for (DWORD i = 0; i < d->rdh.nCount; i++) printf(" %ld,%ld,%ld,%ld", r[i].left, r[i].top, r[i].right, r[i].bottom);
}
// Painted pixels as row spans "y:x1-x2" (x2 exclusive), pixel (0,0) of the surface at (-8,-8).
static void spans(Surface &s) {
    for (int y = 0; y < s.h; y++) {
        int x = 0;
        while (x < s.w) {
            // Black reads back as 0 and counts as painted. With surface columns 9 to 15 black in
            // row 9, x0 is 9 and x stops at 16, which prints 1:1-8.
            if (s.px(x, y) != 0) { x++; continue; }
            int x0 = x;
            while (x < s.w && s.px(x, y) == 0) x++;
            printf(" %d:%d-%d", y - 8, x0 - 8, x - 8);
        }
    }
}
static void run(const char *name, const POINT *pts, const INT *counts, int rings, int mode) {
    int total = 0;
    // The rings lie back to back in pts, so the sum of their counts is the number of points:
    // counts 3 and 2 mean five points.
    for (int i = 0; i < rings; i++) total += counts[i];
    printf("case %s mode %d rings %d", name, mode, rings);
    for (int i = 0; i < rings; i++) printf(" %d", counts[i]);
    printf(" pts");
    for (int i = 0; i < total; i++) printf(" %ld,%ld", pts[i].x, pts[i].y);
    printf("\nR");
    HRGN h = CreatePolyPolygonRgn(pts, counts, rings, mode);
    if (!h) printf(" null");
    else rects(h);
    printf("\nP");
    Surface s(48, 48);
    // The shift leaves room for negative points: the 48 pixels cover -8 to 39, while the shapes
    // below stay within -5 to 28.
    SetViewportOrgEx(s.dc, 8, 8, nullptr);
    // Without a pen no outline pixels are added, so the picture can be held against the region.
    SelectObject(s.dc, GetStockObject(NULL_PEN));
    SelectObject(s.dc, GetStockObject(BLACK_BRUSH));
    SetPolyFillMode(s.dc, mode);
    PolyPolygon(s.dc, pts, counts, rings);
    spans(s);
    printf("\n");
    if (h) DeleteObject(h);
}
int main() {
    // The counts in c must add up to the size of p, since run reads the points by the counts and
    // does not check.
    struct C { const char *name; std::vector<POINT> p; std::vector<INT> c; };
    std::vector<C> cs = {
        {"tri-cw", {{1, 1}, {8, 1}, {1, 8}}, {3}},
        {"tri-ccw", {{1, 1}, {1, 8}, {8, 1}}, {3}},
        {"tri-down", {{0, 0}, {6, 0}, {3, 5}}, {3}},
        {"tri-up", {{3, 0}, {6, 5}, {0, 5}}, {3}},
        {"tri-thin", {{0, 0}, {10, 1}, {0, 2}}, {3}},
        {"tri-steep", {{0, 0}, {1, 10}, {2, 0}}, {3}},
        {"tri-1", {{0, 0}, {1, 0}, {0, 1}}, {3}},
        {"tri-2", {{0, 0}, {2, 0}, {0, 2}}, {3}},
        {"square", {{2, 2}, {6, 2}, {6, 6}, {2, 6}}, {4}},
        {"square-ccw", {{2, 2}, {2, 6}, {6, 6}, {6, 2}}, {4}},
        {"para", {{0, 0}, {7, 0}, {10, 6}, {3, 6}}, {4}},
        {"trap", {{3, 0}, {9, 0}, {12, 7}, {0, 7}}, {4}},
        {"arrow", {{0, 4}, {8, 4}, {8, 0}, {14, 7}, {8, 14}, {8, 10}, {0, 10}}, {7}},
        {"star5", {{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}}, {5}},
        {"plus", {{4, 0}, {8, 0}, {8, 4}, {12, 4}, {12, 8}, {8, 8}, {8, 12}, {4, 12}, {4, 8}, {0, 8}, {0, 4}, {4, 4}}, {12}},
        {"bowtie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {4}},
        {"line-h", {{0, 3}, {5, 3}, {9, 3}}, {3}},
        {"line-d", {{0, 0}, {4, 4}, {8, 8}}, {3}},
        {"two", {{0, 0}, {8, 8}}, {2}},
        {"two-h", {{1, 1}, {8, 1}}, {2}},
        {"one", {{3, 3}}, {1}},
        {"repeat", {{1, 1}, {1, 1}, {8, 1}, {8, 1}, {1, 8}}, {5}},
        {"rings-overlap", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}, {15, 5}, {15, 15}, {5, 15}}, {4, 4}},
        {"rings-hole-same", {{0, 0}, {12, 0}, {12, 12}, {0, 12}, {3, 3}, {9, 3}, {9, 9}, {3, 9}}, {4, 4}},
        {"rings-hole-rev", {{0, 0}, {12, 0}, {12, 12}, {0, 12}, {3, 3}, {3, 9}, {9, 9}, {9, 3}}, {4, 4}},
        {"rings-tri-sq", {{0, 0}, {6, 0}, {0, 6}, {8, 8}, {12, 8}, {12, 12}}, {3, 3}},
        {"rings-with-2", {{0, 0}, {6, 0}, {0, 6}, {8, 8}, {12, 12}}, {3, 2}},
        {"neg", {{-5, -5}, {3, -2}, {-1, 6}}, {3}},
        {"spiral", {{0, 0}, {14, 0}, {14, 14}, {2, 14}, {2, 4}, {10, 4}, {10, 10}, {6, 10}, {6, 8}, {8, 8}, {8, 6}, {4, 6}, {4, 12}, {12, 12}, {12, 2}, {0, 2}}, {16}},
        {"double-loop", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 2}, {8, 2}, {8, 8}, {2, 8}, {2, 0}}, {9}},
    };
    for (auto &c : cs) {
        run(c.name, c.p.data(), c.c.data(), (int)c.c.size(), ALTERNATE);
        run(c.name, c.p.data(), c.c.data(), (int)c.c.size(), WINDING);
    }
    // The first 200 shapes have coordinates from -2 to 10, the rest from -2 to 28; each has 3 to 8
    // corners.
    for (int i = 0; i < 400; i++) {
        int n = 3 + rnd(6);
        std::vector<POINT> p(n);
        int span = i < 200 ? 12 : 30;
        // Braces evaluate left to right, so x takes its random number before y and the sequence
        // does not depend on the compiler.
        for (auto &q : p) q = {rnd(span + 1) - 2, rnd(span + 1) - 2};
        INT c = n;
        char name[16];
        sprintf(name, "r%d", i);
        // The mode is 1 or 2, the values of ALTERNATE and WINDING.
        run(name, p.data(), &c, 1, 1 + rnd(2));
    }
}
