// Random pies, chords and arcs drawn with wide and inside-frame pens, and dashed pens.
// scripts/probe runs it with: 12 12345 0 8
#include "probe_kit.h"
#include <cstdlib>
// Draws each random box as an arc, a pie, a chord and a whole ellipse with the same pen, so the
// full ring can be compared with the parts. The arguments are the number of cases, the seed, the
// pen style and the largest pen width. The seed replaces the state set here, and the order of the
// rnd calls decides which case each number belongs to.
static Lcg rnd{12345ULL};
int main(int argc, char **argv) {
  int n = atoi(argv[1]); rnd.state = atoi(argv[2]); int style = atoi(argv[3]); int wmax = atoi(argv[4]);
  HBRUSH gray = CreateSolidBrush(RGB(128,128,128));
  for (int i = 0; i < n; i++) {
    int w = rnd(3, 40), h = rnd(3, 40), pw = rnd(1, wmax);
    // Starting at 6 on a surface 12 larger than the box leaves six pixels on every side for the
    // wide pen.
    int L = 6, T = 6, R = L + w, B = T + h;
    int x1 = rnd(-5, 57), y1 = rnd(-5, 57), x2 = rnd(-5, 57), y2 = rnd(-5, 57);
    printf("case %d %d %d %d %d %d %d %d %d pen %d %d\n", i, L, T, R, B, x1, y1, x2, y2, style, pw);
    HPEN pen = CreatePen(style, pw, RGB(0, 0, 0));
    int W = w + 12, H = h + 12;
    { Surface a(W, H); HGDIOBJ o = SelectObject(a.dc, pen); Arc(a.dc, L, T, R, B, x1, y1, x2, y2); PrintMarks(a, "arc"); SelectObject(a.dc, o); }
    { Surface a(W, H); HGDIOBJ o = SelectObject(a.dc, pen); SelectObject(a.dc, gray); Pie(a.dc, L, T, R, B, x1, y1, x2, y2); PrintMarks(a, "pie"); SelectObject(a.dc, o); }
    { Surface a(W, H); HGDIOBJ o = SelectObject(a.dc, pen); SelectObject(a.dc, gray); Chord(a.dc, L, T, R, B, x1, y1, x2, y2); PrintMarks(a, "chord"); SelectObject(a.dc, o); }
    { Surface a(W, H); HGDIOBJ o = SelectObject(a.dc, pen); SelectObject(a.dc, GetStockObject(NULL_BRUSH)); Ellipse(a.dc, L, T, R, B); PrintMarks(a, "ellipse"); SelectObject(a.dc, o); }
    // Each block above has put the old pen back, as a pen must not be deleted while selected.
    DeleteObject(pen);
  }
}
