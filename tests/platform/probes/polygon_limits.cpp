// Polygon calls: result codes and last errors for bad counts, modes, pointers and surfaces,
// and what regions and fills come of polygons reaching far past the surface.
// scripts/probe hides: [0-9]+ ms
// scripts/probe platform only: reads regions' rectangles (GetRegionData), which zefx's layer does not hand out
#include "probe_kit.h"
#include <climits>
#include <vector>
// Passes polygon calls odd counts, fill modes, null pointers and coordinates up to the limits of
// int, and prints how each one ends. poly and ppoly create regions and hand them to box, which
// prints and deletes them, so a handle is finished once box returns. box calls GetRegionData with
// a null buffer to learn only the size in bytes. fill and the last blocks draw on a new surface
// instead and print its pixels. The last error is cleared before each tested call, so a code from
// an earlier case is not carried over.
static void box(HRGN h) {
    if (!h) { printf("null err %lu\n", GetLastError()); return; }
    RECT r{-7, -7, -7, -7};
    int k = GetRgnBox(h, &r);
    DWORD n = GetRegionData(h, 0, nullptr);
    printf("kind %d box %ld %ld %ld %ld bytes %lu err %lu\n", k, r.left, r.top, r.right, r.bottom, n, GetLastError());
    DeleteObject(h);
}
// Only the creation is timed, not the printing. The line is left open after the label and box
// completes it.
static void poly(const char *what, const POINT *p, int n, int mode) {
    SetLastError(0);
    DWORD t = GetTickCount();
    HRGN h = CreatePolygonRgn(p, n, mode);
    DWORD ms = GetTickCount() - t;
    printf("rgn %s (%lu ms): ", what, ms);
    box(h);
}
// c holds n point counts, one per polygon, and the polygons take their points from p one after
// another.
static void ppoly(const char *what, const POINT *p, const INT *c, int n, int mode) {
    SetLastError(0);
    HRGN h = CreatePolyPolygonRgn(p, c, n, mode);
    printf("polyrgn %s: ", what);
    box(h);
}
// The null pen leaves out the outline, so the pixels printed come from the fill alone.
static void fill(const char *what, const POINT *p, int n) {
    Surface s(12, 12);
    SelectObject(s.dc, GetStockObject(NULL_PEN));
    SelectObject(s.dc, GetStockObject(BLACK_BRUSH));
    SetLastError(0);
    DWORD t = GetTickCount();
    BOOL ok = Polygon(s.dc, p, n);
    DWORD ms = GetTickCount() - t;
    printf("polygon %s -> %d err %lu (%lu ms)\n", what, ok, GetLastError(), ms);
    s.dumpAscii();
}
int main() {
    // Four points are enough for every list of counts below: {3,1} and {2,2} use them all.
    POINT tri[] = {{1, 1}, {8, 1}, {1, 8}, {4, 9}};
    poly("n=0", tri, 0, ALTERNATE);
    poly("n=1", tri, 1, ALTERNATE);
    poly("n=2", tri, 2, ALTERNATE);
    poly("n=3", tri, 3, ALTERNATE);
    poly("n=-1", tri, -1, ALTERNATE);
    poly("null n=0", nullptr, 0, ALTERNATE);
    poly("mode 0", tri, 3, 0);
    poly("mode 3", tri, 3, 3);
    poly("mode -1", tri, 3, -1);
    INT c1[] = {3}, c2[] = {2}, c3[] = {1}, c4[] = {3, 1}, c5[] = {3, 0}, c6[] = {0, 3}, c7[] = {3, -1}, c8[] = {2, 2};
    ppoly("{3}", tri, c1, 1, ALTERNATE);
    ppoly("{2}", tri, c2, 1, ALTERNATE);
    ppoly("{1}", tri, c3, 1, ALTERNATE);
    ppoly("{3,1}", tri, c4, 2, ALTERNATE);
    ppoly("{3,0}", tri, c5, 2, ALTERNATE);
    ppoly("{0,3}", tri, c6, 2, ALTERNATE);
    ppoly("{3,-1}", tri, c7, 2, ALTERNATE);
    ppoly("{2,2}", tri, c8, 2, ALTERNATE);
    // The counts are valid here; it is the number of polygons that is zero, then negative.
    ppoly("cPoly 0", tri, c1, 0, ALTERNATE);
    ppoly("cPoly -1", tri, c1, -1, ALTERNATE);
    ppoly("mode 0", tri, c1, 1, 0);
    // far-reaching polygons
    for (int sh : {20, 24, 26, 27, 28, 29, 30}) {
        // Each corner still fits an int at 2^30, but the distance from -v to v is then 2^31, one
        // more than a signed 32-bit value holds.
        int v = 1 << sh;
        POINT big[] = {{-v, -v}, {v, -v}, {0, v}};
        char name[64];
        sprintf(name, "tri 2^%d", sh);
        poly(name, big, 3, ALTERNATE);
        POINT sq[] = {{-v, -v}, {v, -v}, {v, v}, {-v, v}};
        sprintf(name, "square 2^%d", sh);
        poly(name, sq, 4, ALTERNATE);
    }
    POINT lim[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
    poly("square limits", lim, 4, ALTERNATE);
    POINT limt[] = {{INT_MIN, INT_MIN}, {INT_MAX, 0}, {INT_MIN, INT_MAX}};
    poly("tri limits", limt, 3, ALTERNATE);
    // The long edges cross 2^28 columns in three rows, about 89 million columns per row; the tall
    // shape below turns this round, with one column per 89 million rows.
    POINT thin[] = {{0, 0}, {1 << 28, 3}, {0, 6}};
    poly("thin wide 2^28", thin, 3, ALTERNATE);
    POINT tall[] = {{0, 0}, {3, 1 << 28}, {6, 0}};
    poly("tall thin 2^28", tall, 3, ALTERNATE);
    // fills
    fill("n=3", tri, 3);
    fill("n=2", tri, 2);
    fill("n=1", tri, 1);
    fill("n=0", tri, 0);
    fill("n=-1", tri, -1);
    {
        // 0x1234 is a made-up handle, to compare with the null one below.
        SetLastError(0);
        BOOL ok = Polygon((HDC)(ULONG_PTR)0x1234, tri, 3);
        printf("polygon bad dc -> %d err %lu\n", ok, GetLastError());
        SetLastError(0);
        ok = Polygon(nullptr, tri, 3);
        printf("polygon null dc -> %d err %lu\n", ok, GetLastError());
        SetLastError(0);
        ok = PolyPolygon((HDC)(ULONG_PTR)0x1234, tri, c1, 1);
        printf("polypolygon bad dc -> %d err %lu\n", ok, GetLastError());
    }
    {
        // The same counts as in the region cases, now drawn, with an outline as well as a fill.
        struct { const char *n; INT *c; int k; } pc[] = {{"{3}", c1, 1}, {"{2}", c2, 1}, {"{1}", c3, 1}, {"{3,1}", c4, 2}, {"{3,0}", c5, 2},
            {"{0,3}", c6, 2}, {"{3,-1}", c7, 2}, {"{2,2}", c8, 2}, {"csz 0", c1, 0}, {"csz -1", c1, -1}};
        for (auto &q : pc) {
            Surface s(12, 12);
            SelectObject(s.dc, GetStockObject(BLACK_PEN));
            SelectObject(s.dc, CreateSolidBrush(RGB(255, 0, 0)));
            SetLastError(0);
            BOOL ok = PolyPolygon(s.dc, tri, q.c, q.k);
            printf("polypolygon %s -> %d err %lu\n", q.n, ok, GetLastError());
            s.dumpAscii();
        }
    }
    for (int sh : {20, 27, 28, 30}) {
        int v = 1 << sh;
        // The surface lies well inside this triangle: at row 0 it spans -v/2 to v/2, which is
        // 524288 to either side for 2^20. By exact arithmetic each pixel would be filled, so a gap
        // in the picture shows where the platform's own arithmetic gives way.
        POINT big[] = {{-v, -v}, {v, -v}, {0, v}};
        char name[32];
        sprintf(name, "big tri 2^%d", sh);
        fill(name, big, 3);
    }
    // Both shapes also enclose the whole surface, with sides whose length, up to 2^32 - 1, does
    // not fit a signed 32-bit value.
    fill("tri limits", limt, 3);
    fill("square limits", lim, 4);
}
