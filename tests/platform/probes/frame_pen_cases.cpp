// Ellipse (or RoundRect) with a PS_INSIDEFRAME pen, cases listed as arguments
// "fig w h pen [cw ch]" repeated; each drawn at (3,3) on its own surface and printed.
// scripts/probe runs it with: 0 14 3 3 0 0 0 14 6 6 0 0 0 3 3 3 0 0 0 14 1 4 0 0 0 23 3 6 0 0 0 2 18 6 0 0 1 15 4 6 11 30
#include "probe_kit.h"
#include <cstdlib>
int main(int argc, char **argv) {
  for (int i = 1; i + 3 < argc; i += 6) {
    int fig = atoi(argv[i]), w = atoi(argv[i + 1]), h = atoi(argv[i + 2]), pw = atoi(argv[i + 3]);
    int cw = i + 4 < argc ? atoi(argv[i + 4]) : 0, ch = i + 5 < argc ? atoi(argv[i + 5]) : 0;
    int sw = (w < 0 ? -w : w) + 8, sh = (h < 0 ? -h : h) + 8;
    Surface s(sw, sh);
    HPEN p = CreatePen(PS_INSIDEFRAME, pw, RGB(0, 0, 0));
    HBRUSH b = CreateSolidBrush(RGB(128, 128, 128));
    HGDIOBJ op = SelectObject(s.dc, p), ob = SelectObject(s.dc, b);
    if (fig == 0) Ellipse(s.dc, 3, 3, 3 + w, 3 + h);
    else RoundRect(s.dc, 3, 3, 3 + w, 3 + h, cw, ch);
    SelectObject(s.dc, op); SelectObject(s.dc, ob); DeleteObject(p); DeleteObject(b);
    printf("fig %d w %d h %d pen %d c %d %d\n", fig, w, h, pw, cw, ch);
    s.dumpAscii();
  }
}
