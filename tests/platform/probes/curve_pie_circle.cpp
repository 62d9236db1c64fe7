// The circle pies of the shape table as the shape code draws them for a 100 x 60 rectangle at (2, 2):
// Pie(22, 2, 81, 61, ...) with cx = 51, cy = 31 (only rows 26..40 and columns 16..88 printed).
#include "probe_kit.h"
int main() {
  HBRUSH gray = CreateSolidBrush(RGB(128,128,128));
  const int L = 22, T = 2, r = 81, b = 61, cx = 51, cy = 31;
  int pts[12][4] = {{cx,T,L,cy},{L,cy,cx,b},{r,cy,cx,T},{cx,b,r,cy},{cx,T,cx,b},{cx,b,cx,T},{r,cy,L,cy},{L,cy,r,cy},{L,cy,cx,T},{cx,b,L,cy},{cx,T,r,cy},{r,cy,cx,b}};
  for (int k = 0; k < 12; k++) {
    Surface a(104, 64); SelectObject(a.dc, GetStockObject(BLACK_PEN)); SelectObject(a.dc, gray);
    Pie(a.dc, L, T, r, b, pts[k][0], pts[k][1], pts[k][2], pts[k][3]);
    int n = 0, black = 0; for (int y = 0; y < 64; y++) for (int x = 0; x < 104; x++) { unsigned v = a.px(x, y); if (v != 0xFFFFFF) n++; if (v == 0) black++; }
    printf("pie %d: %d pixels %d black\n", 7001 + k, n, black);
    for (int y = 26; y <= 40; y++) { for (int x = 16; x < 88; x++) { unsigned v = a.px(x, y); putchar(v == 0xFFFFFF ? '.' : v == 0 ? '#' : 'a'); } putchar('\n'); }
  }
}
