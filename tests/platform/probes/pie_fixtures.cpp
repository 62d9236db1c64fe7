// The pictures tests/gdi/pie_test.cpp records: the shape-table pie Pie(8, 1, 26, 19, 17, 19, 8, 10)
// (null pen, one-pixel inside-frame pen), the upper halves of the ellipse in (1, 1, 13, 11),
// start radials a hair either side of straight right on an even box, radials through the
// middle pixel, a sweep narrower than a pixel, and arcs of one ring point with a wide pen.
#include "probe_kit.h"
int main() {
  HBRUSH gray = CreateSolidBrush(RGB(128, 128, 128));
  HPEN frame = CreatePen(PS_INSIDEFRAME, 1, RGB(0, 0, 0));
  HPEN wide = CreatePen(PS_SOLID, 5, RGB(0, 0, 0));
  HGDIOBJ pens[2] = {GetStockObject(NULL_PEN), frame};
  for (int k = 0; k < 2; k++) {
    Surface a(28, 20); SelectObject(a.dc, pens[k]); SelectObject(a.dc, gray);
    Pie(a.dc, 8, 1, 26, 19, 17, 19, 8, 10); printf("7010 pen %d\n", k); a.dumpAscii();
  }
  for (int k = 0; k < 4; k++) {
    Surface a(14, 8); SelectObject(a.dc, GetStockObject(BLACK_PEN)); SelectObject(a.dc, gray);
    if (k == 0) Pie(a.dc, 1, 1, 13, 11, 13, 6, 1, 6);
    if (k == 1) Chord(a.dc, 1, 1, 13, 11, 13, 6, 1, 6);
    if (k == 2) Arc(a.dc, 1, 1, 13, 11, 13, 6, 1, 6);
    if (k == 3) Pie(a.dc, 1, 1, 13, 11, 1, 6, 1, 6);
    printf("upper %d\n", k); a.dumpAscii();
  }
  // (1, 1, 21, 21): the start radial just below, on and just above straight right.
  int starts[3][2] = {{10000, 12}, {10000, 11}, {10000, 10}};
  for (auto &s : starts) {
    Surface a(22, 12); SelectObject(a.dc, GetStockObject(BLACK_PEN));
    Arc(a.dc, 1, 1, 21, 21, 11 + s[0], s[1], 11, -10000); printf("start %d\n", s[1]); a.dumpAscii();
  }
  // (0, 0, 9, 7), middle pixel (4, 3): radials through the middles of (6, 1) and (6, 5).
  int ties[4][4] = {{6, 1, 0, 3}, {6, 5, 9, 3}, {0, 3, 6, 1}, {0, 3, 6, 5}};
  for (auto &t : ties) {
    Surface a(10, 8); SelectObject(a.dc, GetStockObject(NULL_PEN)); SelectObject(a.dc, GetStockObject(BLACK_BRUSH));
    Pie(a.dc, 0, 0, 9, 7, t[0], t[1], t[2], t[3]); printf("tie %d %d %d %d\n", t[0], t[1], t[2], t[3]); a.dumpAscii();
  }
  // A sweep of 2 degrees between two pixels of the ring: all the way round.
  { Surface a(14, 12); SelectObject(a.dc, GetStockObject(BLACK_PEN)); Arc(a.dc, 1, 1, 13, 11, 13, 9, 14, 10); printf("narrow\n"); a.dumpAscii(); }
  // Radials through the middle pixel point straight right.
  { Surface a(14, 12); SelectObject(a.dc, GetStockObject(BLACK_PEN)); SelectObject(a.dc, gray); Pie(a.dc, 1, 1, 12, 10, 6, 0, 6, 5); printf("centre end\n"); a.dumpAscii(); }
  // One ring point with a wide pen: nothing; the bottom pixel of an odd width (twice on the ring): a dot.
  { Surface a(24, 20); SelectObject(a.dc, wide); Arc(a.dc, 6, 3, 17, 10, 7, 36, 19, 53); printf("wide twice\n"); a.dumpAscii(); }
  { Surface a(43, 22); SelectObject(a.dc, wide); Arc(a.dc, 6, 6, 37, 16, 26, 47, 34, 39); printf("wide once\n"); a.dumpAscii(); }
  // Ellipses two pixels wide or high.
  { Surface a(5, 12); SelectObject(a.dc, GetStockObject(BLACK_PEN)); SelectObject(a.dc, gray); Pie(a.dc, 1, 1, 3, 10, 17, 20, 8, 22); printf("narrow pie\n"); a.dumpAscii(); }
  { Surface a(5, 7); SelectObject(a.dc, GetStockObject(BLACK_PEN)); Arc(a.dc, 1, 1, 3, 5, 12, 17, 28, 3); printf("narrow arc to the right\n"); a.dumpAscii(); }
  { Surface a(5, 13); SelectObject(a.dc, GetStockObject(BLACK_PEN)); Arc(a.dc, 1, 1, 3, 11, 10002, 6, 2, -9994); printf("narrow quarter\n"); a.dumpAscii(); }
  { Surface a(13, 5); SelectObject(a.dc, GetStockObject(BLACK_PEN)); Arc(a.dc, 1, 1, 11, 3, 10006, 2, 6, -9998); printf("flat quarter\n"); a.dumpAscii(); }
  { Surface a(37, 5); SelectObject(a.dc, GetStockObject(BLACK_PEN)); Arc(a.dc, 1, 1, 35, 3, 18, 33, 8, 23); printf("flat from straight down\n"); a.dumpAscii(); }
  DeleteObject(frame); DeleteObject(wide); DeleteObject(gray);
}
