// The pattern shift of scaled source-and-pattern transfers against the clip box and a
// fractional start of the visible source: a vertical hatch, origin 0.
#include "probe_kit.h"

static void Run(int xd, int wd, int xs, int ws, int clipLeft) {
    HBRUSH hb = CreateHatchBrush(HS_VERTICAL, RGB(0, 0, 0));
    Surface s(64, 1), d(24, 1);
    HGDIOBJ ob = SelectObject(d.dc, hb);
    if (clipLeft >= 0) IntersectClipRect(d.dc, clipLeft, 0, 24, 1);
    SetStretchBltMode(d.dc, COLORONCOLOR);
    StretchBlt(d.dc, xd, 0, wd, 1, s.dc, xs, 0, ws, 1, MERGECOPY);
    SelectObject(d.dc, ob);
    DeleteObject(hb);
    printf("xd %3d wd %3d xs %3d ws %3d clip %2d: ", xd, wd, xs, ws, clipLeft);
    for (int i = 0; i < 24; i++) putchar(d.px(i, 0) == 0 ? '#' : d.px(i, 0) == 0xFFFFFF ? '.' : '?');
    printf("\n");
}

int main() {
    for (int c : {-1, 1, 2, 3, 6, 9}) Run(0, 40, 0, 20, c);
    for (int c : {-1, 3}) Run(-5, 40, 0, 20, c);
    for (int xs : {-1, -3}) Run(-6, 30, xs, 20, -1);
    for (int xs : {-1, -3}) Run(0, 30, xs, 20, -1);
    for (int xs : {-1, -3}) Run(1, 29, xs, 20, -1);
    for (int xs : {-1, -3}) Run(0, 14, xs, 20, -1);
    Run(23, -24, 0, 12, -1);
    Run(22, -24, 0, 12, -1);
    Run(23, -24, -2, 12, -1);
    Run(23, -24, 0, 12, 3);
}
