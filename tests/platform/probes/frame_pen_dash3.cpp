// Ellipses three pixels high with dashed one-pixel pens, both background modes: one line
// per case with a hash of the pixels.  frame_pen_dash3 DUMP COUNT SEED FIGURE(0 ellipse, 4 arc)
#include "probe_kit.h"
#include <cstdlib>
static unsigned seed = 12345;
static int rnd(int n) { seed = seed * 1103515245u + 12345u; return (seed >> 16) % n; }
int main(int argc, char **argv) {
  int dump = argc > 1 ? atoi(argv[1]) : -1, cases = argc > 2 ? atoi(argv[2]) : 200;
  if (argc > 3) seed = atoi(argv[3]);
  int fig = argc > 4 ? atoi(argv[4]) : 0;
  for (int i = 0; i < cases; i++) {
    int w = 2 + rnd(45), style = 1 + rnd(4), mode = rnd(2) ? OPAQUE : TRANSPARENT, x = rnd(8);
    int h = 3;
    Surface s(64, 12);
    HPEN p = CreatePen(style, 1, RGB(0, 0, 0));
    HGDIOBJ op = SelectObject(s.dc, p), ob = SelectObject(s.dc, GetStockObject(GRAY_BRUSH));
    SetBkMode(s.dc, mode); SetBkColor(s.dc, RGB(255, 0, 0));
    if (fig == 0) Ellipse(s.dc, x, 3, x + w, 3 + h);
    else Arc(s.dc, x, 3, x + w, 3 + h, x + w, 4, x + w, 4);
    SelectObject(s.dc, op); SelectObject(s.dc, ob); DeleteObject(p);
    unsigned hsh = 2166136261u;
    for (int y = 0; y < 12; y++) for (int xx = 0; xx < 64; xx++) { hsh ^= s.px(xx, y); hsh *= 16777619u; }
    printf("case %d x %d w %d style %d mode %d: %08x\n", i, x, w, style, mode, hsh);
    if (i == dump) s.dumpAscii();
  }
}
