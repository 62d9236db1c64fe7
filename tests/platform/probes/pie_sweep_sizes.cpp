// Arcs of a w x h ellipse (arguments w, steps, h) whose start radial sweeps round in small steps (end radial 90 degrees on).
// scripts/probe runs it with: 17 16 11
#include "probe_kit.h"
#include <cmath>
#include <cstdlib>
int main(int argc, char **argv) {
  
  int w = atoi(argv[1]), h = atoi(argv[3]);
  int steps = atoi(argv[2]);
  int i = 0;
  for (int k = 0; k < steps; k++) {
    double t = 2 * 3.14159265358979 * k / steps, t2 = t + 3.14159265358979 / 2;
    double cx = 1 + w / 2.0, cy = 1 + h / 2.0;
    int x1 = (int)lround(cx + 10000 * cos(t)), y1 = (int)lround(cy - 10000 * sin(t));
    int x2 = (int)lround(cx + 10000 * cos(t2)), y2 = (int)lround(cy - 10000 * sin(t2));
    printf("case %d %d %d %d %d %d %d %d %d\n", i++, 1, 1, 1 + w, 1 + h, x1, y1, x2, y2);
    { Surface a(w + 3, h + 3); SelectObject(a.dc, GetStockObject(BLACK_PEN)); Arc(a.dc, 1, 1, 1 + w, 1 + h, x1, y1, x2, y2); PrintMarks(a, "arc"); }
    { Surface a(w + 3, h + 3); SelectObject(a.dc, GetStockObject(BLACK_PEN)); SelectObject(a.dc, GetStockObject(NULL_BRUSH)); Ellipse(a.dc, 1, 1, 1 + w, 1 + h); PrintMarks(a, "ellipse"); }
  }
}
