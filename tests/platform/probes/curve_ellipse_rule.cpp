// Checks two rules over many box sizes: (1) the null-pen Ellipse(l,t,r,b) fills exactly the
// elliptic region CreateEllipticRgn(l,t,r+1,b+1); (2) with a 1-pixel pen, outline+interior
// is that same region and the outline is the region's pixels that have a 4-neighbour outside.
// scripts/probe unsteady on Wine: stray pixels from memory Wine never wrote in some thin or pen-less ellipses
#include "probe_kit.h"
int main() {
  HBRUSH gray = CreateSolidBrush(RGB(128,128,128));
  int bad1 = 0, bad2 = 0, bad3 = 0;
  for (int w = 0; w <= 70; w++) for (int h = 0; h <= 70; h++) {
    Surface a(w + 4, h + 4), r(w + 4, h + 4), p(w + 4, h + 4);
    SelectObject(a.dc, GetStockObject(NULL_PEN)); SelectObject(a.dc, GetStockObject(BLACK_BRUSH));
    Ellipse(a.dc, 1, 1, 1 + w, 1 + h);
    HRGN g = CreateEllipticRgn(1, 1, 2 + w, 2 + h); FillRgn(r.dc, g, (HBRUSH)GetStockObject(BLACK_BRUSH)); DeleteObject(g);
    SelectObject(p.dc, GetStockObject(BLACK_PEN)); SelectObject(p.dc, gray);
    Ellipse(p.dc, 1, 1, 1 + w, 1 + h);
    int d1 = 0, d2 = 0, d3 = 0;
    for (int y = 0; y < a.h; y++) for (int x = 0; x < a.w; x++) {
      bool in = r.px(x, y) == 0;
      if ((a.px(x, y) == 0) != in) d1++;
      if ((p.px(x, y) != 0xFFFFFF) != in) d2++;
      auto inr = [&](int xx, int yy) { return xx >= 0 && yy >= 0 && xx < r.w && yy < r.h && r.px(xx, yy) == 0; };
      bool edge = in && (!inr(x-1,y) || !inr(x+1,y) || !inr(x,y-1) || !inr(x,y+1));
      if (in && ((p.px(x, y) == 0) != edge)) d3++;
    }
    if (d1) { bad1++; if (w > 1 && bad1 < 400) printf("null %dx%d differs in %d\n", w, h, d1); }
    if (d2) { bad2++; if (w > 2 && bad2 < 400) printf("pen-cover %dx%d differs in %d\n", w, h, d2); }
    if (d3) { bad3++; if (bad3 < 40) printf("pen-outline %dx%d differs in %d\n", w, h, d3); }
  }
  printf("bad %d %d %d\n", bad1, bad2, bad3);
}
