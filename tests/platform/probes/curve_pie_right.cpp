// Pies whose end radial points right, just above the centre: the shape table's lower quarter, lower
// half and all-but-upper-right pies in the 100 x 60 example box (only rows 24..34 printed).
#include "probe_kit.h"
int main() {
  HBRUSH gray = CreateSolidBrush(RGB(128,128,128));
  int pts[3][4] = {{49, 59, 99, 29}, {0, 29, 99, 29}, {49, 0, 99, 29}};
  for (auto &p : pts) {
    Surface a(102, 62); SelectObject(a.dc, GetStockObject(BLACK_PEN)); SelectObject(a.dc, gray);
    Pie(a.dc, 0, 0, 99, 59, p[0], p[1], p[2], p[3]);
    printf("pie to (%d,%d)\n", p[2], p[3]);
    for (int y = 24; y <= 34; y++) { for (int x = 40; x < 102; x++) { unsigned v = a.px(x, y); putchar(v == 0xFFFFFF ? '.' : v == 0 ? '#' : 'a'); } putchar('\n'); }
  }
}
