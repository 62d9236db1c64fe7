// Rounded rectangles: dotted pens on square and odd corners, corners taller than wide, wide
// and inside-frame pens, reversed corners, and regions with odd corners.
// scripts/probe unsteady on Wine: stray rows from memory Wine never wrote in some small rounded-rectangle regions
#include "probe_kit.h"
int main() {
  HBRUSH gray = CreateSolidBrush(RGB(128,128,128));
  int corners[][2] = {{0, 0}, {2, 9}, {5, 5}, {7, 3}, {3, 11}, {21, 4}, {4, 13}};
  for (auto &c : corners) {
    Surface a(24, 16); HPEN p = CreatePen(PS_DOT, 1, RGB(0,0,0)); SelectObject(a.dc, p); SelectObject(a.dc, gray);
    RoundRect(a.dc, 1, 1, 23, 15, c[0], c[1]); printf("dotted %d %d\n", c[0], c[1]); a.dumpAscii();
    SelectObject(a.dc, GetStockObject(BLACK_PEN)); DeleteObject(p);
    Surface b(24, 16); HRGN g = CreateRoundRectRgn(1, 1, 23, 15, c[0], c[1]); FillRgn(b.dc, g, (HBRUSH)GetStockObject(BLACK_BRUSH)); DeleteObject(g);
    printf("region %d %d\n", c[0], c[1]); b.dumpAscii();
  }
  for (int style : {PS_SOLID, PS_INSIDEFRAME}) for (int wd : {2, 3}) {
    Surface a(24, 16); HPEN p = CreatePen(style, wd, RGB(0,0,0)); SelectObject(a.dc, p); SelectObject(a.dc, gray);
    RoundRect(a.dc, 22, 14, 2, 2, 7, 5); printf("wide %d %d\n", style, wd); a.dumpAscii();
    SelectObject(a.dc, GetStockObject(BLACK_PEN)); DeleteObject(p);
  }
  { Surface a(8, 40); SelectObject(a.dc, GetStockObject(NULL_PEN)); SelectObject(a.dc, GetStockObject(BLACK_BRUSH));
    RoundRect(a.dc, 1, 1, 6, 39, 5, 38); printf("tall corners\n"); a.dumpAscii(); }
}
