// Ellipses and rounded rectangles with PS_INSIDEFRAME pens in random boxes: one line per case
// with a hash of the pixels, and whether the brush shows next to untouched white (the fill
// leaking past the pen's outline, which the platform does at random in rows its outline walk
// never reaches: such cases say nothing).
//   frame_pen_random DUMP COUNT FIGURE SEED MAXSIDE MAXPEN REVERSED
// FIGURE: 0 Ellipse, 1 RoundRect, 2 Pie, 3 Chord, 4 Arc. DUMP: the case to print as ASCII.
// scripts/probe unsteady on Wine: a few stray pixels from memory Wine never wrote, so some hashes change
#include "probe_kit.h"
#include <cstdlib>
static unsigned seed = 12345;
static int rnd(int n) { seed = seed * 1103515245u + 12345u; return (seed >> 16) % n; }
int main(int argc, char **argv) {
  int dump = argc > 1 ? atoi(argv[1]) : -1;
  int cases = argc > 2 ? atoi(argv[2]) : 300;
  int fig = argc > 3 ? atoi(argv[3]) : 0;
  if (argc > 4) seed = atoi(argv[4]);
  int maxSide = argc > 5 ? atoi(argv[5]) : 40, maxPen = argc > 6 ? atoi(argv[6]) : 6;
  int reversed = argc > 7 ? atoi(argv[7]) : 0;
  const int S = maxSide + 8;
  for (int i = 0; i < cases; i++) {
    int w = 2 + rnd(maxSide - 1), h = 2 + rnd(maxSide - 1), pw = 2 + rnd(maxPen - 1);
    int cw = 2 + rnd(30), ch = 2 + rnd(30);
    int x1 = rnd(S) - 4, y1 = rnd(S) - 4, x2 = rnd(S) - 4, y2 = rnd(S) - 4;
    Surface s(S, S);
    HPEN p = CreatePen(PS_INSIDEFRAME, pw, RGB(0, 0, 0));
    HBRUSH b = CreateSolidBrush(RGB(128, 128, 128));
    HGDIOBJ op = SelectObject(s.dc, p), ob = SelectObject(s.dc, b);
    int l = 3, t = 3, r = 3 + w, bt = 3 + h;
    if (reversed & 1) { int k = l; l = r; r = k; }
    if (reversed & 2) { int k = t; t = bt; bt = k; }
    switch (fig) {
    case 0: Ellipse(s.dc, l, t, r, bt); break;
    case 1: RoundRect(s.dc, l, t, r, bt, cw, ch); break;
    case 2: Pie(s.dc, l, t, r, bt, x1, y1, x2, y2); break;
    case 3: Chord(s.dc, l, t, r, bt, x1, y1, x2, y2); break;
    default: Arc(s.dc, l, t, r, bt, x1, y1, x2, y2); break;
    }
    SelectObject(s.dc, op); SelectObject(s.dc, ob); DeleteObject(p); DeleteObject(b);
    unsigned hsh = 2166136261u, penHash = 2166136261u;
    int leak = 0;
    for (int y = 0; y < S; y++) for (int x = 0; x < S; x++) {
      unsigned a = s.px(x, y);
      hsh ^= a; hsh *= 16777619u;
      penHash ^= a == 0; penHash *= 16777619u;
      unsigned rt = x + 1 < S ? s.px(x + 1, y) : a, dn = y + 1 < S ? s.px(x, y + 1) : a;
      if ((a == 0x808080 && (rt == 0xFFFFFF || dn == 0xFFFFFF)) || (a == 0xFFFFFF && (rt == 0x808080 || dn == 0x808080))) leak = 1;
    }
    printf("case %d w %d h %d pen %d c %d %d r %d %d %d %d: %08x leak %d pen %08x\n", i, w, h, pw, cw, ch, x1, y1, x2, y2, hsh, leak, penHash);
    if (i == dump) s.dumpAscii();
  }
}
