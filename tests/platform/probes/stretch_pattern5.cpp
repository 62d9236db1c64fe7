// The pattern shift of scaled source-and-pattern transfers with mirrored rectangles: a
// vertical hatch for columns, a horizontal hatch for rows, origin 0.
#include "probe_kit.h"

// Run makes one MERGECOPY stretch along a 24-pixel strip and prints it as one line. main feeds it
// the same lists for columns and then for rows, so the two halves can be compared line by line.
static void Run(bool rows, int d0, int dl, int s0, int sl) {
    HBRUSH hb = CreateHatchBrush(rows ? HS_HORIZONTAL : HS_VERTICAL, RGB(0, 0, 0));
    Surface s(rows ? 1 : 64, rows ? 64 : 1), d(rows ? 1 : 24, rows ? 24 : 1);
    HGDIOBJ ob = SelectObject(d.dc, hb);
    SetStretchBltMode(d.dc, COLORONCOLOR);
    if (rows) StretchBlt(d.dc, 0, d0, 1, dl, s.dc, 0, s0, 1, sl, MERGECOPY);
    else StretchBlt(d.dc, d0, 0, dl, 1, s.dc, s0, 0, sl, 1, MERGECOPY);
    SelectObject(d.dc, ob);
    DeleteObject(hb);
    printf("%s d %3d %3d s %3d %3d: ", rows ? "rows" : "cols", d0, dl, s0, sl);
    for (int i = 0; i < 24; i++) {
        unsigned v = rows ? d.px(0, i) : d.px(i, 0);
        putchar(v == 0 ? '#' : v == 0xFFFFFF ? '.' : '?');
    }
    printf("\n");
}

int main() {
    for (int rows = 0; rows < 2; rows++) {
        for (int d0 : {0, 1, 2, 3}) Run(rows, d0, 12, 0, 2);
        for (int d0 : {0, 1, 2, 3}) Run(rows, d0, 12, 1, -2);
        // The start of a mirrored rectangle is its last pixel, 0 + 12 - 1 = 11, so 11 to 14 pair
        // with 0 to 3 above.
        for (int d0 : {11, 12, 13, 14}) Run(rows, d0, -12, 0, 2);
        for (int d0 : {11, 12, 13, 14}) Run(rows, d0, -12, 1, -2);
        // Five source pixels over 12 scale by 2.4, where two scale by a whole 6.
        for (int d0 : {0, 1, 2, 3}) Run(rows, d0, 12, 4, -5);
    }
}
