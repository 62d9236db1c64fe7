// Every box from 1 x 1 to 40 x 40 (and some tall and flat ones): the rows of a null-pen
// Ellipse and of one drawn with a one-pixel pen, as "row: first-last" spans, one line a box.
// scripts/probe unsteady on Wine: stray pixels from memory Wine never wrote in some thin or pen-less ellipses
#include "probe_kit.h"
static void rows(Surface &s, unsigned want) {
  for (int y = 0; y < s.h; y++) {
    int first = -1, last = -1;
    for (int x = 0; x < s.w; x++) if (s.px(x, y) == want) { if (first < 0) first = x; last = x; }
    if (first >= 0) printf(" %d:%d-%d", y, first, last);
  }
}
int main() {
  HBRUSH gray = CreateSolidBrush(RGB(128,128,128));
  auto one = [&](int w, int h) {
    Surface a(w + 2, h + 2), p(w + 2, h + 2);
    SelectObject(a.dc, GetStockObject(NULL_PEN)); SelectObject(a.dc, GetStockObject(BLACK_BRUSH));
    Ellipse(a.dc, 1, 1, 1 + w, 1 + h);
    SelectObject(p.dc, GetStockObject(BLACK_PEN)); SelectObject(p.dc, gray);
    Ellipse(p.dc, 1, 1, 1 + w, 1 + h);
    printf("%dx%d null", w, h); rows(a, 0); printf(" | inner"); rows(p, 0x808080); printf("\n");
  };
  for (int w = 1; w <= 40; w++) for (int h = 1; h <= 40; h++) one(w, h);
  for (int h : {100, 257, 600}) for (int w : {3, 4, 5, 7, 12}) { one(w, h); one(h, w); }
  one(300, 200); one(255, 255); one(640, 480);
}
