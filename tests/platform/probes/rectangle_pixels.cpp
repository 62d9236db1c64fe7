// Rectangle: interior and outline pixels at tiny sizes, reversed corners, wide and inside-frame
// pens, dotted outlines (where the pattern starts and which way it runs), mix modes, limits.
#include "probe_kit.h"
#include <climits>
// Draws rectangles in groups of cases, each on a new small surface, and dumps every picture under
// a heading that names the case. A case selects its pen and brush, calls Rectangle and shows the
// result. The groups go from tiny and reversed boxes through pen widths, dash styles and mix modes
// to coordinates at the integer limits. The last two calls have no surface and print just the
// return value and the last error.
static void show(const char *what, Surface &s) { printf("== %s\n", what); s.dumpAscii(); }
// Each call makes a new brush that the caller must delete, after selecting another in its place.
static HBRUSH red() { return CreateSolidBrush(RGB(255, 0, 0)); }
int main() {
    // Right and bottom are 2 + w and 2 + h and exclusive, so 0 gives a box with no pixels and 1 a
    // box one pixel across. The two pens and five sizes each way make 50 pictures.
    for (int pen = 0; pen < 2; pen++)
        for (int w = 0; w <= 4; w++)
            for (int h = 0; h <= 4; h++) {
                Surface s(8, 8);
                SelectObject(s.dc, GetStockObject(pen ? BLACK_PEN : NULL_PEN));
                HBRUSH b = red();
                HGDIOBJ ob = SelectObject(s.dc, b);
                // Clearing the last error first means the number printed belongs to this call and
                // is not left over from an earlier one.
                SetLastError(0);
                BOOL ok = Rectangle(s.dc, 2, 2, 2 + w, 2 + h);
                char name[64];
                sprintf(name, "%s %dx%d ok %d err %lu", pen ? "pen" : "nullpen", w, h, ok, GetLastError());
                show(name, s);
                SelectObject(s.dc, ob);
                DeleteObject(b);
            }
    // Both pairs swapped, then left with right, then top with bottom. All three describe the box
    // 2,2 to 6,5, so their pictures can be compared directly.
    struct { int l, t, r, b; } rev[] = {{6, 5, 2, 2}, {6, 2, 2, 5}, {2, 5, 6, 2}};
    for (int pen = 0; pen < 2; pen++)
        for (auto &c : rev) {
            Surface s(8, 8);
            SelectObject(s.dc, GetStockObject(pen ? BLACK_PEN : NULL_PEN));
            HBRUSH b = red();
            HGDIOBJ ob = SelectObject(s.dc, b);
            Rectangle(s.dc, c.l, c.t, c.r, c.b);
            char name[64];
            sprintf(name, "%s reversed %d %d %d %d", pen ? "pen" : "nullpen", c.l, c.t, c.r, c.b);
            show(name, s);
            SelectObject(s.dc, ob);
            DeleteObject(b);
        }
    for (int inside = 0; inside < 2; inside++)
        for (int width = 1; width <= 6; width++) {
            // The second box is 3 x 2, so even an inside outline of width 1 takes up both rows;
            // wider pens have no interior left to show. The first is 10 x 8, used up in height
            // from width 4.
            struct { int l, t, r, b; } boxes[] = {{4, 4, 14, 12}, {4, 4, 7, 6}};
            for (auto &bx : boxes) {
                // The larger box leaves four pixels free on each side, more than the three by
                // which a centred pen of width 6 sticks out.
                Surface s(18, 16);
                HPEN p = CreatePen(inside ? PS_INSIDEFRAME : PS_SOLID, width, RGB(0, 0, 0));
                HGDIOBJ op = SelectObject(s.dc, p);
                HBRUSH b = red();
                HGDIOBJ ob = SelectObject(s.dc, b);
                Rectangle(s.dc, bx.l, bx.t, bx.r, bx.b);
                char name[64];
                sprintf(name, "%s width %d box %d %d %d %d", inside ? "insideframe" : "solid", width, bx.l, bx.t, bx.r, bx.b);
                show(name, s);
                SelectObject(s.dc, op);
                SelectObject(s.dc, ob);
                DeleteObject(p);
                DeleteObject(b);
            }
        }
    // dotted outlines: where the pattern starts and which way it runs
    for (int style : {PS_DOT, PS_DASH, PS_DASHDOTDOT}) {
        Surface s(26, 12);
        Selected use(s.dc, CreatePen(style, 1, RGB(0, 0, 0)));
        // With no fill, the dumped pixels come from the outline alone.
        SelectObject(s.dc, GetStockObject(NULL_BRUSH));
        // The mode governs the gaps in a styled pen: they keep what is beneath instead of taking
        // the background colour.
        SetBkMode(s.dc, TRANSPARENT);
        Rectangle(s.dc, 1, 1, 24, 11);
        char name[32];
        sprintf(name, "style %d", style);
        show(name, s);
    }
    // mix mode: do the fill and the outline overlap?
    for (int width : {1, 3}) {
        Surface s(12, 12);
        Selected use(s.dc, CreatePen(PS_SOLID, width, RGB(0, 0, 0)));
        SelectObject(s.dc, GetStockObject(BLACK_BRUSH));
        // Width 1 covers just the edge pixels, while width 3 also reaches one pixel inwards, where
        // it can meet the fill.
        SetROP2(s.dc, R2_NOT);
        Rectangle(s.dc, 2, 2, 10, 9);
        char name[32];
        sprintf(name, "R2_NOT width %d", width);
        show(name, s);
    }
    {
        Surface s(8, 8);
        SelectObject(s.dc, GetStockObject(BLACK_PEN));
        HBRUSH b = red();
        HGDIOBJ ob = SelectObject(s.dc, b);
        // Both sides are 2^32 - 1 long, more than a signed 32-bit width can hold.
        BOOL ok = Rectangle(s.dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        printf("limits ok %d\n", ok);
        show("limits pen", s);
        Surface s2(8, 8);
        SelectObject(s2.dc, GetStockObject(BLACK_PEN));
        SelectObject(s2.dc, b);
        // The exclusive corner at 5 puts the right and bottom outline on column 4 and row 4; the
        // other two sides fall off the surface.
        ok = Rectangle(s2.dc, -3, -3, 5, 5);
        show("partly off -3 -3 5 5", s2);
        Surface s3(8, 8);
        SelectObject(s3.dc, GetStockObject(BLACK_PEN));
        SelectObject(s3.dc, b);
        // Here the left and top sides at 4 are the ones in view, and the far corner is at the
        // limit.
        ok = Rectangle(s3.dc, 4, 4, INT_MAX, INT_MAX);
        printf("to max ok %d\n", ok);
        show("4 4 max max", s3);
        Surface s4(8, 8);
        SelectObject(s4.dc, GetStockObject(BLACK_PEN));
        SelectObject(s4.dc, b);
        ok = Rectangle(s4.dc, INT_MIN, INT_MIN, 4, 4);
        printf("from min ok %d\n", ok);
        show("min min 4 4", s4);
        SelectObject(s.dc, ob);
        DeleteObject(b);
        SetLastError(0);
        // The number goes through ULONG_PTR to reach pointer size before it becomes a handle.
        ok = Rectangle((HDC)(ULONG_PTR)0x1234, 0, 0, 4, 4);
        printf("bad dc %d err %lu\n", ok, GetLastError());
        SetLastError(0);
        ok = Rectangle(nullptr, 0, 0, 4, 4);
        printf("null dc %d err %lu\n", ok, GetLastError());
    }
}
