// Random pies, chords and arcs: boxes 2..40 pixels a side, radial points anywhere near.
#include "probe_kit.h"
#include <cstdlib>
static Lcg rnd{12345ULL};
int main(int argc, char **argv) {
  int n = argc > 1 ? atoi(argv[1]) : 100; rnd.state = argc > 2 ? atoi(argv[2]) : 12345;
  HBRUSH gray = CreateSolidBrush(RGB(128,128,128));
  for (int i = 0; i < n; i++) {
    int w = rnd(2, 40), h = rnd(2, 40);
    int L = 1, T = 1, R = L + w, B = T + h;
    int x1 = rnd(-10, 52), y1 = rnd(-10, 52), x2 = rnd(-10, 52), y2 = rnd(-10, 52);
    if (rnd(0, 3) == 0) { x1 = L + w / 2 + rnd(-1, 1); }
    if (rnd(0, 3) == 0) { y2 = T + h / 2 + rnd(-1, 1); }
    printf("case %d %d %d %d %d %d %d %d %d\n", i, L, T, R, B, x1, y1, x2, y2);
    int W = w + 3, H = h + 3;
    { Surface a(W, H); SelectObject(a.dc, GetStockObject(BLACK_PEN)); Arc(a.dc, L, T, R, B, x1, y1, x2, y2); PrintMarks(a, "arc"); }
    { Surface a(W, H); SelectObject(a.dc, GetStockObject(NULL_PEN)); SelectObject(a.dc, GetStockObject(BLACK_BRUSH)); Pie(a.dc, L, T, R, B, x1, y1, x2, y2); PrintMarks(a, "pienull"); }
    { Surface a(W, H); SelectObject(a.dc, GetStockObject(BLACK_PEN)); SelectObject(a.dc, gray); Pie(a.dc, L, T, R, B, x1, y1, x2, y2); PrintMarks(a, "pie"); }
    { Surface a(W, H); SelectObject(a.dc, GetStockObject(BLACK_PEN)); SelectObject(a.dc, gray); Chord(a.dc, L, T, R, B, x1, y1, x2, y2); PrintMarks(a, "chord"); }
    { Surface a(W, H); SelectObject(a.dc, GetStockObject(NULL_PEN)); SelectObject(a.dc, GetStockObject(BLACK_BRUSH)); Chord(a.dc, L, T, R, B, x1, y1, x2, y2); PrintMarks(a, "chordnull"); }
    { Surface a(W, H); SelectObject(a.dc, GetStockObject(BLACK_PEN)); SelectObject(a.dc, GetStockObject(NULL_BRUSH)); Ellipse(a.dc, L, T, R, B); PrintMarks(a, "ellipse"); }
  }
}
