// Ellipses one or two pixels wide (or high) with dashed one-pixel pens, both background
// modes: where the outline starts.  One line per case with a hash of the pixels.
#include "probe_kit.h"
int main() {
  int i = 0;
  for (int w = 1; w <= 12; w++) for (int h = 1; h <= 12; h++) {
    if (w > 2 && h > 2) continue;
    for (int style = 1; style <= 4; style++) for (int mode : {TRANSPARENT, OPAQUE}) {
      Surface s(16, 16);
      HPEN p = CreatePen(style, 1, RGB(0, 0, 0));
      HGDIOBJ op = SelectObject(s.dc, p), ob = SelectObject(s.dc, GetStockObject(GRAY_BRUSH));
      SetBkMode(s.dc, mode); SetBkColor(s.dc, RGB(255, 0, 0));
      Ellipse(s.dc, 2, 2, 2 + w, 2 + h);
      SelectObject(s.dc, op); SelectObject(s.dc, ob); DeleteObject(p);
      unsigned hsh = 2166136261u;
      for (int y = 0; y < 16; y++) for (int x = 0; x < 16; x++) { hsh ^= s.px(x, y); hsh *= 16777619u; }
      printf("case %d w %d h %d style %d mode %d: %08x\n", i++, w, h, style, mode, hsh);
    }
  }
}
