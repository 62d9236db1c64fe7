// Thin ellipses (one side of 1 or 2 pixels): which pixels the null pen's interior and a
// 1-pixel pen's outline and interior take. Rows joined by '|'.
// scripts/probe unsteady on Wine: stray pixels from memory Wine never wrote in some thin or pen-less ellipses
#include "probe_kit.h"
void pic(Surface &s) { for (int y = 0; y < s.h; y++) { for (int x = 0; x < s.w; x++) { unsigned v = s.px(x,y); putchar(v==0xFFFFFF?'.':v==0?'#':'a'); } putchar('|'); } putchar('\n'); }
int main() {
  HBRUSH gray = CreateSolidBrush(RGB(128,128,128));
  for (int w = 1; w <= 9; w++) for (int h = 1; h <= 9; h++) {
    if (w > 3 && h > 3) continue;
    Surface a(w + 2, h + 2), p(w + 2, h + 2), r(w+2,h+2);
    SelectObject(a.dc, GetStockObject(NULL_PEN)); SelectObject(a.dc, GetStockObject(BLACK_BRUSH));
    Ellipse(a.dc, 1, 1, 1 + w, 1 + h);
    SelectObject(p.dc, GetStockObject(BLACK_PEN)); SelectObject(p.dc, gray);
    Ellipse(p.dc, 1, 1, 1 + w, 1 + h);
    printf("%dx%d null ", w, h); pic(a); printf("%dx%d pen  ", w, h); pic(p);
  }
}
