// Does a figure's fill overlap its outline? Drawn with R2_NOT (an overlap cancels out), for
// Polygon with cosmetic and wide pens and Rectangle with wide, inside-frame and dashed pens.
#include "probe_kit.h"
// Draws one figure per case on a fresh 16 x 14 surface and dumps it under a heading. The table in
// main supplies pen style, width, mix mode and box; poly sets up the drawing context, draws,
// prints and then undoes its selections. Polygon cases ignore the box and draw a fixed four-sided
// figure, so their zeros have no effect. The copy-mode cases show which pixels are fill and which
// are outline, to read the inverted pictures against.
static void poly(const char *what, int style, int width, int rop, bool rect, int l, int t, int r, int b) {
    Surface s(16, 14);
    HPEN p = CreatePen(style, width, RGB(0, 0, 0));
    HGDIOBJ op = SelectObject(s.dc, p);
    HBRUSH br = CreateSolidBrush(RGB(255, 0, 0));
    // R2_NOT inverts what is there and ignores the brush's colour, so black serves as well as red;
    // the brush just must not be the null one.
    HGDIOBJ ob = SelectObject(s.dc, rop == R2_NOT ? GetStockObject(BLACK_BRUSH) : br);
    SetROP2(s.dc, rop);
    if (rect) Rectangle(s.dc, l, t, r, b);
    else {
        POINT pts[] = {{2, 2}, {12, 3}, {9, 11}, {3, 8}};
        Polygon(s.dc, pts, 4);
    }
    printf("== %s\n", what);
    s.dumpAscii();
    // The earlier pen and brush go back first, because GDI objects must not be deleted while
    // selected.
    SelectObject(s.dc, op);
    SelectObject(s.dc, ob);
    DeleteObject(p);
    DeleteObject(br);
}
int main() {
    struct Case {
        const char *what;
        int style, width, rop;
        bool rect;
        int l, t, r, b;
    } cases[] = {
        {"polygon null pen", PS_NULL, 1, R2_COPYPEN, false, 0, 0, 0, 0},
        {"polygon pen 1", PS_SOLID, 1, R2_COPYPEN, false, 0, 0, 0, 0},
        {"polygon pen 1 not", PS_SOLID, 1, R2_NOT, false, 0, 0, 0, 0},
        {"polygon pen 3", PS_SOLID, 3, R2_COPYPEN, false, 0, 0, 0, 0},
        {"polygon pen 3 not", PS_SOLID, 3, R2_NOT, false, 0, 0, 0, 0},
        {"rect pen 2 not", PS_SOLID, 2, R2_NOT, true, 3, 3, 13, 11},
        {"rect pen 4 not", PS_SOLID, 4, R2_NOT, true, 3, 3, 13, 11},
        {"rect inside 3 not", PS_INSIDEFRAME, 3, R2_NOT, true, 3, 3, 13, 11},
        {"rect inside 2 not", PS_INSIDEFRAME, 2, R2_NOT, true, 3, 3, 13, 11},
        {"rect dash 3", PS_DASH, 3, R2_COPYPEN, true, 1, 1, 15, 13},
        {"rect dash 3 not", PS_DASH, 3, R2_NOT, true, 1, 1, 15, 13},
        {"rect dot 1 not", PS_DOT, 1, R2_NOT, true, 1, 1, 15, 13},
        {"rect dash geometric 3", PS_GEOMETRIC | PS_DASH, 3, R2_COPYPEN, true, 1, 1, 15, 13},
    };
    for (const Case &c : cases) poly(c.what, c.style, c.width, c.rop, c.rect, c.l, c.t, c.r, c.b);
}
