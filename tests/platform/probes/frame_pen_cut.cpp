// Pie (2), Chord (3) or Arc (4) with a PS_INSIDEFRAME pen, cases as arguments
// "fig w h pen x1 y1 x2 y2" repeated; each drawn in the box (3, 3, 3 + w, 3 + h) and printed.
// scripts/probe runs it with: 2 20 14 3 30 0 0 30 3 20 14 3 0 0 30 30 4 20 14 5 30 10 0 0 2 9 21 12 0 0 20 20
#include "probe_kit.h"
#include <cstdlib>
int main(int argc, char **argv) {
  for (int i = 1; i + 7 < argc; i += 8) {
    int v[8];
    for (int k = 0; k < 8; k++) v[k] = atoi(argv[i + k]);
    int fig = v[0], w = v[1], h = v[2], pw = v[3];
    Surface s((w < 0 ? -w : w) + 10, (h < 0 ? -h : h) + 10);
    HPEN p = CreatePen(PS_INSIDEFRAME, pw, RGB(0, 0, 0));
    HBRUSH b = CreateSolidBrush(RGB(128, 128, 128));
    HGDIOBJ op = SelectObject(s.dc, p), ob = SelectObject(s.dc, b);
    BOOL ok = fig == 2 ? Pie(s.dc, 3, 3, 3 + w, 3 + h, v[4], v[5], v[6], v[7])
            : fig == 3 ? Chord(s.dc, 3, 3, 3 + w, 3 + h, v[4], v[5], v[6], v[7])
                       : Arc(s.dc, 3, 3, 3 + w, 3 + h, v[4], v[5], v[6], v[7]);
    SelectObject(s.dc, op); SelectObject(s.dc, ob); DeleteObject(p); DeleteObject(b);
    printf("fig %d w %d h %d pen %d r %d %d %d %d: %d\n", fig, w, h, pw, v[4], v[5], v[6], v[7], ok);
    s.dumpAscii();
  }
}
