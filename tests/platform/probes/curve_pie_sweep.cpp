// Arcs and pies of one ellipse for radials in 16 directions (the arc from each to the one
// 90 degrees anticlockwise of it, and quarter/half/three-quarter pies of the shape table).
#include "probe_kit.h"
#include <cmath>
int main() {
  HBRUSH gray = CreateSolidBrush(RGB(128,128,128));
  const int L = 1, T = 1, R = 24, B = 18;
  for (int k = 0; k < 16; k++) {
    double a1 = k * 3.14159265358979 / 8, a2 = a1 + 3.14159265358979 / 2;
    int x1 = (int)lround(12.5 + 40 * cos(a1)), y1 = (int)lround(9.5 - 40 * sin(a1));
    int x2 = (int)lround(12.5 + 40 * cos(a2)), y2 = (int)lround(9.5 - 40 * sin(a2));
    Surface a(26, 20); SelectObject(a.dc, GetStockObject(BLACK_PEN)); SelectObject(a.dc, gray);
    Arc(a.dc, L, T, R, B, x1, y1, x2, y2); printf("arc %d (%d,%d)->(%d,%d)\n", k, x1, y1, x2, y2); a.dumpAscii();
  }
  // the shape table's pies in a 25 x 18 box
  int W = R - L, H = B - T, cx = L + W / 2 - 1, cy = T + H / 2 - 1;
  int pts[12][4] = {{cx,T,L,cy},{L,cy,cx,B},{R,cy,cx,T},{cx,B,R,cy},{cx,T,cx,B},{cx,B,cx,T},{R,cy,L,cy},{L,cy,R,cy},{L,cy,cx,T},{cx,B,L,cy},{cx,T,R,cy},{R,cy,cx,B}};
  for (int k = 0; k < 12; k++) {
    Surface a(26, 20); SelectObject(a.dc, GetStockObject(BLACK_PEN)); SelectObject(a.dc, gray);
    Pie(a.dc, L, T, R, B, pts[k][0], pts[k][1], pts[k][2], pts[k][3]); printf("pie %d\n", k); a.dumpAscii();
    Surface b(26, 20); SelectObject(b.dc, GetStockObject(NULL_PEN)); SelectObject(b.dc, GetStockObject(BLACK_BRUSH));
    Pie(b.dc, L, T, R, B, pts[k][0], pts[k][1], pts[k][2], pts[k][3]); printf("pie null %d\n", k); b.dumpAscii();
  }
}
