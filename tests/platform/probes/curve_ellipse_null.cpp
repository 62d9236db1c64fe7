// Ellipse with the null pen: which pixels the interior takes, beside the elliptic region of
// the same box ('r' marks region-only pixels, 'e' ellipse-only, '#' both).
// scripts/probe unsteady on Wine: stray pixels from memory Wine never wrote in some thin or pen-less ellipses
#include "probe_kit.h"
int main(int argc, char**argv) {
  int maxs = 12;
  for (int w = 1; w <= maxs; w++) for (int h = 1; h <= maxs; h++) {
    if (argc > 1 && w != h) continue;
    Surface a(w + 3, h + 3), r(w + 3, h + 3);
    SelectObject(a.dc, GetStockObject(NULL_PEN)); SelectObject(a.dc, GetStockObject(BLACK_BRUSH));
    Ellipse(a.dc, 1, 1, 1 + w, 1 + h);
    HRGN g = CreateEllipticRgn(1, 1, 1 + w, 1 + h); FillRgn(r.dc, g, (HBRUSH)GetStockObject(BLACK_BRUSH)); DeleteObject(g);
    printf("%dx%d\n", w, h);
    for (int y = 0; y < a.h; y++) { for (int x = 0; x < a.w; x++) { bool e = a.px(x,y)==0, q = r.px(x,y)==0; putchar(e&&q?'#':e?'e':q?'r':'.'); } putchar('\n'); }
  }
}
