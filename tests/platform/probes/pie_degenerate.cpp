// Radials through the box's middle pixel, the same radial twice, and very short sweeps.
#include "probe_kit.h"
// Draws each pair of radials as an outlined arc, an outlined gray pie and a chord without outline,
// each on a fresh surface so that no picture mixes with another. The counter i runs on across the
// boxes: three boxes with eleven pairs give cases 0 to 32.
int main() {
  HBRUSH gray = CreateSolidBrush(RGB(128,128,128));
  int boxes[][4] = {{1, 1, 12, 10}, {1, 1, 13, 11}, {1, 1, 11, 11}};
  int i = 0;
  for (auto &b : boxes) {
    // Halves round down: a box from 1 to 12 gives 1 + 11 / 2 = 6, its true middle column, while 1
    // to 13 gives 7, the right one of two.
    int cx = b[0] + (b[2] - b[0]) / 2, cy = b[1] + (b[3] - b[1]) / 2;
    int rs[][4] = {{cx, cy, cx, cy}, {cx, cy, cx + 5, cy}, {cx, cy, cx, cy - 5}, {cx, cy, cx - 5, cy + 1}, {cx + 5, cy, cx, cy}, {cx, cy - 5, cx, cy}, {cx - 5, cy, cx, cy},
                   {cx + 5, cy - 1, cx + 10, cy - 2}, {cx + 5, cy - 1, cx + 15, cy - 3}, {cx + 30, cy + 1, cx + 31, cy + 1}, {cx - 4, cy - 4, cx - 8, cy - 8}};
    for (auto &r : rs) {
      printf("case %d %d %d %d %d %d %d %d %d\n", i++, b[0], b[1], b[2], b[3], r[0], r[1], r[2], r[3]);
      { Surface a(15, 13); SelectObject(a.dc, GetStockObject(BLACK_PEN)); Arc(a.dc, b[0], b[1], b[2], b[3], r[0], r[1], r[2], r[3]); PrintMarks(a, "arc"); }
      { Surface a(15, 13); SelectObject(a.dc, GetStockObject(BLACK_PEN)); SelectObject(a.dc, gray); Pie(a.dc, b[0], b[1], b[2], b[3], r[0], r[1], r[2], r[3]); PrintMarks(a, "pie"); }
      { Surface a(15, 13); SelectObject(a.dc, GetStockObject(NULL_PEN)); SelectObject(a.dc, gray); Chord(a.dc, b[0], b[1], b[2], b[3], r[0], r[1], r[2], r[3]); PrintMarks(a, "chordnull"); }
    }
  }
}
