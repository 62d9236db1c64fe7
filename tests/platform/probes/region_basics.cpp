// Region calls: normalisation, result types, bad handles, coordinate limits, huge ellipses.
// scripts/probe hides: ms [0-9]+
#include "probe_kit.h"
#include <climits>
// Tries the region calls on ordinary, inverted, empty, oversized and invalid input, and prints
// return values next to the bounding box that box reads back. The box starts at -7 on all sides,
// so a failed query shows by leaving it alone. Several regions, such as a, self and o, keep the
// result of one call as the input of the next, so the order of those lines is part of the test.
static void box(const char *what, HRGN h) {
    RECT r{-7, -7, -7, -7};
    int k = GetRgnBox(h, &r);
    printf("%s: kind %d box %ld %ld %ld %ld\n", what, k, r.left, r.top, r.right, r.bottom);
}
int main() {
    // With the corners put in order this is 0,5 to 10,20.
    HRGN a = CreateRectRgn(10, 20, 0, 5);
    box("rect inverted", a);
    HRGN e = CreateRectRgn(3, 3, 3, 9);
    box("rect empty w", e);
    RECT ir{8, 9, 2, 1};
    HRGN b = CreateRectRgnIndirect(&ir);
    box("indirect inverted", b);
    // CreateRectRgnIndirect(nullptr), CreateEllipticRgnIndirect(nullptr) and RectInRegion(r, nullptr)
    // end the process with a page fault on the platform.
    HRGN big = CreateRectRgn(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    box("rect full range", big);
    // One box ends exactly at 2^27 and the next goes 5 beyond it, to show what changes at that
    // size.
    HRGN big2 = CreateRectRgn(-(1 << 27), -(1 << 27), 1 << 27, 1 << 27);
    box("rect 2^27", big2);
    HRGN big3 = CreateRectRgn(-(1 << 27) - 5, 0, (1 << 27) + 5, 10);
    box("rect past 2^27", big3);
    // The same handle is given a new shape, again with swapped corners: 1,2 to 5,6 when ordered.
    printf("setrectrgn %d\n", SetRectRgn(a, 5, 6, 1, 2));
    box("after setrectrgn inverted", a);
    printf("setrectrgn empty %d\n", SetRectRgn(a, 5, 6, 5, 9));
    box("after setrectrgn empty", a);
    printf("setrectrgn bad %d\n", SetRectRgn((HRGN)(ULONG_PTR)0x1234, 0, 0, 1, 1));
    // combine
    HRGN d = CreateRectRgn(0, 0, 1, 1);
    // r1 and r2 share 5,5 to 10,10, r3 touches neither, and r4 and r5 stack up to exactly r1, so
    // joining them can give one plain rectangle.
    HRGN r1 = CreateRectRgn(0, 0, 10, 10), r2 = CreateRectRgn(5, 5, 15, 15), r3 = CreateRectRgn(20, 20, 30, 30);
    HRGN r4 = CreateRectRgn(0, 0, 10, 5), r5 = CreateRectRgn(0, 5, 10, 10);
    HRGN em = CreateRectRgn(0, 0, 0, 0);
    // The modes run from 1 (RGN_AND) to 5 (RGN_COPY), so 0 and 6 are just outside. RGN_COPY uses
    // the first source alone, which is why it is tried with a null and a bad second one.
    struct { const char *n; HRGN s1, s2; int m; } cs[] = {
        {"and overlap", r1, r2, RGN_AND}, {"and disjoint", r1, r3, RGN_AND}, {"or overlap", r1, r2, RGN_OR},
        {"or touching", r4, r5, RGN_OR}, {"xor same", r1, r1, RGN_XOR}, {"xor overlap", r1, r2, RGN_XOR},
        {"diff", r1, r2, RGN_DIFF}, {"diff all", r1, r1, RGN_DIFF}, {"diff strip", r1, r4, RGN_DIFF},
        {"copy", r2, nullptr, RGN_COPY}, {"copy bad s2", r2, (HRGN)(ULONG_PTR)0x1234, RGN_COPY},
        {"copy empty", em, nullptr, RGN_COPY}, {"mode 0", r1, r2, 0}, {"mode 6", r1, r2, 6},
        {"and null s2", r1, nullptr, RGN_AND}, {"or empty", em, r2, RGN_OR}};
    for (auto &c : cs) {
        // d is set to a far-off box before each case, so a call that fails without writing cannot
        // pass off the previous result as its own.
        SetRectRgn(d, 100, 100, 101, 101);
        SetLastError(0);
        int k = CombineRgn(d, c.s1, c.s2, c.m);
        // The error is saved at once, because the calls that print could replace it.
        DWORD err = GetLastError();
        printf("combine %s -> %d err %lu ", c.n, k, err);
        box("dst", d);
    }
    printf("combine bad dst %d\n", CombineRgn((HRGN)(ULONG_PTR)0x1234, r1, r2, RGN_OR));
    HRGN self = CreateRectRgn(0, 0, 10, 10);
    // The target is also a source. The first call leaves 5,5 to 10,10; the second takes that out
    // of r2, leaving an L shape whose box is 5,5 to 15,15.
    printf("combine self-and %d ", CombineRgn(self, self, r2, RGN_AND)); box("self", self);
    printf("combine self-xor %d ", CombineRgn(self, r2, self, RGN_XOR)); box("self", self);
    // offset
    HRGN o = CreateRectRgn(0, 0, 10, 10);
    // The moves add up: this one gives 5,-5 to 15,5, and each later line starts from wherever o
    // was left, including after a refused move.
    printf("offset %d ", OffsetRgn(o, 5, -5)); box("o", o);
    printf("offset big %d ", OffsetRgn(o, 1 << 27, 0)); box("o", o);
    printf("offset back %d ", OffsetRgn(o, -(1 << 27), 0)); box("o", o);
    printf("offset huge %d ", OffsetRgn(o, INT_MAX, 0)); box("o", o);
    // INT_MIN + 1 is the exact opposite of INT_MAX, so it undoes the move above if that one took
    // place.
    printf("offset huge back %d ", OffsetRgn(o, INT_MIN + 1, 0)); box("o", o);
    // From a right edge of 15 this ends at INT_MAX - 5, which still fits.
    printf("offset near %d ", OffsetRgn(o, INT_MAX - 20, 0)); box("o", o);
    HRGN o2 = CreateRectRgn(0, 0, 0, 0);
    printf("offset empty %d ", OffsetRgn(o2, 5, 5)); box("o2", o2);
    printf("offset bad %d\n", OffsetRgn((HRGN)(ULONG_PTR)0x1234, 1, 1));
    HRGN cx = CreateRectRgn(0, 0, 10, 10);
    // r3 lies apart from the square, so the region has two rectangles and the move is tried on a
    // complex one.
    CombineRgn(cx, cx, r3, RGN_OR);
    printf("offset complex %d\n", OffsetRgn(cx, 1, 1));
    // queries
    RECT q{-7, -7, -7, -7};
    // The value is printed by a second call because arguments of one call have no fixed order, and
    // q.left could be read before GetRgnBox runs.
    printf("getrgnbox bad %d ", GetRgnBox((HRGN)(ULONG_PTR)0x1234, &q)); printf("%ld\n", q.left);
    printf("getrgnbox empty: "); box("em", em);
    printf("pt in %d %d %d %d %d\n", PtInRegion(r1, 0, 0), PtInRegion(r1, 9, 9), PtInRegion(r1, 10, 5), PtInRegion(r1, -1, 0), PtInRegion((HRGN)(ULONG_PTR)0x1234, 0, 0));
    // t1 shares the single pixel 9,9 with r1, and t3 is t1 with its corners swapped. t2 and t5
    // meet r1 at a corner point without sharing a pixel; t4 lies inside but has no width.
    RECT t1{9, 9, 20, 20}, t2{10, 10, 20, 20}, t3{20, 20, 9, 9}, t4{5, 5, 5, 8}, t5{-5, -5, 0, 0};
    printf("rectin %d %d %d %d %d ", RectInRegion(r1, &t1), RectInRegion(r1, &t2), RectInRegion(r1, &t3), RectInRegion(r1, &t4), RectInRegion(r1, &t5));
    printf("bad %d\n", RectInRegion((HRGN)(ULONG_PTR)0x1234, &t1));
    // r1b is r1 with its corners swapped. em and em2 are empty at different places, which shows
    // whether the position of an empty region counts.
    HRGN r1b = CreateRectRgn(10, 10, 0, 0);
    HRGN em2 = CreateRectRgn(5, 5, 5, 5);
    printf("equal %d %d %d %d bad %d\n", EqualRgn(r1, r1b), EqualRgn(r1, r2), EqualRgn(em, em2), EqualRgn(r1, r1), EqualRgn(r1, (HRGN)(ULONG_PTR)0x1234));
    // deleted handle
    HRGN del = CreateRectRgn(0, 0, 5, 5);
    DeleteObject(del);
    // The four calls may run in any order, which does not matter as the region is already gone for
    // each of them.
    printf("deleted: box %d combine %d offset %d pt %d\n", GetRgnBox(del, &q), CombineRgn(d, del, nullptr, RGN_COPY), OffsetRgn(del, 1, 1), PtInRegion(del, 1, 1));
    // wrong type
    HBRUSH br = CreateSolidBrush(0);
    // The handle is live but of another kind, unlike the invented number used above.
    printf("brush as region: box %d\n", GetRgnBox((HRGN)br, &q));
    DeleteObject(br);
    // huge ellipses
    DWORD t0 = GetTickCount();
    HRGN he = CreateEllipticRgn(0, 0, 100000, 100000);
    // The elapsed time differs from run to run, which is why the probe's header hides it. Unsigned
    // subtraction stays right when the tick count wraps.
    printf("ellipse 1e5 %p ms %lu ", (void *)he, GetTickCount() - t0); box("he", he);
    t0 = GetTickCount();
    // Each side is 2^31 long, one more than INT_MAX, although all four coordinates fit.
    HRGN he2 = CreateEllipticRgn(-(1 << 30), -(1 << 30), 1 << 30, 1 << 30);
    printf("ellipse 2^31 %p err %lu ms %lu ", (void *)he2, GetLastError(), GetTickCount() - t0); if (he2) box("he2", he2); else printf("\n");
    t0 = GetTickCount();
    HRGN he3 = CreateEllipticRgn(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    printf("ellipse full %p err %lu ms %lu ", (void *)he3, GetLastError(), GetTickCount() - t0); if (he3) box("he3", he3); else printf("\n");
    // This one has 2^28 rows and the next just 10 with the sides swapped, so the pair separates
    // the cost of rows from the cost of width.
    HRGN he4 = CreateEllipticRgn(0, 0, 10, 1 << 28);
    printf("ellipse tall %p ", (void *)he4); if (he4) box("he4", he4); else printf("\n");
    HRGN he5 = CreateEllipticRgn(0, 0, 1 << 28, 10);
    printf("ellipse wide %p ", (void *)he5); if (he5) box("he5", he5); else printf("\n");
    RECT er{10, 10, 0, 0};
    HRGN ei = CreateEllipticRgnIndirect(&er); box("ellipse indirect inverted", ei);
    return 0;
}
