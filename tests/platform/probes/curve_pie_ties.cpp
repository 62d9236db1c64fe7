// Pixels lying exactly on a radial (odd box sides put the centre on a pixel's middle): the
// halves and quarters of the ellipse in (0, 0, 9, 7), no pen, black brush.
#include "probe_kit.h"
int main() {
  int pts[6][4] = {{4, 0, 4, 7}, {4, 7, 4, 0}, {9, 3, 0, 3}, {0, 3, 9, 3}, {4, 7, 9, 3}, {9, 3, 4, 0}};
  for (auto &p : pts) {
    Surface a(10, 8); SelectObject(a.dc, GetStockObject(NULL_PEN)); SelectObject(a.dc, GetStockObject(BLACK_BRUSH));
    Pie(a.dc, 0, 0, 9, 7, p[0], p[1], p[2], p[3]);
    printf("pie (%d,%d)->(%d,%d)\n", p[0], p[1], p[2], p[3]); a.dumpAscii();
  }
}
