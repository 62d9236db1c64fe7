// Ellipse at tiny and small sizes: null pen vs CreateEllipticRgn, cosmetic pen outline.
#include "probe_kit.h"
// Compares pen-less black ellipses with elliptic regions filled by the same brush, for boxes of 0
// to 20 pixels a side, then prints pictures of gray ellipses outlined in black. Every box starts
// at (1, 1), so a pixel drawn just outside its left or top edge still lands on the surface and
// shows.
static bool same(Surface &a, Surface &b) { for (int y=0;y<a.h;y++) for (int x=0;x<a.w;x++) if (a.px(x,y)!=b.px(x,y)) return false; return true; }
int main() {
  HBRUSH gray = CreateSolidBrush(RGB(128,128,128));
  for (int w = 0; w <= 20; w++) for (int h = 0; h <= 20; h++) {
    Surface a(24, 24), r1(24, 24), r2(24,24);
    SelectObject(a.dc, GetStockObject(NULL_PEN)); SelectObject(a.dc, GetStockObject(BLACK_BRUSH));
    BOOL ok = Ellipse(a.dc, 1, 1, 1 + w, 1 + h);
    HRGN g = CreateEllipticRgn(1, 1, 1 + w, 1 + h); FillRgn(r1.dc, g, (HBRUSH)GetStockObject(BLACK_BRUSH)); DeleteObject(g);
    g = CreateEllipticRgn(1, 1, w, h); FillRgn(r2.dc, g, (HBRUSH)GetStockObject(BLACK_BRUSH)); DeleteObject(g);
    bool s1 = same(a, r1), s2 = same(a, r2);
    // && binds tighter than ||: boxes up to 4 x 4 print even when equal, while 5 x 3 prints only
    // on a mismatch.
    if (!s1 || w <= 4 && h <= 4) { printf("null pen %dx%d ok=%d sameRgn=%d sameRgnMinus1=%d\n", w, h, ok, s1, s2); }
  }
  for (int w = 0; w <= 6; w++) for (int h = 0; h <= 6; h++) {
    Surface a(9, 9);
    SelectObject(a.dc, GetStockObject(BLACK_PEN)); SelectObject(a.dc, gray);
    Ellipse(a.dc, 1, 1, 1 + w, 1 + h);
    printf("pen %dx%d\n", w, h); a.dumpAscii();
  }
  for (int s : {7, 8, 9, 10, 11, 12, 15, 16}) {
    Surface a(s + 2, s + 2);
    SelectObject(a.dc, GetStockObject(BLACK_PEN)); SelectObject(a.dc, gray);
    Ellipse(a.dc, 1, 1, 1 + s, 1 + s);
    printf("pen %dx%d\n", s, s); a.dumpAscii();
  }
}
