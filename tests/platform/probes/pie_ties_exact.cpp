// Radials running exactly through the whole-pixel offset an edge pixel stands at (arguments: count, seed, 0 for the start radial or 1 for the end radial).
// scripts/probe runs it with: 20 777 0
#include "probe_kit.h"
#include <cstdlib>
#include <vector>
static Lcg rnd{777ULL};
int main(int argc, char **argv) {
  int n = atoi(argv[1]); rnd.state = atoi(argv[2]); int mode = atoi(argv[3]);  // mode 0: start tied, 1: end tied
  for (int i = 0; i < n; i++) {
    int w = rnd(3, 30), h = rnd(3, 30);
    int L = 1, T = 1, R = L + w, B = T + h;
    Surface e(w + 3, h + 3); SelectObject(e.dc, GetStockObject(BLACK_PEN)); SelectObject(e.dc, GetStockObject(NULL_BRUSH)); Ellipse(e.dc, L, T, R, B);
    std::vector<POINT> px;
    for (int y = 0; y < h + 3; y++) for (int x = 0; x < w + 3; x++) if (e.px(x, y) == 0) px.push_back(POINT{x, y});
    POINT p = px[rnd(0, (int)px.size() - 1)];
    int cx = L + w / 2, cy = T + h / 2;
    int ox = p.x - cx, oy = p.y - cy;
    if (w % 2 == 0 && p.x < cx) ox += 1;
    if (h % 2 == 0 && p.y < cy) oy += 1;
    if (ox == 0 && oy == 0) { i--; continue; }
    int k = rnd(1, 3);
    int tx = cx + k * ox, ty = cy + k * oy;
    // the other radial roughly opposite
    int fx = cx - 3 * oy - 2 * ox, fy = cy + 3 * ox - 2 * oy;
    int x1, y1, x2, y2;
    if (mode == 0) { x1 = tx; y1 = ty; x2 = fx; y2 = fy; } else { x1 = fx; y1 = fy; x2 = tx; y2 = ty; }
    printf("case %d %d %d %d %d %d %d %d %d tie %ld %ld\n", i, L, T, R, B, x1, y1, x2, y2, p.x, p.y);
    { Surface a(w + 3, h + 3); SelectObject(a.dc, GetStockObject(BLACK_PEN)); Arc(a.dc, L, T, R, B, x1, y1, x2, y2); PrintMarks(a, "arc"); }
    PrintMarks(e, "ellipse");
  }
}
